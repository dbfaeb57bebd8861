"""Course II (levels 130-269): navigation with a second hero, if-else, loops, if-else inside a
loop, nested loops, loops with a condition, variables and functions with parameters."""
from chapterkit import Chapter, Level
from course1 import OPPOSITE, RANDOM, calls, pile, tooth, search_row, COIN_IF, maybe_coin, rock_if, shuffled_finish
from levelkit import (DELTA, FORKS, fork, group_new, group_cell, bridge, call, clear, collect, coin, drawn, floor, hero, hole, if_, jump, mv,
                      not_sees, obstacle, open_chest, paint, press, random_field, rep, say, sees,
                      setvar, shove, take, twhl, use)

TAUGHT_BEFORE = {"move", "collect"}

# Which of two obstacles stands ahead: the hero must pick the right tool.
PAIRS = {
    "U": ("PICK", "KNIFE"),
    "V": ("BUCKET", "PICK"),
    "W": ("KNIFE", "BUCKET"),
    "X": ("PICK", "BUCKET"),
}
NAME = {"PICK": "BIGROCK", "KNIFE": "LIANAS", "BUCKET": "FIRE"}
TOOL_CHAR = {"PICK": "p", "KNIFE": "k", "BUCKET": "b"}

EXTRA = dict(RANDOM)
for ch, (a, b) in PAIRS.items():
    EXTRA[ch] = random_field([obstacle(a), obstacle(b)])
# Two ways, one of them blocked by a rock: each group deals one rock and one free field.
for ch in FORKS:
    EXTRA[ch] = random_field([obstacle("PICK"), floor()], mode="SHUFFLE", group=ch)
# A coin or a rock ahead.
EXTRA["Z"] = random_field([coin(), obstacle("PICK")])


def L(*args, **kw):
    extra = dict(EXTRA)
    extra.update(kw.pop("extra", {}))
    return Level(*args, extra=extra, **kw)


def which_tool(ch, direction="right"):
    a, b = PAIRS[ch]
    return [if_(sees(NAME[a], direction), [use(a, direction)], [use(b, direction)]), paint(ch, direction)]


def tools_for(ch):
    a, b = PAIRS[ch]
    return [take(TOOL_CHAR[a]), mv("down", 1), take(TOOL_CHAR[b])]


def which_way(ch=None, up=True):
    """A rock blocks the straight way or the way round (above or below): take the free one."""
    side = "up" if up else "down"
    back = "down" if up else "up"
    return [fork((0, 1), (-1 if up else 1, 1)), paint("_", (0, 2)),
            if_(sees("BIGROCK", "right"), [mv(side, 1), mv("right", 2), mv(back, 1)], [mv("right", 2)])]


def coin_or_rock():
    """A coin or a rock lies ahead: break the rock, or step on and collect the coin."""
    return [paint("Z", "right"),
            if_(sees("BIGROCK", "right"), [use("PICK", "right"), mv("right", 1)], [mv("right", 1), collect()])]


def chapter_two_heroes():
    levels = []

    def add(en, pl, steps, b1, new="", **kw):
        starts = {"main": (0, 0), "b1": b1} if b1 else None
        levels.append(L(en, pl, steps, concept="navigation with a second hero", new=new, starts=starts, **kw))

    add(("A friend to help", "Plunio has a friend. Use the hero block to move the friend to the coin, then lead Plunio to the exit."),
        ("Przyjaciel do pomocy", "Plunio ma przyjaciela. Użyj bloku bohatera, aby poprowadzić przyjaciela do monety, a potem Pluniego do wyjścia."),
        [hero("b1"), mv("right", 2), take(), hero("main"), mv("right", 4)], (-2, 0), new="the hero block", ruler=True)
    add(("Open the door", "The friend presses the button, and the door opens for Plunio."),
        ("Otwórz drzwi", "Przyjaciel naciska przycisk, a drzwi otwierają się przed Plunim."),
        [hero("b1"), mv("down", 1), press("d"), hero("main"), mv("right", 2), paint("D", "right"), mv("right", 3)],
        (-2, 2), new="a door button pressed by the friend", ruler=True)
    add(("Two coins, two heroes", "Each hero collects one coin. Then Plunio goes to the exit."),
        ("Dwie monety, dwóch bohaterów", "Każdy bohater zbiera jedną monetę. Potem Plunio idzie do wyjścia."),
        [hero("b1"), mv("right", 3), take(), hero("main"), mv("right", 2), take(), mv("right", 3)], (2, 0),
        new="both heroes collect")
    add(("Break the rock", "The friend takes the pick and breaks the rock that blocks Plunio."),
        ("Rozbij skałę", "Przyjaciel bierze kilof i rozbija skałę, która zagradza drogę Pluniemu."),
        [hero("b1"), mv("right", 1), take("p"), mv("down", 1), clear("R", "down"), hero("main"), mv("right", 4)], (-2, 1),
        new="the friend uses a tool", clock=True)
    add(("Lights on", "Plunio cannot walk in the dark. The friend switches the lights on."),
        ("Zapal światło", "Plunio nie może chodzić w ciemności. Przyjaciel zapala światło."),
        [hero("b1"), mv("right", 1), press("l"), hero("main"), mv("right", 2), paint("*", "up"), mv("right", 3)],
        (2, 0), new="lamps and a lights button")
    add(("The teleport", "The friend switches the teleport on. Plunio jumps to the other side."),
        ("Teleport", "Przyjaciel włącza teleport. Plunio przeskakuje na drugą stronę."),
        [hero("b1"), mv("down", 1), press("t"), hero("main"), mv("right", 2), jump(0, 3), mv("right", 2)],
        (-2, 1), new="teleports and their buttons")
    add(("The bridge", "The friend builds a bridge so that Plunio can cross the water."),
        ("Most", "Przyjaciel buduje most, aby Plunio mógł przejść przez wodę."),
        [hero("b1"), mv("right", 1), take("w"), mv("down", 1), bridge("down"), hero("main"), mv("right", 4)], (-2, 1),
        new="a bridge built by the friend", clock=True)
    add(("The chest", "The friend collects the coin. Plunio finds the key and opens the chest on the way."),
        ("Skrzynia", "Przyjaciel zbiera monetę. Plunio znajduje klucz i otwiera skrzynię po drodze."),
        [hero("b1"), mv("right", 2), take(), hero("main"), mv("right", 1), take("g"), mv("right", 2), open_chest(), mv("right", 2)],
        (2, 0), new="a chest and its key")
    add(("The figure", "A figure stands in the way. Give it the note and it steps aside."),
        ("Postać", "Na drodze stoi postać. Daj jej liścik, a zejdzie z drogi."),
        [mv("right", 1), take("q"), mv("right", 1), say("right"), paint("N", "right"), paint("_", (-1, 1)),
         mv("right", 3)], None, new="figures and notes")
    add(("The box", "Push the box down and out of the way."),
        ("Skrzynka", "Zepchnij skrzynkę w dół, z drogi."),
        [mv("right", 2), mv("down", 1), shove("down"), mv("right", 3)], None, new="pushing a box", clock=True)
    add(("Teamwork", "The friend opens the door and collects a coin. Plunio cuts the lianas."),
        ("Praca zespołowa", "Przyjaciel otwiera drzwi i zbiera monetę. Plunio przecina liany."),
        [hero("b1"), mv("right", 1), take(), mv("right", 1), press("d"), hero("main"), take("k"), mv("right", 1),
         clear("L", "right"), mv("right", 2), paint("D", "right"), mv("right", 2)], (2, 0), new="many helpers at once")
    add(("Grand tour", "Light the hall, switch on the teleport and bring Plunio to the exit."),
        ("Wielka wycieczka", "Zapal światło w sali, włącz teleport i doprowadź Pluniego do wyjścia."),
        [hero("b1"), mv("right", 1), press("l"), mv("right", 1), press("t"), hero("main"), mv("right", 1), paint("*", "up"),
         mv("right", 2), jump(-2, 1), mv("right", 2), take(), mv("right", 1)], (2, 0), new="lights and a teleport")
    return Chapter(9, 130, 12, "Two heroes", "Dwóch bohaterów",
                   "Navigation with a second hero: the hero block hands the next blocks to another hero.", levels)


STEP_DIR = {">": "right", "<": "left", "^": "up", "v": "down"}
# The tool of each obstacle that may or may not stand on a field.
MAYBE_TOOL = {"!": "p", "$": "k", "&": "b"}


def way(d="right", side="up"):
    """A rock blocks the straight way toward `d` or the way round it on `side`: take the free one."""
    dr, dc = DELTA[d]
    sr, sc = DELTA[side]
    return [fork((dr, dc), (sr + dr, sc + dc)), paint("_", (2 * dr, 2 * dc)),
            if_(sees("BIGROCK", d), [mv(side, 1), mv(d, 2), mv(OPPOSITE[side], 1)], [mv(d, 2)])]


def coin_or_rock_to(d="right"):
    """A coin or a rock on the next field toward `d`: break the rock, or step on and collect."""
    return [paint("Z", d), if_(sees("BIGROCK", d), [use("PICK", d), mv(d, 1)], [mv(d, 1), collect()])]


def tour(route):
    """Steps written short: ">3" moves right three fields (<, ^, v the other ways), "+p" picks up
    what lies here (c a coin), "U>" clears whichever obstacle of the pair U stands toward the
    right and steps there ("TU>" first steps onto both tools of the pair and picks them up,
    and "TZ>" onto a pick), "F>^" takes the free one of the straight way right and the way round
    above, "Z>" breaks the rock or collects the coin on the next field right, "?>" steps right
    and collects the coin that may lie there, "!>" breaks the rock that may stand on the next
    field right ("$" lianas, "&" fire) and steps there ("T!>" picks up the tool first)."""
    steps = []
    for tok in route.split():
        if tok[0] in STEP_DIR:
            steps.append(mv(STEP_DIR[tok[0]], int(tok[1:] or 1)))
        elif tok[0] == "+":
            steps.append(take(tok[1]))
        elif tok[0] == "T":
            # The tools the next choice may need, picked up on the way to it.
            d = STEP_DIR[tok[2]]
            tools = [TOOL_CHAR[t] for t in PAIRS[tok[1]]] if tok[1] in PAIRS else [MAYBE_TOOL.get(tok[1], "p")]
            for t in tools:
                steps += [mv(d, 1), take(t)]
            steps.append(mv(d, 1))
            steps += tour(tok[1:])
        elif tok[0] in PAIRS:
            steps += which_tool(tok[0], STEP_DIR[tok[1]]) + [mv(STEP_DIR[tok[1]], 1)]
        elif tok[0] == "F":
            steps += way(STEP_DIR[tok[1]], STEP_DIR[tok[2]])
        elif tok[0] == "Z":
            steps += coin_or_rock_to(STEP_DIR[tok[1]])
        elif tok[0] == "?":
            steps += [mv(STEP_DIR[tok[1]], 1)] + maybe_coin()
        elif tok[0] in MAYBE_TOOL:
            steps += rock_if(STEP_DIR[tok[1]], tok[0]) + [mv(STEP_DIR[tok[1]], 1)]
        else:
            raise ValueError("unknown step %r" % tok)
    return steps


def chapter_if_else():
    # Without loops yet in this course, each choice is a block of its own: six of them at least,
    # each dealt anew, so that no program that always takes one branch wins by luck.
    levels = []

    def add(en, pl, route, new="", **kw):
        levels.append(L(en, pl, tour(route) if isinstance(route, str) else route, concept="if-else", new=new, **kw))

    tool_en = "Rock or lianas may block the way. Look at each obstacle and choose the right tool."
    tool_pl = "Drogę może zagradzać skała albo liany. Przyjrzyj się każdej przeszkodzie i wybierz właściwe narzędzie."
    way_en = "At every fork a rock blocks one of the two ways. Look ahead and take the free one."
    way_pl = "Na każdym rozwidleniu skała zagradza jedną z dwóch dróg. Spójrz przed siebie i wybierz wolną."
    add(("Rock or lianas?", tool_en), ("Skała czy liany?", tool_pl),
        "TU> TU> TU> v3 TU< TU< TU< <", new="the if-else block", ruler=True)
    add(("Fire or rock?", "Fire or a rock stands in the way, six times. Pick up both tools before each and use the right one."),
        ("Ogień czy skała?", "Sześć razy drogę zagradza ogień albo skała. Przed każdą przeszkodą weź oba narzędzia i użyj właściwego."),
        "TVv TV> TV^ TV> TVv TV> >", ruler=True)
    add(("Which way?", way_en), ("Którędy?", way_pl),
        "> F>^ > F>^ v3 < F<^ < F<^ v3 F>^ > F>^ >")
    add(("Lianas or fire?", "Lianas or fire block the way. Choose the knife or the bucket, and collect the coins behind."),
        ("Liany czy ogień?", "Drogę zagradzają liany albo ogień. Wybierz nóż albo wiadro i zbierz monety za nimi."),
        "TW> > +c TW> v3 TW< < +c TW< v2 TW> > +c TW> >", clock=True)
    add(("Up or straight?", "At every fork the way round goes above. Look ahead and take the free way."),
        ("Górą czy prosto?", "Na każdym rozwidleniu droga naokoło prowadzi górą. Spójrz przed siebie i wybierz wolną drogę."),
        "> F>^ > +c F>^ v2 F>^ > +c F>^ ^4 F>^ > +c F>^ >", clock=True)
    add(("Down or straight?", "This time the ways round go below."), ("Dołem czy prosto?", "Tym razem drogi naokoło prowadzą dołem."),
        "> F>v F>v v3 F<v < +c F<v v3 F>v > +c F>v >", clock=True)
    add(("Coin or rock?", "Either a coin or a rock lies on each marked field. Collect the coin or break the rock."),
        ("Moneta czy skała?", "Na każdym zaznaczonym polu leży moneta albo skała. Zbierz monetę albo rozbij skałę."),
        "TZ> TZ> TZ> v3 TZ< TZ< TZ< <")
    add(("Choices in a zigzag", "Zigzag down the board: rock or lianas block the way six times. Choose the tool every time."),
        ("Wybory zygzakiem", "Idź zygzakiem w dół planszy: sześć razy drogę zagradza skała albo liany. Za każdym razem wybierz narzędzie."),
        "TU> TU> v3 TU< TU< v3 TU> TU> >", clock=True)
    add(("Forks everywhere", "Seven forks, down and up the board. Choose the free way at each."),
        ("Wszędzie rozwidlenia", "Siedem rozwidleń w dół i w górę planszy. Na każdym wybierz wolną drogę."),
        "> F>^ > Fv> v F>v > F^> ^ F>^ > Fv> v F>v >", clock=True)
    add(("Fill in the choice", "The first choice has an empty branch: fill it in. Then choose as you did."),
        ("Uzupełnij wybór", "Pierwszy wybór ma pustą gałąź: uzupełnij ją. Potem wybieraj tak jak wcześniej."),
        tour("> +p > +b >") + [if_(sees("BIGROCK", "right"), [use("PICK", "right")], [hole(use("BUCKET", "right"))]),
                               paint("X", "right"), mv("right", 1)] + tour("TX> TX> v3 TX< TX< TX< <"))
    add(("The tool shed", "Pick up all the tools first, then choose the right one for each obstacle and the free way at each fork."),
        ("Szopa z narzędziami", "Najpierw zbierz wszystkie narzędzia, a potem dobierz właściwe do każdej przeszkody i wybierz wolną drogę na każdym rozwidleniu."),
        "> +p > +k > +p > +k > +p > +k v3 U< < F<v U< v3 F>^ U> > F>^ >")
    add(("Coins behind the forks", "Choose the free way, and collect the coin waiting behind every fork."),
        ("Monety za rozwidleniami", "Wybierz wolną drogę i zbierz monetę, która czeka za każdym rozwidleniem."),
        "> F>^ > +c F>v > +c v3 F<^ < +c F<v < +c v3 F>^ > +c F>v > +c >", clock=True)
    add(("Coins or rocks, down and up", "Down, right, up and right again: each marked field holds a coin or a rock."),
        ("Monety lub skały w dół i w górę", "W dół, w prawo, w górę i znów w prawo: na każdym zaznaczonym polu leży moneta albo skała."),
        "TZv TZ> TZ^ TZ> TZv TZ> >", clock=True)
    add(("Quick choices", "Choose well at every fork and obstacle, and reach the exit within the step limit."),
        ("Szybkie wybory", "Wybieraj dobrze na każdym rozwidleniu i przy każdej przeszkodzie, i dojdź do wyjścia w limicie kroków."),
        "> F>v TV> F>v v3 TV< F<^ TV< <", clock=True)
    add(("Fork and tool", "A fork, then an obstacle to clear, again and again."),
        ("Rozwidlenie i narzędzie", "Rozwidlenie, potem przeszkoda do usunięcia, i tak raz za razem."),
        "> F>^ TW> v3 F<v TW< v3 F>^ TW> >", clock=True)
    add(("The friend chooses", "The friend chooses the way through the forks and collects the coins; then Plunio chooses his own ways to the exit."),
        ("Przyjaciel wybiera", "Przyjaciel wybiera drogę przez rozwidlenia i zbiera monety; potem Plunio wybiera swoje drogi do wyjścia."),
        [hero("b1")] + tour("> F>^ > +c F>^ > +c F>^ > +c") + [hero("main")] + tour("> F>v > F>v > F>v >"),
        starts={"main": (0, 0), "b1": (-4, 0)}, clock=True)
    add(("Round the square", "Six forks round a square: two on each of three sides. Look before every one."),
        ("Dookoła kwadratu", "Sześć rozwidleń dookoła kwadratu, po dwa na trzech bokach. Patrz przed każdym z nich."),
        "> F>^ > F>^ > Fv> v Fv> v F<v < F<v <", clock=True)
    add(("Missing branch", "The first fork's other branch is empty. What should Plunio do there? Then take the free way at every fork."),
        ("Brakująca gałąź", "Druga gałąź pierwszego rozwidlenia jest pusta. Co powinien tam zrobić Plunio? Potem na każdym rozwidleniu wybierz wolną drogę."),
        tour(">") + [fork((0, 1), (-1, 1)), paint("_", (0, 2)),
                     if_(sees("BIGROCK", "right"), [mv("up", 1), mv("right", 2), mv("down", 1)], [hole(mv("right", 2))])]
        + tour("> F>^ v3 F<v < F<v v3 F>^ > F>^ >"), clock=True)
    add(("Mixed path", "Coins, rocks and lianas: choose the right move every time."),
        ("Mieszana ścieżka", "Monety, skały i liany: za każdym razem wybierz właściwy ruch."),
        "TZ> TU> TZ> v3 TU< TZ< TU< <", clock=True)
    add(("Fire and forks", "Forks, then fire or a rock. Choose again and again."),
        ("Ogień i rozwidlenia", "Rozwidlenia, a potem ogień albo skała. Wybieraj raz za razem."),
        "> F>v > F>v v2 TXv TX> TX^ ^ > F>^ >", clock=True)
    add(("Choice master", "Every kind of choice on one path. Think before each step."),
        ("Mistrz wyboru", "Każdy rodzaj wyboru na jednej ścieżce. Pomyśl przed każdym krokiem."),
        "> F>v TV> TZ> v3 F<^ TV< TZ< <", clock=True)
    return Chapter(10, 142, 21, "If-else", "Jeżeli - w przeciwnym razie",
                   "If-else: one thing when the condition holds, another when it does not.", levels)


def chapter_loops2():
    levels = [
        L(("Loop for two", "Both heroes walk the same stairs. Use a loop for each."),
          ("Pętla dla dwóch", "Obaj bohaterowie idą po takich samych schodach. Użyj pętli dla każdego."),
          [hero("b1"), rep(5, mv("right", 1), mv("up", 1), take()), hero("main"), rep(5, mv("right", 1), mv("up", 1)), mv("right", 1)],
          starts={"main": (0, 0), "b1": (0, 5)}, concept="counted loop", new="loops for two heroes", ruler=True),
        L(("Coin train", "Collect the row of coins with a loop. The cracked floor breaks behind you, so never go back."),
          ("Pociąg monet", "Zbierz rząd monet, używając pętli. Pęknięta podłoga zapada się za tobą, więc nie wracaj."),
          [rep(4, paint("%", "right"), mv("right", 2), take())], concept="counted loop", new="cracked floor in a loop"),
        L(("Snakes for a friend", "The friend drives the snakes away with elixirs in a loop, then Plunio walks through."),
          ("Węże dla przyjaciela", "Przyjaciel w pętli przegania węże eliksirami, a potem Plunio przechodzi."),
          [hero("b1"), mv("right", 1), take("p"), rep(5, clear("R", "down"), mv("right", 1)), hero("main"), mv("right", 6)],
          counts={"p": 5}, starts={"main": (0, 0), "b1": (-1, 0)}, concept="counted loop", theme="Y", new="a loop for the friend"),
        L(("Comb for two", "Each hero climbs its own comb."),
          ("Grzebień dla dwóch", "Każdy bohater wspina się na swój grzebień."),
          [hero("b1"), rep(4, mv("up", 1), take(), mv("right", 1), mv("down", 1), mv("right", 1)), hero("main"),
           rep(4, mv("down", 1), take(), mv("right", 1), mv("up", 1), mv("right", 1))],
          starts={"main": (0, 0), "b1": (-3, 0)}, concept="counted loop", new="two different loops"),
        L(("Bridges and doors", "Build a bridge, press a button, go through the door. Repeat."),
          ("Mosty i drzwi", "Zbuduj most, naciśnij przycisk, przejdź przez drzwi. Powtórz."),
          [take("w"), rep(3, mv("right", 1), bridge("right"), mv("right", 2), press("d"), paint("D", "right"), mv("right", 1),
                        mv("down", 1))],
          counts={"w": 3}, concept="counted loop", new="a long loop body"),
        L(("Water, rocks and coins", "The friend builds the bridges, Plunio breaks the rocks and collects the coins."),
          ("Woda, skały i monety", "Przyjaciel buduje mosty, a Plunio rozbija skały i zbiera monety."),
          [hero("b1"), mv("right", 1), take("w"), rep(4, mv("right", 1), bridge("right"), mv("right", 1)), hero("main"), take("p"),
           rep(5, clear("R", "right"), mv("right", 1), mv("right", 1), take())],
          counts={"p": 5, "w": 4}, starts={"main": (0, 0), "b1": (-2, 0)}, clock=True, concept="counted loop",
          new="everything at once"),
    ]
    return Chapter(11, 163, 6, "Loops for two heroes", "Pętle dla dwóch bohaterów", "Counted loops, for one hero and for two.", levels)


def chapter_if_else_loop():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="if-else inside a loop", new=new, **kw))

    add(("Tool after tool", "In every round look ahead and use the right tool."),
        ("Narzędzie za narzędziem", "W każdej rundzie spójrz przed siebie i użyj właściwego narzędzia."),
        [take("p"), mv("down", 1), take("k"), rep(3, *which_tool("U"), mv("right", 1))], counts={"p": 3, "k": 3},
        new="an if-else inside a loop", ruler=True)
    add(("Forks in a row", "The road forks again and again. Choose the free way each time."),
        ("Rozwidlenia w rzędzie", "Droga rozwidla się raz za razem. Za każdym razem wybierz wolną."),
        [mv("right", 1), rep(3, *which_way("A"))], new="forks in a loop")
    add(("Coin or rock row", "Each field holds a coin or a rock."), ("Rząd monet lub skał", "Na każdym polu leży moneta albo skała."),
        [take("p"), rep(4, *coin_or_rock())], counts={"p": 4}, new="mixed fields in a loop")
    add(("Hot and rocky", "Fire or rock, again and again."), ("Gorąco i kamieniście", "Ogień albo skała, raz za razem."),
        [take("b"), mv("down", 1), take("p"), rep(4, *which_tool("V"), mv("right", 1))], counts={"p": 4, "b": 4},
        new="another pair in a loop")
    add(("Missing else", "The else branch is empty. Fill it in."), ("Brakujące w przeciwnym razie", "Gałąź w przeciwnym razie jest pusta. Uzupełnij ją."),
        [take("k"), mv("down", 1), take("b"),
         rep(3, if_(sees("LIANAS", "right"), [use("KNIFE", "right")], [hole(use("BUCKET", "right"))]), paint("W", "right"),
             mv("right", 1))], counts={"k": 3, "b": 3}, new="fill in the missing code")
    add(("Down forks", "The way round goes below each time."), ("Dolne rozwidlenia", "Droga naokoło za każdym razem prowadzi dołem."),
        [mv("right", 1), rep(3, *which_way("A", up=False), take())], new="forks below with coins")
    add(("Quick tools", "Choose the tools fast: the steps are counted."), ("Szybkie narzędzia", "Szybko wybieraj narzędzia: kroki są liczone."),
        [take("k"), mv("down", 1), take("b"), rep(4, *which_tool("W"), mv("right", 1))], counts={"k": 4, "b": 4},
        clock=True, new="the step limit")
    add(("Stairs of choice", "Climb the stairs. On each stair: coin or rock?"),
        ("Schody wyboru", "Wejdź po schodach. Na każdym stopniu: moneta czy skała?"),
        [take("p"), rep(3, *coin_or_rock(), mv("up", 1))], counts={"p": 3}, new="choices on stairs")
    add(("Friend with tools", "The friend clears the way with the right tools in a loop."),
        ("Przyjaciel z narzędziami", "Przyjaciel oczyszcza drogę właściwymi narzędziami w pętli."),
        [hero("b1"), mv("right", 1), take("p"), mv("right", 1), take("b"), mv("left", 1), rep(3, mv("right", 1), *which_tool("X", "down")), hero("main"),
         mv("right", 5)], counts={"p": 3, "b": 3}, starts={"main": (0, 0), "b1": (-1, -1)}, new="a loop of choices for the friend")
    add(("Long forks", "Six forks in a row, one loop: the way round goes below."),
        ("Długie rozwidlenia", "Sześć rozwidleń w rzędzie, jedna pętla: droga naokoło prowadzi dołem."),
        [mv("up", 1), mv("right", 1), rep(6, *which_way("A", up=False)), mv("right", 1), mv("down", 1)], new="a longer loop")
    add(("If-else loop master", "Coins, rocks and forks in one loop."),
        ("Mistrz pętli z wyborem", "Monety, skały i rozwidlenia w jednej pętli."),
        [take("p"), rep(3, mv("right", 1), *coin_or_rock(), *which_way("A"))], counts={"p": 3},
        new="everything at once")
    return Chapter(12, 169, 11, "If-else in loops", "Wybór w pętlach", "If-else inside a loop.", levels)


def chapter_nested2():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="nested loops", new=new, **kw))

    add(("Loops inside loops", "Collect the rows of coins with a loop inside a loop."),
        ("Pętle w pętlach", "Zbierz rzędy monet pętlą w pętli."),
        [rep(3, rep(3, mv("right", 1), take()), mv("down", 1), mv("left", 3), mv("down", 1))], new="nested loops", ruler=True)
    add(("Square steps", "Big stairs: each stair has three small steps."), ("Kwadratowe stopnie", "Wielkie schody: każdy stopień ma trzy małe kroki."),
        [rep(2, rep(3, mv("right", 1), take()), rep(2, mv("up", 1)))], new="two inner loops")
    add(("Forest of teeth", "Each tooth is climbed with an inner loop."), ("Las zębów", "Na każdy ząb wchodzisz wewnętrzną pętlą."),
        [rep(3, rep(3, mv("up", 1), take()), mv("down", 3), mv("right", 2))], new="teeth with coins")
    add(("Snakes in rows", "Row after row, drive the snakes away with elixirs."), ("Węże w rzędach", "Rząd za rzędem przeganiaj węże eliksirami."),
        [take("p"), rep(2, rep(3, clear("R", "right"), mv("right", 1)), mv("down", 1), mv("left", 3), mv("down", 1))],
        counts={"p": 6}, theme="Y", new="tools in nested loops")
    add(("Sweeping", "Sweep the rows, checking for coins."), ("Zamiatanie", "Przeczesz rzędy, sprawdzając, czy są monety."),
        [rep(2, rep(4, mv("right", 1), *maybe_coin()), mv("down", 1), rep(4, mv("left", 1), *maybe_coin()), mv("down", 1))],
        new="ifs in nested loops")
    add(("Forks in rows", "Rows of forks: choose the free way each time."), ("Rzędy rozwidleń", "Rzędy rozwidleń: za każdym razem wybierz wolną drogę."),
        [mv("right", 1), rep(2, rep(2, *which_way("A")), mv("down", 1), mv("left", 4), mv("down", 2))], new="if-else in nested loops")
    add(("Missing inner block", "The inner loop is missing a block."), ("Brakujący blok w środku", "W wewnętrznej pętli brakuje bloku."),
        [rep(3, rep(2, mv("right", 1), hole(mv("up", 1))), take())], new="fill in the missing code")
    add(("Chest rows", "Keys and chests, row after row."), ("Rzędy skrzyń", "Klucze i skrzynie, rząd za rzędem."),
        [rep(2, rep(2, mv("right", 1), take("g"), mv("right", 1), open_chest()), mv("down", 1), mv("left", 4), mv("down", 1))],
        new="chests in nested loops")
    add(("Rows of coins, quickly", "Collect the rows of coins, one row after another."), ("Rzędy monet na czas", "Zbierz rzędy monet, jeden rząd po drugim."),
        [rep(3, rep(4, mv("right", 1), take()), mv("down", 1), mv("left", 4))], clock=True, new="the step limit")
    add(("Nest master", "Tools, coins and forks in nested loops."), ("Mistrz gniazd", "Narzędzia, monety i rozwidlenia w pętlach zagnieżdżonych."),
        [take("p"), rep(2, rep(2, *coin_or_rock(), mv("right", 1)), mv("down", 1), mv("left", 4), mv("down", 1))],
        counts={"p": 4}, new="everything at once")
    return Chapter(13, 180, 10, "Loops in loops", "Zagnieżdżone pętle", "Nested loops: a loop inside a loop.", levels)


def chapter_while2():
    # Each loop with a condition runs three times or more on fields dealt anew at every start
    # (piles of one to four coins, coins hidden in the teeth of a comb or along a row, a finish
    # that moves), so that no count stands in for its condition. Two such loops at most, each a
    # block of its own, keep the checker's trials few.
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, **kw))

    def to_finish(d, n, group=None):
        """Walk toward `d` until the finish, which lies on one of the last `n` fields."""
        return [twhl(not_sees("END"), n, mv(d, 1), paint("}"))]

    water = ("~", "WATER")
    add(("Piles up the hill", "A pile of one to four coins lies on every step of the hill. Collect while there are coins under you."),
        ("Stosy na wzgórzu", "Na każdym stopniu wzgórza leży stos od jednej do czterech monet. Zbieraj, dopóki leżą pod tobą monety."),
        [rep(4, *pile("right", 2), mv("up", 2)), mv("right", 1)], new="the loop with a condition", ruler=True)
    add(("Teeth pointing up", "A coin hides in every tooth of the comb. Climb until you stand on it, collect it, and go back down until the rock is below you."),
        ("Zęby w górę", "W każdym zębie grzebienia ukrywa się moneta. Wchodź, aż na niej staniesz, zbierz ją i wracaj, aż skała będzie pod tobą."),
        [mv("right", 1), rep(4, *tooth("up"), mv("right", 2))], ruler=True)
    add(("Rows of hidden coins", "A coin hides in the first fields of every row. Walk until you find it, then on until the rock."),
        ("Rzędy ukrytych monet", "W pierwszych polach każdego rzędu ukrywa się moneta. Idź, aż ją znajdziesz, a potem dalej, aż do skały."),
        [rep(2, *search_row("right", length=7), mv("down", 2), mv("left", 7), mv("down", 2))])
    add(("Teeth to the right", "Each tooth points right. Walk out to its coin and back until the rock is ahead."),
        ("Zęby w prawo", "Każdy ząb wskazuje w prawo. Idź do jego monety i wracaj, aż skała będzie przed tobą."),
        [mv("down", 1), rep(3, *tooth("right"), mv("down", 2))])
    add(("Piles down the stairs", "Walk down the stairs and empty the pile on every third field."),
        ("Stosy na schodach w dół", "Schodź po schodach i opróżniaj stos na co trzecim polu."),
        [rep(4, *pile("right", 3), mv("down", 2)), mv("right", 1)], clock=True)
    add(("Teeth behind the water", "Each tooth stands over a water field. Find its coin and come back down until the water is below you."),
        ("Zęby za wodą", "Każdy ząb stoi nad polem wody. Znajdź jego monetę i wracaj w dół, aż woda będzie pod tobą."),
        [rep(3, mv("right", 1), *tooth("up", water), mv("right", 2)), mv("up", 1)])
    add(("Teeth hanging down", "The teeth hang below the path. Go down to each coin and climb back until the rock is above you."),
        ("Zęby w dół", "Zęby wiszą pod ścieżką. Schodź do każdej monety i wracaj, aż skała będzie nad tobą."),
        [rep(4, *tooth("down"), mv("right", 3))], clock=True)
    add(("Teeth to the left", "The comb's teeth point left. Walk to each coin and back until the rock."),
        ("Zęby w lewo", "Zęby grzebienia wskazują w lewo. Idź do każdej monety i wracaj, aż do skały."),
        [mv("right", 1), rep(3, *tooth("left"), mv("down", 2))])
    add(("The missing collect", "Fill in the empty block so that Plunio empties every pile."),
        ("Brakujące zbieranie", "Uzupełnij pusty blok, aby Plunio opróżnił każdy stos."),
        [rep(4, mv("right", 2), mv("down", 1), paint("#"), twhl(not_sees("EMPTY"), 1, hole(collect())), mv("down", 1)), mv("right", 1)])
    add(("Rocks before the piles", "A rock may stand before each pile. Break it if it is there, then empty the pile."),
        ("Skały przed stosami", "Przed każdym stosem może stać skała. Rozbij ją, jeśli tam jest, a potem opróżnij stos."),
        [take("p"), rep(4, *rock_if("right"), mv("right", 1), *pile("right"), mv("down", 1))], counts={"p": 4})
    add(("Water rows", "A coin hides in every row; water closes each row. Walk to the coin, then on until the water."),
        ("Rzędy nad wodą", "W każdym rzędzie ukrywa się moneta, a rząd zamyka woda. Idź do monety, a potem dalej, aż do wody."),
        [rep(2, *search_row("left", water, 6), mv("down", 2), mv("right", 6), mv("down", 2))])
    add(("Forks and piles", "Choose the free way at each fork, then empty the pile behind it."),
        ("Rozwidlenia i stosy", "Na każdym rozwidleniu wybierz wolną drogę, a potem opróżnij stos za nim."),
        # No step limit: four forks and four piles of one to four coins deal runs too far apart
        # for one limit to fit the worst deal and still leave no step to spare.
        [mv("right", 1), rep(4, *which_way("A"), *pile("right"), mv("down", 1))])
    add(("Teeth on the stairs", "Go down the stairs: a tooth with a hidden coin rises from every step."),
        ("Zęby na schodach", "Schodź po schodach: z każdego stopnia wyrasta ząb z ukrytą monetą."),
        [mv("right", 1), rep(4, *tooth("up"), mv("right", 1), mv("down", 1), mv("right", 1))])
    add(("Piles on the big stairs", "Each stair is wide and high, with a pile on its edge and another at its foot."),
        ("Stosy na wielkich schodach", "Każdy stopień jest szeroki i wysoki, ze stosem na krawędzi i drugim u podnóża."),
        [rep(3, *pile("right", 3), *pile("down", 2)), mv("right", 1)])
    add(("Check every field", "Check every field for a coin, then empty the piles that follow."),
        ("Sprawdź każde pole", "Sprawdź każde pole, czy leży na nim moneta, a potem opróżnij stosy, które są dalej."),
        [rep(6, mv("right", 1), *maybe_coin()), mv("down", 2), rep(4, *pile("left", 2)), mv("down", 2)])
    add(("The friend empties the piles", "The friend empties the piles on the upper path; then Plunio breaks the rocks that may stand on the lower one."),
        ("Przyjaciel opróżnia stosy", "Przyjaciel opróżnia stosy na górnej ścieżce, a potem Plunio rozbija skały, które mogą stać na dolnej."),
        [hero("b1"), rep(4, *pile("right", 2)), hero("main"), take("p"), rep(4, *rock_if("right"), mv("right", 2)), mv("down", 1)],
        starts={"main": (0, 0), "b1": (-2, 0)}, counts={"p": 4})
    add(("Long teeth", "The teeth are long, and the coin can lie anywhere in them."),
        ("Długie zęby", "Zęby są długie, a moneta może leżeć w nich wszędzie."),
        [mv("right", 1), rep(3, *tooth("up"), mv("right", 3))], clock=True)
    add(("The winding piles", "Up, right, down, right: a pile waits at the top of every turn."),
        ("Kręte stosy", "W górę, w prawo, w dół, w prawo: na szczycie każdego zakrętu czeka stos."),
        [rep(3, *pile("up", 3), mv("right", 2), mv("down", 3), mv("right", 2)), mv("up", 1)])
    add(("Lianas before the teeth", "Lianas may grow before each tooth. Cut them if they are there, then find the tooth's coin."),
        ("Liany przed zębami", "Przed każdym zębem mogą rosnąć liany. Przetnij je, jeśli tam są, a potem znajdź monetę w zębie."),
        [take("k"), rep(3, *rock_if("right", "$"), mv("right", 1), *tooth("up"), mv("right", 1))], counts={"k": 3})
    add(("Teleport to the piles", "Jump through the teleport, then empty the piles on the other side."),
        ("Teleportem do stosów", "Przeskocz przez teleport, a potem opróżnij stosy po drugiej stronie."),
        [mv("right", 1), press("t"), mv("right", 1), jump(3, 0), rep(4, *pile("right", 2)), mv("up", 1)])
    add(("Dark combs", "Switch the lights on, then search the teeth in the hall."),
        ("Grzebień w ciemności", "Zapal światło, a potem przeszukaj zęby w sali."),
        [mv("right", 1), press("l"), paint("*", (1, 0)), paint("*", (1, -1)), mv("right", 1),
         rep(3, *tooth("up"), mv("right", 2))])
    add(("Columns of hidden coins", "A coin hides at the top of every column. Go down until you find it, then on down to the rock."),
        ("Kolumny ukrytych monet", "Na górze każdej kolumny ukrywa się moneta. Schodź, aż ją znajdziesz, a potem dalej w dół, aż do skały."),
        [rep(3, *search_row("down", length=5), mv("right", 2), mv("up", 5), mv("right", 2))])
    add(("Box and piles", "Push the box away, then empty the piles."), ("Skrzynka i stosy", "Odepchnij skrzynkę, a potem opróżnij stosy."),
        [mv("right", 1), mv("down", 1), shove("down"), mv("right", 1), rep(4, *pile("right", 2), mv("down", 1))])
    add(("Bridge to the comb", "Build the bridge, then search the teeth behind it."), ("Most do grzebienia", "Zbuduj most, a potem przeszukaj zęby za nim."),
        [take("w"), mv("right", 1), bridge("right"), mv("right", 2), rep(4, *tooth("up"), mv("right", 2))])
    add(("Big search", "Columns with hidden coins and a rock at the foot of every column."),
        ("Wielkie szukanie", "Kolumny z ukrytymi monetami i skałą u dołu każdej kolumny."),
        [rep(4, *search_row("down", length=7), mv("right", 2), mv("up", 7), mv("right", 2))], clock=True)
    add(("Piles for two", "The friend empties the piles on the way up, Plunio those on the way down."),
        ("Stosy dla dwóch", "Przyjaciel opróżnia stosy w drodze w górę, a Plunio te w drodze w dół."),
        [hero("b1"), rep(3, *pile("right", 2), mv("up", 1)), hero("main"), rep(3, *pile("right", 2), mv("down", 1)), mv("right", 1)],
        starts={"main": (0, 0), "b1": (-1, 0)})
    add(("Piles, then the finish", "Empty every pile, then walk until you stand on the finish."),
        ("Stosy, a potem meta", "Opróżnij każdy stos, a potem idź, aż staniesz na mecie."),
        [rep(4, *pile("right", 2), mv("down", 1)), mv("down", 1)] + to_finish("left", 6), finish=False,
        extra=shuffled_finish("}", 6), clock=True)
    add(("Condition loop champion", "Tools, forks, and a coin hidden in every tooth."),
        ("Mistrz pętli warunkowej", "Narzędzia, rozwidlenia i moneta ukryta w każdym zębie."),
        tools_for("X") + [rep(3, *which_tool("X"), mv("right", 1), *which_way("A"), *tooth("up"), mv("right", 1))],
        counts={"p": 3, "b": 3}, clock=True)
    return Chapter(14, 190, 28, "Loops until done", "Pętle aż do skutku", "Loops with a condition: repeat until the goal is reached.", levels)


def chapter_variables2():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="variables", new=new, **kw))

    add(("Steps that grow", "Each step down the stairs is one field longer than the one before. Keep its length in a variable."),
        ("Kroki, które rosną", "Każdy krok w dół schodów jest o jedno pole dłuższy od poprzedniego. Zapisz jego długość w zmiennej."),
        [setvar("a", 1), rep(4, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 1"))], new="the variable block", ruler=True)
    add(("One number, two heroes", "Both heroes climb stairs whose steps grow: one variable says how far both go."),
        ("Jedna liczba, dwóch bohaterów", "Obaj bohaterowie wchodzą po schodach o rosnących stopniach: jedna zmienna mówi, jak daleko idą obaj."),
        [setvar("a", 1), rep(3, hero("b1"), mv("right", "a"), take(), mv("up", 1), hero("main"), mv("right", "a"), mv("up", 1),
                             setvar("a", "a + 1")), mv("right", 1)],
        starts={"main": (0, 0), "b1": (4, 0)}, new="a variable for two heroes")
    add(("Bigger and bigger", "Each stair is higher than the last."), ("Coraz większe", "Każdy stopień jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", 1), mv("up", "a"), take(), setvar("a", "a + 1"))], new="a growing variable")
    add(("Smaller and smaller", "Each side is shorter than the last."), ("Coraz mniejsze", "Każdy bok jest krótszy od poprzedniego."),
        [setvar("a", 4), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))], new="a shrinking variable")
    add(("Spiral of coins", "Walk the spiral and collect a coin in every corner."), ("Spirala monet", "Idź spiralą i zbierz monetę w każdym rogu."),
        [setvar("a", 1), rep(2, mv("left", "a"), take(), mv("down", "a"), take(), setvar("a", "a + 2"),
                             mv("right", "a"), take(), mv("up", "a"), take(), setvar("a", "a + 2"))],
        new="a spiral with four corners", clock=True)
    add(("Two numbers", "Width in one variable, height in another: the stairs get narrower and taller."),
        ("Dwie liczby", "Szerokość w jednej zmiennej, wysokość w drugiej: schody są coraz węższe i coraz wyższe."),
        [setvar("a", 3), setvar("b", 1), rep(3, mv("right", "a"), take(), mv("up", "b"), setvar("a", "a - 1"), setvar("b", "b + 1"))],
        new="two variables")
    add(("Fill in the variable", "The variable block is missing. Fill it in."), ("Uzupełnij zmienną", "Brakuje bloku zmiennej. Uzupełnij go."),
        [hole(setvar("a", 1)), rep(3, mv("down", "a"), take(), mv("right", 2), setvar("a", "a + 1"))], new="fill in the missing code")
    add(("Traps up the stairs", "Jam each trap with a branch: every stair is one field longer than the last."),
        ("Pułapki na schodach", "Zablokuj każdą pułapkę gałęzią: każdy stopień jest o jedno pole dłuższy od poprzedniego."),
        [setvar("a", 1), take("p"), rep(3, mv("right", "a"), clear("R", "right"), mv("right", 1), mv("up", 1), setvar("a", "a + 1"))],
        counts={"p": 3}, theme="T", new="a variable with tools")
    add(("Growing teeth", "Each tooth is taller than the last."), ("Rosnące zęby", "Każdy ząb jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(4, mv("up", "a"), take(), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))],
        new="a growing comb")
    add(("Variable and choice", "Each row holds one field more than the one before, with a coin or a rock on every field."),
        ("Zmienna i wybór", "W każdym rzędzie jest o jedno pole więcej niż w poprzednim, a na każdym polu moneta albo skała."),
        [setvar("a", 1), take("p"), rep(3, rep("a", *coin_or_rock()), mv("down", 1), setvar("a", "a + 1")), mv("right", 1)],
        counts={"p": 6}, new="a variable with if-else")
    add(("Double steps", "Double the variable each round."), ("Podwójne kroki", "W każdej rundzie podwój zmienną."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a * 2"))], new="doubling", clock=True)
    add(("Count down", "Start big and count down to one."), ("Odliczanie", "Zacznij od dużej liczby i odliczaj do jednego."),
        [setvar("a", 3), rep(3, mv("down", "a"), take(), mv("right", 1), mv("up", "a"), mv("right", 1), setvar("a", "a - 1"))],
        new="counting down")
    add(("Loop count in a variable", "The inner loop takes its count from a variable: every row holds one coin more."),
        ("Liczba pętli w zmiennej", "Wewnętrzna pętla bierze liczbę powtórzeń ze zmiennej: w każdym rzędzie jest o jedną monetę więcej."),
        [setvar("b", 2), rep(3, rep("b", mv("right", 1), take()), mv("down", 2), mv("left", "b"), setvar("b", "b + 1")), mv("down", 1)],
        new="variables in nested loops")
    add(("Friend's number", "The friend walks further each time."), ("Liczba przyjaciela", "Przyjaciel za każdym razem idzie dalej."),
        [hero("b1"), setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1")), hero("main"), mv("right", 3)],
        starts={"main": (0, 0), "b1": (-1, 0)}, new="a variable for the friend")
    add(("Bridges to count", "Each stair has one bridge more than the one below: count them in a variable."),
        ("Mosty do policzenia", "Na każdym stopniu jest o jeden most więcej niż na niższym: licz je w zmiennej."),
        [setvar("a", 1), take("w"), rep(3, rep("a", mv("right", 1), bridge("right"), mv("right", 1)), mv("up", 1), setvar("a", "a + 1"))],
        counts={"w": 6}, new="a variable with bridges")
    add(("Quick variable", "Use a variable and finish within the step limit."), ("Szybka zmienna", "Użyj zmiennej i skończ, zanim skończą się kroki."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", "a"), take(), setvar("a", "a + 1"))], clock=True, new="the step limit")
    add(("Stairs and coins", "Growing stairs with coins to check."), ("Schody i monety", "Rosnące schody z monetami do sprawdzenia."),
        [setvar("a", 1), rep(3, mv("right", "a"), *maybe_coin(), mv("up", 1), setvar("a", "a + 1"))], new="a variable with ifs")
    add(("Back and forth, wider", "Right, down, left, down: every row is one field longer than the one before."),
        ("Tam i z powrotem, coraz szerzej", "W prawo, w dół, w lewo, w dół: każdy rząd jest o jedno pole dłuższy od poprzedniego."),
        [setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", 2), setvar("a", "a + 1"), mv("left", "a"), take(), mv("down", 2),
                             setvar("a", "a + 1")), mv("right", 1)], new="one variable, four moves")
    add(("Plus two", "Add two to the variable each round."), ("Plus dwa", "W każdej rundzie dodaj dwa do zmiennej."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 2"))], new="adding two")
    add(("Chests to count", "Each row holds one chest more than the one before: open them all."),
        ("Skrzynie do policzenia", "W każdym rzędzie jest o jedną skrzynię więcej niż w poprzednim: otwórz wszystkie."),
        [setvar("a", 1), rep(3, rep("a", mv("right", 1), take("g"), mv("right", 1), open_chest()), mv("down", 1), setvar("a", "a + 1"))],
        new="a variable with chests")
    add(("Two heroes, two numbers", "Each hero walks by its own variable."), ("Dwóch bohaterów, dwie liczby", "Każdy bohater idzie według swojej zmiennej."),
        [setvar("a", 1), setvar("b", 4), hero("b1"), rep(3, mv("right", "a"), take(), setvar("a", "a + 1")), hero("main"),
         rep(2, mv("right", "b"), take(), mv("down", 1), setvar("b", "b - 2")), mv("right", 1)],
        starts={"main": (0, 0), "b1": (-2, 0)}, new="two variables for two heroes")
    add(("Variable champion", "Growing steps, rocks and coins."), ("Mistrz zmiennych II", "Rosnące kroki, skały i monety."),
        [take("p"), setvar("a", 1), rep(3, *coin_or_rock(), mv("right", "a"), mv("up", 1), setvar("a", "a + 1"))],
        counts={"p": 3}, clock=True, new="everything at once")
    return Chapter(15, 218, 22, "Variables and numbers", "Zmienne i liczby", "Variables: numbers that the program keeps and changes.", levels)


def chapter_params():
    # Functions first as the course met them, without parameters; the tutorial's lesson then
    # brings the parameter, and the levels after it pass numbers. Every function is called from
    # two places or more and saves half its program's blocks again.
    levels = []

    def add(en, pl, steps, functions, new="", **kw):
        levels.append(L(en, pl, steps, functions=functions, concept="functions with parameters", new=new, **kw))

    water = ("~", "WATER")
    add(("The stair function", "Every stair is the same: two fields right with a coin, one up with a coin. Put one stair into a function."),
        ("Funkcja stopnia", "Każdy stopień jest taki sam: dwa pola w prawo z monetą, jedno w górę z monetą. Włóż jeden stopień do funkcji."),
        calls("F1", 4) + [mv("right", 1)], {"F1": ([], [mv("right", 2), take(), mv("up", 1), take()])}, new="the function block", ruler=True)
    add(("Fork function", "A fork and a coin behind it, four times over: one function handles one fork."),
        ("Funkcja rozwidlenia", "Rozwidlenie i moneta za nim, cztery razy: jedna funkcja pokonuje jedno rozwidlenie."),
        [mv("right", 1)] + calls("F1", 4), {"F1": ([], which_way("A") + [take(), mv("right", 1), mv("down", 1)])}, ruler=True)
    add(("Tooth search function", "A coin hides in every tooth. One function searches one tooth and walks on to the next."),
        ("Funkcja szukania w zębie", "W każdym zębie ukrywa się moneta. Jedna funkcja przeszukuje jeden ząb i idzie do następnego."),
        [mv("right", 1)] + calls("F1", 3) + [mv("up", 1)], {"F1": ([], tooth("up") + [mv("right", 3)])})
    add(("Pile function", "One function steps onto a pile, empties it and climbs a stair."),
        ("Funkcja stosu", "Jedna funkcja wchodzi na stos, opróżnia go i wchodzi na stopień."),
        calls("F1", 4) + [mv("right", 1)], {"F1": ([], pile("right", 2) + [mv("up", 1), mv("right", 1)])})
    add(("Gate function", "A function opens a gate with the figurine, walks on and collects the coin."),
        ("Funkcja bramy", "Funkcja otwiera bramę figurką, idzie dalej i zbiera monetę."),
        [take("p")] + calls("F1", 4, mv("down", 2)), {"F1": ([], [clear("R", "right"), mv("right", 2), take(), mv("right", 1), take()])},
        counts={"p": 4}, theme="G", clock=True)
    add(("Row and drop", "One function checks a row of fields for coins and drops down to the next row, two coins on the way."),
        ("Rząd i zejście", "Jedna funkcja sprawdza rząd pól, czy są na nich monety, i schodzi do następnego rzędu, po drodze dwie monety."),
        calls("F1", 3) + [mv("right", 1)], {"F1": ([], [rep(3, mv("right", 1), *maybe_coin()), mv("down", 1), take(), mv("down", 1), take()])})
    add(("The function's missing block", "The function is missing a block. Fill it in."),
        ("Brakujący blok funkcji", "W funkcji brakuje bloku. Uzupełnij ją."),
        calls("F1", 3, mv("down", 1)), {"F1": ([], [mv("right", 1), take(), hole(mv("down", 1)), mv("right", 2), take()])},
        new="fill in the missing code")
    add(("Search function", "A function searches a column for the hidden coin and comes back up to the rock."),
        ("Funkcja szukania", "Funkcja przeszukuje kolumnę w poszukiwaniu ukrytej monety i wraca w górę aż do skały."),
        calls("F1", 4) + [mv("right", 1)], {"F1": ([], tooth("down") + [mv("right", 1), mv("up", 1), mv("right", 1)])})
    add(("Down and up functions", "One function goes down, the other up, each a coin at its end and a step right."),
        ("Funkcje w dół i w górę", "Jedna funkcja idzie w dół, druga w górę, każda z monetą na końcu i krokiem w prawo."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [mv("down", 3), take(), mv("right", 1), take(), mv("right", 1)]),
         "F2": ([], [mv("up", 3), take(), mv("right", 1), take(), mv("right", 1)])}, clock=True)
    add(("Bridge function", "A function builds a bridge, crosses it, collects the coin and climbs a step."),
        ("Funkcja mostu", "Funkcja buduje most, przechodzi po nim, zbiera monetę i wchodzi o stopień wyżej."),
        [take("w")] + calls("F1", 3), {"F1": ([], [mv("right", 1), bridge("right"), mv("right", 2), take(), mv("up", 1), take()])},
        counts={"w": 3})
    add(("Friend's function", "The friend and Plunio walk the same steps: both call the same function."),
        ("Funkcja przyjaciela", "Przyjaciel i Plunio idą takimi samymi krokami: obaj wywołują tę samą funkcję."),
        [hero("b1")] + calls("F1", 3) + [hero("main")] + calls("F1", 3) + [mv("right", 1)],
        {"F1": ([], [mv("right", 1), take(), mv("right", 1), mv("up", 1), take()])}, starts={"main": (0, 0), "b1": (3, 0)})
    add(("Coin or rock function", "Each stretch holds two fields with a coin or a rock. One function handles a stretch."),
        ("Funkcja monety lub skały", "Na każdym odcinku są dwa pola z monetą albo skałą. Jedna funkcja pokonuje jeden odcinek."),
        [take("p")] + calls("F1", 3), {"F1": ([], coin_or_rock() + coin_or_rock() + [mv("down", 1), mv("right", 1)])},
        counts={"p": 6})
    add(("Chest function", "A function takes a key, opens the chest and collects the coin below it."),
        ("Funkcja skrzyni", "Funkcja bierze klucz, otwiera skrzynię i zbiera monetę pod nią."),
        calls("F1", 3), {"F1": ([], [mv("right", 1), take("g"), mv("right", 1), open_chest(), mv("down", 1), take(), mv("right", 1)])})
    add(("Function against the clock", "The same stretch three times over, and the steps are counted."),
        ("Funkcja na czas", "Ten sam odcinek trzy razy, a kroki są liczone."),
        calls("F1", 3, mv("right", 1)), {"F1": ([], [mv("right", 2), take(), mv("down", 2), take(), mv("right", 1)])}, clock=True)
    add(("Function in a loop and out", "A loop calls the function on the first row; two more calls walk the second."),
        ("Funkcja w pętli i poza nią", "Pętla wywołuje funkcję na pierwszym rzędzie, a dwa kolejne wywołania przechodzą drugi."),
        [rep(2, call("F1")), mv("down", 3), mv("left", 1), call("F1"), mv("right", 1), call("F1")],
        {"F1": ([], [mv("right", 1), take(), mv("up", 1), mv("right", 1), take(), mv("down", 1), mv("right", 1)])})
    add(("Cutting function", "Lianas may grow before each coin. A function cuts them if they are there and collects."),
        ("Funkcja cięcia", "Przed każdą monetą mogą rosnąć liany. Funkcja przecina je, jeśli tam są, i zbiera monetę."),
        [mv("right", 1), take("k")] + calls("F1", 4), {"F1": ([], rock_if("right", "$") + [mv("right", 1), mv("right", 1), take(), mv("down", 1)])},
        counts={"k": 4})
    add(("The forgotten call", "A call is missing. Fill it in."), ("Zapomniane wywołanie", "Brakuje wywołania. Uzupełnij je."),
        [call("F1"), hole(call("F1")), call("F1")], {"F1": ([], [mv("right", 2), take(), mv("up", 2), mv("right", 1), take()])},
        new="fill in a missing call")
    add(("A function inside a function", "One function walks a stretch; the other calls it twice with a turn between."),
        ("Funkcja wewnątrz funkcji", "Jedna funkcja przechodzi odcinek, a druga wywołuje ją dwa razy z zakrętem pomiędzy."),
        [call("F2"), mv("down", 1), call("F2")],
        {"F1": ([], [mv("right", 1), take(), mv("right", 1), take()]), "F2": ([], [call("F1"), mv("down", 2), call("F1"), mv("up", 2)])},
        new="a function that calls a function")
    add(("Water teeth function", "Each tooth stands over water. One function finds the coin in a tooth and walks on."),
        ("Funkcja zębów nad wodą", "Każdy ząb stoi nad wodą. Jedna funkcja znajduje monetę w zębie i idzie dalej."),
        [mv("right", 1)] + calls("F1", 3), {"F1": ([], tooth("up", water) + [mv("right", 2), mv("down", 1), mv("right", 1)])})
    add(("Forks and piles function", "Choose the free way, then empty the pile: one function for each stretch."),
        ("Funkcja rozwidleń i stosów", "Wybierz wolną drogę, a potem opróżnij stos: jedna funkcja na każdy odcinek."),
        [mv("right", 1)] + calls("F1", 3), {"F1": ([], which_way("A", up=False) + pile("right") + [mv("up", 1), mv("right", 1)])},
        clock=True)
    teeth = {"F1": (["n"], [mv("up", "n"), take(), mv("down", "n"), mv("right", 2)])}
    add(("Teeth by number", "Each tooth has its own height. Give the function a parameter: the height of the tooth."),
        ("Zęby według liczby", "Każdy ząb ma swoją wysokość. Daj funkcji parametr: wysokość zęba."),
        [call("F1", 2), call("F1", 3), call("F1", 1), call("F1", 3), mv("right", 1)], teeth, new="a parameter", ruler=True)
    add(("A function with a number", "The function walks right as far as its number says, then down one with a coin."),
        ("Funkcja z liczbą", "Funkcja idzie w prawo tak daleko, jak mówi jej liczba, a potem jedno pole w dół z monetą."),
        [call("F1", 1), call("F1", 3), call("F1", 2), call("F1", 4)],
        {"F1": (["n"], [mv("right", "n"), take(), mv("down", 1), take()])})
    add(("Stairs by number", "The parameter says how high each stair is."), ("Schody według liczby", "Parametr mówi, jak wysoki jest każdy stopień."),
        [call("F1", 1), call("F1", 2), call("F1", 3), call("F1", 1)], {"F1": (["n"], [mv("right", 1), take(), mv("up", "n"), take(), mv("right", 1)])})
    add(("Gates by number", "The function opens as many gates as its parameter says, then collects the coin."),
        ("Bramy według liczby", "Funkcja otwiera tyle bram, ile mówi jej parametr, a potem zbiera monetę."),
        [take("p"), call("F1", 2), call("F1", 1), call("F1", 3)],
        {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1)), mv("right", 1), take(), mv("down", 1)])},
        counts={"p": 6}, theme="G", clock=True)
    add(("Two parameters", "Right by the first number, down by the second, a coin after each."),
        ("Dwa parametry", "W prawo o pierwszą liczbę, w dół o drugą, po każdym moneta."),
        [call("F1", 2, 1), call("F1", 1, 2), call("F1", 3, 1), call("F1", 1, 1)], {"F1": (["a", "b"], [mv("right", "a"), take(), mv("down", "b"), take()])})
    add(("Bridges by number", "Build as many bridges as the parameter says, then climb to the coin."),
        ("Mosty według liczby", "Zbuduj tyle mostów, ile mówi parametr, a potem wejdź do monety."),
        [take("w"), call("F1", 1), call("F1", 2), call("F1", 1)],
        {"F1": (["n"], [rep("n", mv("right", 1), bridge("right"), mv("right", 1)), mv("up", 1), take()])}, counts={"w": 4})
    add(("Growing calls", "A loop calls the stair function with a variable that grows; two calls with the number one end the way."),
        ("Rosnące wywołania", "Pętla wywołuje funkcję schodów ze zmienną, która rośnie; dwa wywołania z liczbą jeden kończą drogę."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1")), call("F1", 1), call("F1", 1)],
        {"F1": (["n"], [mv("right", 1), take(), mv("up", "n"), take(), mv("right", 1), take()])}, new="a variable as the argument")
    add(("Forks by number", "The function takes as many forks as its parameter says, then goes down to the next row."),
        ("Rozwidlenia według liczby", "Funkcja pokonuje tyle rozwidleń, ile mówi jej parametr, a potem schodzi do następnego rzędu."),
        [mv("right", 1), call("F1", 2), call("F1", 1), call("F1", 2), mv("right", 1)],
        {"F1": (["n"], [rep("n", *which_way("A")), take(), mv("down", 2)])}, clock=True)
    add(("Search by number", "The function checks as many fields as you tell it, then steps down."),
        ("Szukanie według liczby", "Funkcja sprawdza tyle pól, ile jej powiesz, a potem schodzi w dół."),
        [call("F1", 3), call("F1", 2), call("F1", 4)], {"F1": (["n"], [rep("n", mv("right", 1), *maybe_coin()), mv("down", 1), take()])})
    add(("Parameter master", "Functions with parameters for every part of the way."), ("Mistrz parametrów", "Funkcje z parametrami na każdą część drogi."),
        [take("p"), call("F1", 1), call("F1", 2), call("F1", 1), call("F1", 2)],
        {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1)), mv("right", 1), take(), mv("up", 1), take(), mv("right", 1)])},
        counts={"p": 6}, clock=True)
    return Chapter(16, 240, 30, "Functions and parameters", "Funkcje i parametry",
                   "Functions, then functions with parameters: one function, different numbers.", levels)


def chapters():
    return [chapter_two_heroes(), chapter_if_else(), chapter_loops2(), chapter_if_else_loop(), chapter_nested2(),
            chapter_while2(), chapter_variables2(), chapter_params()]
