"""Course I (levels 12-129): if, counted loops, if inside a loop, nested loops with ifs, loops
with a condition, variables and functions. Its first chapter (navigation) is in makelevels.py."""
from chapterkit import Chapter, Level
from levelkit import (call, clear, bridge, coin, drawn, finish, floor, hole, if_, mv, obstacle,
                      open_chest, paint, press, random_field, rep, sees, setvar, take, twhl, not_sees,
                      collect, use)

# Blocks the first chapter taught.
TAUGHT_BEFORE = {"move", "collect"}

# Random fields shared by the courses.
RANDOM = {
    "?": random_field([coin(), floor()]),
    "!": random_field([obstacle("PICK"), floor()]),
    "$": random_field([obstacle("KNIFE"), floor()]),
    "&": random_field([obstacle("BUCKET"), floor()]),
}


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


def chapter_if():
    t_en = "Some fields hide a coin and some do not. Check before you collect."
    t_pl = "Na niektórych polach leży moneta, a na innych nie. Sprawdź, zanim zbierzesz."
    rock_en = "A rock may block the way. Take the pick and break the rock only if it is there."
    rock_pl = "Drogę może zagradzać skała. Weź kilof i rozbij skałę tylko wtedy, gdy tam jest."
    levels = [
        L(("Is there a coin?", t_en), ("Czy jest moneta?", t_pl),
          [mv("right", 2)] + maybe_coin() + [mv("right", 2)],
          concept="if", new="the if block: collect only when a coin is there", ruler=True),
        L(("Two maybe-coins", "Two fields may hide coins. Check each one."),
          ("Dwie możliwe monety", "Na dwóch polach mogą leżeć monety. Sprawdź każde z nich."),
          [mv("right", 1)] + maybe_coin() + [mv("right", 2)] + maybe_coin() + [mv("right", 1)],
          concept="if", new="two checks on one path", ruler=True),
        L(("Around the corner", "Check the fields on the way and turn at the corner."),
          ("Za rogiem", "Sprawdzaj pola po drodze i skręć na rogu."),
          [mv("right", 2)] + maybe_coin() + [mv("down", 2)] + maybe_coin() + [mv("right", 2)],
          concept="if", new="checks on a path with a turn"),
        L(("One sure, one maybe", "One coin is always there, the other only sometimes."),
          ("Jedna pewna, jedna może", "Jedna moneta jest zawsze, druga tylko czasami."),
          [mv("right", 2), take()] + [mv("right", 2)] + maybe_coin() + [mv("up", 2)],
          concept="if", new="a sure coin beside a maybe-coin"),
        L(("A rock in the way?", (rock_en)), ("Skała na drodze?", rock_pl),
          [mv("right", 1), take("p"), mv("right", 2), if_(sees("BIGROCK", "right"), [use("PICK", "right")]),
           paint("!", "right"), mv("right", 2)],
          concept="if", new="look at the next field before stepping"),
        L(("Lianas or not", "Lianas may grow across the path. Cut them only if they are there."),
          ("Liany czy nie", "Na ścieżce mogą rosnąć liany. Przetnij je tylko wtedy, gdy tam są."),
          [mv("down", 1), take("k"), mv("right", 3), if_(sees("LIANAS", "right"), [use("KNIFE", "right")]),
           paint("$", "right"), mv("right", 2)],
          concept="if", new="knife and lianas"),
        L(("Coin and rock", "Check for a coin under you and for a rock in front of you."),
          ("Moneta i skała", "Sprawdź, czy pod tobą jest moneta, a przed tobą skała."),
          [take("p"), mv("right", 2)] + maybe_coin() +
          [if_(sees("BIGROCK", "right"), [use("PICK", "right")]), paint("!", "right"), mv("right", 2)],
          concept="if", new="two different checks"),
        L(("Three chances", "Three fields may hold coins. Do not miss any."),
          ("Trzy szanse", "Na trzech polach mogą leżeć monety. Nie pomiń żadnej."),
          [mv("up", 1)] + maybe_coin() + [mv("right", 2)] + maybe_coin() + [mv("right", 2)] + maybe_coin()
          + [mv("down", 2)],
          concept="if", new="three checks"),
        L(("Fire on the path?", "Fire may burn on the path. Put it out with the bucket only when you see it."),
          ("Ogień na ścieżce?", "Na ścieżce może płonąć ogień. Zgaś go wiadrem tylko wtedy, gdy go widzisz."),
          [mv("right", 1), take("b"), mv("right", 1)] + maybe_coin() +
          [mv("right", 1), if_(sees("FIRE", "right"), [use("BUCKET", "right")]), paint("&", "right"),
           mv("right", 2)],
          concept="if", new="bucket and fire, with a coin to check"),
    ]
    return Chapter(2, 12, 9, "Conditions", "Warunki", "If: act only when the board asks for it.", levels)


def chapter_loops():
    levels = []

    def add(en, pl, steps, concept="counted loop", new="", **kw):
        levels.append(L(en, pl, steps, concept=concept, new=new, **kw))

    add(("Repeat the steps", "Use a loop: step and collect, again and again."),
        ("Powtórz kroki", "Użyj pętli: krok i zbieranie, raz za razem."),
        [rep(6, mv("right", 1), take())], new="the counted loop", ruler=True)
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
    add(("Count the steps", "You have just enough steps. Use a loop and do not waste any."),
        ("Policz kroki", "Masz dokładnie tyle kroków, ile trzeba. Użyj pętli i nie marnuj żadnego."),
        [rep(6, mv("right", 1), take()), mv("up", 1)], clock=True, new="the step limit")
    add(("Missing move", "Fill in the empty block so Plunio climbs every stair."),
        ("Brakujący ruch", "Uzupełnij pusty blok, aby Plunio wszedł na każdy stopień."),
        [rep(4, hole(mv("up", 1)), mv("right", 1), take())], new="fill in the missing code")
    add(("Rocks and coins", "Break a rock, collect a coin, and again."),
        ("Skały i monety", "Rozbij skałę, zbierz monetę i jeszcze raz."),
        [take("p"), rep(4, clear("R", "right"), mv("right", 1), mv("right", 1), take())], counts={"p": 4},
        new="use and collect in one loop")
    add(("Loop master", "Use everything: wood, water and coins, all in one loop."),
        ("Mistrz pętli", "Użyj wszystkiego: drewna, wody i monet, w jednej pętli."),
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
        [rep(3, mv("up", 2), *maybe_coin(), mv("right", 1), mv("down", 2), mv("right", 1))],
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
    add(("Treasure row", "Open each chest, then check the next field for a coin."),
        ("Rząd skarbów", "Otwórz każdą skrzynię, a potem sprawdź następne pole, czy leży na nim moneta."),
        [rep(3, mv("right", 1), take("g"), mv("right", 1), open_chest(), mv("right", 1), *maybe_coin())],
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
        [rep(3, rep(2, mv("up", 1), *maybe_coin()), mv("right", 1), mv("down", 2), mv("right", 1))],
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
        [rep(4, rep(3, mv("up", 1), *maybe_coin()), mv("right", 1), mv("down", 3), mv("right", 1))],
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


def chapter_while():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="loop with a condition", new=new, finish=False,
                        extra=dict(shuffled_finish("}", kw.pop("group", 4)), **kw.pop("extra", {})), **kw))

    def to_finish(n, *body):
        return [twhl(not_sees("END"), n, *body)]

    def walk_to_finish(d, n):
        return to_finish(n, mv(d, 1), paint("}"))

    add(("Until the finish", "The finish moves every time. Walk until you stand on it."),
        ("Aż do mety", "Meta za każdym razem jest gdzie indziej. Idź, aż na niej staniesz."),
        [mv("right", 2)] + walk_to_finish("right", 4), new="the loop with a condition", ruler=True)
    add(("Down the well", "Go down until you reach the finish."),
        ("W dół studni", "Idź w dół, aż dojdziesz do mety."),
        [mv("right", 1)] + walk_to_finish("down", 4), new="a condition loop going down")
    add(("Coins, then the finish", "Collect the coins, then walk until you find the finish."),
        ("Monety, potem meta", "Zbierz monety, a potem idź, aż znajdziesz metę."),
        [rep(3, mv("right", 1), take()), mv("down", 1)] + walk_to_finish("right", 4), new="a loop, then a condition loop")
    add(("Unknown stairs", "Climb until you reach the finish. Nobody knows how high it is."),
        ("Nieznane schody", "Wchodź, aż dojdziesz do mety. Nikt nie wie, jak wysoko jest."),
        to_finish(4, mv("right", 1), mv("up", 1), paint("}")), new="stairs with a condition loop")
    add(("Look before you step", "Walk and collect every coin you find until you reach the finish."),
        ("Patrz pod nogi", "Idź i zbieraj każdą monetę, którą znajdziesz, aż dojdziesz do mety."),
        [rep(4, mv("right", 1), *maybe_coin()), mv("down", 1)] + walk_to_finish("left", 4),
        new="ifs before the condition loop")
    add(("Missing condition loop", "Fill in the empty block so Plunio walks to the finish."),
        ("Brakująca pętla", "Uzupełnij pusty blok, aby Plunio doszedł do mety."),
        [mv("up", 1), mv("right", 1)] + to_finish(4, hole(mv("right", 1)), paint("}")),
        new="fill in the missing code")
    add(("Rocks before the finish", "Break the rocks that block the way, then walk until you reach the finish."),
        ("Skały przed metą", "Rozbij skały, które zagradzają drogę, a potem idź, aż dojdziesz do mety."),
        [take("p"), rep(3, *rock_if(), mv("right", 1)), mv("down", 1)] + walk_to_finish("right", 3),
        counts={"p": 3}, group=3, new="obstacles, then a condition loop")
    add(("Far away", "The finish is somewhere far along the long hall."),
        ("Daleko stąd", "Meta jest gdzieś daleko w długim korytarzu."),
        [mv("right", 2)] + walk_to_finish("right", 7), group=7, new="a longer search")
    add(("Step by step", "Walk until the finish within the step limit."),
        ("Krok po kroku", "Idź do mety, zanim skończą się kroki."),
        [mv("down", 1)] + walk_to_finish("right", 6), group=6, clock=True, new="the step limit")
    add(("Zigzag to the finish", "Zigzag down and right until you stand on the finish."),
        ("Zygzakiem do mety", "Idź zygzakiem w dół i w prawo, aż staniesz na mecie."),
        to_finish(4, mv("down", 1), mv("right", 1), paint("}")), new="two moves in the condition loop")
    add(("Condition loop master", "Coins, rocks and a moving finish: show what you know."),
        ("Mistrz pętli z warunkiem", "Monety, skały i wędrująca meta: pokaż, co umiesz."),
        [take("p"), rep(3, mv("right", 1), *maybe_coin(), *rock_if(), mv("right", 1)), mv("up", 1)]
        + walk_to_finish("right", 4), counts={"p": 3}, new="everything at once")
    return Chapter(6, 80, 11, "Loops with a condition", "Pętle z warunkiem",
                   "Loops with a condition: repeat until the finish is under you.", levels)


def chapter_variables():
    levels = []

    def add(en, pl, steps, new="", **kw):
        levels.append(L(en, pl, steps, concept="variables", new=new, **kw))

    add(("A number to keep", "Put the number of steps into a variable and use it in the loop."),
        ("Liczba na zapas", "Zapisz liczbę kroków w zmiennej i użyj jej w pętli."),
        [setvar("a", 4), rep("a", mv("right", 1), take())], new="the variable block", ruler=True)
    add(("Same number twice", "Use one variable for both loops."),
        ("Ta sama liczba dwa razy", "Użyj jednej zmiennej w obu pętlach."),
        [setvar("a", 3), rep("a", mv("right", 1), take()), rep("a", mv("up", 1), take())],
        new="one variable, two loops")
    add(("Steps in a variable", "The move block can take its count from a variable too."),
        ("Kroki w zmiennej", "Blok ruchu też może wziąć liczbę kroków ze zmiennej."),
        [setvar("a", 3), mv("right", "a"), take(), mv("down", "a"), take(), mv("right", "a")],
        new="a move counted by a variable")
    add(("Growing steps", "Each stair is one field longer than the last. Add one to the variable."),
        ("Rosnące stopnie", "Każdy stopień jest o jedno pole dłuższy od poprzedniego. Dodaj jeden do zmiennej."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("up", 1), setvar("a", "a + 1"))],
        new="a variable that grows")
    add(("Shrinking steps", "Each stair is one field shorter. Take one away."),
        ("Malejące stopnie", "Każdy stopień jest o jedno pole krótszy. Odejmij jeden."),
        [setvar("a", 4), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a - 1"))],
        new="a variable that shrinks")
    add(("The spiral", "Walk the spiral: each side is longer than the one before."),
        ("Spirala", "Przejdź spiralę: każdy bok jest dłuższy od poprzedniego."),
        [setvar("a", 1), rep(2, mv("right", "a"), take(), mv("down", "a"), setvar("a", "a + 1"), mv("left", "a"),
                             take(), mv("up", "a"), setvar("a", "a + 1"))], new="a spiral")
    add(("Fill in the number", "The variable block is empty. Fill it in."),
        ("Wpisz liczbę", "Blok zmiennej jest pusty. Uzupełnij go."),
        [hole(setvar("a", 5)), rep("a", mv("right", 1), take())], new="fill in the missing code")
    add(("Traps by number", "Store the number of traps in a variable and jam each one with a branch."),
        ("Pułapki według liczby", "Zapisz liczbę pułapek w zmiennej i zablokuj każdą gałęzią."),
        [setvar("a", 3), take("p"), rep("a", clear("R", "right"), mv("right", 1))], counts={"p": 3},
        theme="T", new="a variable with obstacles")
    add(("Wide stairs", "The stairs are as wide as the variable says."),
        ("Szerokie schody", "Schody są tak szerokie, jak mówi zmienna."),
        [setvar("a", 2), rep(3, mv("right", "a"), mv("up", 1), take())], new="a variable inside a loop")
    add(("Two variables", "One variable for the width, one for the height."),
        ("Dwie zmienne", "Jedna zmienna na szerokość, druga na wysokość."),
        [setvar("a", 3), setvar("b", 2), rep(2, mv("right", "a"), take(), mv("up", "b"))], new="two variables")
    add(("Counting coins", "Check every field and collect the coins you find. The variable counts the fields."),
        ("Liczenie monet", "Sprawdź każde pole i zbierz znalezione monety. Zmienna liczy pola."),
        [setvar("a", 6), rep("a", mv("right", 1), *maybe_coin())], new="a variable with ifs")
    add(("Growing comb", "Each tooth of the comb is taller than the last."),
        ("Rosnący grzebień", "Każdy ząb grzebienia jest wyższy od poprzedniego."),
        [setvar("a", 1), rep(3, mv("up", "a"), take(), mv("down", "a"), mv("right", 1), setvar("a", "a + 1"))],
        new="a growing comb")
    add(("Bridges by number", "Build as many bridges as the variable says."),
        ("Mosty według liczby", "Zbuduj tyle mostów, ile mówi zmienna."),
        [setvar("a", 3), take("w"), rep("a", mv("right", 1), bridge("right"), mv("right", 1))], counts={"w": 3},
        new="a variable with bridges")
    add(("Double it", "Multiply the variable by two each time."),
        ("Podwój to", "Za każdym razem pomnóż zmienną przez dwa."),
        [setvar("a", 1), rep(3, mv("right", "a"), take(), mv("down", 1), setvar("a", "a * 2"))], clock=True,
        new="multiplying a variable")
    add(("Variable master", "Growing steps with coins and rocks: use your variables well."),
        ("Mistrz zmiennych", "Rosnące stopnie z monetami i skałami: dobrze użyj zmiennych."),
        [take("p"), setvar("a", 1), rep(3, clear("R", "right"), mv("right", 1), mv("right", "a"), take(), mv("up", 1),
                                         setvar("a", "a + 1"))], counts={"p": 3}, new="everything at once")
    return Chapter(7, 91, 15, "Variables", "Zmienne", "Variables: keep a number and change it as you go.", levels)


def chapter_functions():
    levels = []

    def add(en, pl, steps, functions, new="", **kw):
        levels.append(L(en, pl, steps, functions=functions, concept="functions", new=new, **kw))

    stair = {"F1": ([], [mv("right", 1), mv("up", 1), take()])}
    add(("My first function", "Put the blocks of one stair into a function and call it three times."),
        ("Moja pierwsza funkcja", "Włóż bloki jednego stopnia do funkcji i wywołaj ją trzy razy."),
        [call("F1"), call("F1"), call("F1")], stair, new="the function block", ruler=True)
    add(("Function in a loop", "Call the function in a loop."),
        ("Funkcja w pętli", "Wywołaj funkcję w pętli."),
        [rep(4, call("F1"))], stair, new="a call inside a loop")
    add(("Tooth function", "One function walks one tooth of the comb."),
        ("Funkcja zęba", "Jedna funkcja przechodzi jeden ząb grzebienia."),
        [rep(3, call("F1"))], {"F1": ([], [mv("up", 2), take(), mv("right", 1), mv("down", 2), mv("right", 1)])},
        new="a longer function")
    add(("Two functions", "One function goes right, the other goes down."),
        ("Dwie funkcje", "Jedna funkcja idzie w prawo, a druga w dół."),
        [call("F1"), call("F2"), call("F1"), call("F2")],
        {"F1": ([], [mv("right", 2), take()]), "F2": ([], [mv("down", 1), take()])}, new="two functions")
    add(("Gate opener", "A function that opens a gate with the figurine and steps on."),
        ("Otwieracz bram", "Funkcja, która otwiera bramę figurką i idzie dalej."),
        [take("p"), rep(3, call("F1"))], {"F1": ([], [clear("R", "right"), mv("right", 1), mv("right", 1), take()])},
        counts={"p": 3}, theme="G", new="use inside a function")
    add(("Fill in the function", "The function is missing a block. Fill it in."),
        ("Uzupełnij funkcję", "W funkcji brakuje bloku. Uzupełnij ją."),
        [rep(3, call("F1"))], {"F1": ([], [mv("right", 1), hole(mv("down", 1)), take()])},
        new="fill in the missing code")
    add(("Function with a check", "A function that steps and collects a coin only if there is one."),
        ("Funkcja ze sprawdzeniem", "Funkcja, która robi krok i zbiera monetę tylko wtedy, gdy tam jest."),
        [rep(5, call("F1"))], {"F1": ([], [mv("right", 1)] + maybe_coin())}, new="an if inside a function")
    add(("Loop inside a function", "The function holds a loop."),
        ("Pętla w funkcji", "Funkcja zawiera pętlę."),
        [call("F1"), mv("down", 1), call("F1")], {"F1": ([], [rep(4, mv("right", 1), take())])},
        new="a loop inside a function")
    add(("Bridge builder", "A function that builds a bridge and crosses it."),
        ("Budowniczy mostów", "Funkcja, która buduje most i przechodzi po nim."),
        [take("w"), rep(3, call("F1"))], {"F1": ([], [mv("right", 1), bridge("right"), mv("right", 1)])},
        counts={"w": 3}, new="bridges in a function")
    add(("Chest opener", "A function that takes a key and opens the next chest."),
        ("Otwieracz skrzyń", "Funkcja, która bierze klucz i otwiera następną skrzynię."),
        [rep(3, call("F1"))], {"F1": ([], [mv("right", 1), take("g"), mv("right", 1), open_chest()])},
        new="chests in a function")
    add(("Zigzag dance", "Each function walks one stretch and collects its coin. The path goes right, down, left, down and right again."),
        ("Zygzakowaty taniec", "Każda funkcja przechodzi jeden odcinek i zbiera monetę. Droga prowadzi w prawo, w dół, w lewo, w dół i znów w prawo."),
        [call("F1"), call("F2"), call("F3"), call("F2"), call("F1")],
        {"F1": ([], [mv("right", 3), take()]), "F2": ([], [mv("down", 3), take()]), "F3": ([], [mv("left", 2), take()])},
        new="three functions")
    add(("Stairs of stairs", "Call a stair function inside a loop inside another loop."),
        ("Schody ze schodów", "Wywołaj funkcję stopnia w pętli, która jest w innej pętli."),
        [rep(2, rep(2, call("F1")), mv("right", 2))], stair, new="a call in nested loops")
    add(("Lianas function", "A function that cuts the lianas and walks through."),
        ("Funkcja lian", "Funkcja, która przecina liany i przechodzi dalej."),
        [take("k"), mv("down", 1), rep(4, call("F1"))], {"F1": ([], [clear("L", "right"), mv("right", 1)])},
        counts={"k": 4}, new="the knife in a function")
    add(("Quick function", "Use the function to finish within the step limit."),
        ("Szybka funkcja", "Użyj funkcji, aby skończyć, zanim skończą się kroki."),
        [rep(5, call("F1"))], {"F1": ([], [mv("right", 1), take()])}, clock=True, new="the step limit")
    add(("Hall search", "One function searches a hall for coins."),
        ("Przeszukanie sali", "Jedna funkcja przeszukuje salę, czy są w niej monety."),
        [call("F1"), mv("down", 1), call("F2"), mv("down", 1), call("F1")],
        {"F1": ([], [rep(4, mv("right", 1), *maybe_coin())]), "F2": ([], [rep(4, mv("left", 1), *maybe_coin())])},
        new="functions with loops and ifs")
    add(("Fire fighters", "A function puts out the fire only when it burns."),
        ("Strażacy", "Funkcja gasi ogień tylko wtedy, gdy płonie."),
        [take("b"), mv("down", 1), rep(4, call("F1"))], {"F1": ([], rock_if(ch="&") + [mv("right", 1)])},
        counts={"b": 4}, new="a check of the next field in a function")
    add(("Function calls function", "One function can call another."),
        ("Funkcja woła funkcję", "Jedna funkcja może wywołać inną."),
        [call("F2"), call("F2")], {"F1": ([], [mv("right", 1), take()]), "F2": ([], [call("F1"), call("F1"), mv("up", 1)])},
        new="a function that calls a function")
    add(("Missing call", "A call is missing. Fill it in."),
        ("Brakujące wywołanie", "Brakuje wywołania. Uzupełnij je."),
        [call("F1"), hole(call("F1")), call("F1")], {"F1": ([], [mv("right", 2), take(), mv("down", 1)])},
        new="fill in a missing call")
    add(("Snake function", "A function for one bend of the snake path."),
        ("Funkcja węża", "Funkcja na jeden zakręt wężowej ścieżki."),
        [rep(3, call("F1"))], {"F1": ([], [mv("right", 2), mv("down", 1), take(), mv("right", 1), mv("up", 1)])},
        new="a winding function")
    add(("Rocks and coins function", "A function that checks for a rock and for a coin."),
        ("Funkcja skał i monet", "Funkcja, która sprawdza, czy jest skała i czy jest moneta."),
        [take("p"), rep(4, call("F1"))], {"F1": ([], rock_if() + [mv("right", 2)] + maybe_coin())},
        counts={"p": 4}, new="two ifs in a function")
    add(("Variable and function", "The loop around the call counts with a variable."),
        ("Zmienna i funkcja", "Pętla wokół wywołania liczy ze zmienną."),
        [setvar("a", 4), rep("a", call("F1"))], {"F1": ([], [mv("right", 1), mv("down", 1), take()])},
        new="a function with a variable")
    add(("Castle tour", "Use two functions to visit every room of the castle."),
        ("Wycieczka po zamku", "Użyj dwóch funkcji, aby odwiedzić każdą komnatę zamku."),
        [rep(2, call("F1"), call("F2"))],
        {"F1": ([], [rep(3, mv("right", 1), take())]), "F2": ([], [mv("down", 1), rep(3, mv("left", 1), take()), mv("down", 1)])},
        new="two functions in a loop")
    add(("Big comb function", "A function for one big tooth, with a coin check at the top."),
        ("Funkcja wielkiego zęba", "Funkcja na jeden wielki ząb, ze sprawdzeniem monety na górze."),
        [rep(4, call("F1"))], {"F1": ([], [mv("up", 3)] + maybe_coin() + [mv("right", 1), mv("down", 3), mv("right", 1)])},
        clock=True, new="a longer function under a step limit")
    add(("Function master", "Rocks, bridges and coins: write good functions for all of them."),
        ("Mistrz funkcji", "Skały, mosty i monety: napisz dobre funkcje dla nich wszystkich."),
        [take("p"), mv("right", 1), take("w"), rep(3, call("F1"), call("F2"))],
        {"F1": ([], [clear("R", "right"), mv("right", 1)]), "F2": ([], [bridge("right"), mv("right", 1), mv("right", 1), take()])},
        counts={"p": 3, "w": 3}, new="everything at once")
    return Chapter(8, 106, 24, "Functions", "Funkcje", "Functions: name a group of blocks and call it.", levels)


def chapters():
    return [chapter_if(), chapter_loops(), chapter_if_in_loop(), chapter_nested(), chapter_while(),
            chapter_variables(), chapter_functions()]
