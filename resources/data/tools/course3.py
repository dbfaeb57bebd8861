"""Course III (levels 270-421): parallel programs with start events, waiting and messages, then
if, loops, if inside a loop, nested loops, loops with a condition, nested loops with a
condition, variables and functions, often with a second hero running its own program."""
from chapterkit import Chapter, Level
from course1 import RANDOM, COIN_IF, calls, maybe_coin, pile, rock_if, rock_row, search_row, shuffled_finish, tooth
from course2 import EXTRA, tour, which_tool, which_way, coin_or_rock, tools_for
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
    """The friend opens the way at column x of Plunio's row. With `sync` "none" one program
    hands the steps to the friend and then to Plunio; "play" starts both at Play, Plunio far
    enough from the obstacle to find it open; "wait" has Plunio wait for it, "message" start
    when the friend's message comes."""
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
    starts = {"main": (0, 0), hero_id: (2, x - 1)}
    if sync == "none":
        return [("RUN_main", helper + [hero("main")] + joined)], starts
    if sync == "wait":
        w = max(1, ticks + 2 - x)
        joined = [wait(w)] + joined
    plunio_event = ("MESSAGE_ENVELOPE_1_main" if sync == "message" else "RUN_main", joined)
    return [("RUN_main", helper), plunio_event], starts


def chapter_parallel():
    # One program that hands steps from hero to hero first; then programs that run at once,
    # needed where the step limit leaves no time to walk one hero after the other; then waiting,
    # where Plunio would reach the way before the friend opens it; then messages.
    levels = []

    def add(en, pl, events, starts, **kw):
        levels.append(L(en, pl, events, concept="parallel programs", starts=starts, **kw))

    def one(kind, en, pl, **kw):
        events, starts = helped(kind, "none", **kw)
        add(en, pl, events, starts)

    one("door", ("The friend opens the door", "The friend presses the button first; then the hero block hands the program to Plunio, who walks through the door."),
        ("Przyjaciel otwiera drzwi", "Najpierw przyjaciel naciska przycisk, a potem blok bohatera oddaje program Pluniemu, który przechodzi przez drzwi."),
        x=3, length=7)
    one("lights", ("Light for Plunio", "The friend switches the lights on, then Plunio walks and collects the coin."),
        ("Światło dla Pluniego", "Przyjaciel zapala światło, a potem Plunio idzie i zbiera monetę."), x=4, length=8, coins=(6,))
    one("bridge", ("The friend's bridge", "The friend builds the bridge over the water, then Plunio crosses it."),
        ("Most przyjaciela", "Przyjaciel buduje most nad wodą, a potem Plunio po nim przechodzi."), x=3, length=8, coins=(1,))
    one("rock", ("The friend breaks the rock", "The friend takes the pick and breaks the rock in Plunio's way; then Plunio walks on."),
        ("Przyjaciel rozbija skałę", "Przyjaciel bierze kilof i rozbija skałę na drodze Pluniego, a potem Plunio idzie dalej."), x=5, length=9)
    one("teleport", ("The friend's teleport", "The friend switches the teleport on; Plunio jumps through it."),
        ("Teleport przyjaciela", "Przyjaciel włącza teleport, a Plunio przez niego skacze."), x=3, length=10, coins=(8,))
    add(("Two friends, one program", "First one friend opens the door, then the other breaks the rock, then Plunio walks: one program for all three."),
        ("Dwóch przyjaciół, jeden program", "Najpierw jeden przyjaciel otwiera drzwi, potem drugi rozbija skałę, a potem idzie Plunio: jeden program dla wszystkich trzech."),
        [("RUN_main", [hero("b1"), mv("right", 1), press("d"), hero("b2"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down"),
                       hero("main"), paint("D", (0, 3)), mv("right", 5), paint("R", "right"), mv("right", 3)])],
        {"main": (0, 0), "b1": (2, 2), "b2": (-2, 5)})
    both_en = " Both heroes move at once: Play starts both programs."
    both_pl = " Obaj bohaterowie ruszają naraz: Graj uruchamia oba programy."
    add(("Two at once", "The friend collects the coins below while Plunio walks to the exit."),
        ("Dwaj naraz", "Przyjaciel zbiera monety na dole, a Plunio idzie do wyjścia."),
        [("RUN_main", [hero("b1"), mv("right", 1), take(), mv("right", 1), take(), mv("right", 1), take()]),
         ("RUN_main", [mv("right", 1), take(), mv("right", 2), take(), mv("right", 3)])],
        {"main": (0, 0), "b1": (2, 0)}, clock=True, ruler=True)
    add(("Two rows of coins", "Plunio collects the coins above, the friend below." + both_en),
        ("Dwa rzędy monet", "Plunio zbiera monety na górze, przyjaciel na dole." + both_pl),
        [("RUN_main", [hero("b1"), mv("right", 1), take(), mv("up", 1), mv("right", 1), take(), mv("right", 1), take(), mv("down", 1), take()]),
         ("RUN_main", [mv("right", 1), take(), mv("down", 1), mv("right", 2), take(), mv("up", 1), mv("right", 1), take(), mv("right", 2)])],
        {"main": (0, 0), "b1": (4, 0)}, clock=True)
    for kind, x, length, coins, en, pl in [
            ("door", 6, 9, (2,), ("The door opens in time", "The friend opens the door long before Plunio gets there."),
             ("Drzwi otwierają się na czas", "Przyjaciel otwiera drzwi długo przed Pluniem.")),
            ("rock", 7, 10, (3,), ("The rock far ahead", "The rock lies far along Plunio's way: the friend breaks it while Plunio walks."),
             ("Skała daleko przed tobą", "Skała leży daleko na drodze Pluniego: przyjaciel rozbija ją, gdy Plunio idzie.")),
            ("teleport", 6, 11, (1,), ("The teleport is ready", "The friend switches the teleport on while Plunio walks to it."),
             ("Teleport jest gotowy", "Przyjaciel włącza teleport, gdy Plunio do niego idzie."))]:
        events, starts = helped(kind, "play", x=x, length=length, coins=coins)
        add((en[0], en[1] + both_en), (pl[0], pl[1] + both_pl), events, starts, clock=True)
    add(("Three programs", "One friend opens the door, the other breaks the rock, and Plunio walks, all three at once."),
        ("Trzy programy", "Jeden przyjaciel otwiera drzwi, drugi rozbija skałę, a Plunio idzie, wszyscy trzej naraz."),
        [("RUN_main", [hero("b1"), mv("right", 1), press("d")]),
         ("RUN_main", [hero("b2"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down")]),
         ("RUN_main", [mv("right", 1), take(), mv("right", 3), paint("D", "right"), mv("right", 3), paint("R", "right"), mv("right", 2)])],
        {"main": (0, 0), "b1": (2, 4), "b2": (-2, 7)}, clock=True)
    for kind, x, length, coins, en, pl in [
            ("door", 2, 7, (4,), ("Wait for the door", "The door is right ahead, and the friend needs a moment to open it. Plunio waits, then walks and collects the coin."),
             ("Czekaj na drzwi", "Drzwi są tuż przed Pluniem, a przyjaciel potrzebuje chwili, by je otworzyć. Plunio czeka, a potem idzie i zbiera monetę.")),
            ("lights", 2, 8, (5,), ("Wait for the light", "Plunio waits until the friend switches the lights on."),
             ("Czekaj na światło", "Plunio czeka, aż przyjaciel zapali światło.")),
            ("rock", 3, 8, (6,), ("Wait for the rock", "The friend breaks the rock. Plunio waits long enough."),
             ("Czekaj na skałę", "Przyjaciel rozbija skałę. Plunio czeka wystarczająco długo.")),
            ("bridge", 2, 9, (1, 7), ("Wait for the bridge", "Plunio waits for the bridge, then collects both coins."),
             ("Czekaj na most", "Plunio czeka na most, a potem zbiera obie monety.")),
            ("teleport", 2, 9, (8,), ("Wait for the teleport", "Wait until the teleport works, then jump."),
             ("Czekaj na teleport", "Poczekaj, aż teleport zadziała, a potem skacz."))]:
        events, starts = helped(kind, "wait", x=x, length=length, coins=coins)
        add(en, pl, events, starts)
    for kind, x, length, coins, en, pl in [
            ("door", 2, 8, (5,), ("A message for Plunio", "The friend opens the door and sends a message. Plunio's program starts when the message comes."),
             ("Wiadomość dla Pluniego", "Przyjaciel otwiera drzwi i wysyła wiadomość. Program Pluniego rusza, gdy przyjdzie wiadomość.")),
            ("lianas", 2, 9, (4,), ("Lianas message", "The friend cuts the lianas and tells Plunio to go."),
             ("Wiadomość o lianach", "Przyjaciel przecina liany i daje znać Pluniemu, żeby szedł."))]:
        events, starts = helped(kind, "message", x=x, length=length, coins=coins)
        add(en, pl, events, starts)
    add(("Two messages", "The friends open the way and each sends a message. Plunio goes when the last one comes."),
        ("Dwie wiadomości", "Przyjaciele otwierają drogę i każdy wysyła wiadomość. Plunio rusza po ostatniej."),
        [("RUN_main", [hero("b1"), mv("right", 1), press("d"), send("ENVELOPE_1")]),
         ("RUN_main", [hero("b2"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down"), wait(1), send("ENVELOPE_2")]),
         ("MESSAGE_ENVELOPE_2_main", [paint("D", (0, 1)), mv("right", 3), paint("R", "right"), mv("right", 3)])],
        {"main": (0, 0), "b1": (2, 0), "b2": (-2, 3)})
    add(("Relay", "The friend breaks the rock and sends a message. The message starts two programs: Plunio walks, and the friend collects a coin."),
        ("Sztafeta", "Przyjaciel rozbija skałę i wysyła wiadomość. Wiadomość uruchamia dwa programy: Plunio idzie, a przyjaciel zbiera monetę."),
        [("RUN_main", [hero("b1"), mv("right", 1), take("p"), mv("up", 1), clear("R", "up"), send("ENVELOPE_1")]),
         ("MESSAGE_ENVELOPE_1_main", [hero("b1"), mv("down", 1), mv("right", 2), take()]),
         ("MESSAGE_ENVELOPE_1_main", [paint("R", "right"), mv("right", 4)])],
        {"main": (0, 0), "b1": (2, 0)})
    return Chapter(17, 270, 21, "Parallel programs", "Programy równoległe",
                   "Navigation with parallel programs: start events, waiting and messages.", levels)


def chapter_if3():
    # No loops yet in this course: six checks or more, each a block of its own, each dealt anew.
    m = Maker("if", helper_every=2)
    t_en, t_pl = "Check before you act.", "Sprawdź, zanim zadziałasz."
    m.add(("Maybe here", t_en + " A coin may lie on each marked field."), ("Może tutaj", t_pl + " Na każdym zaznaczonym polu może leżeć moneta."),
          tour("?> ?> ?> v2 ?< ?< ?< v2 ?> ?> >"), new="the if block", ruler=True)
    m.add(("Maybe there", "Down, right and up: check every field on the way for a coin."),
          ("Może tam", "W dół, w prawo i w górę: sprawdź każde pole po drodze, czy leży na nim moneta."),
          tour("?v ?v ?> > ?> ?^ ?^ > >"))
    m.add(("Rock ahead?", "Take each pick on the way and break the rock only if it is there."),
          ("Skała przed tobą?", "Bierz każdy kilof po drodze i rozbij skałę tylko wtedy, gdy tam jest."),
          tour("T!> T!> v2 T!< T!< v2 T!> T!> >"), clock=True)
    m.add(("Lianas ahead?", "Cut the lianas only if they grow there."), ("Liany przed tobą?", "Przetnij liany tylko wtedy, gdy tam rosną."),
          tour("T$> T$^ T$> T$v T$> T$^ >"))
    m.add(("Fire ahead?", "Put out the fire only if it burns."), ("Ogień przed tobą?", "Zgaś ogień tylko wtedy, gdy płonie."),
          tour("T&v T&> T&^ T&> T&v T&> >"))
    m.add(("Pick the tool", "Choose the tool that fits each obstacle."), ("Wybierz narzędzie", "Wybierz narzędzie, które pasuje do każdej przeszkody."),
          tour("TU^ TU> TUv TU> TU^ TU> >"))
    m.add(("Pick the way", "At every fork choose the free way round."), ("Wybierz drogę", "Na każdym rozwidleniu wybierz wolną drogę."),
          tour("> F>v > F>^ v3 F<^ < F<v v3 F>^ > F>v >"), clock=True)
    m.add(("Coin or stone", "A coin or a rock lies on each marked field."), ("Moneta czy kamień", "Na każdym zaznaczonym polu leży moneta albo skała."),
          tour("TZv TZv TZ> TZ> TZ^ TZ^ >"))
    m.add(("Coins and rocks, maybe", "Coins may lie on the way and rocks may block it. Check before every step."),
          ("Może monety, może skały", "Na drodze mogą leżeć monety i mogą ją zagradzać skały. Sprawdzaj przed każdym krokiem."),
          tour("?> T!> ?> v2 ?< T!< ?< <"))
    m.add(("Fill in the if", "The first if block is empty inside. Fill it in, then check the other fields as well."),
          ("Uzupełnij warunek", "Pierwszy blok warunku jest pusty w środku. Uzupełnij go, a potem sprawdź też pozostałe pola."),
          [mv("right", 1), paint("?"), if_(sees("PLANT"), [hole(collect())])] + tour("?> ?> v2 ?< ?< ?< v2 ?> ?> >"))
    m.add(("Check and choose", "Check for a coin, then choose the way, again and again."),
          ("Sprawdź i wybierz", "Sprawdź, czy jest moneta, a potem wybierz drogę, i tak raz za razem."),
          tour("?> F>^ ?> F>v v3 ?< F<^ ?< F<v <"), clock=True)
    return Chapter(18, 291, 11, "Checks and choices", "Warunki i wybory", "If: the board changes, the program checks.", m.levels)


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
    m.add(("Coin race", "Collect the row of coins and step up to the exit."), ("Wyścig po monety", "Zbierz rząd monet i wejdź do wyjścia."),
          [rep(5, mv("right", 1), take()), mv("up", 1)], clock=True, new="the step limit")
    return Chapter(19, 302, 11, "Repeat loops", "Pętle powtórzeń", "Counted loops, with a friend's program beside.", m.levels)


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
    return Chapter(20, 313, 10, "Checks in loops", "Sprawdzanie w pętlach", "If inside a loop.", m.levels)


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
          [rep(3, rep(2, mv("up", 1), take()), mv("down", 2), mv("right", 2))], new="teeth")
    m.add(("Nest to fill", "Fill in the missing block."), ("Gniazdo do uzupełnienia", "Uzupełnij brakujący blok."),
          [rep(3, rep(2, mv("right", 1), *maybe_coin()), hole(mv("down", 1)))], new="fill in the missing code")
    m.add(("Nest of ways", "Forks in rows."), ("Gniazdo dróg", "Rozwidlenia w rzędach."),
          [mv("right", 1), rep(2, rep(2, *which_way()), mv("down", 1), mv("left", 4), mv("down", 2))], new="forks in nested loops")
    m.add(("Coin or rock, row by row", "Each field ahead holds a coin or a rock, row after row."), ("Moneta lub skała, rząd po rzędzie", "Na każdym polu przed tobą leży moneta albo skała, rząd za rzędem."),
          [take("p"), rep(2, rep(2, *coin_or_rock(), mv("right", 1)), mv("down", 1), mv("left", 4), mv("down", 1))],
          counts={"p": 4}, clock=True, new="everything at once")
    return Chapter(21, 323, 8, "Loops within loops", "Pętle w pętlach", "Nested loops.", m.levels)


def chapter_while3():
    # As in the other courses: each loop with a condition runs three times or more on fields
    # dealt anew at every start, and two such loops at most.
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, **kw))

    water = ("~", "WATER")
    add(("A row of piles", "Five piles in a row, each of one to four coins. Collect while there are coins under you."),
        ("Rząd stosów", "Pięć stosów w rzędzie, każdy od jednej do czterech monet. Zbieraj, dopóki leżą pod tobą monety."),
        [rep(5, *pile("right", 2)), mv("down", 2), mv("right", 1)], new="the loop with a condition", ruler=True)
    add(("Teeth over the pond", "Five teeth stand over the water, a coin hidden in each. Find it and come back down to the water."),
        ("Zęby nad stawem", "Pięć zębów stoi nad wodą, w każdym ukryta moneta. Znajdź ją i wracaj w dół aż do wody."),
        [mv("right", 1), rep(5, *tooth("up", water), mv("right", 2)), mv("down", 2)])
    add(("Columns going up", "A coin hides at the foot of every column. Climb until you find it, then on up to the rock."),
        ("Kolumny w górę", "U podnóża każdej kolumny ukrywa się moneta. Wchodź, aż ją znajdziesz, a potem dalej w górę, aż do skały."),
        [rep(3, *search_row("up", length=5), mv("right", 2), mv("down", 5), mv("right", 2))])
    add(("A tower of piles", "Climb the tower: a pile lies on every second field."),
        ("Wieża stosów", "Wejdź na wieżę: na co drugim polu leży stos."),
        [mv("right", 1), rep(4, *pile("up", 2), mv("right", 1))])
    add(("Teeth under the pond", "The teeth hang below the water. Find each coin and climb back until the water is above you."),
        ("Zęby pod stawem", "Zęby wiszą pod wodą. Znajdź każdą monetę i wracaj w górę, aż woda będzie nad tobą."),
        [rep(4, *tooth("down", water), mv("right", 3))])
    add(("Fill in the search", "Fill in the empty block of the search in every column."),
        ("Uzupełnij szukanie", "Uzupełnij pusty blok szukania w każdej kolumnie."),
        [rep(3, group_new("coin4"), twhl(not_sees("PLANT"), 4, hole(mv("down", 1)), group_cell()), collect(),
             twhl(not_sees("BIGROCK", "down"), 1, mv("down", 1)), paint("R", "down"), mv("right", 3), mv("up", 5), mv("right", 1))])
    add(("Piles while the friend works", "The friend breaks the rocks that may stand in its row while Plunio empties the piles."),
        ("Stosy, gdy przyjaciel pracuje", "Przyjaciel rozbija skały, które mogą stać w jego rzędzie, a Plunio opróżnia stosy."),
        [("RUN_main", [hero("b1"), mv("right", 1), take("p"), rep(4, *rock_if("right"), mv("right", 2))]),
         ("RUN_main", [rep(4, *pile("right", 2)), mv("down", 1)])], starts={"main": (0, 0), "b1": (3, 0)}, counts={"p": 4})
    add(("Teeth on a slant", "The teeth point right, each two rows lower and one field further left."),
        ("Zęby na ukos", "Zęby wskazują w prawo, każdy o dwa rzędy niżej i o jedno pole dalej w lewo."),
        [mv("right", 1), rep(3, mv("down", 1), *tooth("right"), mv("down", 1), mv("left", 1))])
    add(("Forks and piles below", "Choose the free way below each fork, then empty the pile."),
        ("Rozwidlenia i stosy na dole", "Wybierz wolną drogę dołem przy każdym rozwidleniu, a potem opróżnij stos."),
        [mv("right", 1), rep(4, *which_way("A", up=False), *pile("right"), mv("up", 1))], clock=True)
    add(("Hidden rocks in the columns", "A rock hides in every column. Walk until it is below you, break it, and go on down to the water."),
        ("Ukryte skały w kolumnach", "W każdej kolumnie ukrywa się skała. Idź, aż będzie pod tobą, rozbij ją i idź dalej w dół aż do wody."),
        [take("p"), rep(3, *rock_row("down", length=6), mv("right", 2), mv("up", 5), mv("right", 2))], counts={"p": 3})
    add(("Piles in the dark", "Switch the lights on, then empty the piles on the stairs."),
        ("Stosy w ciemności", "Zapal światło, a potem opróżnij stosy na schodach."),
        [mv("right", 1), press("l"), paint("*", (1, 0)), rep(4, *pile("right", 2), mv("up", 1))])
    add(("Search race", "A coin hides in every tooth, and the steps are counted."),
        ("Wyścig szukania", "W każdym zębie ukrywa się moneta, a kroki są liczone."),
        [mv("right", 1), rep(4, *tooth("up"), mv("right", 3))], clock=True)
    return Chapter(22, 331, 12, "Loops that stop by themselves", "Pętle warunkowe", "Loops with a condition.", levels)


def chapter_nested_while():
    # Loops with a condition inside counted loops, and counted loops inside loops with a
    # condition: the walls that end a walk are rocks and water, as the condition popup offers.
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="nested loops with a condition", new=new, **kw))

    water = ("~", "WATER")

    def until_finish(n, *body):
        return [twhl(not_sees("END"), n, *body, paint("}"))]

    def until_wall(d, wall, n, *body):
        """Repeat the body until the wall is ahead toward `d` (the wall stands after round n)."""
        return [twhl(not_sees(wall[1], d), n, *body), paint(wall[0], d)]

    add(("Hidden coin rows", "In every row a coin hides somewhere. Walk until you find it, then on to the rock at the row's end."),
        ("Rzędy z ukrytą monetą", "W każdym rzędzie gdzieś ukrywa się moneta. Idź, aż ją znajdziesz, a potem dalej do skały na końcu rzędu."),
        [rep(3, *search_row("right", length=9), mv("down", 1), mv("left", 9), mv("down", 1))],
        new="a condition loop inside a counted loop", ruler=True)
    add(("Hidden rock rows", "A rock hides in every row. Walk until it is ahead, break it, then walk on to the water."),
        ("Rzędy z ukrytą skałą", "W każdym rzędzie ukrywa się skała. Idź, aż będzie przed tobą, rozbij ją, a potem idź dalej do wody."),
        [take("p"), rep(3, *rock_row("right", length=8), mv("down", 1), mv("left", 7), mv("down", 1))], counts={"p": 3})
    add(("Piles until the water", "Repeat: empty three piles, go down and back, until the water lies below you."),
        ("Stosy aż do wody", "Powtarzaj: opróżnij trzy stosy, zejdź niżej i wróć, aż woda będzie pod tobą."),
        until_wall("down", water, 3, rep(3, *pile("right", 2)), mv("down", 1), mv("left", 6), mv("down", 1)) + [mv("left", 1)],
        new="a counted loop inside a condition loop")
    add(("Comb of combs", "Two combs side by side, each with three teeth: find the coin in every tooth."),
        ("Grzebień grzebieni", "Dwa grzebienie obok siebie, każdy z trzema zębami: znajdź monetę w każdym zębie."),
        [mv("right", 1), rep(2, rep(3, *tooth("up"), mv("right", 2)), mv("right", 1))])
    add(("Piles, then stairs to the finish", "Empty the three piles, then climb the stairs two steps a round until you stand on the finish."),
        ("Stosy, a potem schody do mety", "Opróżnij trzy stosy, a potem wchodź po schodach, po dwa stopnie na rundę, aż staniesz na mecie."),
        [rep(3, *pile("right", 2)), mv("right", 1)] + until_finish(4, rep(2, mv("up", 1), mv("right", 1))), finish=False,
        extra=shuffled_finish("}", 4))
    add(("Rows of rocks and piles", "Each round: break the rock if it is there, then empty the pile. Two rows of three."),
        ("Rzędy skał i stosów", "W każdej rundzie rozbij skałę, jeśli tam jest, a potem opróżnij stos. Dwa rzędy po trzy."),
        [take("p"), rep(2, rep(3, *rock_if(), mv("right", 1), *pile("right"), mv("right", 1)), mv("down", 1), mv("left", 9), mv("down", 1))],
        counts={"p": 6})
    add(("Stairs of piles up to the rock", "Climb the stairs, emptying the piles on them, until the rock stands above you."),
        ("Schody stosów aż do skały", "Wchodź po schodach i opróżniaj stosy na nich, aż skała będzie nad tobą."),
        until_wall("up", ("R", "BIGROCK"), 3, rep(2, *pile("right", 2), mv("up", 1))) + [mv("right", 1)])
    add(("Fill in the inner loop", "Fill in the empty block of the loop inside."),
        ("Uzupełnij pętlę w środku", "Uzupełnij pusty blok pętli w środku."),
        [rep(3, rep(2, mv("right", 2), paint("#"), twhl(not_sees("EMPTY"), 1, hole(collect()))), mv("down", 2))])
    add(("Rocks at the foot of the columns", "A rock hides in every column: break it and walk on down to the rock at the column's foot."),
        ("Skały u stóp kolumn", "W każdej kolumnie ukrywa się skała: rozbij ją i idź dalej w dół aż do skały u stóp kolumny."),
        [take("p"), rep(3, *rock_row("down", ("R", "BIGROCK"), 5), mv("right", 2), mv("up", 4), mv("right", 2))], counts={"p": 3})
    add(("Tools and piles up to the water", "Repeat: choose the right tool and empty the pile behind it, twice a row, until the water lies below you."),
        ("Narzędzia i stosy aż do wody", "Powtarzaj: wybierz właściwe narzędzie i opróżnij stos za nim, dwa razy w rzędzie, aż woda będzie pod tobą."),
        [mv("right", 1)] + tools_for("U") + until_wall("down", water, 3, rep(2, *which_tool("U"), mv("right", 1), *pile("right"),
                                                            mv("right", 1)), mv("down", 1), mv("left", 6), mv("down", 1)) + [mv("right", 1)],
        counts={"p": 6, "k": 6})
    add(("Forks and teeth", "Repeat three times: a fork, then a tooth with a hidden coin."),
        ("Rozwidlenia i zęby", "Powtórz trzy razy: rozwidlenie, a potem ząb z ukrytą monetą."),
        [mv("right", 1), rep(3, *which_way("A", up=False), mv("right", 1), *tooth("up"), mv("right", 1))])
    add(("Hidden treasure master", "Hidden coins in every tooth of two combs, within the step limit."),
        ("Mistrz ukrytych skarbów", "Ukryte monety w każdym zębie dwóch grzebieni, z limitem kroków."),
        [mv("right", 1), rep(2, rep(2, *tooth("down", water), mv("right", 2)), mv("right", 2))], clock=True)
    return Chapter(23, 343, 12, "Nested loops with a condition", "Pętle zagnieżdżone z warunkiem",
                   "Nested loops with a condition: loops with conditions inside counted loops, and the other way round.",
                   levels)


def chapter_variables3():
    # Every level's variable changes as the program runs: no single number does what it does.
    m = Maker("variables", helper_every=3)

    def add(en, pl, steps, new="", **kw):
        m.add(en, pl, steps, new=new, **kw)

    add(("The growing stairs", "Each stair is one field wider than the one below. Keep its width in a variable."),
        ("Rosnące schody", "Każdy stopień jest o jedno pole szerszy od niższego. Zapisz jego szerokość w zmiennej."),
        [setvar("a", 1), rep(4, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1"))], new="the variable block", ruler=True)
    add(("Rows growing downwards", "Every row holds one coin more than the one above it."),
        ("Rzędy rosnące w dół", "W każdym rzędzie jest o jedną monetę więcej niż w rzędzie nad nim."),
        [setvar("a", 2), rep(3, rep("a", mv("right", 1), take()), mv("down", 2), mv("left", "a"), setvar("a", "a + 1")), mv("down", 1)])
    add(("Higher and higher", "Two fields right, then up: each climb is one field higher than the last."),
        ("Coraz wyżej", "Dwa pola w prawo, potem w górę: każde wejście jest o jedno pole wyższe od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", 2), mv("up", "a"), take(), setvar("a", "a + 1")), mv("right", 1)])
    add(("Shorter and shorter columns", "Each column down is one field shorter than the one before."),
        ("Coraz krótsze kolumny", "Każda kolumna w dół jest o jedno pole krótsza od poprzedniej."),
        [setvar("a", 3), rep(3, mv("down", "a"), take(), mv("right", 2), setvar("a", "a - 1")), mv("down", 1)])
    add(("Plus two to the right", "Each step right is two fields longer than the last."),
        ("Plus dwa w prawo", "Każdy krok w prawo jest o dwa pola dłuższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 2), setvar("a", "a + 2"))])
    add(("The shrinking row", "Each row is one field shorter than the one above."),
        ("Malejący rząd", "Każdy rząd jest o jedno pole krótszy od rzędu nad nim."),
        [setvar("a", 4), rep(4, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))], clock=True)
    add(("The comb grows taller", "Each tooth of the comb is one field taller than the last."),
        ("Grzebień rośnie", "Każdy ząb grzebienia jest o jedno pole wyższy od poprzedniego."),
        [setvar("a", 1), rep(4, mv("up", "a"), take(), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))])
    add(("The shrinking icicles", "The icicles hang down, each one field shorter than the last."),
        ("Malejące sople", "Sople wiszą w dół, każdy o jedno pole krótszy od poprzedniego."),
        [setvar("a", 3), rep(3, mv("down", "a"), take(), mv("up", "a"), mv("right", 2), setvar("a", "a - 1")), mv("right", 1)])
    add(("Snakes in growing rows", "Each row holds one snake more. Drive them away with elixirs."),
        ("Węże w rosnących rzędach", "W każdym rzędzie jest o jednego węża więcej. Przeganiaj je eliksirami."),
        [setvar("a", 1), take("p"), rep(3, rep("a", clear("R", "right"), mv("right", 1)), mv("down", 1), setvar("a", "a + 1"))],
        counts={"p": 6}, theme="Y")
    add(("Bridges down the hill", "Each stair down has one bridge more than the one above."),
        ("Mosty w dół zbocza", "Na każdym niższym stopniu jest o jeden most więcej niż na wyższym."),
        [setvar("a", 1), take("w"), rep(3, rep("a", mv("right", 1), bridge("right"), mv("right", 1)), mv("down", 1), setvar("a", "a + 1"))],
        counts={"w": 6})
    add(("Chests up the hill", "Each stair up holds one chest more than the one below."),
        ("Skrzynie w górę zbocza", "Na każdym wyższym stopniu jest o jedną skrzynię więcej niż na niższym."),
        [setvar("a", 1), rep(3, rep("a", mv("right", 1), take("g"), mv("right", 1), open_chest()), mv("up", 1), setvar("a", "a + 1"))])
    add(("Checks that grow", "Each row has one field more to check for a coin."),
        ("Rosnące sprawdzanie", "W każdym rzędzie jest o jedno pole więcej do sprawdzenia, czy leży na nim moneta."),
        [setvar("a", 2), rep(3, rep("a", mv("right", 1), *maybe_coin()), mv("down", 1), setvar("a", "a + 1"))], clock=True)
    add(("Wide and low", "One variable grows the width, the other shrinks the height of each stair."),
        ("Szeroko i nisko", "Jedna zmienna zwiększa szerokość, druga zmniejsza wysokość każdego stopnia."),
        [setvar("a", 1), setvar("b", 3), rep(3, mv("right", "a"), take(), mv("down", "b"), setvar("a", "a + 1"), setvar("b", "b - 1"))])
    add(("Twice as far", "Each step right is twice as long as the last."),
        ("Dwa razy dalej", "Każdy krok w prawo jest dwa razy dłuższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a * 2"))])
    add(("Fill the number in", "The variable block is empty. Fill in the number it starts with."),
        ("Wpisz liczbę zmiennej", "Blok zmiennej jest pusty. Wpisz liczbę, od której zaczyna."),
        [hole(setvar("a", 1)), rep(3, mv("right", 1), mv("down", "a"), take(), setvar("a", "a + 1"))], new="fill in the missing code")
    add(("A wide spiral", "Walk the spiral: each pair of sides is two fields longer than the one before."),
        ("Szeroka spirala", "Przejdź spiralę: każda para boków jest o dwa pola dłuższa od poprzedniej."),
        [setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", "a"), setvar("a", "a + 2"), mv("left", "a"), take(),
                             mv("up", "a"), setvar("a", "a + 2"))])
    add(("Waves that grow", "Up and down over each wave, a coin on its crest: every wave is one field higher."),
        ("Rosnące fale", "W górę i w dół przez każdą falę, z monetą na grzbiecie: każda fala jest o jedno pole wyższa."),
        [setvar("a", 1), rep(3, mv("up", "a"), take(), mv("right", 2), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))])
    add(("Valleys that shrink", "Down into each valley and up again: every valley is one field less deep."),
        ("Malejące doliny", "W dół do każdej doliny i znów w górę: każda dolina jest o jedno pole płytsza."),
        [setvar("a", 3), rep(3, mv("right", 2), mv("down", "a"), take(), mv("right", 2), mv("up", "a"), setvar("a", "a - 1"))])
    add(("Plus three", "Add three to the variable each round."), ("Plus trzy", "W każdej rundzie dodaj trzy do zmiennej."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 3"))])
    add(("Steps grow both ways", "Each stair is one field wider and one field higher than the last."),
        ("Stopnie rosną w obie strony", "Każdy stopień jest o jedno pole szerszy i o jedno pole wyższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", "a"), take(), setvar("a", "a + 1"))], clock=True)
    add(("Forks that grow", "Each row of forks has one fork more than the row above."),
        ("Rosnące rozwidlenia", "W każdym rzędzie rozwidleń jest o jedno rozwidlenie więcej niż w rzędzie nad nim."),
        [setvar("a", 1), mv("right", 1), rep(3, rep("a", *which_way("A")), mv("down", 2), setvar("a", "a + 1"))])
    add(("Tools that grow", "Each row has one obstacle more: rock or lianas. Choose the tool every time."),
        ("Rosnące narzędzia", "W każdym rzędzie jest o jedną przeszkodę więcej: skała albo liany. Za każdym razem wybierz narzędzie."),
        [mv("right", 1)] + tools_for("U") + [setvar("a", 1), rep(3, rep("a", *which_tool("U"), mv("right", 1)), mv("down", 1),
                                                               setvar("a", "a + 1"))],
        counts={"p": 6, "k": 6})
    add(("Variable nest", "The outer loop counts two rows; the inner one, with its variable, one coin more each row."),
        ("Gniazdo zmiennych", "Zewnętrzna pętla liczy dwa rzędy, a wewnętrzna, ze swoją zmienną, w każdym rzędzie o jedną monetę więcej."),
        [setvar("a", 2), setvar("b", 2), rep("a", rep("b", mv("right", 1), take()), mv("down", 2), mv("left", "b"), setvar("b", "b + 2"))])
    add(("Lianas in growing rows", "Each row holds one more field of lianas to cut."),
        ("Liany w rosnących rzędach", "W każdym rzędzie jest o jedno pole lian więcej do przecięcia."),
        [setvar("a", 1), mv("down", 1), take("k"), rep(3, rep("a", clear("L", "right"), mv("right", 1)), mv("up", 1), setvar("a", "a + 1"))],
        counts={"k": 6})
    add(("Fires in growing rows", "Each row holds one fire more to put out."),
        ("Ognie w rosnących rzędach", "W każdym rzędzie jest o jeden ogień więcej do zgaszenia."),
        [setvar("a", 1), take("b"), mv("down", 1), rep(3, rep("a", clear("F", "right"), mv("right", 1)), mv("down", 1), take(),
                                                         setvar("a", "a + 1"))], counts={"b": 6})
    add(("Comb that grows", "The comb grows with the variable: collect the coin at the top of each tooth."),
        ("Grzebień zmiennej", "Grzebień rośnie razem ze zmienną: zbierz monetę na szczycie każdego zęba."),
        [setvar("a", 1), rep(4, mv("up", "a"), take(), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))])
    add(("Searches that grow", "Each row up has one field more to search for coins."),
        ("Rosnące szukanie", "W każdym wyższym rzędzie jest o jedno pole więcej do przeszukania."),
        [setvar("a", 2), rep(3, rep("a", mv("right", 1), *maybe_coin()), mv("up", 1), setvar("a", "a + 1"))])
    add(("Three variables", "Three variables for the three parts of each stair, each growing by one."),
        ("Trzy zmienne", "Trzy zmienne na trzy części każdego stopnia, każda rośnie o jeden."),
        [setvar("a", 1), setvar("b", 1), setvar("c", 2), rep(2, mv("right", "a"), take(), mv("down", "b"), take(), mv("right", "c"), take(),
                                                            setvar("a", "a + 1"), setvar("b", "b + 1"), setvar("c", "c + 1"))])
    add(("Minus two", "Take two away each round."), ("Minus dwa", "W każdej rundzie odejmij dwa."),
        [setvar("a", 5), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 2"))])
    add(("Doors further apart", "Each door stands one field further on than the last. Press its button and walk through."),
        ("Drzwi coraz dalej", "Każde drzwi stoją o jedno pole dalej od poprzednich. Naciśnij przycisk i przejdź."),
        [setvar("a", 1), rep(3, mv("right", "a"), press("d"), paint("D", "right"), mv("right", 2), setvar("a", "a + 1"))])
    add(("Quick variable race", "Each climb is one field higher, and the steps are counted."),
        ("Wyścig zmiennych", "Każde wejście jest o jedno pole wyższe, a kroki są liczone."),
        [setvar("a", 1), rep(3, mv("right", 1), take(), mv("up", "a"), setvar("a", "a + 1")), mv("right", 1)], clock=True)
    add(("Variable grand master", "Coins or rocks, and steps that grow: everything with variables."),
        ("Wielki mistrz zmiennych", "Monety albo skały i rosnące kroki: wszystko ze zmiennymi."),
        [take("p"), setvar("a", 1), rep(3, *coin_or_rock(), mv("right", "a"), mv("up", 1), setvar("a", "a + 1"))], counts={"p": 3}, clock=True)
    return Chapter(24, 355, 32, "Variables in programs", "Zmienne w programie", "Variables.", m.levels)


def chapter_functions3():
    # Every function is called from two places or more (three mostly), and saves half its
    # program's blocks again; the walls that end a search are rocks, as the popup offers.
    m = Maker("functions")

    def add(en, pl, steps, functions, new="", **kw):
        m.add(en, pl, steps, functions=functions, new=new, **kw)

    add(("One stair, four times", "Every stair is the same: put one into a function and call it four times."),
        ("Jeden stopień cztery razy", "Każdy stopień jest taki sam: włóż jeden do funkcji i wywołaj ją cztery razy."),
        calls("F1", 4), {"F1": ([], [mv("right", 1), take(), mv("up", 1), take(), mv("right", 1)])}, new="the function block", ruler=True)
    add(("In a loop and beside it", "A loop calls the function three times; two more calls finish the way."),
        ("W pętli i obok niej", "Pętla wywołuje funkcję trzy razy, a dwa kolejne wywołania kończą drogę."),
        [rep(3, call("F1")), mv("up", 3), call("F1"), call("F1")],
        {"F1": ([], [mv("right", 1), take(), mv("down", 1), mv("right", 1), take()])})
    add(("Walks by number", "The function walks right as far as its number says, then climbs to a coin."),
        ("Spacery według liczby", "Funkcja idzie w prawo tak daleko, jak mówi jej liczba, a potem wchodzi do monety."),
        [call("F1", 3), call("F1", 2), call("F1", 1), call("F1", 2)], {"F1": (["n"], [mv("right", "n"), take(), mv("up", 1), take()])})
    add(("Climbs by number", "Each stair has its own height, given to the function."),
        ("Wejścia według liczby", "Każdy stopień ma swoją wysokość, podaną funkcji."),
        [call("F1", 1), call("F1", 2), call("F1", 1), call("F1", 2)], {"F1": (["n"], [mv("right", 1), take(), mv("up", "n"), take(), mv("right", 1)])})
    add(("Teeth by height", "Each tooth has its own height: give it to the function."),
        ("Zęby według wysokości", "Każdy ząb ma swoją wysokość: podaj ją funkcji."),
        [call("F1", 1), call("F1", 3), call("F1", 2), call("F1", 3), mv("right", 1)],
        {"F1": (["n"], [mv("up", "n"), take(), mv("down", "n"), mv("right", 2)])})
    add(("The friend's function", "The friend and Plunio each call the same function in their own programs."),
        ("Funkcja dla przyjaciela", "Przyjaciel i Plunio wywołują tę samą funkcję, każdy we własnym programie."),
        [("RUN_main", [hero("b1"), call("F1"), call("F1")]), ("RUN_main", [call("F1"), call("F1"), mv("right", 1)])],
        {"F1": ([], [mv("right", 1), take(), mv("right", 1), mv("down", 1), take()])}, starts={"main": (0, 0), "b1": (-4, 0)})
    add(("Trap function", "A function jams as many traps as its number says, then collects the coin."),
        ("Funkcja pułapek", "Funkcja blokuje tyle pułapek, ile mówi jej liczba, a potem zbiera monetę."),
        [take("p"), call("F1", 2), call("F1", 1), call("F1", 2)],
        {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1)), mv("right", 1), take(), mv("down", 1)])}, counts={"p": 5}, theme="T")
    add(("Fill in the function body", "The function is missing a block. Fill it in."), ("Uzupełnij ciało funkcji", "W funkcji brakuje bloku."),
        calls("F1", 3), {"F1": ([], [mv("right", 1), hole(mv("down", 1)), take(), mv("right", 1), take()])}, new="fill in the missing code")
    add(("Coin checks by number", "The function checks as many fields as its number says, then drops to a sure coin."),
        ("Sprawdzanie według liczby", "Funkcja sprawdza tyle pól, ile mówi jej liczba, a potem schodzi do pewnej monety."),
        [call("F1", 3), call("F1", 2), call("F1", 3)], {"F1": (["n"], [rep("n", mv("right", 1), *maybe_coin()), mv("down", 1), take()])}, clock=True)
    add(("Right and down by two numbers", "Right by the first number, down by the second, a coin after each."),
        ("W prawo i w dół o dwie liczby", "W prawo o pierwszą liczbę, w dół o drugą, po każdym moneta."),
        [call("F1", 1, 1), call("F1", 3, 2), call("F1", 2, 1), call("F1", 1, 2)],
        {"F1": (["a", "b"], [mv("right", "a"), take(), mv("down", "b"), take()])})
    add(("Bridges by number, going down", "The function builds as many bridges as its number says, then steps down to a coin."),
        ("Mosty według liczby w dół", "Funkcja buduje tyle mostów, ile mówi jej liczba, a potem schodzi do monety."),
        [take("w"), call("F1", 1), call("F1", 2), call("F1", 1)],
        {"F1": (["n"], [rep("n", mv("right", 1), bridge("right"), mv("right", 1)), mv("down", 1), take()])}, counts={"w": 4})
    add(("Chests by number", "The function opens as many chests as its number says, then steps down to a coin."),
        ("Skrzynie według liczby", "Funkcja otwiera tyle skrzyń, ile mówi jej liczba, a potem schodzi do monety."),
        [call("F1", 2), call("F1", 1), call("F1", 2)],
        {"F1": (["n"], [rep("n", mv("right", 1), take("g"), mv("right", 1), open_chest()), mv("down", 1), take()])})
    add(("Forks by number, going down", "The function takes as many forks as its number says, the ways round below."),
        ("Rozwidlenia według liczby w dół", "Funkcja pokonuje tyle rozwidleń, ile mówi jej liczba, drogi naokoło dołem."),
        [mv("right", 1), call("F1", 2), call("F1", 1), call("F1", 2), mv("right", 1)],
        {"F1": (["n"], [rep("n", *which_way("A", up=False)), take(), mv("up", 2)])})
    add(("Tool function", "The function chooses the tool as many times as its number says."),
        ("Funkcja narzędzi", "Funkcja wybiera narzędzie tyle razy, ile mówi jej liczba."),
        [mv("right", 1)] + tools_for("W") + [call("F1", 2), call("F1", 1), call("F1", 2)],
        {"F1": (["n"], [rep("n", *which_tool("W"), mv("right", 1)), mv("down", 1), take()])}, counts={"k": 5, "b": 5}, clock=True)
    add(("Functions that call functions", "One function walks and collects; the other calls it twice with a step down between."),
        ("Funkcje wołające funkcje", "Jedna funkcja idzie i zbiera, a druga wywołuje ją dwa razy z krokiem w dół pomiędzy."),
        [call("F2", 2), call("F2", 1), call("F2", 3)],
        {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["m"], [call("F1", "m"), mv("down", 1), call("F1", 1), mv("up", 1)])})
    add(("Growing argument", "A loop calls the stair function with a growing variable; two calls with numbers end the way."),
        ("Rosnący argument", "Pętla wywołuje funkcję schodów z rosnącą zmienną, a dwa wywołania z liczbami kończą drogę."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1")), call("F1", 1), call("F1", 1)],
        {"F1": (["n"], [mv("right", 1), take(), mv("up", "n"), take(), mv("right", 1)])}, new="a variable as the argument")
    add(("Two functions take turns", "One function goes down, the other up, each with a coin at both ends."),
        ("Dwie funkcje na zmianę", "Jedna funkcja idzie w dół, a druga w górę, każda z monetą na obu końcach."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [mv("right", 1), take(), mv("down", 3), take(), mv("right", 1)]),
         "F2": ([], [mv("right", 1), take(), mv("up", 3), take(), mv("right", 1)])})
    add(("Missing argument", "One call is missing its number. Fill it in."), ("Brakujący argument", "W jednym wywołaniu brakuje liczby. Uzupełnij je."),
        [call("F1", 2), hole(call("F1", 1)), call("F1", 3), call("F1", 1)],
        {"F1": (["n"], [mv("right", "n"), take(), mv("down", 1), take()])}, new="fill in a call")
    add(("Fire function", "Put out the fires where they burn: the function checks as many fields as its number says."),
        ("Funkcja ognia", "Gaś ogień tam, gdzie płonie: funkcja sprawdza tyle pól, ile mówi jej liczba."),
        [take("b"), call("F1", 3), call("F1", 2), call("F1", 3)],
        {"F1": (["n"], [rep("n", *rock_if(ch="&"), mv("right", 1)), mv("down", 1), take()])}, counts={"b": 8})
    add(("Cups of all sizes", "The function walks down, right and up a cup, a coin at each corner: the first number is its width, the second its depth."),
        ("Kubki różnej wielkości", "Funkcja idzie w dół, w prawo i w górę kubka, z monetą na każdym rogu: pierwsza liczba to jego szerokość, druga głębokość."),
        [call("F1", 2, 3), call("F1", 1, 2), call("F1", 2, 1), call("F1", 1, 3)],
        {"F1": (["a", "b"], [mv("down", "b"), take(), mv("right", "a"), take(), mv("up", "b"), take(), mv("right", 1)])}, clock=True)
    add(("Two friends' function", "Both heroes use one function, each twice, in their own programs."),
        ("Funkcja dwóch przyjaciół", "Obaj bohaterowie używają jednej funkcji, każdy dwa razy, we własnych programach."),
        [("RUN_main", [hero("b1"), call("F1", 2), call("F1", 1)]), ("RUN_main", [call("F1", 1), call("F1", 2), mv("up", 1)])],
        {"F1": (["n"], [mv("right", 1), take(), mv("up", "n"), take()])}, starts={"main": (0, 0), "b1": (0, 7)})
    add(("Function with a search", "The function searches a tooth for its hidden coin and walks on to the next."),
        ("Funkcja z szukaniem", "Funkcja przeszukuje ząb w poszukiwaniu ukrytej monety i idzie do następnego."),
        [mv("right", 1)] + calls("F1", 4), {"F1": ([], tooth("up") + [mv("right", 2)])})
    add(("Lianas by number", "The function cuts as many lianas as its number says, then climbs to a coin."),
        ("Liany według liczby", "Funkcja przecina tyle lian, ile mówi jej liczba, a potem wchodzi do monety."),
        [mv("right", 1), take("k"), call("F1", 2), call("F1", 1), call("F1", 2), call("F1", 1)],
        {"F1": (["n"], [rep("n", clear("L", "right"), mv("right", 1)), mv("up", 1), take()])}, counts={"k": 6})
    add(("Zigzag by two numbers", "Right by the first number, up by the second."),
        ("Zygzak według dwóch liczb", "W prawo o pierwszą liczbę, w górę o drugą."),
        [call("F1", 2, 1), call("F1", 1, 2), call("F1", 2, 1), call("F1", 1, 1)],
        {"F1": (["a", "b"], [mv("right", "a"), take(), mv("up", "b"), take()])})
    add(("Door function", "A function presses the button, walks through the door and collects the coin below."),
        ("Funkcja drzwi", "Funkcja naciska przycisk, przechodzi przez drzwi i zbiera monetę poniżej."),
        calls("F1", 3), {"F1": ([], [mv("right", 1), press("d"), paint("D", "right"), mv("right", 2), take(), mv("down", 1), take()])})
    add(("Comb function", "A comb of teeth, each with a coin on top and one at its foot: a loop and three calls."),
        ("Funkcja grzebienia", "Grzebień zębów, każdy z monetą na szczycie i u stóp: pętla i trzy wywołania."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1")), call("F1", 2), call("F1", 1), call("F1", 3)],
        {"F1": (["n"], [mv("up", "n"), take(), mv("down", "n"), mv("right", 1), take(), mv("right", 1)])}, new="a growing argument")
    add(("Function race", "The same stretch four times, and the steps are counted."),
        ("Wyścig funkcji", "Ten sam odcinek cztery razy, a kroki są liczone."),
        calls("F1", 4), {"F1": ([], [mv("right", 2), take(), mv("up", 1), take()])}, clock=True)
    add(("Coins or rocks by number", "The function handles as many coins or rocks as its number says."),
        ("Monety lub skały według liczby", "Funkcja radzi sobie z tyloma monetami lub skałami, ile mówi jej liczba."),
        [take("p"), call("F1", 2), call("F1", 3), call("F1", 2)],
        {"F1": (["n"], [rep("n", *coin_or_rock()), mv("down", 1), mv("right", 1)])}, counts={"p": 7})
    add(("Stair function in nests", "Nested loops call the stair function; three more calls end the way."),
        ("Funkcja schodów w gniazdach", "Pętle zagnieżdżone wywołują funkcję schodów, a trzy kolejne wywołania kończą drogę."),
        [rep(2, rep(2, call("F1")), mv("right", 1), take()), call("F1"), call("F1"), call("F1")],
        {"F1": ([], [mv("right", 1), take(), mv("up", 1), take()])}, new="a call in nested loops")
    add(("Rocks by number", "The function breaks the rocks that may stand on as many fields as its number says."),
        ("Skały według liczby", "Funkcja rozbija skały, które mogą stać na tylu polach, ile mówi jej liczba."),
        [take("p"), call("F1", 3), call("F1", 2), call("F1", 3)],
        {"F1": (["n"], [rep("n", *rock_if(), mv("right", 1)), mv("up", 1), take()])}, counts={"p": 8})
    add(("Search rows with a function", "The function searches a row for its hidden coin and walks on to the rock; call it for every row."),
        ("Przeszukiwanie rzędów funkcją", "Funkcja przeszukuje rząd w poszukiwaniu ukrytej monety i idzie dalej do skały; wywołaj ją dla każdego rzędu."),
        calls("F1", 3) + [mv("right", 1)], {"F1": ([], search_row("right", length=6) + [mv("down", 1), mv("left", 6), mv("down", 1)])})
    add(("Three parameters", "Right by the first number, down by the second, right by the third."),
        ("Trzy parametry", "W prawo o pierwszą liczbę, w dół o drugą, w prawo o trzecią."),
        [call("F1", 2, 1, 1), call("F1", 1, 2, 2), call("F1", 1, 1, 3)],
        {"F1": (["a", "b", "c"], [mv("right", "a"), take(), mv("down", "b"), take(), mv("right", "c"), take()])}, new="three parameters")
    add(("Friend's rock function", "The friend breaks the rocks with a function in its own program; Plunio waits, then walks."),
        ("Funkcja skał przyjaciela", "Przyjaciel rozbija skały funkcją we własnym programie, a Plunio czeka i potem idzie."),
        [("RUN_main", [hero("b1"), mv("right", 1), take("p"), call("F1", 2), call("F1", 1), call("F1", 2), call("F1", 1)]),
         ("RUN_main", [wait(28), mv("right", 11)])],
        {"F1": (["n"], [rep("n", mv("right", 1), clear("R", "up")), mv("right", 1), take()])}, counts={"p": 6},
        starts={"main": (0, 0), "b1": (1, -1)})
    add(("Function champion", "One function for rocks, one for coins, each called more than once."),
        ("Mistrz skał i monet", "Jedna funkcja na skały, druga na monety, każda wywołana więcej niż raz."),
        [take("p"), call("F1", 2), call("F2", 2), call("F1", 2), call("F2", 1), call("F1", 1), call("F2", 2), mv("right", 1)],
        {"F1": (["n"], [rep("n", *rock_if(), mv("right", 1)), mv("up", 1), take()]),
         "F2": (["n"], [rep("n", mv("right", 1), *maybe_coin()), mv("down", 1), take()])}, counts={"p": 5}, clock=True)
    add(("Grand finale", "The last level: coins or rocks by number, and a coin hidden in every tooth."),
        ("Wielki finał", "Ostatni poziom: monety lub skały według liczby i moneta ukryta w każdym zębie."),
        [take("p"), setvar("a", 1), rep(2, call("F1", "a"), call("F2"), setvar("a", "a + 1")), call("F1", 1), call("F2"), call("F1", 2),
         call("F2")],
        {"F1": (["n"], [rep("n", *coin_or_rock()), mv("right", 1)]), "F2": ([], tooth("up") + [mv("right", 1)])},
        counts={"p": 6}, clock=True)
    return Chapter(25, 387, 35, "Functions at work", "Funkcje w działaniu", "Functions with and without parameters.", m.levels)


def chapters():
    return [chapter_parallel(), chapter_if3(), chapter_loops3(), chapter_if_loop3(), chapter_nested3(), chapter_while3(),
            chapter_nested_while(), chapter_variables3(), chapter_functions3()]
