"""Course I (levels 12-129): if, counted loops, if inside a loop, nested loops with ifs, loops
with a condition, variables and functions. Its first chapter (navigation) is in makelevels.py."""
from chapterkit import Chapter, Level
from levelkit import (DELTA, POOLS, call, clear, bridge, coin, drawn, finish, floor, group_cell, group_new, hole, if_, mv,
                      obstacle, open_chest, paint, press, random_field, rep, sees, setvar, take, twhl, not_sees,
                      collect, use)

# Blocks the first chapter taught.
TAUGHT_BEFORE = {"move", "collect"}

# Random fields shared by the courses.
RANDOM = {
    "?": random_field([coin(), floor()]),
    "!": random_field([obstacle("PICK"), floor()]),
    "$": random_field([obstacle("KNIFE"), floor()]),
    "&": random_field([obstacle("BUCKET"), floor()]),
    # A pile of one to four coins.
    "#": random_field([coin(count=n) for n in (1, 2, 3, 4)]),
}
# Groups of four fields, one of which holds the coin (or the rock): it lands on another each run.
for _ch in POOLS["coin4"]:
    RANDOM[_ch] = random_field([coin()] + [floor()] * 3, mode="SHUFFLE", group=_ch)
for _ch in POOLS["rock4"]:
    RANDOM[_ch] = random_field([obstacle("PICK")] + [floor()] * 3, mode="SHUFFLE", group=_ch)


def shuffled_finish(group_char, size):
    """The finish hidden among `size` cells of one group: it lands on a different one each run."""
    return {group_char: random_field([finish()] + [floor()] * (size - 1), mode="SHUFFLE", group=group_char)}


def L(*args, **kw):
    extra = dict(RANDOM)
    extra.update(kw.pop("extra", {}))
    return Level(*args, extra=extra, **kw)


COIN_IF = if_(sees("PLANT"), [collect()])


def maybe_coin():
    return [paint("?"), COIN_IF]


def maybe_rock(direction="right", ch="!"):
    """An obstacle that may stand on the next field, and the check that clears it: then the step."""
    return rock_if(direction, ch) + [mv(direction, 1)]


def chapter_if():
    # Without loops yet, each check is a block of its own: six of them at least, so that no
    # program that always collects, or never, wins by luck.
    levels = []

    def add(en, pl, steps, new="", clock=True, **kw):
        levels.append(L(en, pl, steps, concept="if", new=new, clock=clock, **kw))

    c = maybe_coin
    add(("Fields that change", "A rock may stand on a marked field: walk around them."),
        ("Pola, które się zmieniają", "Na zaznaczonym polu może stać skała: obejdź te pola."),
        [mv("right", 2), paint("!", "right"), mv("up", 1), mv("right", 2), mv("down", 1), paint("!", "right"), mv("down", 1),
         mv("right", 2), mv("up", 1), mv("right", 1)],
        new="fields that change at every start", ruler=True)
    add(("Is there a coin?", "Six fields may hide a coin. Check each one before you collect."),
        ("Czy jest moneta?", "Na sześciu polach może leżeć moneta. Sprawdź każde z nich, zanim zbierzesz."),
        [mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("down", 1)] + c()
        + [mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)],
        new="the if block: collect only when a coin is there", ruler=True, clock=False)
    add(("Around the corner", "Check the fields on the way and turn at the corners."),
        ("Za rogiem", "Sprawdzaj pola po drodze i skręcaj na rogach."),
        [mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("down", 1)] + c() + [mv("down", 1)] + c()
        + [mv("right", 1)] + c() + [mv("up", 1)] + c() + [mv("right", 1)],
        new="checks on a path with turns", ruler=True)
    add(("One sure, some maybe", "One coin is always there, the others only sometimes."),
        ("Jedna pewna, reszta może", "Jedna moneta jest zawsze, inne tylko czasami."),
        [mv("right", 2), take(), mv("up", 1)] + c() + [mv("up", 1)] + c() + [mv("right", 1)] + c()
        + [mv("right", 1)] + c() + [mv("down", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)],
        new="a sure coin beside maybe-coins")
    add(("A rock in the way?", "A rock may block the way. Take the pick and break the rock only if it is there; check the coins too."),
        ("Skała na drodze?", "Drogę może zagradzać skała. Weź kilof i rozbij skałę tylko wtedy, gdy tam jest; sprawdzaj też monety."),
        [mv("right", 1), take("p"), mv("right", 1)] + c() + [mv("right", 1)] + c() + maybe_rock() + [mv("right", 1)] + c()
        + [mv("down", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)],
        new="look at the next field before stepping")
    add(("Lianas or not", "Lianas may grow across the path. Cut them only if they are there, and check the coins."),
        ("Liany czy nie", "Na ścieżce mogą rosnąć liany. Przetnij je tylko wtedy, gdy tam są, i sprawdzaj monety."),
        [mv("down", 1), take("k"), mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("up", 1)] + c()
        + maybe_rock(ch="$") + [mv("right", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)],
        new="knife and lianas")
    add(("Coin and rock", "Two rocks may block the way and coins may lie on it. Check before every step."),
        ("Moneta i skała", "Drogę mogą zagradzać dwie skały, a na niej mogą leżeć monety. Sprawdzaj przed każdym krokiem."),
        [take("p"), mv("right", 1), take("p"), mv("right", 1)] + c() + maybe_rock() + [mv("right", 1)] + c() + [mv("up", 1)] + c()
        + maybe_rock() + [mv("right", 1)] + c() + [mv("down", 1)] + c() + [mv("right", 1)],
        new="two different checks")
    add(("Stairs of chances", "Every stair may hold a coin. Do not miss any."),
        ("Schody szans", "Na każdym stopniu może leżeć moneta. Nie pomiń żadnej."),
        [mv("right", 1)] + c() + [mv("up", 1)] + c() + [mv("right", 1)] + c() + [mv("up", 1)] + c()
        + [mv("right", 1)] + c() + [mv("up", 1)] + c() + [mv("right", 1)],
        new="checks on stairs")
    add(("Fire on the path?", "Fire may burn on the path. Put it out with the bucket only when you see it, and check the coins."),
        ("Ogień na ścieżce?", "Na ścieżce może płonąć ogień. Zgaś go wiadrem tylko wtedy, gdy go widzisz, i sprawdzaj monety."),
        [mv("right", 1), take("b"), mv("down", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)] + c()
        + maybe_rock(ch="&") + [mv("up", 1)] + c() + [mv("right", 1)] + c() + [mv("right", 1)],
        new="bucket and fire, with coins to check")
    return Chapter(2, 12, 9, "Conditions", "Warunki", "If: act only when the board asks for it.", levels)


def chapter_loops():
    levels = []

    def add(en, pl, steps, concept="counted loop", new="", **kw):
        levels.append(L(en, pl, steps, concept=concept, new=new, **kw))

    add(("The row of coins", "Six coins lie in a row. Step and collect, step and collect: count how often you do the same."),
        ("Rząd monet", "W rzędzie leży sześć monet. Krok i zbieranie, krok i zbieranie: policz, ile razy robisz to samo."),
        [mv("up", 1)] + [mv("right", 1), take()] * 6 + [mv("down", 1)], concept="counted loop", ruler=True, clock=True)
    add(("Every other field", "A coin lies on every second field. Repeat two steps and a collect."),
        ("Co drugie pole", "Moneta leży na co drugim polu. Powtarzaj dwa kroki i zbieranie."),
        [rep(4, mv("right", 2), take())], new="a longer loop body", ruler=True)
    add(("Up the steps", "Climb the staircase with a loop."),
        ("Po stopniach", "Wejdź po schodach, używając pętli."),
        [rep(4, mv("right", 1), mv("up", 1))], new="two moves in a loop")
    add(("Down the steps", "Go down the staircase and collect a coin on every step."),
        ("W dół po stopniach", "Zejdź po schodach i zbierz monetę na każdym stopniu."),
        [rep(4, mv("right", 1), mv("down", 1), take())], new="three blocks in a loop")
    add(("Five in a row", "Collect the long row of coins."),
        ("Pięć w rzędzie", "Zbierz długi rząd monet."),
        [rep(5, mv("right", 1), take()), mv("down", 1)], new="a block after the loop")
    add(("The comb", "Walk up and down the teeth of the comb."),
        ("Grzebień", "Przejdź w górę i w dół po zębach grzebienia."),
        [rep(3, mv("up", 2), mv("right", 1), mv("down", 2), mv("right", 2))], new="four moves in a loop")
    add(("Rocks in a row", "Take the pick and break every rock with a loop."),
        ("Skały w rzędzie", "Weź kilof i rozbij każdą skałę, używając pętli."),
        [take("p"), rep(5, clear("R", "right"), mv("right", 2))], counts={"p": 5}, new="use in a loop")
    add(("Coins on the stairs", "Collect a coin on every stair on the way up."),
        ("Monety na schodach", "Zbierz monetę na każdym stopniu po drodze w górę."),
        [mv("right", 1), rep(4, mv("up", 1), take(), mv("right", 1))], new="a move before the loop")
    add(("Bridges", "Build a bridge over each water field and walk on."),
        ("Mosty", "Zbuduj most nad każdym polem wody i idź dalej."),
        [take("w"), rep(5, mv("right", 1), bridge("right"), mv("right", 1))], counts={"w": 5},
        new="wood and water in a loop")
    add(("Chests and keys", "Each key opens the chest behind it."),
        ("Skrzynie i klucze", "Każdy klucz otwiera skrzynię za nim."),
        [rep(3, mv("right", 1), take("g"), mv("right", 1), open_chest())], new="keys and chests")
    add(("Fill in the loop", "One block is missing from the loop. Put the right one in."),
        ("Uzupełnij pętlę", "W pętli brakuje jednego bloku. Wstaw właściwy."),
        [rep(4, mv("right", 1), hole(mv("down", 1)), take())], new="fill in the missing code")
    add(("Cracked floor", "The floor cracks behind you. Cross it in one go."),
        ("Pęknięta podłoga", "Podłoga pęka za tobą. Przejdź po niej za jednym razem."),
        [rep(5, paint("%", "right"), mv("right", 1), mv("up", 1)), take()],
        new="cracked floor")
    add(("Lianas everywhere", "Cut a way through the lianas."),
        ("Wszędzie liany", "Wytnij drogę przez liany."),
        [mv("down", 1), take("k"), rep(4, clear("L", "right"), mv("right", 1))], counts={"k": 4},
        new="knife in a loop")
    add(("Doors", "Press each button to open the door beside it."),
        ("Drzwi", "Naciśnij każdy przycisk, aby otworzyć drzwi obok."),
        [rep(3, mv("right", 1), press("d"), paint("D", "right"), mv("right", 2), mv("up", 1))], new="door buttons")
    add(("Two loops", "Use one loop to go right and another to go up."),
        ("Dwie pętle", "Użyj jednej pętli, aby iść w prawo, i drugiej, aby iść w górę."),
        [rep(5, mv("right", 1), take()), rep(4, mv("up", 1), take())], new="two loops one after the other")
    add(("Big steps", "Each stair is two fields wide and two fields high."),
        ("Wielkie stopnie", "Każdy stopień ma dwa pola szerokości i dwa pola wysokości."),
        [rep(3, mv("right", 2), mv("up", 2))], new="bigger steps")
    add(("Fire watch", "Put out every fire with the bucket."),
        ("Straż ogniowa", "Zgaś każdy ogień wiadrem."),
        [take("b"), mv("down", 1), rep(5, clear("F", "right"), mv("right", 2), take())],
        counts={"b": 5}, new="bucket and fire in a loop")
    add(("The snake path", "Follow the winding path with a loop."),
        ("Wężowa ścieżka", "Idź krętą ścieżką, używając pętli."),
        [rep(3, mv("right", 2), mv("down", 1), mv("right", 1), mv("up", 1))], new="a winding pattern")
    add(("Count the steps", "Collect every coin of the row, then step up to the exit."),
        ("Policz kroki", "Zbierz każdą monetę z rzędu, a potem wejdź do wyjścia."),
        [rep(6, mv("right", 1), take()), mv("up", 1)], clock=True, new="the step limit")
    add(("Missing move", "Fill in the empty block so Plunio climbs every stair."),
        ("Brakujący ruch", "Uzupełnij pusty blok, aby Plunio wszedł na każdy stopień."),
        [rep(4, hole(mv("up", 1)), mv("right", 1), take())], new="fill in the missing code")
    add(("Rocks and coins", "Break a rock, collect a coin, and again."),
        ("Skały i monety", "Rozbij skałę, zbierz monetę i jeszcze raz."),
        [take("p"), rep(4, clear("R", "right"), mv("right", 1), mv("right", 1), take())], counts={"p": 4},
        new="use and collect in one loop")
    add(("Wood, water and coins", "Collect the coins and build a bridge over every water field on the way."),
        ("Drewno, woda i monety", "Zbieraj monety i buduj most nad każdym polem wody po drodze."),
        [take("w"), rep(5, mv("right", 1), take(), bridge("right"), mv("right", 1))], counts={"w": 5},
        clock=True, new="a longer loop under a step limit")
    return Chapter(3, 21, 22, "Loops", "Pętle", "Counted loops: repeat a few blocks a given number of times.",
                   levels)


def rock_if(direction="right", ch="!"):
    name, tool = {"!": ("BIGROCK", "PICK"), "$": ("LIANAS", "KNIFE"), "&": ("FIRE", "BUCKET")}[ch]
    return [if_(sees(name, direction), [use(tool, direction)]), paint(ch, direction)]


def chapter_if_in_loop():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="if inside a loop", new=new, **kw))

    coins_en = "Walk along and collect a coin wherever there is one."
    coins_pl = "Idź dalej i zbieraj monetę wszędzie tam, gdzie jakaś leży."
    add(("Coin hunt", coins_en), ("Polowanie na monety", coins_pl),
        [rep(5, mv("right", 1), *maybe_coin())], new="an if inside a loop", ruler=True)
    add(("Every second field", "Coins may lie on every second field. Check them all."),
        ("Na co drugim polu", "Monety mogą leżeć na co drugim polu. Sprawdź wszystkie."),
        [rep(4, mv("right", 2), *maybe_coin())], new="a longer step between checks")
    add(("Lucky stairs", "Climb the stairs and check every stair for a coin."),
        ("Szczęśliwe schody", "Wejdź po schodach i sprawdź każdy stopień, czy leży na nim moneta."),
        [rep(4, mv("right", 1), mv("up", 1), *maybe_coin())], new="checks on stairs")
    add(("Rocky road", "Break the rocks that are there. Some fields are free."),
        ("Kamienista droga", "Rozbij skały, które tam są. Niektóre pola są wolne."),
        [take("p"), rep(4, *rock_if(), mv("right", 1))], counts={"p": 4}, new="a check of the next field in a loop")
    add(("Jungle path", "Cut the lianas only where they grow."),
        ("Ścieżka w dżungli", "Przecinaj liany tylko tam, gdzie rosną."),
        [mv("down", 1), take("k"), rep(4, *rock_if(ch="$"), mv("right", 1))], counts={"k": 4}, new="knife checks")
    add(("Hot path", "Put out the fires that burn. Do not waste water."),
        ("Gorąca ścieżka", "Gaś ogień tam, gdzie płonie. Nie marnuj wody."),
        [take("b"), mv("down", 1), rep(4, *rock_if(ch="&"), mv("right", 1))], counts={"b": 4}, new="bucket checks")
    add(("Coins and rocks", "Check for a coin under you and for a rock ahead, again and again."),
        ("Monety i skały", "Raz za razem sprawdzaj, czy pod tobą jest moneta, a przed tobą skała."),
        [take("p"), rep(3, mv("right", 1), *maybe_coin(), *rock_if(), mv("right", 1))], counts={"p": 3},
        new="two ifs in one loop")
    add(("Comb of chances", "Climb every tooth of the comb and check its top."),
        ("Grzebień szans", "Wejdź na każdy ząb grzebienia i sprawdź jego czubek."),
        [rep(3, mv("up", 2), *maybe_coin(), mv("down", 2), mv("right", 2))],
        new="checks on a winding path")
    add(("There and back", "Check the upper row on the way there and the lower row on the way back."),
        ("Tam i z powrotem", "Sprawdź górny rząd w drodze tam, a dolny w drodze powrotnej."),
        [rep(5, mv("right", 1), *maybe_coin()), mv("down", 1), rep(5, mv("left", 1), *maybe_coin())],
        new="two loops with checks")
    add(("Missing check", "One block is missing from the loop. Fill it in."),
        ("Brakujące sprawdzenie", "W pętli brakuje jednego bloku. Uzupełnij go."),
        [rep(5, mv("right", 1), paint("?"), hole(COIN_IF))], new="fill in the missing if")
    add(("Quick hunt", "Collect every coin within the step limit."),
        ("Szybkie polowanie", "Zbierz wszystkie monety, zanim skończą się kroki."),
        [rep(6, mv("right", 1), *maybe_coin())], clock=True, new="the step limit")
    add(("Zigzag luck", "Go down and right, and check every field you reach."),
        ("Zygzak szczęścia", "Idź w dół i w prawo i sprawdzaj każde pole, na które wejdziesz."),
        [rep(3, mv("down", 1), *maybe_coin(), mv("right", 1), *maybe_coin())], new="two checks per round")
    add(("Treasure row", "Open each chest, then check the next two fields for coins."),
        ("Rząd skarbów", "Otwórz każdą skrzynię, a potem sprawdź dwa następne pola, czy leżą na nich monety."),
        [rep(3, mv("right", 1), take("g"), mv("right", 1), open_chest(), mv("right", 1), *maybe_coin(), mv("right", 1),
             *maybe_coin())],
        new="chests with checks")
    add(("River of chances", "Build the bridges and check the banks for coins."),
        ("Rzeka szans", "Buduj mosty i sprawdzaj brzegi, czy leżą na nich monety."),
        [take("w"), rep(3, mv("right", 1), *maybe_coin(), bridge("right"), mv("right", 1))], counts={"w": 3},
        new="bridges with checks")
    add(("Long rocky road", "Many rocks, many coins. Check everything."),
        ("Długa kamienista droga", "Dużo skał i dużo monet. Sprawdzaj wszystko."),
        [take("p"), rep(4, *rock_if(), mv("right", 2), *maybe_coin())], counts={"p": 4}, new="a longer loop")
    add(("Jungle treasure", "Cut the lianas where they grow and collect the coins you find."),
        ("Skarb dżungli", "Przecinaj liany tam, gdzie rosną, i zbieraj znalezione monety."),
        [mv("down", 1), take("k"), rep(4, mv("right", 1), *maybe_coin(), *rock_if(ch="$"), mv("right", 1))],
        counts={"k": 4}, clock=True, new="everything at once under a step limit")
    return Chapter(4, 43, 16, "Conditions in loops", "Warunki w pętlach",
                   "If inside a loop: check every field of a path.", levels)


def chapter_nested():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="nested loops with ifs", new=new, **kw))

    add(("Loop in a loop", "Put a loop inside a loop to climb the big stairs."),
        ("Pętla w pętli", "Włóż pętlę do pętli, aby wejść po wielkich schodach."),
        [rep(3, rep(2, mv("right", 1), take()), mv("up", 1))], new="a loop inside a loop", ruler=True)
    add(("Rows of coins", "Sweep two rows: right along the top, left along the bottom, twice."),
        ("Rzędy monet", "Przejdź dwa rzędy: w prawo górą, w lewo dołem, dwa razy."),
        [rep(2, rep(4, mv("right", 1), *maybe_coin()), mv("down", 1), rep(4, mv("left", 1), *maybe_coin()),
             mv("down", 1))], new="two inner loops with ifs")
    add(("Columns", "Go down each column and check every field, then move to the next one."),
        ("Kolumny", "Idź w dół każdej kolumny i sprawdzaj każde pole, a potem przejdź do następnej."),
        [rep(3, rep(3, mv("down", 1), *maybe_coin()), mv("right", 1), mv("up", 3), mv("right", 1))],
        new="columns to search")
    add(("Stairs of luck", "Each stair has two fields that may hold coins."),
        ("Schody szczęścia", "Każdy stopień ma dwa pola, na których może leżeć moneta."),
        [rep(3, rep(2, mv("right", 1), *maybe_coin()), mv("up", 1))], new="ifs in the inner loop")
    add(("Rock garden", "Rows of rocks, some real, some not. Clear the way row by row."),
        ("Skalny ogród", "Rzędy skał, niektóre są, a niektórych nie ma. Oczyść drogę rząd po rzędzie."),
        [take("p"), rep(3, rep(3, *rock_if(), mv("right", 1)), mv("down", 1))], counts={"p": 9},
        new="rocks in nested loops")
    add(("Teeth of gold", "Climb each tooth, checking every field on the way up."),
        ("Złote zęby", "Wchodź na każdy ząb i sprawdzaj każde pole w drodze w górę."),
        [rep(3, rep(2, mv("up", 1), *maybe_coin()), mv("down", 2), mv("right", 2))],
        new="a comb with an inner loop")
    add(("Double sweep", "Sweep three rows of coins, there and back."),
        ("Podwójne przeczesanie", "Przeczesz trzy rzędy monet, tam i z powrotem."),
        [rep(3, rep(5, mv("right", 1), *maybe_coin()), mv("down", 1), mv("left", 5), mv("down", 1))],
        new="a longer outer loop")
    add(("Fill the inner loop", "The inner loop is missing a block. Fill it in."),
        ("Uzupełnij wewnętrzną pętlę", "W wewnętrznej pętli brakuje bloku. Uzupełnij go."),
        [rep(3, rep(3, hole(mv("right", 1)), *maybe_coin()), mv("down", 1))], new="fill in the missing code")
    add(("Jungle rows", "Cut through the lianas that grow, row after row."),
        ("Rzędy dżungli", "Przecinaj rosnące liany, rząd za rzędem."),
        [take("k"), rep(2, rep(3, *rock_if(ch="$"), mv("right", 1)), mv("down", 1), mv("right", 1))],
        counts={"k": 6}, new="lianas in nested loops")
    add(("Fire rows", "Put out the fires that burn in each row."),
        ("Ogniste rzędy", "Gaś ogień, który płonie w każdym rzędzie."),
        [take("b"), rep(3, rep(2, *rock_if(ch="&"), mv("right", 1)), mv("down", 1))], counts={"b": 6},
        new="fire in nested loops")
    add(("Big comb", "Search every tooth of the big comb for coins."),
        ("Wielki grzebień", "Przeszukaj każdy ząb wielkiego grzebienia, czy są na nim monety."),
        [rep(4, rep(3, mv("up", 1), *maybe_coin()), mv("down", 3), mv("right", 2))],
        new="bigger nested loops")
    add(("Castle halls", "Walk through each hall and collect what you find."),
        ("Sale zamku", "Przejdź przez każdą salę i zbierz, co znajdziesz."),
        [rep(3, rep(3, mv("right", 1), *maybe_coin()), mv("right", 1), take())], new="a sure coin after each hall")
    add(("Rocks and coins in rows", "In every row: check for a coin, then for a rock ahead."),
        ("Skały i monety w rzędach", "W każdym rzędzie sprawdź, czy jest moneta, a potem, czy przed tobą jest skała."),
        [take("p"), rep(2, rep(3, mv("right", 1), *maybe_coin(), *rock_if(), mv("right", 1)), mv("down", 1))],
        counts={"p": 6}, new="two ifs in the inner loop")
    add(("Quick rows", "Search the rows before the steps run out."),
        ("Szybkie rzędy", "Przeszukaj rzędy, zanim skończą się kroki."),
        [rep(2, rep(4, mv("right", 1), *maybe_coin()), mv("down", 1), rep(4, mv("left", 1), *maybe_coin()),
             mv("down", 1))], clock=True, new="the step limit")
    add(("Giant stairs", "Climb four giant stairs, checking every field."),
        ("Olbrzymie schody", "Wejdź po czterech olbrzymich stopniach, sprawdzając każde pole."),
        [rep(4, rep(2, mv("right", 1), *maybe_coin()), mv("up", 1))], new="more rounds")
    add(("Down the mine", "Go down into the mine, breaking rocks that block the way."),
        ("W dół kopalni", "Zejdź do kopalni, rozbijając skały, które zagradzają drogę."),
        [take("p"), rep(3, rep(2, *rock_if("down"), mv("down", 1)), mv("right", 1))], counts={"p": 6},
        new="rocks below you")
    add(("Key rows", "Each row has a key and a chest. Coins may hide between them."),
        ("Rzędy kluczy", "W każdym rzędzie jest klucz i skrzynia. Między nimi mogą być monety."),
        [rep(2, mv("right", 1), take("g"), rep(2, mv("right", 1), *maybe_coin()), mv("right", 1), open_chest(),
             mv("down", 1), mv("left", 4), mv("down", 1))], new="chests in the outer loop")
    add(("Missing turn", "The outer loop is missing a block. Fill it in."),
        ("Brakujący skręt", "W zewnętrznej pętli brakuje bloku. Uzupełnij go."),
        [rep(3, rep(2, mv("right", 1), *maybe_coin()), hole(mv("down", 1)))], new="fill in the outer loop")
    add(("Bridge rows", "Build the bridges in each row and collect the coins."),
        ("Rzędy mostów", "Zbuduj mosty w każdym rzędzie i zbierz monety."),
        [take("w"), rep(2, rep(2, mv("right", 1), *maybe_coin(), bridge("right"), mv("right", 1)), mv("down", 1),
                        mv("left", 4), mv("down", 1))], counts={"w": 4}, new="bridges in nested loops")
    add(("Treasure field", "Search the whole field, row by row."),
        ("Pole skarbów", "Przeszukaj całe pole, rząd po rzędzie."),
        [rep(3, rep(6, mv("right", 1), *maybe_coin()), mv("down", 1), mv("left", 6), mv("down", 1))],
        clock=True, new="a big field under a step limit")
    add(("Nested master", "Rocks, coins and stairs: use all you know about nested loops."),
        ("Mistrz zagnieżdżeń", "Skały, monety i schody: wykorzystaj wszystko, co wiesz o zagnieżdżonych pętlach."),
        [take("p"), rep(3, rep(2, *rock_if(), mv("right", 2), *maybe_coin()), mv("up", 1))], counts={"p": 6},
        new="everything at once")
    return Chapter(5, 59, 21, "Nested loops", "Pętle zagnieżdżone",
                   "Nested loops with ifs: a loop inside a loop, checks inside both.", levels)


OPPOSITE = {"right": "left", "left": "right", "up": "down", "down": "up"}


def pile(direction="right", gap=1):
    """A step onto a pile of one to four coins, and the loop that collects while coins lie there."""
    return [mv(direction, gap), paint("#"), twhl(not_sees("EMPTY"), 1, collect())]


def tooth(out="right", wall=None):
    """A tooth of the comb: walk out until the coin hidden in one of its four fields, collect it,
    and walk back until the rock (or the water) behind the tooth's foot is ahead."""
    back = OPPOSITE[out]
    wall = wall or ("R", "BIGROCK")
    return [group_new("coin4"), twhl(not_sees("PLANT"), 4, mv(out, 1), group_cell()), collect(),
            twhl(not_sees(wall[1], back), 4, mv(back, 1)), paint(wall[0], back)]


def rock_row(d="right", wall=("~", "WATER"), length=6):
    """Walk along a row until the rock hidden in its first four fields is ahead, break it, then
    walk on until the wall at the row's end is ahead."""
    return [group_new("rock4"), group_cell(d), twhl(not_sees("BIGROCK", d), 3, mv(d, 1), group_cell(d)), use("PICK", d),
            twhl(not_sees(wall[1], d), length - 4, mv(d, 1)), paint(wall[0], d)]


def to_wall(d="right", side="down", before=0, ch="R"):
    """Walk toward `d` until the rock ahead, then step to `side`. The rock lies on one of four
    fields that start `before` fields on from where the drawing stands (the hero may start up to
    that far back); the floor on `side` runs under all four places the walk can end."""
    dr, dc = DELTA[d]
    sr, sc = DELTA[side]
    pool = {"R": "rock4"}[ch]
    steps = [group_new(pool)] + [group_cell((dr * k, dc * k)) for k in range(before + 1, before + 5)]
    steps += [paint("_", (dr * k + sr, dc * k + sc)) for k in range(before, before + 4)]
    return steps + [twhl(not_sees("BIGROCK", d), before + 3, mv(d, 1)), mv(side, 1)]


def search_row(d="right", wall=("R", "BIGROCK"), length=6):
    """Walk along a row until the coin hidden in its first four fields, collect it, then walk on
    until the wall at the row's end is ahead."""
    return [group_new("coin4"), twhl(not_sees("PLANT"), 4, mv(d, 1), group_cell()), collect(),
            twhl(not_sees(wall[1], d), length - 4, mv(d, 1)), paint(wall[0], d)]


def chapter_while():
    # Each loop with a condition runs more than once on fields dealt anew at every start, so
    # that no count stands in for its condition.
    levels = []

    def add(en, pl, steps, new="", concept="loop with a condition", **kw):
        levels.append(L(en, pl, steps, concept=concept, new=new, **kw))

    def to_finish(d, n, *body):
        return [twhl(not_sees("END"), n, *(body or (mv(d, 1),)), paint("}"))]

    add(("The wandering coin", "The coin lies on a different field every time. Check each field of the row."),
        ("Wędrująca moneta", "Moneta za każdym razem leży na innym polu. Sprawdź każde pole rzędu."),
        [mv("up", 1), group_new("coin4"), rep(4, mv("right", 1), group_cell(), COIN_IF), mv("down", 1), mv("right", 1)],
        ruler=True)
    add(("How far to go?", "In each tooth of the comb a coin lies somewhere. Walk out until you stand on it, collect it and walk back until the rock is ahead."),
        ("Jak daleko?", "W każdym zębie grzebienia gdzieś leży moneta. Idź, aż na niej staniesz, zbierz ją i wróć, aż skała będzie przed tobą."),
        [rep(3, *tooth(), mv("down", 2)), mv("right", 1)], new="the loop with a condition", ruler=True)
    add(("Piles of coins", "Each pile holds one to four coins. Collect while there are coins under you."),
        ("Stosy monet", "Każdy stos to od jednej do czterech monet. Zbieraj, dopóki leżą pod tobą monety."),
        [rep(4, *pile("right", 2)), mv("right", 1)], new="collecting while coins lie there")
    add(("Piles on the stairs", "A pile lies on every stair. Empty each one, then climb on."),
        ("Stosy na schodach", "Na każdym stopniu leży stos. Opróżnij każdy, a potem wchodź dalej."),
        [rep(4, mv("right", 1), *pile("up")), mv("right", 1)], new="piles on stairs")
    add(("Hidden coins in the rows", "A coin hides in the first fields of every row. Walk until you find it, then on to the row's end."),
        ("Ukryte monety w rzędach", "W pierwszych polach każdego rzędu ukrywa się moneta. Idź, aż ją znajdziesz, a potem do końca rzędu."),
        [rep(2, *search_row("right"), mv("down", 1), mv("left", 6), mv("down", 1)), mv("right", 1)],
        new="a search, then a walk to the wall")
    add(("Fill in the pile loop", "Fill in the empty block so Plunio empties every pile."),
        ("Uzupełnij pętlę stosów", "Uzupełnij pusty blok, aby Plunio opróżnił każdy stos."),
        [rep(4, mv("down", 1), mv("right", 1), paint("#"), twhl(not_sees("EMPTY"), 1, hole(collect()))), mv("right", 1)],
        new="fill in the missing code")
    add(("Rocks and piles", "Break the rocks that are there and empty the piles behind them."),
        ("Skały i stosy", "Rozbij skały, które tam są, i opróżnij stosy za nimi."),
        [take("p"), rep(4, *rock_if(), mv("right", 1), *pile("right"))], counts={"p": 4}, new="ifs beside a condition loop")
    add(("The long comb", "Four teeth, each with a hidden coin. Walk out, collect, and walk back."),
        ("Długi grzebień", "Cztery zęby, w każdym ukryta moneta. Idź, zbierz i wróć."),
        [rep(4, *tooth("down"), mv("right", 2)), mv("up", 1)], new="teeth downwards")
    add(("Piles to the finish", "Empty every pile, then walk until you stand on the finish."),
        ("Stosy do mety", "Opróżnij każdy stos, a potem idź, aż staniesz na mecie."),
        [rep(3, *pile("right")), mv("down", 1)] + to_finish("right", 4), finish=False,
        extra=shuffled_finish("}", 4), clock=True, new="the finish moves too")
    add(("Zigzag piles", "Down and right to each pile: empty it before you go on."),
        ("Stosy zygzakiem", "W dół i w prawo do każdego stosu: opróżnij go, zanim pójdziesz dalej."),
        [rep(4, mv("down", 1), *pile("right")), mv("right", 1)], new="a zigzag of piles")
    add(("Condition loop master", "Rocks, piles and teeth with hidden coins: show what you know."),
        ("Mistrz pętli z warunkiem", "Skały, stosy i zęby z ukrytymi monetami: pokaż, co umiesz."),
        [take("p"), rep(3, *rock_if(), mv("right", 1), *tooth("up", ("~", "WATER")), mv("right", 1))],
        counts={"p": 3}, new="everything at once")
    return Chapter(6, 80, 11, "Loops with a condition", "Pętle z warunkiem",
                   "Loops with a condition: repeat while the board says so.", levels)


def chapter_variables():
    # Every variable changes as the program runs: no single number does what it does.
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="variables", new=new, **kw))

    add(("A number that grows", "Each step of the stairs is one field longer than the one before. Keep the length in a variable and add one to it."),
        ("Liczba, która rośnie", "Każdy stopień schodów jest o jedno pole dłuższy od poprzedniego. Zapisz długość w zmiennej i dodawaj do niej jeden."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1")), mv("right", 1)],
        new="the variable block", ruler=True)
    add(("Rows that grow", "Every row holds one coin more than the one above it."),
        ("Rosnące rzędy", "W każdym rzędzie leży o jedną monetę więcej niż w rzędzie nad nim."),
        [setvar("a", 1), rep(3, rep("a", mv("right", 1), take()), mv("down", 1), setvar("a", "a + 1")), mv("right", 1)],
        new="a loop counted by a variable")
    add(("Steps that shrink", "The move block can take its count from a variable too. Each step down is one field shorter."),
        ("Malejące kroki", "Blok ruchu też może wziąć liczbę kroków ze zmiennej. Każdy krok w dół jest o jedno pole krótszy."),
        [setvar("a", 3), rep(3, mv("down", "a"), take(), mv("right", 1), setvar("a", "a - 1")), mv("right", 1)],
        new="a move counted by a variable")
    add(("Growing steps", "Each stair is one field longer than the last. Add one to the variable."),
        ("Rosnące stopnie", "Każdy stopień jest o jedno pole dłuższy od poprzedniego. Dodaj jeden do zmiennej."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1"))],
        new="a variable that grows", clock=True)
    add(("Shrinking steps", "Each stair is one field shorter. Take one away."),
        ("Malejące stopnie", "Każdy stopień jest o jedno pole krótszy. Odejmij jeden."),
        [setvar("a", 4), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))],
        new="a variable that shrinks")
    add(("The spiral", "Walk the spiral: each side is longer than the one before."),
        ("Spirala", "Przejdź spiralę: każdy bok jest dłuższy od poprzedniego."),
        [setvar("a", 1), rep(2, mv("down", "a"), take(), mv("right", "a"), setvar("a", "a + 2"), mv("up", "a"),
                             take(), mv("left", "a"), setvar("a", "a + 2"))], new="a spiral")
    add(("Fill in the number", "The variable block is empty. Fill in the number it starts with."),
        ("Wpisz liczbę", "Blok zmiennej jest pusty. Wpisz liczbę, od której zaczyna."),
        [hole(setvar("a", 2)), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a + 1"))],
        new="fill in the missing code")
    add(("Traps further apart", "The traps lie further apart each time. Jam each one with a branch."),
        ("Pułapki coraz dalej", "Pułapki leżą za każdym razem dalej od siebie. Zablokuj każdą gałęzią."),
        [setvar("a", 1), take("p"), rep(3, mv("right", "a"), clear("R", "right"), mv("right", 1), setvar("a", "a + 1"))],
        counts={"p": 3}, theme="T", new="a variable with obstacles", clock=True)
    add(("Stairs that get taller", "The stairs grow higher as you climb."),
        ("Coraz wyższe schody", "Schody są coraz wyższe, im wyżej wchodzisz."),
        [setvar("a", 1), rep(3, mv("right", 2), mv("up", "a"), take(), setvar("a", "a + 1"))], new="a variable inside a loop")
    add(("Two variables", "One variable grows, the other shrinks: the width and the height of each stair."),
        ("Dwie zmienne", "Jedna zmienna rośnie, druga maleje: szerokość i wysokość każdego stopnia."),
        [setvar("a", 1), setvar("b", 3), rep(3, mv("right", "a"), take(), mv("up", "b"), setvar("a", "a + 1"),
                                          setvar("b", "b - 1"))], new="two variables")
    add(("Counting coins", "Every step of the stairs is one field longer. Check each field and collect the coins you find."),
        ("Liczenie monet", "Każdy stopień schodów jest o jedno pole dłuższy. Sprawdź każde pole i zbierz znalezione monety."),
        [setvar("a", 2), rep(3, rep("a", mv("right", 1), *maybe_coin()), mv("down", 1), setvar("a", "a + 1")),
         mv("right", 1)], new="a variable with ifs")
    add(("Growing comb", "Each tooth of the comb is taller than the last."),
        ("Rosnący grzebień", "Każdy ząb grzebienia jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("up", "a"), take(), mv("down", "a"), mv("right", 2), setvar("a", "a + 1"))],
        new="a growing comb", clock=True)
    add(("Bridges further on", "Each bridge is one field further than the last."),
        ("Mosty coraz dalej", "Każdy most jest o jedno pole dalej niż poprzedni."),
        [take("w"), setvar("a", 1), rep(3, mv("right", "a"), bridge("right"), mv("right", 1), setvar("a", "a + 1"))],
        counts={"w": 3}, new="a variable with bridges")
    add(("Double it", "Multiply the variable by two each time."),
        ("Podwój to", "Za każdym razem pomnóż zmienną przez dwa."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a * 2"))], clock=True,
        new="multiplying a variable")
    add(("Variable master", "Growing steps with coins and rocks: use your variables well."),
        ("Mistrz zmiennych", "Rosnące stopnie z monetami i skałami: dobrze użyj zmiennych."),
        [take("p"), setvar("a", 1), rep(3, clear("R", "right"), mv("right", 1), mv("right", "a"), take(), mv("up", 1),
                                         setvar("a", "a + 1"))], counts={"p": 3}, new="everything at once")
    return Chapter(7, 91, 15, "Variables", "Zmienne", "Variables: keep a number and change it as you go.", levels)


def calls(name, times, *between):
    """`times` calls of a function, with the steps `between` after each but the last: each call
    a place of its own, as no loop could hold them."""
    out = [call(name)]
    for _ in range(times - 1):
        out += list(between) + [call(name)]
    return out


def chapter_functions():
    # Each function is called from three places or more, and written out the program would be
    # half as long again: a function saves blocks only when its blocks come back.
    levels = []

    def add(en, pl, steps, functions, new="", **kw):
        levels.append(L(en, pl, steps, functions=functions, concept="functions", new=new, **kw))

    add(("My first function", "Put the blocks of one stair into a function and call it three times."),
        ("Moja pierwsza funkcja", "Włóż bloki jednego stopnia do funkcji i wywołaj ją trzy razy."),
        calls("F1", 3) + [mv("right", 1)], {"F1": ([], [mv("right", 1), take(), mv("right", 1), mv("up", 1), take()])},
        new="the function block", ruler=True)
    add(("Function between moves", "The same stretch comes three times, with a step down between."),
        ("Funkcja między ruchami", "Ten sam odcinek powtarza się trzy razy, z krokiem w dół pomiędzy."),
        calls("F1", 3, mv("down", 1)), {"F1": ([], [mv("right", 2), take(), mv("down", 1), mv("right", 2), take()])},
        new="calls with moves between")
    add(("Tooth function", "One function walks one tooth of the comb."),
        ("Funkcja zęba", "Jedna funkcja przechodzi jeden ząb grzebienia."),
        calls("F1", 3) + [mv("right", 1)],
        {"F1": ([], [mv("up", 2), take(), mv("right", 2), mv("down", 2), take(), mv("right", 2)])}, new="a longer function")
    add(("Two functions", "One function goes right, the other goes down. Take turns."),
        ("Dwie funkcje", "Jedna funkcja idzie w prawo, a druga w dół. Na zmianę."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [mv("right", 1), take(), mv("right", 1), take(), mv("right", 1)]),
         "F2": ([], [mv("down", 1), take(), mv("down", 1), take(), mv("right", 1)])},
        new="two functions")
    add(("Gate opener", "A function that opens a gate with the figurine and walks on to the coin."),
        ("Otwieracz bram", "Funkcja, która otwiera bramę figurką i idzie dalej do monety."),
        [take("p")] + calls("F1", 3),
        {"F1": ([], [clear("R", "right"), mv("right", 2), take(), mv("right", 1), take(), mv("up", 1)])},
        counts={"p": 3}, theme="G", new="use inside a function", clock=True)
    add(("Fill in the function", "The function is missing a block. Fill it in."),
        ("Uzupełnij funkcję", "W funkcji brakuje bloku. Uzupełnij ją."),
        calls("F1", 3, mv("right", 1)), {"F1": ([], [mv("right", 1), hole(mv("down", 1)), take(), mv("right", 1), take()])},
        new="fill in the missing code")
    add(("Function with a check", "A function that steps and collects a coin only if there is one."),
        ("Funkcja ze sprawdzeniem", "Funkcja, która robi krok i zbiera monetę tylko wtedy, gdy tam jest."),
        calls("F1", 3, mv("down", 1)), {"F1": ([], [mv("right", 1)] + maybe_coin() + [mv("right", 1)] + maybe_coin())},
        new="an if inside a function")
    add(("Loop inside a function", "The function holds a loop that collects a row of coins."),
        ("Pętla w funkcji", "Funkcja zawiera pętlę, która zbiera rząd monet."),
        calls("F1", 3), {"F1": ([], [rep(4, mv("right", 1), take()), mv("down", 1)])},
        new="a loop inside a function")
    add(("Bridge builder", "A function that builds a bridge, crosses it and collects the coin."),
        ("Budowniczy mostów", "Funkcja, która buduje most, przechodzi po nim i zbiera monetę."),
        [take("w")] + calls("F1", 3),
        {"F1": ([], [mv("right", 1), bridge("right"), mv("right", 2), take(), mv("down", 1), take()])},
        counts={"w": 3}, new="bridges in a function")
    add(("Chest opener", "A function that takes a key and opens the next chest."),
        ("Otwieracz skrzyń", "Funkcja, która bierze klucz i otwiera następną skrzynię."),
        calls("F1", 3), {"F1": ([], [mv("right", 1), take("g"), mv("right", 1), open_chest(), mv("down", 1)])},
        new="chests in a function", clock=True)
    add(("Zigzag dance", "One function goes down, the other up, each two fields to the right at its end."),
        ("Zygzakowaty taniec", "Jedna funkcja idzie w dół, druga w górę, każda na końcu o dwa pola w prawo."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [mv("down", 2), take(), mv("down", 1), take(), mv("right", 2)]),
         "F2": ([], [mv("up", 2), take(), mv("up", 1), take(), mv("right", 2)])}, new="a function for each way")
    add(("Stairs of stairs", "The function climbs two small stairs; call it at every big one."),
        ("Schody ze schodów", "Funkcja wchodzi na dwa małe stopnie; wywołaj ją na każdym dużym."),
        calls("F1", 3, mv("right", 1)), {"F1": ([], [rep(2, mv("right", 1), mv("up", 1)), take(), mv("right", 1), take()])},
        new="a loop and a function")
    add(("Lianas function", "A function that cuts the lianas, walks through and collects the coin behind."),
        ("Funkcja lian", "Funkcja, która przecina liany, przechodzi i zbiera monetę za nimi."),
        [take("k"), mv("down", 1)] + calls("F1", 3),
        {"F1": ([], [clear("L", "right"), mv("right", 2), take(), mv("down", 1), mv("right", 1), take()])},
        counts={"k": 3}, new="the knife in a function")
    add(("Quick function", "The same stretch three times: call the function each time."),
        ("Szybka funkcja", "Ten sam odcinek trzy razy: za każdym razem wywołaj funkcję."),
        calls("F1", 3), {"F1": ([], [mv("right", 1), take(), mv("right", 1), take(), mv("up", 1)])}, clock=True,
        new="the step limit")
    add(("Hall search", "One function searches a corridor going down, the other going up."),
        ("Przeszukanie sali", "Jedna funkcja przeszukuje korytarz w dół, druga w górę."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [rep(3, mv("down", 1), *maybe_coin()), mv("right", 2)]),
         "F2": ([], [rep(3, mv("up", 1), *maybe_coin()), mv("right", 2)])},
        new="functions with loops and ifs")
    add(("Fire fighters", "A function puts out the fire only when it burns, and checks for a coin."),
        ("Strażacy", "Funkcja gasi ogień tylko wtedy, gdy płonie, i sprawdza, czy jest moneta."),
        [mv("right", 1), take("b"), mv("down", 1)] + calls("F1", 3),
        {"F1": ([], rock_if(ch="&") + [mv("right", 2)] + maybe_coin() + [mv("down", 1)])},
        counts={"b": 3}, new="a check of the next field in a function")
    add(("Function calls function", "One function can call another: a stair of two coin rows."),
        ("Funkcja woła funkcję", "Jedna funkcja może wywołać inną: stopień z dwóch rzędów monet."),
        [call("F2"), mv("right", 1), call("F2")],
        {"F1": ([], [mv("right", 1), take(), mv("right", 1), take()]), "F2": ([], [call("F1"), mv("up", 1), call("F1"), mv("up", 1)])},
        new="a function that calls a function")
    add(("Missing call", "A call is missing. Fill it in."),
        ("Brakujące wywołanie", "Brakuje wywołania. Uzupełnij je."),
        [call("F1"), hole(call("F1")), call("F1")], {"F1": ([], [mv("right", 2), take(), mv("down", 1), mv("right", 1), take()])},
        new="fill in a missing call")
    add(("Snake function", "A function for one bend of the snake path."),
        ("Funkcja węża", "Funkcja na jeden zakręt wężowej ścieżki."),
        calls("F1", 3), {"F1": ([], [mv("right", 2), mv("down", 1), take(), mv("right", 1), mv("up", 1), take()])},
        new="a winding function", clock=True)
    add(("Rocks and coins function", "A function that checks for a rock and for a coin."),
        ("Funkcja skał i monet", "Funkcja, która sprawdza, czy jest skała i czy jest moneta."),
        [take("p")] + calls("F1", 3, mv("up", 1)), {"F1": ([], rock_if() + [mv("right", 2)] + maybe_coin() + [mv("right", 1)])},
        counts={"p": 3}, new="two ifs in a function")
    add(("Around the pond", "The same walk round a pond comes three times."),
        ("Dookoła stawu", "Ten sam spacer dookoła stawu powtarza się trzy razy."),
        calls("F1", 3, mv("right", 1)),
        {"F1": ([], [mv("up", 2), paint("~", (1, 1)), take(), mv("right", 2), mv("down", 2), take()])},
        new="water beside a function")
    add(("Castle tour", "Use two functions to visit every room of the castle."),
        ("Wycieczka po zamku", "Użyj dwóch funkcji, aby odwiedzić każdą komnatę zamku."),
        [call("F1"), call("F2")] * 3,
        {"F1": ([], [rep(4, mv("down", 1), take()), mv("right", 2)]), "F2": ([], [rep(4, mv("up", 1), take()), mv("right", 2)])},
        new="two functions, turn by turn")
    add(("Big comb function", "A function for one big tooth, with a coin check at the top."),
        ("Funkcja wielkiego zęba", "Funkcja na jeden wielki ząb, ze sprawdzeniem monety na górze."),
        calls("F1", 4), {"F1": ([], [mv("up", 3)] + maybe_coin() + [mv("right", 2), mv("down", 3), mv("right", 2)])},
        clock=True, new="a longer function under a step limit")
    add(("Function master", "Rocks, water and coins: one good function does it all."),
        ("Mistrz funkcji", "Skały, woda i monety: jedna dobra funkcja zrobi wszystko."),
        [take("p"), mv("down", 1), take("w"), mv("up", 1)] + calls("F1", 3),
        {"F1": ([], [clear("R", "right"), mv("right", 2), take(), bridge("down"), mv("down", 2), take(), mv("right", 1)])},
        counts={"p": 3, "w": 3}, new="everything at once")
    return Chapter(8, 106, 24, "Functions", "Funkcje", "Functions: name a group of blocks and call it.", levels)


def chapters():
    return [chapter_if(), chapter_loops(), chapter_if_in_loop(), chapter_nested(), chapter_while(),
            chapter_variables(), chapter_functions()]
