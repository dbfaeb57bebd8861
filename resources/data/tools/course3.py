"""Course III (levels 270-421): parallel programs with start events, waiting and messages, then
if, loops, if inside a loop, nested loops, loops with a condition, nested loops with a
condition, variables and functions, often with a second hero running its own program."""
from chapterkit import Chapter, Level
from course1 import RANDOM, COIN_IF, maybe_coin, rock_if, shuffled_finish
from course2 import EXTRA, which_tool, which_way, coin_or_rock, tools_for
from levelkit import (POOLS, drawn, say, bridge, call, clear, collect, coin, floor, group_cell, group_new, hero, hole,
                      if_, jump, mv, not_sees, obstacle, open_chest, paint, press, random_field, rep, sees,
                      send, setvar, take, trace, twhl, use, wait)

TAUGHT_BEFORE = {"move", "collect"}

EXTRA3 = dict(EXTRA)
for ch in POOLS["coin4"]:
    EXTRA3[ch] = random_field([coin()] + [floor()] * 3, mode="SHUFFLE", group=ch)
for ch in POOLS["rock4"]:
    EXTRA3[ch] = random_field([obstacle("PICK")] + [floor()] * 3, mode="SHUFFLE", group=ch)


def L(*args, **kw):
    extra = dict(EXTRA3)
    extra.update(kw.pop("extra", {}))
    return Level(*args, extra=extra, **kw)


def with_helper(steps, coins=3):
    """Plunio's program and, beside it, a second program in which the friend collects a row of
    coins below Plunio's board; when both do not fit one board, Plunio plays alone."""
    try:
        rows = trace([("RUN_main", steps)])
    except Exception:
        return None
    below = len(rows) - max(0, _start_row(rows))
    b1 = (below + 1, 0)
    # Plunio must reach the finish after the friend's last coin, or the coins count as missed.
    short = 2 * coins + 1 - _fewest_steps(steps)
    if short > 0:
        steps = [wait(short)] + steps
    events = [("RUN_main", [hero("b1")] + [rep(coins, mv("right", 1), take())]), ("RUN_main", steps)]
    try:
        drawn = trace(events, starts={"main": (0, 0), "b1": b1})
    except Exception:
        return None
    if len(drawn) > 8 or max(len(r) for r in drawn) > 16:
        return None
    return events, {"main": (0, 0), "b1": b1}


def _fewest_steps(steps):
    n = 0
    for s in steps:
        if s[0] in ("move", "wait"):
            n += s[-1] if isinstance(s[-1], int) else 1
        elif s[0] == "task":
            n += 1
        elif s[0] in ("drawn", "hole"):
            n += _fewest_steps([s[1]])
        elif s[0] == "repeat":
            n += (s[1] if isinstance(s[1], int) else 1) * _fewest_steps(s[2])
        elif s[0] == "if":
            n += min(_fewest_steps(s[2]), _fewest_steps(s[3] or []))
    return n


def _start_row(rows):
    return next(i for i, r in enumerate(rows) if "S" in r)


class Maker:
    """Collects a chapter's levels from (names, task, steps) rows; every `helper_every`-th level
    gives the friend a program of its own running beside Plunio's."""

    def __init__(self, concept, helper_every=0):
        self.concept, self.helper_every, self.levels = concept, helper_every, []

    def add(self, en, pl, steps, new="", functions=None, **kw):
        k = len(self.levels)
        if self.helper_every and k % self.helper_every == self.helper_every - 1 and not functions \
                and "starts" not in kw and kw.get("finish", True):
            pair = with_helper(steps)
            if pair:
                events, starts = pair
                en = (en[0], en[1] + " Meanwhile the friend collects the coins in a program of its own.")
                pl = (pl[0], pl[1] + " W tym czasie przyjaciel zbiera monety we własnym programie.")
                self.levels.append(L(en, pl, events, concept=self.concept, new=(new + ", " if new else "")
                                     + "a second program", starts=starts, **kw))
                return
        self.levels.append(L(en, pl, steps, functions=functions, concept=self.concept, new=new, **kw))


# --- parallel programs ------------------------------------------------------------------

HELP = {
    # kind: (helper steps after its first move, helper ticks, how Plunio's way is drawn at the column)
    "door": ([press("d")], 2),
    "lights": ([press("l")], 2),
    "teleport": ([press("t")], 2),
    "rock": ([take("p"), mv("up", 1), clear("R", "up")], 4),
    "bridge": ([take("w"), mv("up", 1), bridge("up")], 4),
    "lianas": ([take("k"), mv("up", 1), clear("L", "up")], 4),
    "torch": ([take("i"), mv("right", 1), drawn(use("MATCHSTICK"), ("x", "under"))], 4),
}


def helped(kind, sync, x=3, length=6, coins=(), hero_id="b1"):
    """The friend opens the way at column x of Plunio's row; Plunio waits for it or for its message."""
    steps_b, ticks = HELP[kind]
    helper = [hero(hero_id), mv("right", 1)] + list(steps_b)
    if sync == "message":
        helper.append(send("ENVELOPE_1"))
    path = []
    col = 0
    while col < length:
        if col == x - 1:
            if kind == "door":
                path.append(paint("D", "right"))
            if kind == "rock" or kind == "lianas" or kind == "bridge":
                path.append(paint({"rock": "R", "lianas": "L", "bridge": "~"}[kind], "right"))
            path.append(mv("right", 1))
            col += 1
            if kind == "lights":
                path.append(paint("*", "up"))
            if kind == "torch":
                path.append(paint("^", "up"))
            if kind == "teleport":
                path.append(jump(0, 3))
                col += 3
            continue
        path.append(mv("right", 1))
        col += 1
        if col in coins:
            path.append(take())
    # Join single steps into moves of several fields where nothing happens between them.
    joined = []
    for s in path:
        if s[0] == "move" and joined and joined[-1][0] == "move" and joined[-1][1] == s[1]:
            joined[-1] = mv(s[1], joined[-1][2] + s[2])
        else:
            joined.append(s)
    if sync == "wait":
        w = max(1, ticks + 2 - x)
        joined = [wait(w)] + joined
    plunio_event = ("MESSAGE_ENVELOPE_1_main" if sync == "message" else "RUN_main", joined)
    return [("RUN_main", helper), plunio_event], {"main": (0, 0), hero_id: (2, x - 1)}


def chapter_parallel():
    m = Maker("parallel programs")
    rows = [
        ("door", "wait", ("Wait for the door", "Two programs run at once. Plunio waits while the friend opens the door."),
         ("Czekaj na drzwi", "Dwa programy działają jednocześnie. Plunio czeka, aż przyjaciel otworzy drzwi."), "two programs and the wait block"),
        ("door", "message", ("A message for Plunio", "The friend opens the door and sends a message. Plunio's program starts when the message comes."),
         ("Wiadomość dla Pluniego", "Przyjaciel otwiera drzwi i wysyła wiadomość. Program Pluniego rusza, gdy przyjdzie wiadomość."), "messages"),
        ("lights", "wait", ("Wait for the light", "Plunio waits until the friend switches the lights on."),
         ("Czekaj na światło", "Plunio czeka, aż przyjaciel zapali światło."), "waiting for the lights"),
        ("rock", "wait", ("Wait for the rock", "The friend breaks the rock. Plunio waits long enough."),
         ("Czekaj na skałę", "Przyjaciel rozbija skałę. Plunio czeka wystarczająco długo."), "a longer wait"),
        ("teleport", "message", ("Teleport message", "The friend switches the teleport on and tells Plunio."),
         ("Wiadomość o teleporcie", "Przyjaciel włącza teleport i daje znać Pluniemu."), "a message after a teleport button"),
        ("bridge", "message", ("Bridge message", "The friend builds the bridge and sends a message."),
         ("Wiadomość o moście", "Przyjaciel buduje most i wysyła wiadomość."), "a message after a bridge"),
        ("lianas", "wait", ("Wait for the knife", "The friend cuts the lianas. How long must Plunio wait?"),
         ("Czekaj na nóż", "Przyjaciel przecina liany. Jak długo musi czekać Plunio?"), "counting the wait"),
        ("torch", "message", ("Torch message", "The friend lights the torch with a match and tells Plunio to go."),
         ("Wiadomość o pochodni", "Przyjaciel zapala pochodnię zapałką i mówi Pluniemu, żeby szedł."), "torches and fuses"),
        ("teleport", "wait", ("Wait for the teleport", "Wait until the teleport works, then jump."),
         ("Czekaj na teleport", "Poczekaj, aż teleport zadziała, a potem skacz."), "waiting for a teleport"),
        ("rock", "message", ("Rock message", "The friend breaks the rock and sends a message."),
         ("Wiadomość o skale", "Przyjaciel rozbija skałę i wysyła wiadomość."), "a message after a tool"),
        ("bridge", "wait", ("Wait for the bridge", "Plunio waits for the bridge."),
         ("Czekaj na most", "Plunio czeka na most."), "waiting for a bridge"),
        ("lianas", "message", ("Lianas message", "The friend cuts the lianas and tells Plunio."),
         ("Wiadomość o lianach", "Przyjaciel przecina liany i daje znać Pluniemu."), "a message after the knife"),
    ]
    for k, (kind, sync, en, pl, new) in enumerate(rows):
        events, starts = helped(kind, sync, x=3 + k % 2, length=6 + k % 3, coins=(1,) if k % 3 == 1 else ())
        m.levels.append(L(en, pl, events, concept="parallel programs", new=new, starts=starts, ruler=k < 2))
    more = [
        ("door", "wait", 5, 8, (2, 6), ("Coins while waiting", "Plunio waits, then collects the coins on the way."),
         ("Monety po czekaniu", "Plunio czeka, a potem zbiera monety po drodze."), "coins after waiting"),
        ("rock", "message", 5, 8, (2, 7), ("Long rock message", "A long way with a rock far ahead."),
         ("Długa wiadomość o skale", "Długa droga ze skałą daleko z przodu."), "a long way"),
        ("torch", "wait", 4, 7, (6,), ("Torch and coin", "Wait until the torch burns, then collect the coin."),
         ("Pochodnia i moneta", "Poczekaj, aż zapłonie pochodnia, a potem zbierz monetę."), "a coin behind the torch"),
        ("teleport", "message", 4, 9, (8,), ("Jump and collect", "Jump through the teleport and collect the coin."),
         ("Skocz i zbierz", "Przeskocz przez teleport i zbierz monetę."), "a coin behind the teleport"),
        ("bridge", "wait", 5, 8, (1, 7), ("Bridge and coins", "Wait for the bridge and collect both coins."),
         ("Most i monety", "Poczekaj na most i zbierz obie monety."), "two coins and a bridge"),
        ("lianas", "message", 6, 9, (3,), ("Far lianas", "The lianas are far away. Use a message."),
         ("Dalekie liany", "Liany są daleko. Użyj wiadomości."), "a far obstacle"),
    ]
    for kind, sync, x, length, coins, en, pl, new in more:
        events, starts = helped(kind, sync, x=x, length=length, coins=coins)
        m.levels.append(L(en, pl, events, concept="parallel programs", new=new, starts=starts))
    # Three heroes: both friends open a way each.
    ev1, st1 = helped("door", "wait", x=3, length=8)
    evb, _ = helped("rock", "wait", x=6, length=8, hero_id="b2")
    helper2 = [hero("b2"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down")]
    path = [wait(3), paint("D", (0, 3)), mv("right", 5), paint("R", "right"), mv("right", 3)]
    m.levels.append(L(("Two friends", "Both friends help: one opens the door, the other breaks the rock."),
                      ("Dwóch przyjaciół", "Obaj przyjaciele pomagają: jeden otwiera drzwi, drugi rozbija skałę."),
                      [ev1[0], ("RUN_main", helper2), ("RUN_main", path)], concept="parallel programs",
                      new="three heroes, three programs", starts={"main": (0, 0), "b1": (2, 2), "b2": (-2, 5)}))
    m.levels.append(L(("Two messages", "The friends open the way and each sends a message. Plunio goes when the last one comes."),
                      ("Dwie wiadomości", "Przyjaciele otwierają drogę i każdy wysyła wiadomość. Plunio rusza po ostatniej."),
                      [("RUN_main", [hero("b1"), mv("right", 1), press("d"), send("ENVELOPE_1")]),
                       ("RUN_main", [hero("b2"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down"), wait(1), send("ENVELOPE_2")]),
                       ("MESSAGE_ENVELOPE_2_main", [paint("D", (0, 3)), mv("right", 5), paint("R", "right"), mv("right", 3)])],
                      concept="parallel programs", new="two envelopes", starts={"main": (0, 0), "b1": (2, 2), "b2": (-2, 5)}))
    m.levels.append(L(("Relay", "The friend breaks the rock and sends a message. The message starts two programs: Plunio walks, and the friend collects a coin."),
                      ("Sztafeta", "Przyjaciel rozbija skałę i wysyła wiadomość. Wiadomość uruchamia dwa programy: Plunio idzie, a przyjaciel zbiera monetę."),
                      [("RUN_main", [hero("b1"), mv("right", 1), take("p"), mv("up", 1), clear("R", "up"), send("ENVELOPE_1")]),
                       ("MESSAGE_ENVELOPE_1_main", [hero("b1"), mv("down", 1), mv("right", 2), take()]),
                       ("MESSAGE_ENVELOPE_1_main", [wait(4), paint("R", "right"), mv("right", 4)])],
                      concept="parallel programs", new="one message starts two programs",
                      starts={"main": (0, 0), "b1": (2, 0)}))
    return Chapter(17, 270, 21, "Parallel programs", "Programy równoległe",
                   "Navigation with parallel programs: start events, waiting and messages.", m.levels)


def chapter_if3():
    m = Maker("if", helper_every=2)
    t_en, t_pl = "Check before you act: some fields change every time.", "Sprawdź, zanim zadziałasz: niektóre pola za każdym razem są inne."
    m.add(("Maybe here", t_en), ("Może tutaj", t_pl), [mv("right", 2)] + maybe_coin() + [mv("right", 2)], new="the if block", ruler=True)
    m.add(("Maybe there", t_en), ("Może tam", t_pl), [mv("right", 1)] + maybe_coin() + [mv("down", 2)] + maybe_coin() + [mv("right", 1)],
          new="two checks")
    m.add(("Rock ahead?", "Take the pick and break the rock only if it is there."), ("Skała przed tobą?", "Weź kilof i rozbij skałę tylko wtedy, gdy tam jest."),
          [mv("right", 1), take("p"), mv("right", 1)] + rock_if() + [mv("right", 2)], new="looking ahead")
    m.add(("Lianas ahead?", "Cut the lianas only if they grow there."), ("Liany przed tobą?", "Przetnij liany tylko wtedy, gdy tam rosną."),
          [mv("right", 1), take("k"), mv("right", 1)] + rock_if(ch="$") + [mv("right", 2)], new="the knife")
    m.add(("Fire ahead?", "Put out the fire only if it burns."), ("Ogień przed tobą?", "Zgaś ogień tylko wtedy, gdy płonie."),
          [mv("right", 1), take("b"), mv("right", 1)] + rock_if(ch="&") + [mv("right", 2)], new="the bucket")
    m.add(("Pick the tool", "Choose the tool that fits the obstacle."), ("Wybierz narzędzie", "Wybierz narzędzie, które pasuje do przeszkody."),
          tools_for("U") + [mv("right", 2)] + which_tool("U") + [mv("right", 2)], new="if-else again")
    m.add(("Pick the way", "Choose the free way round."), ("Wybierz drogę", "Wybierz wolną drogę."),
          [mv("right", 1)] + which_way() + [mv("right", 1)], new="choosing a way")
    m.add(("Coin or stone", "A coin or a rock lies ahead."), ("Moneta czy kamień", "Przed tobą leży moneta albo skała."),
          [take("p"), mv("right", 1)] + coin_or_rock() + [mv("right", 1)], new="different actions")
    m.add(("Three maybes", "Three fields may hide coins."), ("Trzy może", "Na trzech polach mogą być monety."),
          [mv("up", 1)] + maybe_coin() + [mv("right", 2)] + maybe_coin() + [mv("right", 2)] + maybe_coin() + [mv("down", 1)],
          new="three checks")
    m.add(("Fill in the if", "The if block is empty inside. Fill it in."), ("Uzupełnij warunek", "Blok warunku jest pusty w środku. Uzupełnij go."),
          [mv("right", 2), paint("?"), if_(sees("PLANT"), [hole(collect())]), mv("right", 2)], new="fill in the missing code")
    m.add(("Check and choose", "Check for a coin, then choose the way."), ("Sprawdź i wybierz", "Sprawdź, czy jest moneta, a potem wybierz drogę."),
          [mv("right", 1)] + maybe_coin() + which_way() + [mv("right", 1)], clock=True, new="two kinds of check")
    return Chapter(18, 291, 11, "Conditions", "Warunki i wybory", "If: the board changes, the program checks.", m.levels)


def chapter_loops3():
    m = Maker("counted loop", helper_every=2)
    m.add(("Loop again", "Repeat a step and a collect."), ("Znowu pętla", "Powtarzaj krok i zbieranie."),
          [rep(4, mv("right", 1), take())], new="the counted loop", ruler=True)
    m.add(("Stair loop", "Climb the stairs with a loop."), ("Pętla schodów", "Wejdź po schodach pętlą."),
          [rep(3, mv("right", 1), mv("up", 1), take())], new="two moves and a collect")
    m.add(("Comb loop", "Walk the comb with a loop."), ("Pętla grzebienia", "Przejdź grzebień pętlą."),
          [rep(3, mv("down", 2), take(), mv("right", 1), mv("up", 2), mv("right", 2))], new="a comb downwards")
    m.add(("Trap loop", "Jam the traps with branches in a loop."), ("Pętla pułapek", "Zablokuj pułapki gałęziami w pętli."),
          [take("p"), rep(5, clear("R", "right"), mv("right", 1))], counts={"p": 5}, theme="T", new="tools in a loop")
    m.add(("Bridge loop", "Build the bridges with a loop."), ("Pętla mostów", "Zbuduj mosty pętlą."),
          [take("w"), rep(4, mv("right", 1), bridge("right"), mv("right", 2), take())], counts={"w": 4}, new="bridges")
    m.add(("Door loop", "Press and pass, again and again."), ("Pętla drzwi", "Naciśnij i przejdź, raz za razem."),
          [rep(3, mv("right", 1), press("d"), paint("D", "right"), mv("right", 1))], new="doors in a loop")
    m.add(("Key loop", "Take a key, open a chest, again."), ("Pętla kluczy", "Weź klucz, otwórz skrzynię i jeszcze raz."),
          [rep(3, mv("right", 1), take("g"), mv("down", 1), open_chest(), mv("up", 1))], new="chests")
    m.add(("Missing loop block", "Fill in the empty block in the loop."), ("Pusty blok w pętli", "Uzupełnij pusty blok w pętli."),
          [rep(4, mv("right", 1), hole(take()))], new="fill in the missing code")
    m.add(("Figure loop", "Figures stand in the way. Give each one its note, and it steps aside."),
          ("Pętla postaci", "Na drodze stoją postacie. Daj każdej jej liścik, a zejdzie z drogi."),
          [rep(3, mv("right", 1), take("q"), mv("right", 1), say("right"), paint("N", "right"), paint("_", (-1, 1)), mv("right", 2))],
          new="figures in a loop")
    m.add(("Two loops for one way", "One loop goes right, the next goes down."), ("Dwie pętle na jedną drogę", "Jedna pętla idzie w prawo, następna w dół."),
          [rep(5, mv("right", 1), take()), rep(4, mv("down", 1), take())], new="two loops")
    m.add(("Loop race", "Use loops and finish within the step limit."), ("Wyścig pętli", "Użyj pętli i skończ, zanim skończą się kroki."),
          [rep(5, mv("right", 1), take()), mv("up", 1)], clock=True, new="the step limit")
    return Chapter(19, 302, 11, "Loops", "Pętle powtórzeń", "Counted loops, with a friend's program beside.", m.levels)


def chapter_if_loop3():
    m = Maker("if inside a loop", helper_every=2)
    m.add(("Check in a loop", "Check every field for a coin."), ("Sprawdzaj w pętli", "Sprawdzaj każde pole, czy leży na nim moneta."),
          [rep(5, mv("right", 1), *maybe_coin())], new="an if in a loop", ruler=True)
    m.add(("Rocks maybe", "Break the rocks that are there."), ("Może skały", "Rozbij skały, które tam są."),
          [take("p"), rep(4, *rock_if(), mv("right", 1))], counts={"p": 4}, new="looking ahead in a loop")
    m.add(("Stairs maybe", "Check every stair."), ("Może na schodach", "Sprawdź każdy stopień."),
          [rep(4, mv("right", 1), mv("down", 1), *maybe_coin())], new="checks on stairs")
    m.add(("Tools in a row", "Choose the right tool every time."), ("Narzędzia w rzędzie", "Za każdym razem wybierz właściwe narzędzie."),
          tools_for("W") + [rep(3, *which_tool("W"), mv("right", 1))], counts={"k": 3, "b": 3}, new="if-else in a loop")
    m.add(("Ways in a row", "Choose the free way at every fork."), ("Drogi w rzędzie", "Na każdym rozwidleniu wybierz wolną drogę."),
          [mv("right", 1), rep(3, *which_way())], new="forks in a loop")
    m.add(("Lianas maybe", "Cut only the lianas that grow."), ("Może liany", "Przecinaj tylko liany, które rosną."),
          [mv("down", 1), take("k"), rep(4, *rock_if(ch="$"), mv("right", 1))], counts={"k": 4}, new="the knife in a loop")
    m.add(("Fill in the check", "The loop's check is missing. Fill it in."), ("Uzupełnij sprawdzenie", "Brakuje sprawdzenia w pętli. Uzupełnij je."),
          [rep(4, mv("right", 1), paint("?"), hole(COIN_IF))], new="fill in the missing code")
    m.add(("Coins or stones", "Each field holds a coin or a rock."), ("Monety lub kamienie", "Na każdym polu leży moneta albo skała."),
          [take("p"), rep(3, *coin_or_rock())], counts={"p": 3}, new="mixed fields in a loop")
    m.add(("Back and forth", "Check the upper row going right and the lower row going left."),
          ("Tam i z powrotem raz jeszcze", "Sprawdź górny rząd idąc w prawo, a dolny idąc w lewo."),
          [rep(4, mv("right", 1), *maybe_coin()), mv("down", 1), rep(4, mv("left", 1), *maybe_coin())], new="two loops with checks")
    m.add(("Check race", "Check everything within the step limit."), ("Wyścig sprawdzania", "Sprawdź wszystko, zanim skończą się kroki."),
          [take("p"), rep(3, mv("right", 1), *maybe_coin(), *rock_if(), mv("right", 1))], counts={"p": 3}, clock=True,
          new="the step limit")
    return Chapter(20, 313, 10, "Conditions in loops", "Sprawdzanie w pętlach", "If inside a loop.", m.levels)


def chapter_nested3():
    m = Maker("nested loops", helper_every=3)
    m.add(("Nest of coins", "A loop inside a loop collects the rows."), ("Gniazdo monet", "Pętla w pętli zbiera rzędy."),
          [rep(2, rep(3, mv("right", 1), take()), mv("down", 1), mv("left", 3), mv("down", 1))], new="nested loops", ruler=True)
    m.add(("Nest of stairs", "Each big stair has two small ones."), ("Gniazdo schodów", "Każdy duży stopień ma dwa małe."),
          [rep(3, rep(2, mv("right", 1), mv("up", 1)), take())], new="stairs in stairs")
    m.add(("Nest of checks", "Check every field of every row."), ("Gniazdo sprawdzeń", "Sprawdź każde pole w każdym rzędzie."),
          [rep(2, rep(3, mv("right", 1), *maybe_coin()), mv("down", 1), mv("left", 3), mv("down", 1))], new="ifs in nested loops")
    m.add(("Nest of gates", "Open the gates with figurines, row by row."), ("Gniazdo bram", "Otwieraj bramy figurkami, rząd po rzędzie."),
          [take("p"), rep(3, rep(2, clear("R", "right"), mv("right", 1)), mv("down", 1))], counts={"p": 6}, theme="G",
          new="tools in nested loops")
    m.add(("Nest of teeth", "Climb every tooth."), ("Gniazdo zębów", "Wejdź na każdy ząb."),
          [rep(3, rep(2, mv("up", 1), take()), mv("right", 1), mv("down", 2), mv("right", 1))], new="teeth")
    m.add(("Nest to fill", "Fill in the missing block."), ("Gniazdo do uzupełnienia", "Uzupełnij brakujący blok."),
          [rep(3, rep(2, mv("right", 1), *maybe_coin()), hole(mv("down", 1)))], new="fill in the missing code")
    m.add(("Nest of ways", "Forks in rows."), ("Gniazdo dróg", "Rozwidlenia w rzędach."),
          [mv("right", 1), rep(2, rep(2, *which_way()), mv("down", 1), mv("left", 4), mv("down", 2))], new="forks in nested loops")
    m.add(("Nest champion", "Everything in nested loops, within the step limit."), ("Mistrz pętli w pętlach", "Wszystko w pętlach zagnieżdżonych, z limitem kroków."),
          [take("p"), rep(2, rep(2, *coin_or_rock(), mv("right", 1)), mv("down", 1), mv("left", 4), mv("down", 1))],
          counts={"p": 4}, clock=True, new="everything at once")
    return Chapter(21, 323, 8, "Nested loops", "Pętle w pętlach", "Nested loops.", m.levels)


def chapter_while3():
    levels = []

    def add(en, pl, steps, new="", group=4, **kw):
        extra = dict(shuffled_finish("}", group))
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, finish=False, extra=extra, **kw))

    def go(d, n):
        return [twhl(not_sees("END"), n, mv(d, 1), paint("}"))]

    add(("Search again", "Walk until you stand on the finish."), ("Szukaj znowu", "Idź, aż staniesz na mecie."),
        [mv("right", 1)] + go("right", 4), new="the loop with a condition", ruler=True)
    add(("Search down", "Go down until the finish."), ("Szukaj w dół", "Idź w dół aż do mety."), [mv("right", 1)] + go("down", 4), new="downwards")
    add(("Search up", "Go up until the finish."), ("Szukaj w górę", "Idź w górę aż do mety."), [mv("right", 1)] + go("up", 5), group=5, new="upwards")
    add(("Search left", "Go left until the finish."), ("Szukaj w lewo", "Idź w lewo aż do mety."), [mv("down", 1)] + go("left", 6), group=6, new="to the left")
    add(("Search the stairs", "Climb until the finish."), ("Szukaj na schodach", "Wchodź aż do mety."),
        [twhl(not_sees("END"), 4, mv("right", 1), mv("up", 1), paint("}"))], new="stairs")
    add(("Coins, then search", "Collect the coins, then find the finish."), ("Monety, potem szukanie", "Zbierz monety, a potem znajdź metę."),
        [rep(3, mv("right", 1), take()), mv("down", 1)] + go("right", 4), new="a loop before the search")
    add(("Search after the rocks", "Break the rocks, then find the finish."), ("Szukanie za skałami", "Rozbij skały, a potem znajdź metę."),
        [take("p"), rep(2, *rock_if(), mv("right", 1)), mv("up", 1)] + go("right", 4), counts={"p": 2}, new="ifs before the search")
    add(("Fill in the search", "Fill in the empty block in the loop."), ("Uzupełnij szukanie", "Uzupełnij pusty blok w pętli."),
        [mv("right", 1)] + [twhl(not_sees("END"), 4, hole(mv("right", 1)), paint("}"))], new="fill in the missing code")
    add(("Door, then search", "The friend opens the door in its own program. Plunio searches for the finish."),
        ("Szukanie dla dwóch", "Przyjaciel otwiera drzwi we własnym programie. Plunio szuka mety."),
        [("RUN_main", [hero("b1"), mv("right", 1), press("d")]),
         ("RUN_main", [wait(2), mv("right", 1), paint("D", "right"), mv("right", 1)] + go("right", 4))],
        starts={"main": (0, 0), "b1": (2, 1)}, new="a friend's program beside the search")
    add(("Zigzag search again", "Zigzag until the finish."), ("Znowu zygzakiem", "Idź zygzakiem aż do mety."),
        [twhl(not_sees("END"), 4, mv("down", 1), mv("right", 1), paint("}"))], new="a zigzag")
    add(("Tool search", "Use the right tool on every obstacle until the finish."), ("Szukanie z narzędziami", "Używaj właściwego narzędzia aż do mety."),
        tools_for("V") + [twhl(not_sees("END"), 3, *which_tool("V"), mv("right", 2), paint("}"))], counts={"p": 3, "b": 3}, group=3,
        new="if-else in the search")
    add(("Search race", "Find the finish within the step limit."), ("Wyścig szukania", "Znajdź metę, zanim skończą się kroki."),
        [mv("up", 1)] + go("right", 7), group=7, clock=True, new="the step limit")
    return Chapter(22, 331, 12, "Loops with a condition", "Pętle warunkowe", "Loops with a condition.", levels)


def chapter_nested_while():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="nested loops with a condition", new=new, **kw))

    def coin_row(right=True):
        """Walk until the coin hidden in this row, collect it, then walk to the row's end."""
        d, side = ("right", "FIELD_RIGHT") if right else ("left", "FIELD_LEFT")
        return [group_new("coin4"), twhl(not_sees("PLANT"), 4, mv(d, 1), group_cell()), collect(),
                twhl("INVISIBLE != %s" % side, 1, mv(d, 1))]

    def rock_row(right=True):
        """Walk until the rock hidden in this row, break it, then walk to the row's end."""
        d, side = ("right", "FIELD_RIGHT") if right else ("left", "FIELD_LEFT")
        return [group_new("rock4"), group_cell(d), twhl(not_sees("BIGROCK", d), 3, mv(d, 1), group_cell(d)),
                use("PICK", d), twhl("INVISIBLE != %s" % side, 1, mv(d, 1))]

    add(("Hidden coin rows", "In every row a coin hides somewhere. Walk until you find it, then to the row's end."),
        ("Rzędy z ukrytą monetą", "W każdym rzędzie gdzieś ukrywa się moneta. Idź, aż ją znajdziesz, a potem do końca rzędu."),
        [rep(2, *coin_row(), mv("down", 1), twhl("INVISIBLE != FIELD_LEFT", 5, mv("left", 1)), mv("down", 1))],
        new="a condition loop inside a counted loop", ruler=True)
    add(("Snake rows", "Right along one row, left along the next: find the coin in each."),
        ("Wężowe rzędy", "W prawo jednym rzędem, w lewo następnym: znajdź monetę w każdym."),
        [rep(2, *coin_row(), mv("down", 1), *coin_row(False), mv("down", 1))], new="both directions")
    add(("Hidden rock rows", "A rock hides in every row. Walk until it is in front of you, then break it."),
        ("Rzędy z ukrytą skałą", "W każdym rzędzie ukrywa się skała. Idź, aż będzie przed tobą, a potem ją rozbij."),
        [take("p"), mv("down", 1), rep(2, *rock_row(), mv("down", 1), twhl("INVISIBLE != FIELD_LEFT", 5, mv("left", 1)), mv("down", 1))],
        counts={"p": 2}, new="looking ahead in a condition loop")
    add(("Three hidden coins", "Three rows, three hidden coins."), ("Trzy ukryte monety", "Trzy rzędy, trzy ukryte monety."),
        [rep(3, *coin_row(), mv("down", 1), twhl("INVISIBLE != FIELD_LEFT", 5, mv("left", 1)), mv("down", 1))][:1],
        new="three rounds")
    add(("Rocks both ways", "Rock rows to the right and to the left."), ("Skały w obie strony", "Rzędy skał w prawo i w lewo."),
        [take("p"), mv("down", 1), rep(1, *rock_row(), mv("down", 1), *rock_row(False))], counts={"p": 2},
        new="rocks in both directions")
    add(("Search in a loop", "Repeat: check two fields for rocks, until you reach the finish."),
        ("Szukanie w pętli", "Powtarzaj: sprawdź dwa pola, czy są na nich skały, aż dojdziesz do mety."),
        [take("p"), mv("down", 1), twhl(not_sees("END"), 3, rep(2, *rock_if(), mv("right", 1)), mv("right", 1), paint("}"))],
        counts={"p": 6}, finish=False, extra=shuffled_finish("}", 3), new="a counted loop inside a condition loop")
    add(("Stairs until the finish", "Climb two stairs at a time until you stand on the finish."),
        ("Schody do mety", "Wchodź po dwa stopnie, aż staniesz na mecie."),
        [twhl(not_sees("END"), 3, rep(2, mv("right", 1), mv("up", 1)), paint("}"))], finish=False,
        extra=shuffled_finish("}", 3), new="stairs inside a condition loop")
    add(("Fill in the inner loop", "Fill in the empty block of the loop inside."),
        ("Uzupełnij pętlę w środku", "Uzupełnij pusty blok pętli w środku."),
        [rep(2, group_new("coin4"), twhl(not_sees("PLANT"), 4, hole(mv("right", 1)), group_cell()), collect(),
             twhl("INVISIBLE != FIELD_RIGHT", 1, mv("right", 1)), mv("down", 1), twhl("INVISIBLE != FIELD_LEFT", 5, mv("left", 1)),
             mv("down", 1))], new="fill in the missing code")
    add(("Coins and rocks in rows", "First a hidden rock, then a hidden coin, in every row."),
        ("Skała i moneta w rzędach", "W każdym rzędzie najpierw ukryta skała, potem ukryta moneta."),
        [take("p"), mv("down", 1), *rock_row(), mv("down", 1), *coin_row(False)], counts={"p": 1}, new="two kinds of row")
    add(("Tools until the finish", "Repeat: choose the right tool for two obstacles, until the finish."),
        ("Narzędzia aż do mety", "Powtarzaj: wybierz właściwe narzędzie dla dwóch przeszkód, aż do mety."),
        tools_for("U") + [twhl(not_sees("END"), 2, rep(2, *which_tool("U"), mv("right", 1)), mv("right", 1), paint("}"))],
        counts={"p": 4, "k": 4}, finish=False, extra=shuffled_finish("}", 2), new="if-else in loops in a condition loop")
    add(("Fork pairs until the finish", "Repeat: two forks, until the finish."), ("Rozwidlenia aż do mety", "Powtarzaj: dwa rozwidlenia, aż do mety."),
        [mv("right", 1), twhl(not_sees("END"), 2, rep(2, *which_way()), mv("right", 1), paint("}"))],
        finish=False, extra=shuffled_finish("}", 2), new="forks inside a condition loop")
    add(("Hidden treasure master", "Hidden coins in every row, within the step limit."),
        ("Mistrz ukrytych skarbów", "Ukryte monety w każdym rzędzie, z limitem kroków."),
        [rep(2, *coin_row(), mv("down", 1), *coin_row(False), mv("down", 1))][:1] + [mv("right", 1)], clock=True,
        new="everything at once")
    return Chapter(23, 343, 12, "Nested loops with a condition", "Pętle zagnieżdżone z warunkiem",
                   "Nested loops with a condition: loops with conditions inside counted loops, and the other way round.",
                   levels)


def chapter_variables3():
    m = Maker("variables", helper_every=3)
    names = iter([
        (("Variable again", "Keep the number in a variable."), ("Znowu zmienna", "Zapisz liczbę w zmiennej.")),
        (("Long variable", "A bigger number in the variable."), ("Długa zmienna", "Większa liczba w zmiennej.")),
        (("Variable stairs", "The variable says how many stairs."), ("Schody zmiennej", "Zmienna mówi, ile jest stopni.")),
        (("Variable steps", "The move block takes its count from the variable."), ("Kroki zmiennej", "Blok ruchu bierze liczbę kroków ze zmiennej.")),
        (("Growing row", "Each row is longer than the last."), ("Rosnący rząd", "Każdy rząd jest dłuższy od poprzedniego.")),
        (("Shrinking row", "Each row is shorter than the last."), ("Malejący rząd", "Każdy rząd jest krótszy od poprzedniego.")),
        (("Growing tower", "Each step goes higher."), ("Rosnąca wieża", "Każdy krok idzie wyżej.")),
        (("Shrinking tower", "Each step goes less high."), ("Malejąca wieża", "Każdy krok idzie mniej wysoko.")),
        (("Variable snakes", "Drive away as many snakes as the variable says."), ("Węże zmiennej", "Przegoń tyle węży, ile mówi zmienna.")),
        (("Variable bridges", "Build as many bridges as the variable says."), ("Mosty zmiennej", "Zbuduj tyle mostów, ile mówi zmienna.")),
        (("Variable chests", "Open as many chests as the variable says."), ("Skrzynie zmiennej", "Otwórz tyle skrzyń, ile mówi zmienna.")),
        (("Variable checks", "Check as many fields as the variable says."), ("Sprawdzenia zmiennej", "Sprawdź tyle pól, ile mówi zmienna.")),
        (("Width and height", "One variable for the width, one for the height."), ("Szerokość i wysokość", "Jedna zmienna na szerokość, druga na wysokość.")),
        (("Double trouble", "Double the variable every round."), ("Podwójny kłopot", "W każdej rundzie podwój zmienną.")),
        (("Fill the number in", "The variable block is empty. Fill it in."), ("Wpisz liczbę zmiennej", "Blok zmiennej jest pusty. Uzupełnij go.")),
        (("Spiral again", "Walk the spiral with a growing variable."), ("Znowu spirala", "Idź spiralą z rosnącą zmienną.")),
        (("Growing teeth again", "Each tooth is taller than the last."), ("Znowu rosnące zęby", "Każdy ząb jest wyższy od poprzedniego.")),
        (("Count down again", "Count down to one."), ("Znowu odliczanie", "Odliczaj do jednego.")),
        (("Plus three", "Add three each round."), ("Plus trzy", "W każdej rundzie dodaj trzy.")),
        (("Variable square", "Four sides, one variable."), ("Kwadrat zmiennej", "Cztery boki, jedna zmienna.")),
        (("Variable forks", "Choose the way as many times as the variable says."), ("Rozwidlenia zmiennej", "Wybierz drogę tyle razy, ile mówi zmienna.")),
        (("Variable tools", "Choose the tool as many times as the variable says."), ("Narzędzia zmiennej", "Wybierz narzędzie tyle razy, ile mówi zmienna.")),
        (("Variable nest", "Both loops count with variables."), ("Gniazdo zmiennych", "Obie pętle liczą ze zmiennymi.")),
        (("Variable lianas", "Cut as many lianas as the variable says."), ("Liany zmiennej", "Przetnij tyle lian, ile mówi zmienna.")),
        (("Variable fires", "Put out as many fires as the variable says."), ("Ognie zmiennej", "Zgaś tyle ogni, ile mówi zmienna.")),
        (("Comb that grows", "The comb grows with the variable."), ("Grzebień zmiennej", "Grzebień rośnie razem ze zmienną.")),
        (("Variable search", "Search with a loop counted by a variable."), ("Szukanie zmiennej", "Szukaj pętlą liczoną przez zmienną.")),
        (("Three variables", "Three variables for three loops."), ("Trzy zmienne", "Trzy zmienne na trzy pętle.")),
        (("Minus two", "Take away two each round."), ("Minus dwa", "W każdej rundzie odejmij dwa.")),
        (("Variable doors", "Open as many doors as the variable says."), ("Drzwi zmiennej", "Otwórz tyle drzwi, ile mówi zmienna.")),
        (("Quick variable race", "Use variables within the step limit."), ("Wyścig zmiennych", "Użyj zmiennych, zanim skończą się kroki.")),
        (("Variable grand master", "Everything with variables."), ("Wielki mistrz zmiennych", "Wszystko ze zmiennymi.")),
    ])

    def add(steps, new, **kw):
        en, pl = next(names)
        m.add(en, pl, steps, new=new, **kw)

    add([setvar("a", 3), rep("a", mv("right", 1), take())], "the variable block", ruler=True)
    add([setvar("a", 6), rep("a", mv("right", 1), take())], "a bigger number")
    add([setvar("a", 3), rep("a", mv("right", 1), mv("up", 1), take())], "stairs by a variable")
    add([setvar("a", 4), mv("right", "a"), take(), mv("down", 2), mv("left", "a"), take()], "a move counted by a variable")
    add([setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 1"))], "a growing variable")
    add([setvar("a", 3), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))], "a shrinking variable")
    add([setvar("a", 1), rep(3, mv("up", "a"), take(), mv("right", 1), setvar("a", "a + 1"))], "growing upwards")
    add([setvar("a", 3), rep(3, mv("down", "a"), take(), mv("right", 1), setvar("a", "a - 1"))], "shrinking downwards")
    add([setvar("a", 4), take("p"), rep("a", clear("R", "right"), mv("right", 1))], "snakes by a variable", counts={"p": 4}, theme="Y")
    add([setvar("a", 2), take("w"), rep("a", mv("right", 1), bridge("right"), mv("right", 1))], "bridges by a variable", counts={"w": 2})
    add([setvar("a", 2), rep("a", mv("right", 1), take("g"), mv("right", 1), open_chest())], "chests by a variable")
    add([setvar("a", 5), rep("a", mv("right", 1), *maybe_coin())], "checks by a variable")
    add([setvar("a", 3), setvar("b", 1), rep(3, mv("right", "a"), take(), mv("down", "b"))], "two variables")
    add([setvar("a", 1), rep(4, mv("right", "a"), take(), mv("up", 1), setvar("a", "a * 2"))][:1] +
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a * 2"))], "doubling")
    add([hole(setvar("a", 4)), rep("a", mv("right", 1), mv("down", 1))], "fill in the missing code")
    add([setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", "a"), setvar("a", "a + 1"), mv("left", "a"), take(),
                             mv("up", "a"), setvar("a", "a + 1"))], "a spiral")
    add([setvar("a", 1), rep(3, mv("up", "a"), take(), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))], "a growing comb")
    add([setvar("a", 4), rep(4, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))][:0] +
        [setvar("a", 3), rep(3, mv("right", 1), mv("down", "a"), take(), mv("right", 1), mv("up", "a"), setvar("a", "a - 1"))],
        "counting down")
    add([setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 3"))], "adding three")
    add([setvar("a", 3), mv("right", "a"), take(), mv("down", "a"), take(), mv("left", "a"), take(), mv("up", 1)], "a square")
    add([setvar("a", 3), mv("right", 1), rep("a", *which_way())], "forks by a variable")
    add(tools_for("U") + [setvar("a", 3), rep("a", *which_tool("U"), mv("right", 1))], "tools by a variable", counts={"p": 3, "k": 3})
    add([setvar("a", 2), setvar("b", 4), rep("a", rep("b", mv("right", 1), take()), mv("down", 1), mv("left", "b"), mv("down", 1))],
        "variables in nested loops")
    add([setvar("a", 3), mv("down", 1), take("k"), rep("a", clear("L", "right"), mv("right", 1))], "lianas by a variable", counts={"k": 3})
    add([setvar("a", 3), take("b"), mv("down", 1), rep("a", clear("F", "right"), mv("right", 2), take())], "fires by a variable",
        counts={"b": 3})
    add([setvar("a", 1), rep(4, mv("up", "a"), mv("down", "a"), mv("right", 1), take(), setvar("a", "a + 1"))], "a comb that grows")
    add([setvar("a", 4), mv("right", 1), rep("a", mv("right", 1), *maybe_coin()), mv("down", 1)], "a search by a variable")
    add([setvar("a", 2), setvar("b", 3), setvar("c", 2), rep("a", mv("right", 1), take()), rep("b", mv("down", 1), take()),
         rep("c", mv("left", 1), take())], "three variables")
    add([setvar("a", 5), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 2"))], "taking away two")
    add([setvar("a", 2), rep("a", mv("right", 1), press("d"), paint("D", "right"), mv("right", 2))], "doors by a variable")
    add([setvar("a", 5), rep("a", mv("right", 1), take()), mv("up", 1)], "the step limit", clock=True)
    add([take("p"), setvar("a", 1), rep(3, *coin_or_rock(), mv("right", "a"), mv("up", 1), setvar("a", "a + 1"))], "everything at once",
        counts={"p": 3}, clock=True)
    return Chapter(24, 355, 32, "Variables", "Zmienne w programie", "Variables.", m.levels)


def chapter_functions3():
    m = Maker("functions")
    rows = []

    def add(en, pl, steps, functions, new, **kw):
        m.add(en, pl, steps, functions=functions, new=new, **kw)

    walk = {"F1": (["n"], [mv("right", "n"), take()])}
    stair = {"F1": ([], [mv("right", 1), mv("up", 1), take()])}
    step_n = {"F1": (["n"], [mv("right", 1), mv("up", "n"), take()])}
    tooth = {"F1": (["n"], [mv("up", "n"), take(), mv("down", "n"), mv("right", 1)])}
    add(("Function again", "Put one stair into a function and call it."), ("Znowu funkcja", "Włóż jeden stopień do funkcji i wywołaj ją."),
        [call("F1"), call("F1"), call("F1")], stair, "the function block", ruler=True)
    add(("Function loop", "Call the function in a loop."), ("Pętla funkcji", "Wywołaj funkcję w pętli."), [rep(4, call("F1"))], stair, "a call in a loop")
    add(("Numbered walk", "The function walks as far as its parameter says."), ("Liczony spacer", "Funkcja idzie tak daleko, jak mówi parametr."),
        [call("F1", 3), call("F1", 2)], walk, "a parameter")
    add(("Numbered stairs", "Each stair has its own height."), ("Liczone schody", "Każdy stopień ma swoją wysokość."),
        [call("F1", 2), call("F1", 1), call("F1", 2)], step_n, "a parameter for the height")
    add(("Numbered teeth", "Each tooth has its own height."), ("Liczone zęby", "Każdy ząb ma swoją wysokość."),
        [call("F1", 1), call("F1", 2), call("F1", 3), mv("right", 1)], tooth, "a tooth with a parameter")
    add(("Function for the friend", "The friend walks with the function in its own program."),
        ("Funkcja dla przyjaciela", "Przyjaciel chodzi z funkcją we własnym programie."),
        [("RUN_main", [hero("b1"), call("F1", 3)]), ("RUN_main", [call("F1", 2), mv("right", 2)])], walk,
        "a function in two programs", starts={"main": (0, 0), "b1": (2, 0)})
    add(("Trap function", "A function jams n traps with branches."), ("Funkcja pułapek", "Funkcja blokuje n pułapek gałęziami."),
        [take("p"), call("F1", 2), mv("down", 1), call("F1", 2)], {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1))])},
        "a loop counted by a parameter", counts={"p": 4}, theme="T")
    add(("Fill in the function body", "The function is missing a block."), ("Uzupełnij ciało funkcji", "W funkcji brakuje bloku."),
        [rep(3, call("F1"))], {"F1": ([], [mv("right", 1), hole(mv("down", 1)), take()])}, "fill in the missing code")
    add(("Search function again", "The function checks n fields for coins."), ("Znowu funkcja szukania", "Funkcja sprawdza n pól, czy są na nich monety."),
        [call("F1", 3), mv("down", 1), call("F1", 3)], {"F1": (["n"], [rep("n", mv("right", 1), *maybe_coin())])}, "ifs in a function")
    add(("Two parameters again", "Right by a, down by b."), ("Znowu dwa parametry", "W prawo o a, w dół o b."),
        [call("F1", 3, 1), call("F1", 1, 2)], {"F1": (["a", "b"], [mv("right", "a"), mv("down", "b"), take()])}, "two parameters")
    add(("Bridge function again", "A function builds n bridges."), ("Znowu funkcja mostów", "Funkcja buduje n mostów."),
        [take("w"), call("F1", 2), mv("down", 1), call("F1", 1)],
        {"F1": (["n"], [rep("n", mv("right", 1), bridge("right"), mv("right", 1))])}, "bridges", counts={"w": 3})
    add(("Chest function again", "A function opens n chests."), ("Znowu funkcja skrzyń", "Funkcja otwiera n skrzyń."),
        [call("F1", 2), mv("down", 2), call("F1", 2)], {"F1": (["n"], [rep("n", mv("right", 1), take("g"), mv("right", 1), open_chest())])}, "chests")
    add(("Fork function again", "A function passes n forks."), ("Znowu funkcja rozwidleń", "Funkcja pokonuje n rozwidleń."),
        [mv("right", 1), call("F1", 3), mv("down", 2), call("F1", 2)], {"F1": (["n"], [rep("n", *which_way())])}, "if-else in a function")
    add(("Tool function", "A function chooses the tool n times."), ("Funkcja narzędzi", "Funkcja wybiera narzędzie n razy."),
        tools_for("W") + [call("F1", 3), mv("down", 2), call("F1", 3)], {"F1": (["n"], [rep("n", *which_tool("W"), mv("right", 1))])}, "tools in a function",
        counts={"k": 6, "b": 6})
    add(("Function in a function", "One function calls another."), ("Funkcja w funkcji", "Jedna funkcja wywołuje drugą."),
        [call("F2", 2), call("F2", 1)], {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["m"], [call("F1", "m"), mv("down", 1)])},
        "passing a parameter on")
    add(("Growing argument", "Call the function with a growing variable."), ("Rosnący argument", "Wywołuj funkcję z rosnącą zmienną."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1"))], step_n, "a variable as the argument")
    add(("Zigzag functions again", "Three functions walk the zigzag: right, down, left, down and right."), ("Znowu funkcje zygzaka", "Trzy funkcje przechodzą zygzak: w prawo, w dół, w lewo, w dół i w prawo."),
        [call("F1", 2), call("F2", 2), call("F3", 1), call("F2", 2), call("F1", 2)],
        {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["n"], [mv("down", "n"), take()]), "F3": (["n"], [mv("left", "n"), take()])},
        "three functions")
    add(("Missing argument", "The call needs a number."), ("Brakujący argument", "Wywołanie potrzebuje liczby."),
        [call("F1", 2), hole(call("F1", 1))], walk, "fill in a call")
    add(("Fire function again", "Put out fires only where they burn."), ("Znowu funkcja ognia", "Gaś ogień tylko tam, gdzie płonie."),
        [take("b"), mv("down", 1), call("F1", 4), mv("down", 2), call("F1", 3)], {"F1": (["n"], [rep("n", *rock_if(ch="&"), mv("right", 1))])},
        "checks in a function", counts={"b": 7})
    add(("Two rectangles again", "Walk two rectangles, one below the other, with one function."), ("Znowu dwa prostokąty", "Przejdź dwa prostokąty, jeden pod drugim, jedną funkcją."),
        [call("F1", 3, 2), mv("down", 3), call("F1", 3, 2)], {"F1": (["a", "b"], [mv("right", "a"), take(), mv("down", "b"), take(), mv("left", "a"), take(), mv("up", 1)])},
        "a rectangle")
    add(("Two friends' function", "Both heroes use one function in their own programs."), ("Funkcja dwóch przyjaciół", "Obaj bohaterowie używają jednej funkcji we własnych programach."),
        [("RUN_main", [hero("b1"), call("F1", 2), call("F1", 1)]), ("RUN_main", [call("F1", 1), call("F1", 2), mv("up", 1)])], step_n,
        "one function, two programs", starts={"main": (0, 0), "b1": (0, 6)})
    add(("Function with a search", "The function walks until the coin, then collects it."),
        ("Funkcja z szukaniem", "Funkcja idzie, aż znajdzie monetę, a potem ją zbiera."),
        [call("F1"), mv("down", 1), call("F1")],
        {"F1": ([], [group_new("coin4"), twhl(not_sees("PLANT"), 4, mv("right", 1), group_cell()), collect(),
                     twhl("INVISIBLE != FIELD_RIGHT", 1, mv("right", 1))])}, "a condition loop in a function")
    add(("Lianas function again", "Cut n lianas."), ("Znowu funkcja lian", "Przetnij n lian."),
        [take("k"), mv("down", 1), call("F1", 3), mv("down", 2), call("F1", 2)], {"F1": (["n"], [rep("n", clear("L", "right"), mv("right", 1))])}, "the knife",
        counts={"k": 5})
    add(("Zigzag function again", "Right a, up b."), ("Znowu funkcja zygzaka", "W prawo a, w górę b."),
        [call("F1", 2, 1), call("F1", 1, 2), call("F1", 2, 1)], {"F1": (["a", "b"], [mv("right", "a"), take(), mv("up", "b")])},
        "changing both arguments")
    add(("Door function", "A function presses the button and passes the door."), ("Funkcja drzwi", "Funkcja naciska przycisk i przechodzi przez drzwi."),
        [rep(3, call("F1"))], {"F1": ([], [mv("right", 1), press("d"), paint("D", "right"), mv("right", 1)])}, "doors in a function")
    add(("Comb function", "A comb of teeth of growing height."), ("Funkcja grzebienia", "Grzebień zębów o rosnącej wysokości."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1")), mv("right", 1)], tooth, "a growing argument")
    add(("Function race", "Use functions within the step limit."), ("Wyścig funkcji", "Użyj funkcji, zanim skończą się kroki."),
        [rep(4, call("F1", 1))], walk, "the step limit", clock=True)
    add(("Coin or rock function again", "The function handles n mixed fields."), ("Znowu funkcja monet i skał", "Funkcja radzi sobie z n mieszanymi polami."),
        [take("p"), call("F1", 3), mv("down", 2), call("F1", 3)], {"F1": (["n"], [rep("n", *coin_or_rock())])}, "mixed fields", counts={"p": 6})
    add(("Stair function in nests", "Call the stair function in nested loops."), ("Funkcja schodów w gniazdach", "Wywołaj funkcję schodów w pętlach zagnieżdżonych."),
        [rep(2, rep(2, call("F1")), mv("right", 1), take())], stair, "a call in nested loops")
    add(("Parameter and if", "The function checks n fields for rocks."), ("Parametr i warunek", "Funkcja sprawdza n pól, czy są na nich skały."),
        [take("p"), call("F1", 4), mv("down", 2), call("F1", 3)], {"F1": (["n"], [rep("n", *rock_if(), mv("right", 1))])}, "rocks in a function", counts={"p": 7})
    add(("Search function in a loop", "A loop calls the search function for every row."), ("Funkcja szukania w pętli", "Pętla wywołuje funkcję szukania dla każdego rzędu."),
        [rep(2, call("F1"), mv("down", 1), twhl("INVISIBLE != FIELD_LEFT", 5, mv("left", 1)), mv("down", 1))],
        {"F1": ([], [group_new("coin4"), twhl(not_sees("PLANT"), 4, mv("right", 1), group_cell()), collect(),
                     twhl("INVISIBLE != FIELD_RIGHT", 1, mv("right", 1))])}, "a searching function in a loop")
    add(("Three parameters", "Right a, down b, right c."), ("Trzy parametry", "W prawo a, w dół b, w prawo c."),
        [call("F1", 2, 1, 1), call("F1", 1, 2, 2)], {"F1": (["a", "b", "c"], [mv("right", "a"), mv("down", "b"), mv("right", "c"), take()])},
        "three parameters")
    add(("Friend's rock function", "The friend breaks the rocks with a function in its own program; Plunio waits."),
        ("Funkcja skał przyjaciela", "Przyjaciel rozbija skały funkcją we własnym programie, a Plunio czeka."),
        [("RUN_main", [hero("b1"), mv("right", 1), take("p"), call("F1", 3), mv("right", 2), call("F1", 2)]), ("RUN_main", [wait(16), mv("right", 8)])],
        {"F1": (["n"], [rep("n", mv("right", 1), clear("R", "up"))])}, "a friend's function and a wait", counts={"p": 5},
        starts={"main": (0, 0), "b1": (1, -1)})
    add(("Function champion", "Functions with parameters, loops and checks."), ("Mistrz funkcji z parametrami", "Funkcje z parametrami, pętlami i sprawdzaniem."),
        [take("p"), call("F1", 2), call("F2", 2), call("F1", 2), mv("right", 1)],
        {"F1": (["n"], [rep("n", *rock_if(), mv("right", 1))]), "F2": (["n"], [rep("n", mv("up", 1), *maybe_coin())])},
        "everything at once", counts={"p": 4}, clock=True)
    add(("Grand finale", "The last level: use everything you have learned."), ("Wielki finał", "Ostatni poziom: wykorzystaj wszystko, czego się nauczyłeś."),
        [take("p"), setvar("a", 1), rep(2, call("F1", "a"), setvar("a", "a + 1")), call("F2")],
        {"F1": (["n"], [rep("n", *coin_or_rock())]), "F2": ([], [mv("down", 1), group_new("coin4"),
                                                             twhl(not_sees("PLANT"), 4, mv("left", 1), group_cell()), collect(),
                                                             twhl("INVISIBLE != FIELD_LEFT", 1, mv("left", 1))])},
        "the finale", counts={"p": 3}, clock=True)
    return Chapter(25, 387, 35, "Functions", "Funkcje i parametry", "Functions with and without parameters.", m.levels)


def chapters():
    return [chapter_parallel(), chapter_if3(), chapter_loops3(), chapter_if_loop3(), chapter_nested3(), chapter_while3(),
            chapter_nested_while(), chapter_variables3(), chapter_functions3()]
