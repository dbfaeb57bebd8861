"""Course II (levels 130-269): navigation with a second hero, if-else, loops, if-else inside a
loop, nested loops, loops with a condition, variables and functions with parameters."""
from chapterkit import Chapter, Level
from course1 import RANDOM, COIN_IF, maybe_coin, rock_if, shuffled_finish
from levelkit import (FORKS, fork, bridge, call, clear, collect, coin, drawn, floor, hero, hole, if_, jump, mv,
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
        new="the friend uses a tool")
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
        new="a bridge built by the friend")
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
        [mv("right", 2), mv("down", 1), shove("down"), mv("right", 3)], None, new="pushing a box")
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


def chapter_if_else():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="if-else", new=new, **kw))

    tool_en = "Something blocks the way. Look at it and choose the right tool."
    tool_pl = "Coś zagradza drogę. Przyjrzyj się i wybierz właściwe narzędzie."
    way_en = "A rock blocks one of the two ways. Look ahead and take the free one."
    way_pl = "Skała zagradza jedną z dwóch dróg. Spójrz przed siebie i wybierz wolną."
    add(("Rock or lianas?", tool_en), ("Skała czy liany?", tool_pl),
        tools_for("U") + [mv("right", 2)] + which_tool("U") + [mv("right", 2)], new="the if-else block", ruler=True)
    add(("Fire or rock?", tool_en), ("Ogień czy skała?", tool_pl),
        tools_for("V") + [mv("right", 2)] + which_tool("V") + [mv("right", 2)], new="another pair of obstacles", ruler=True)
    add(("Which way?", way_en), ("Którędy?", way_pl),
        [mv("right", 1)] + which_way("A") + [mv("right", 2)], new="choose a way")
    add(("Lianas or fire?", tool_en), ("Liany czy ogień?", tool_pl),
        tools_for("W") + [mv("right", 1)] + which_tool("W") + [mv("right", 2), take(), mv("right", 1)],
        new="a coin after the choice")
    add(("Up or straight?", way_en), ("Górą czy prosto?", way_pl),
        [mv("right", 1), take()] + which_way("A") + [mv("right", 1)], new="a coin before the choice")
    add(("Down or straight?", "This time the way round goes below."), ("Dołem czy prosto?", "Tym razem droga naokoło prowadzi dołem."),
        [mv("right", 2)] + which_way("A", up=False) + [mv("right", 2)], new="the way round below")
    add(("Coin or rock?", "Either a coin or a rock lies ahead. Collect the coin or break the rock."),
        ("Moneta czy skała?", "Przed tobą leży moneta albo skała. Zbierz monetę albo rozbij skałę."),
        [take("p"), mv("right", 2)] + coin_or_rock() + [mv("right", 2)], new="different actions in each branch")
    add(("Two choices", "Two obstacles, two choices. Check each one."), ("Dwa wybory", "Dwie przeszkody i dwa wybory. Sprawdź każdą z nich."),
        tools_for("U") + [mv("right", 1)] + which_tool("U") + [mv("right", 2)] + which_tool("U") + [mv("right", 1)],
        counts={"p": 2, "k": 2}, new="two choices in a row")
    add(("Two forks", "Two forks in the road. Choose the free way at each."), ("Dwa rozwidlenia", "Dwa rozwidlenia drogi. Na każdym wybierz wolną drogę."),
        [mv("right", 1)] + which_way("A") + which_way("C") + [mv("right", 1)], new="two forks in a row")
    add(("Fill in the choice", "One branch of the choice is empty. Fill it in."),
        ("Uzupełnij wybór", "Jedna gałąź wyboru jest pusta. Uzupełnij ją."),
        tools_for("X") + [mv("right", 2), if_(sees("BIGROCK", "right"), [use("PICK", "right")], [hole(use("BUCKET", "right"))]),
                          paint("X", "right"), mv("right", 2)], new="fill in the missing code")
    add(("The tool shed", "Pick up all the tools first, then choose the right one."),
        ("Szopa z narzędziami", "Najpierw zbierz wszystkie narzędzia, a potem wybierz właściwe."),
        [take("p"), mv("right", 1), take("k"), mv("right", 1), take("b"), mv("right", 1)] + which_tool("U") +
        [mv("right", 1)] + which_tool("W") + [mv("right", 1)], counts={"k": 2}, new="three tools")
    add(("Coin fork", "Choose the free way, and collect the coin waiting behind it."),
        ("Rozwidlenie z monetą", "Wybierz wolną drogę i zbierz monetę, która czeka za nią."),
        [mv("right", 1)] + which_way("A") + [take(), mv("right", 2)], new="a coin after the fork")
    add(("Two coins or rocks", "Each field ahead holds a coin or a rock."),
        ("Dwie monety lub skały", "Każde pole przed tobą kryje monetę albo skałę."),
        [take("p"), mv("right", 1)] + coin_or_rock() + coin_or_rock() + [mv("right", 1)], counts={"p": 2},
        new="two mixed fields")
    add(("Quick choice", "Choose well and reach the exit within the step limit."),
        ("Szybki wybór", "Wybierz dobrze i dojdź do wyjścia, zanim skończą się kroki."),
        tools_for("V") + [mv("right", 1)] + which_tool("V") + [mv("right", 3)], clock=True, new="the step limit")
    add(("Fork and tool", "First a fork, then an obstacle to clear."),
        ("Rozwidlenie i narzędzie", "Najpierw rozwidlenie, potem przeszkoda do usunięcia."),
        tools_for("W") + [mv("right", 1)] + which_way("A") + which_tool("W") + [mv("right", 2)],
        new="a fork and a choice of tool")
    add(("The friend chooses", "The friend must choose the right tool to open the way for Plunio."),
        ("Przyjaciel wybiera", "Przyjaciel musi wybrać właściwe narzędzie, aby otworzyć drogę Pluniemu."),
        [hero("b1"), mv("right", 1), take("p"), mv("right", 1), take("k"), mv("down", 1)] + which_tool("U", "down")
        + [hero("main"), mv("right", 4)], starts={"main": (0, 0), "b1": (-2, 0)}, new="a choice made by the friend")
    add(("Three forks", "Three forks in a row. Look before every one."),
        ("Trzy rozwidlenia", "Trzy rozwidlenia po kolei. Patrz przed każdym z nich."),
        [mv("right", 1)] + which_way("A") + which_way("C", up=False) + which_way("I") + [mv("right", 1)],
        new="three forks")
    add(("Missing branch", "The other branch is empty. What should Plunio do there?"),
        ("Brakująca gałąź", "Druga gałąź jest pusta. Co powinien tam zrobić Plunio?"),
        [mv("right", 1), fork((0, 1), (-1, 1)), paint("_", (0, 2)),
         if_(sees("BIGROCK", "right"), [mv("up", 1), mv("right", 2), mv("down", 1)], [hole(mv("right", 2))]), mv("right", 2)],
        new="fill in the other branch")
    add(("Mixed path", "Coins, rocks and lianas: choose the right move every time."),
        ("Mieszana ścieżka", "Monety, skały i liany: za każdym razem wybierz właściwy ruch."),
        tools_for("U") + [mv("right", 1)] + coin_or_rock() + which_tool("U") + [mv("right", 1)],
        counts={"p": 2}, new="two kinds of choice")
    add(("Fire and forks", "A fork, then fire or a rock. Choose twice."),
        ("Ogień i rozwidlenia", "Rozwidlenie, a potem ogień albo skała. Wybierz dwa razy."),
        tools_for("X") + [mv("right", 1)] + which_way("A", up=False) + which_tool("X") + [mv("right", 2), take(), mv("right", 1)],
        new="choices and a coin")
    add(("Choice master", "Every kind of choice on one path. Think before each step."),
        ("Mistrz wyboru", "Każdy rodzaj wyboru na jednej ścieżce. Pomyśl przed każdym krokiem."),
        [take("p"), mv("down", 1), take("b"), mv("right", 1)] + which_way("A", up=False) + which_tool("V") + [mv("right", 1)] + coin_or_rock()
        + [mv("right", 1)], counts={"p": 3}, clock=True, new="everything at once")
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
        L(("Loop champion", "Loops for both heroes, with coins, rocks and water."),
          ("Mistrz pętli dla dwóch", "Pętle dla obu bohaterów, z monetami, skałami i wodą."),
          [hero("b1"), mv("right", 1), take("w"), rep(4, mv("right", 1), bridge("right"), mv("right", 1)), hero("main"), take("p"),
           rep(5, clear("R", "right"), mv("right", 1), mv("right", 1), take())],
          counts={"p": 5, "w": 4}, starts={"main": (0, 0), "b1": (-2, 0)}, clock=True, concept="counted loop",
          new="everything at once"),
    ]
    return Chapter(11, 163, 6, "Loops", "Pętle", "Counted loops, for one hero and for two.", levels)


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
    add(("Long forks", "Four forks, one loop."), ("Długie rozwidlenia", "Cztery rozwidlenia, jedna pętla."),
        [rep(4, mv("right", 1), *which_way("A"))], new="a longer loop")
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
        [rep(3, rep(3, mv("up", 1), take()), mv("right", 1), mv("down", 3), mv("right", 1))], new="teeth with coins")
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
    add(("Quick nest", "Nested loops under a step limit."), ("Szybkie gniazdo", "Pętle zagnieżdżone z limitem kroków."),
        [rep(3, rep(4, mv("right", 1), take()), mv("down", 1), mv("left", 4))], clock=True, new="the step limit")
    add(("Nest master", "Tools, coins and forks in nested loops."), ("Mistrz gniazd", "Narzędzia, monety i rozwidlenia w pętlach zagnieżdżonych."),
        [take("p"), rep(2, rep(2, *coin_or_rock(), mv("right", 1)), mv("down", 1), mv("left", 4), mv("down", 1))],
        counts={"p": 4}, new="everything at once")
    return Chapter(13, 180, 10, "Nested loops", "Zagnieżdżone pętle", "Nested loops: a loop inside a loop.", levels)


def chapter_while2():
    levels = []

    def add(en, pl, steps, new="", group=4, **kw):
        extra = dict(shuffled_finish("}", group))
        extra.update(kw.pop("extra", {}))
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, finish=False, extra=extra, **kw))

    def go(d, n, *before):
        return [twhl(not_sees("END"), n, *before, mv(d, 1), paint("}"))]

    coin_hidden = {"{": random_field([coin()] + [floor()] * 3, mode="SHUFFLE", group="{")}

    def to_coin(d, n):
        return [twhl(not_sees("PLANT"), n, mv(d, 1), paint("{"))]

    add(("Walk to the finish", "Walk until you stand on the finish."), ("Idź do mety", "Idź, aż staniesz na mecie."),
        [mv("right", 1)] + go("right", 4), new="the loop with a condition", ruler=True)
    def search(en, pl, steps, new, **kw):
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, extra=coin_hidden, **kw))

    search(("Where is the coin?", "Walk until you find the coin, collect it, then go on to the finish."),
           ("Gdzie jest moneta?", "Idź, aż znajdziesz monetę, zbierz ją i idź dalej do mety."),
           [mv("right", 1)] + to_coin("right", 4) + [collect(), twhl(not_sees("END"), 1, mv("right", 1))],
           new="search for a coin")
    add(("The long hall", "The finish is somewhere in the long hall."), ("Długa sala", "Meta jest gdzieś w długiej sali."),
        [mv("down", 1)] + go("right", 8), group=8, new="a long search")
    add(("Up the tower", "Climb until you reach the finish."), ("Na wieżę", "Wchodź, aż dojdziesz do mety."),
        [mv("right", 1)] + go("up", 5), group=5, new="searching upwards")
    add(("Stairs without end", "Climb the stairs until the finish."), ("Schody bez końca", "Wchodź po schodach, aż dojdziesz do mety."),
        [twhl(not_sees("END"), 4, mv("right", 1), mv("up", 1), paint("}"))], new="stairs")
    add(("Coins on the way", "Collect the coins you find on the way to the finish."),
        ("Monety po drodze", "Zbieraj monety, które znajdziesz w drodze do mety."),
        [rep(4, mv("right", 1), *maybe_coin()), mv("up", 1)] + go("right", 4), new="ifs before the search")
    add(("Row, then search", "Collect the coin row, then look for the finish."), ("Rząd, potem szukanie", "Zbierz rząd monet, a potem szukaj mety."),
        [rep(3, mv("right", 1), take()), mv("down", 1)] + go("right", 4), new="a loop, then a condition loop")
    add(("Search the column", "Go down until the finish."), ("Przeszukaj kolumnę", "Idź w dół aż do mety."),
        [mv("right", 2)] + go("down", 5), group=5, new="searching downwards")
    add(("Empty block in the search", "Fill in the empty block inside the loop."),
        ("Brakujący blok pętli", "Uzupełnij pusty blok w pętli."),
        [mv("right", 1)] + [twhl(not_sees("END"), 4, hole(mv("right", 1)), paint("}"))], new="fill in the missing code")
    add(("Rocks, then the finish", "Clear the rocks, then find the finish."), ("Skały, potem meta", "Usuń skały, a potem znajdź metę."),
        [take("p"), rep(3, *rock_if(), mv("right", 1)), mv("down", 1)] + go("right", 3), counts={"p": 3}, group=3,
        new="obstacles, then a condition loop")
    add(("Zigzag search", "Zigzag until the finish."), ("Szukanie zygzakiem", "Idź zygzakiem aż do mety."),
        [twhl(not_sees("END"), 4, mv("down", 1), mv("right", 1), paint("}"))], new="a zigzag condition loop")
    search(("The coin in the well", "Go down until you find the coin, then on down to the finish."),
           ("Moneta w studni", "Idź w dół, aż znajdziesz monetę, a potem dalej w dół do mety."),
           [mv("right", 1)] + to_coin("down", 4) + [collect(), twhl(not_sees("END"), 1, mv("down", 1))],
           new="a search going down")
    add(("Forks until the finish", "Choose the free way at every fork until you reach the finish."),
        ("Rozwidlenia do mety", "Na każdym rozwidleniu wybierz wolną drogę, aż dojdziesz do mety."),
        [mv("right", 1)] + [twhl(not_sees("END"), 3, *which_way("A"), paint("}"))], group=3, new="an if-else inside a condition loop")
    add(("Tools until the end", "Use the right tool on every obstacle until you reach the finish."),
        ("Narzędzia do końca", "Używaj właściwego narzędzia na każdej przeszkodzie, aż dojdziesz do mety."),
        tools_for("U") + [twhl(not_sees("END"), 4, *which_tool("U"), mv("right", 2), paint("}"))],
        counts={"p": 4, "k": 4}, new="if-else inside a condition loop")
    add(("Quick search", "Find the finish within the step limit."), ("Szybkie szukanie", "Znajdź metę, zanim skończą się kroki."),
        [mv("up", 1)] + go("right", 6), group=6, clock=True, new="the step limit")
    add(("Check every field", "Check every field for a coin until you reach the finish."),
        ("Sprawdź każde pole", "Sprawdzaj każde pole, czy leży na nim moneta, aż dojdziesz do mety."),
        [rep(4, mv("right", 1), *maybe_coin()), mv("down", 1)] + go("left", 5), group=5, new="searching to the left")
    add(("Friend searches", "The friend searches for the door button, then Plunio goes."),
        ("Przyjaciel szuka", "Przyjaciel szuka przycisku drzwi, a potem idzie Plunio."),
        [hero("b1"), mv("right", 1), press("d"), hero("main"), mv("right", 1), paint("D", "right"), mv("right", 1)] + go("right", 4),
        starts={"main": (0, 0), "b1": (2, 0)}, new="the friend helps before the search")
    add(("Two-step search", "Each round takes two steps."), ("Szukanie co dwa", "Każda runda to dwa kroki."),
        [twhl(not_sees("END"), 4, mv("right", 2), paint("}"))], new="two steps per round")
    add(("The winding search", "Up, right, down, right: until the finish."), ("Kręte szukanie", "W górę, w prawo, w dół, w prawo: aż do mety."),
        [twhl(not_sees("END"), 3, mv("up", 1), mv("right", 1), mv("down", 1), mv("right", 1), paint("}"))], group=3,
        new="a winding path")
    add(("Lianas until the end", "Cut the lianas where they grow until you reach the finish."),
        ("Liany aż do końca", "Przecinaj liany tam, gdzie rosną, aż dojdziesz do mety."),
        [take("k"), mv("down", 1)] + [twhl(not_sees("END"), 4, *rock_if(ch="$"), mv("right", 2), paint("}"))],
        counts={"k": 4}, new="ifs inside a condition loop")
    add(("Teleport search", "Jump through the teleport, then look for the finish."),
        ("Teleport i szukanie", "Przeskocz przez teleport, a potem szukaj mety."),
        [mv("right", 1), press("t"), mv("right", 1), jump(2, 0), mv("right", 1)] + go("right", 4), new="a teleport first")
    add(("Dark search", "Switch the lights on, then find the finish in the hall."),
        ("Szukanie w ciemności", "Zapal światło, a potem znajdź metę w sali."),
        [mv("right", 1), press("l"), mv("down", 1), paint("*", (-1, 1)), paint("*", (-1, 2))] + go("right", 4),
        new="lamps over the search")
    search(("Two searches", "Find the coin on the stairs, then go on to the finish."),
           ("Dwa poszukiwania", "Znajdź monetę na schodach, a potem idź dalej do mety."),
           [mv("down", 1)] + [twhl(not_sees("PLANT"), 4, mv("right", 1), mv("up", 1), paint("{"))]
           + [collect(), twhl(not_sees("END"), 1, mv("right", 1), mv("up", 1))], new="searching on stairs")
    add(("Boxes first", "Push the box away, then look for the finish."), ("Najpierw skrzynka", "Odepchnij skrzynkę, a potem szukaj mety."),
        [mv("right", 1), mv("down", 1), shove("down"), mv("right", 1)] + go("right", 4), new="a box first")
    add(("Bridge search", "Build the bridge, then look for the finish."), ("Most i szukanie", "Zbuduj most, a potem szukaj mety."),
        [take("w"), mv("right", 1), bridge("right"), mv("right", 1)] + go("right", 4), new="a bridge first")
    add(("Big search", "A long way with many fields to check."), ("Wielkie szukanie", "Długa droga z wieloma polami do sprawdzenia."),
        [take("p"), mv("down", 1)] + [twhl(not_sees("END"), 6, *rock_if(), mv("right", 2), paint("}"))], counts={"p": 6},
        group=6, new="a long search with rocks")
    add(("Search for two", "The friend collects the coins, Plunio searches for the finish."),
        ("Szukanie we dwóch", "Przyjaciel zbiera monety, a Plunio szuka mety."),
        [hero("b1"), rep(3, mv("right", 1), take()), hero("main")] + go("right", 5), starts={"main": (0, 0), "b1": (2, 0)},
        group=5, new="two heroes")
    add(("Condition loop champion", "Forks, coins and a moving finish."), ("Mistrz pętli warunkowej", "Rozwidlenia, monety i wędrująca meta."),
        tools_for("X") + [twhl(not_sees("END"), 3, *which_tool("X"), mv("right", 1), *which_way("A"), paint("}"))],
        counts={"p": 3, "b": 3}, group=3, clock=True, new="everything at once")
    return Chapter(14, 190, 28, "Loops with a condition", "Pętle z warunkiem", "Loops with a condition: repeat until the goal is reached.", levels)


def chapter_variables2():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="variables", new=new, **kw))

    add(("Remember the number", "Keep the number of coins in a variable."), ("Zapamiętaj liczbę", "Zapisz liczbę monet w zmiennej."),
        [setvar("a", 5), rep("a", mv("right", 1), take())], new="the variable block", ruler=True)
    add(("One number, two heroes", "Both heroes walk as far as the variable says."),
        ("Jedna liczba, dwóch bohaterów", "Obaj bohaterowie idą tak daleko, jak mówi zmienna."),
        [setvar("a", 4), hero("b1"), mv("right", "a"), take(), hero("main"), mv("right", "a"), mv("down", 1)],
        starts={"main": (0, 0), "b1": (2, 0)}, new="a variable for two heroes")
    add(("Bigger and bigger", "Each stair is higher than the last."), ("Coraz większe", "Każdy stopień jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("right", 1), mv("up", "a"), take(), setvar("a", "a + 1"))], new="a growing variable")
    add(("Smaller and smaller", "Each side is shorter than the last."), ("Coraz mniejsze", "Każdy bok jest krótszy od poprzedniego."),
        [setvar("a", 4), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))], new="a shrinking variable")
    add(("Spiral of coins", "Walk the spiral and collect a coin in every corner."), ("Spirala monet", "Idź spiralą i zbierz monetę w każdym rogu."),
        [setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", "a"), take(), setvar("a", "a + 1"),
                             mv("left", "a"), take(), mv("up", "a"), take(), setvar("a", "a + 1"))],
        new="a spiral with four corners")
    add(("Two numbers", "Width in one variable, height in another."), ("Dwie liczby", "Szerokość w jednej zmiennej, wysokość w drugiej."),
        [setvar("a", 2), setvar("b", 1), rep(3, mv("right", "a"), take(), mv("up", "b"))], new="two variables")
    add(("Fill in the variable", "The variable block is missing. Fill it in."), ("Uzupełnij zmienną", "Brakuje bloku zmiennej. Uzupełnij go."),
        [hole(setvar("a", 3)), rep("a", mv("right", 2), take())], new="fill in the missing code")
    add(("Traps to count", "Count the traps with a variable and jam each one with a branch."), ("Pułapki do policzenia", "Policz pułapki zmienną i zablokuj każdą gałęzią."),
        [setvar("a", 4), take("p"), rep("a", clear("R", "right"), mv("right", 1))], counts={"p": 4}, theme="T", new="a variable with tools")
    add(("Growing teeth", "Each tooth is taller than the last."), ("Rosnące zęby", "Każdy ząb jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(4, mv("up", "a"), take(), mv("down", "a"), mv("right", 1), setvar("a", "a + 1"))],
        new="a growing comb")
    add(("Variable and choice", "Check as many fields as the variable says."), ("Zmienna i wybór", "Sprawdź tyle pól, ile mówi zmienna."),
        [setvar("a", 3), take("p"), rep("a", *coin_or_rock())], counts={"p": 3}, new="a variable with if-else")
    add(("Double steps", "Double the variable each round."), ("Podwójne kroki", "W każdej rundzie podwój zmienną."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a * 2"))], new="doubling")
    add(("Count down", "Start big and count down to one."), ("Odliczanie", "Zacznij od dużej liczby i odliczaj do jednego."),
        [setvar("a", 3), rep(3, mv("down", "a"), take(), mv("right", 1), mv("up", "a"), mv("right", 1), setvar("a", "a - 1"))],
        new="counting down")
    add(("Loop count in a variable", "The outer loop and the inner loop use variables."),
        ("Liczba pętli w zmiennej", "Zewnętrzna i wewnętrzna pętla używają zmiennych."),
        [setvar("a", 2), setvar("b", 3), rep("a", rep("b", mv("right", 1), take()), mv("down", 1), mv("left", "b"), mv("down", 1))],
        new="variables in nested loops")
    add(("Friend's number", "The friend walks further each time."), ("Liczba przyjaciela", "Przyjaciel za każdym razem idzie dalej."),
        [hero("b1"), setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1")), hero("main"), mv("right", 3)],
        starts={"main": (0, 0), "b1": (-1, 0)}, new="a variable for the friend")
    add(("Bridges to count", "Build as many bridges as the variable says."), ("Mosty do policzenia", "Zbuduj tyle mostów, ile mówi zmienna."),
        [setvar("a", 3), take("w"), rep("a", mv("right", 1), bridge("right"), mv("right", 1))], counts={"w": 3}, new="a variable with bridges")
    add(("Quick variable", "Use a variable and finish within the step limit."), ("Szybka zmienna", "Użyj zmiennej i skończ, zanim skończą się kroki."),
        [setvar("a", 6), rep("a", mv("right", 1), take())], clock=True, new="the step limit")
    add(("Stairs and coins", "Growing stairs with coins to check."), ("Schody i monety", "Rosnące schody z monetami do sprawdzenia."),
        [setvar("a", 1), rep(3, mv("right", "a"), *maybe_coin(), mv("up", 1), setvar("a", "a + 1"))], new="a variable with ifs")
    add(("The square", "All four sides of the square are as long as the variable."), ("Kwadrat", "Wszystkie cztery boki kwadratu są tak długie jak zmienna."),
        [setvar("a", 3), mv("right", "a"), take(), mv("down", "a"), take(), mv("left", "a"), take(), mv("up", 2)], new="one variable, four moves")
    add(("Plus two", "Add two to the variable each round."), ("Plus dwa", "W każdej rundzie dodaj dwa do zmiennej."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 2"))], new="adding two")
    add(("Chests to count", "Open as many chests as the variable says."), ("Skrzynie do policzenia", "Otwórz tyle skrzyń, ile mówi zmienna."),
        [setvar("a", 3), rep("a", mv("right", 1), take("g"), mv("right", 1), open_chest())], new="a variable with chests")
    add(("Two heroes, two numbers", "Each hero walks by its own variable."), ("Dwóch bohaterów, dwie liczby", "Każdy bohater idzie według swojej zmiennej."),
        [setvar("a", 2), setvar("b", 4), hero("b1"), mv("right", "a"), take(), mv("right", "a"), take(), hero("main"), mv("right", "b"),
         take(), mv("down", 1)], starts={"main": (0, 0), "b1": (-2, 0)}, new="two variables for two heroes")
    add(("Variable champion", "Growing steps, rocks and coins."), ("Mistrz zmiennych II", "Rosnące kroki, skały i monety."),
        [take("p"), setvar("a", 1), rep(3, *coin_or_rock(), mv("right", "a"), mv("up", 1), setvar("a", "a + 1"))],
        counts={"p": 3}, clock=True, new="everything at once")
    return Chapter(15, 218, 22, "Variables", "Zmienne i liczby", "Variables: numbers that the program keeps and changes.", levels)


def chapter_params():
    levels = []

    def add(en, pl, steps, functions, new="", **kw):
        levels.append(L(en, pl, steps, functions=functions, concept="functions with parameters", new=new, **kw))

    walk = {"F1": (["n"], [mv("right", "n"), take()])}
    add(("A function with a number", "The function walks as far as its parameter says."),
        ("Funkcja z liczbą", "Funkcja idzie tak daleko, jak mówi jej parametr."),
        [call("F1", 2), call("F1", 3)], walk, new="a parameter", ruler=True)
    add(("Short and long", "Call the function with different numbers."), ("Krótko i długo", "Wywołuj funkcję z różnymi liczbami."),
        [call("F1", 1), call("F1", 3), call("F1", 2)], walk, new="three calls")
    stairs = {"F1": (["n"], [mv("right", 1), mv("up", "n"), take()])}
    add(("Stairs by number", "The parameter says how high the stair is."), ("Schody według liczby", "Parametr mówi, jak wysoki jest stopień."),
        [call("F1", 1), call("F1", 2), call("F1", 1)], stairs, new="a parameter for height")
    tooth = {"F1": (["n"], [mv("up", "n"), take(), mv("down", "n"), mv("right", 2)])}
    add(("Teeth by number", "Each tooth has its own height."), ("Zęby według liczby", "Każdy ząb ma swoją wysokość."),
        [call("F1", 2), call("F1", 3), call("F1", 1), mv("right", 1)], tooth, new="a tooth function")
    rocks = {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1))])}
    add(("Gate function", "The function opens as many gates as its parameter says."),
        ("Funkcja bram", "Funkcja otwiera tyle bram, ile mówi jej parametr."),
        [take("p"), call("F1", 2), mv("down", 1), call("F1", 1)], rocks, counts={"p": 3}, theme="G", new="a loop counted by a parameter")
    two = {"F1": (["a", "b"], [mv("right", "a"), mv("down", "b"), take()])}
    add(("Two parameters", "Right by the first number, down by the second."), ("Dwa parametry", "W prawo o pierwszą liczbę, w dół o drugą."),
        [call("F1", 2, 1), call("F1", 1, 2)], two, new="two parameters")
    add(("Fill in the call", "One call is missing. Fill it in."), ("Uzupełnij wywołanie", "Brakuje jednego wywołania. Uzupełnij je."),
        [call("F1", 2), hole(call("F1", 2)), call("F1", 1)], walk, new="fill in the missing code")
    check = {"F1": (["n"], [rep("n", mv("right", 1), *maybe_coin())])}
    add(("Search function", "The function checks as many fields as you tell it."),
        ("Funkcja szukania", "Funkcja sprawdza tyle pól, ile jej powiesz."),
        [call("F1", 3), mv("down", 1), call("F1", 2)], check, new="ifs in a function with a parameter")
    add(("Zigzag functions", "One function for each direction, with the length as its parameter. The path turns four times."), ("Funkcje zygzaka", "Jedna funkcja na każdy kierunek, z długością jako parametrem. Droga skręca cztery razy."),
        [call("F1", 3), call("F2", 3), call("F3", 2), call("F2", 3), call("F1", 3)],
        {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["n"], [mv("down", "n"), take()]), "F3": (["n"], [mv("left", "n"), take()])},
        new="three functions with parameters")
    bridges = {"F1": (["n"], [rep("n", mv("right", 1), bridge("right"), mv("right", 1))])}
    add(("Bridge function", "Build as many bridges as the parameter says."), ("Funkcja mostów", "Zbuduj tyle mostów, ile mówi parametr."),
        [take("w"), call("F1", 2), mv("down", 1), call("F1", 1)], bridges, counts={"w": 3}, new="bridges by a parameter")
    add(("Friend's function", "The friend uses the same function."), ("Funkcja przyjaciela", "Przyjaciel używa tej samej funkcji."),
        [hero("b1"), call("F1", 3), hero("main"), call("F1", 2), mv("right", 2)], walk, starts={"main": (0, 0), "b1": (-2, 0)},
        new="a function for the friend")
    add(("Growing calls", "Call the function with a variable that grows."), ("Rosnące wywołania", "Wywołuj funkcję ze zmienną, która rośnie."),
        [setvar("a", 1), rep(3, call("F1", "a"), setvar("a", "a + 1"))], stairs, new="a variable as the argument")
    chest = {"F1": (["n"], [rep("n", mv("right", 1), take("g"), mv("right", 1), open_chest())])}
    add(("Chest function", "Open as many chests as the parameter says."), ("Funkcja skrzyń", "Otwórz tyle skrzyń, ile mówi parametr."),
        [call("F1", 2), mv("down", 1), call("F1", 1)], chest, new="chests by a parameter")
    add(("Quick numbered function", "Use the function to finish within the step limit."), ("Szybka funkcja z liczbą", "Użyj funkcji, aby skończyć, zanim skończą się kroki."),
        [call("F1", 3), call("F1", 3)], walk, clock=True, new="the step limit")
    zig = {"F1": (["a", "b"], [mv("right", "a"), take(), mv("up", "b")])}
    add(("Zigzag function", "Right and up by the two parameters."), ("Funkcja zygzaka", "W prawo i w górę o dwa parametry."),
        [call("F1", 1, 1), call("F1", 2, 1), call("F1", 3, 1)], zig, new="changing one argument")
    add(("Numbered function in a loop", "Call the function in a loop."), ("Funkcja w pętli z liczbą", "Wywołaj funkcję w pętli."),
        [rep(3, call("F1", 2))], walk, new="a call inside a loop")
    fork = {"F1": (["n"], [rep("n", *which_way("A"))])}
    add(("Fork function", "The function handles as many forks as the parameter says."),
        ("Funkcja rozwidleń", "Funkcja pokonuje tyle rozwidleń, ile mówi parametr."),
        [mv("right", 1), call("F1", 2), mv("down", 2), call("F1", 2)], fork, new="if-else in a function")
    add(("Missing parameter", "The call needs the right number. Fill it in."), ("Brakujący parametr", "Wywołanie potrzebuje właściwej liczby. Uzupełnij je."),
        [call("F1", 1), hole(call("F1", 3))], stairs, new="fill in a call")
    mixed = {"F1": (["n"], [rep("n", *coin_or_rock())])}
    add(("Coin or rock function", "The function handles coins and rocks."), ("Funkcja monet i skał", "Funkcja radzi sobie z monetami i skałami."),
        [take("p"), call("F1", 2), mv("down", 1), call("F1", 2)], mixed, counts={"p": 4}, new="mixed fields in a function")
    add(("Two functions, two numbers", "One function goes right, the other down."), ("Dwie funkcje, dwie liczby", "Jedna funkcja idzie w prawo, druga w dół."),
        [call("F1", 2), call("F2", 1), call("F1", 3), call("F2", 2)],
        {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["n"], [mv("down", "n")])}, new="two functions with parameters")
    add(("Passing the number on", "One function with a parameter calls another."), ("Funkcja przekazuje liczbę", "Jedna funkcja z parametrem wywołuje inną."),
        [call("F2", 2), call("F2", 1)],
        {"F1": (["n"], [mv("right", "n"), take()]), "F2": (["m"], [call("F1", "m"), mv("up", 1)])}, new="passing a parameter on")
    fire = {"F1": (["n"], [rep("n", *rock_if(ch="&"), mv("right", 1))])}
    add(("Fire function", "Put out fires only where they burn."), ("Funkcja ognia", "Gaś ogień tylko tam, gdzie płonie."),
        [take("b"), mv("down", 1), call("F1", 3), mv("down", 2), call("F1", 3)], fire, counts={"b": 6}, new="if in a function with a parameter")
    add(("Big and small teeth", "Use the tooth function with many heights."), ("Duże i małe zęby", "Użyj funkcji zęba z wieloma wysokościami."),
        [call("F1", 1), call("F1", 3), call("F1", 2), call("F1", 3), mv("right", 1)], tooth, new="more calls")
    add(("Counted lianas", "Cut as many lianas as the parameter says."), ("Liany do policzenia", "Przetnij tyle lian, ile mówi parametr."),
        [take("k"), mv("down", 1), call("F1", 3), mv("down", 2), call("F1", 2)], {"F1": (["n"], [rep("n", clear("L", "right"), mv("right", 1))])},
        counts={"k": 5}, new="the knife in a function")
    add(("Friend and function", "The friend breaks the rocks with the function, then Plunio walks."),
        ("Przyjaciel i funkcja", "Przyjaciel rozbija skały funkcją, a potem idzie Plunio."),
        [hero("b1"), mv("right", 1), take("p"), call("F1", 3), mv("right", 2), call("F1", 2), hero("main"), mv("right", 8)],
        {"F1": (["n"], [rep("n", mv("right", 1), clear("R", "down"))])}, counts={"p": 5}, starts={"main": (0, 0), "b1": (-1, -1)},
        new="the friend's function clears the way")
    add(("Two rectangles", "A function with two parameters walks a rectangle. Walk two of them, one below the other."), ("Dwa prostokąty", "Funkcja z dwoma parametrami przechodzi prostokąt. Przejdź dwa, jeden pod drugim."),
        [call("F1", 4, 2), mv("down", 3), call("F1", 4, 2)], {"F1": (["a", "b"], [mv("right", "a"), take(), mv("down", "b"), take(), mv("left", "a"), take(), mv("up", 1)])},
        new="a rectangle")
    add(("Search and walk", "The function searches for coins; a loop calls it."), ("Szukaj i idź", "Funkcja szuka monet, a pętla ją wywołuje."),
        [rep(2, call("F1", 3), mv("down", 1))], check, new="a searching function in a loop")
    add(("Growing stairs function", "Call the stair function with a growing number."), ("Funkcja rosnących schodów", "Wywołuj funkcję schodów z rosnącą liczbą."),
        [setvar("a", 1), rep(3, call("F1", "a", 1), setvar("a", "a + 1"))], zig, new="a variable and two parameters")
    add(("Long function", "A function with a loop and a choice inside."), ("Długa funkcja", "Funkcja z pętlą i wyborem w środku."),
        [take("p"), mv("down", 1), take("k"), call("F1", 3), mv("down", 2), call("F1", 3)], {"F1": (["n"], [rep("n", *which_tool("U"), mv("right", 1))])},
        counts={"p": 6, "k": 6}, new="if-else in a function with a loop")
    add(("Parameter master", "Functions with parameters for every part of the way."), ("Mistrz parametrów", "Funkcje z parametrami na każdą część drogi."),
        [take("p"), call("F1", 2), call("F2", 2), call("F1", 1), mv("right", 1)],
        {"F1": (["n"], [rep("n", clear("R", "right"), mv("right", 1), mv("right", 1), take())]), "F2": (["n"], [mv("up", "n"), take()])},
        counts={"p": 3}, clock=True, new="everything at once")
    return Chapter(16, 240, 30, "Functions with parameters", "Funkcje z parametrami",
                   "Functions with parameters: one function, different numbers.", levels)


def chapters():
    return [chapter_two_heroes(), chapter_if_else(), chapter_loops2(), chapter_if_else_loop(), chapter_nested2(),
            chapter_while2(), chapter_variables2(), chapter_params()]
