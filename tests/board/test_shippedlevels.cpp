// The levels we ship: every file loads from the compiled-in folder, carries the ten keys and
// its texts in both languages, and names only pictures that are compiled in; the two-player
// packages carry their mission in the "mode" entry, both heroes and their names, and the server
// edition holds them all. Whether each one can be won is the level checker's test
// (levels_shipped).
#include "levelowners.h"
#include "board/boardmodel.h"
#include "board/fieldrecord.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtTest/QTest>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString Folder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s;
const QString Editions = u":/plunioapp/data/local-app-desc/"_s;
const QString Media = u":/plunioapp/media/castle/"_s;
const QString Source = QStringLiteral(PLUNIO_SOURCE_DIR);
// The missions in package-table order, each a competition package and then a co-operation one.
const QStringList Missions{u"maze"_s, u"obstacles"_s, u"resources"_s, u"building"_s, u"traps"_s, u"ghost"_s};
constexpr int FirstPackageType = 28;
constexpr int PackageSize = 10;

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The shipped level files, basic-0.json up to the highest number.
int shippedCount()
{
    return int(QDir(Folder).entryList({u"basic-*.json"_s}, QDir::Files).size());
}

QJsonObject levelTexts()
{
    QJsonObject merged;
    const QDir dir(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/level-texts"));
    for (const QString &name : dir.entryList({u"chapter-*.json"_s}, QDir::Files, QDir::Name)) {
        const QJsonObject chapter = readJson(dir.filePath(name));
        for (auto it = chapter.begin(); it != chapter.end(); ++it)
            merged.insert(it.key(), it.value());
    }
    return merged;
}

// The level maker's index of the two-player packages.
QJsonObject twoPlayerIndex()
{
    return readJson(Source + u"/resources/data/two-player.json"_s);
}

QJsonArray twoPlayerPackages()
{
    return twoPlayerIndex().value(u"packages"_s).toArray();
}

QJsonObject translationTable(const QString &lang)
{
    return readJson(Source + u"/resources/langs/"_s + lang + u".json"_s).value(u"app"_s).toObject();
}

bool pictureExists(const QString &folder, const QString &name)
{
    const QString file = name.contains(u'.') ? name : name + u".png"_s;
    return QFile::exists(Media + folder + u'/' + file);
}

// Every picture name a record draws with, as "fields/name" or "modificators/name".
QStringList picturesOf(const FieldRecord &r)
{
    QStringList out;
    if (!r.image().isEmpty())
        out.append(u"fields/"_s + r.image());
    for (const QString &name : {r.foreground(), r.dataOpenImage(), r.dataCloseImage(), r.dataItemIcon()}) {
        if (!name.isEmpty())
            out.append(u"modificators/"_s + name);
    }
    for (const FieldRecord &c : r.dataFields())
        out += picturesOf(c);
    return out;
}

// How a board reads: its drawn fields wherever they lie on it (a shift is no new shape), and how
// its path winds.
struct BoardFigures
{
    QList<QPoint> shape;
    // Walkable fields (drawn, not water) with a walkable neighbour both across and along: the
    // path's corners and crossings.
    int turns = 0;
    int rowsUsed = 0;
    int rows = 0;
};

BoardFigures boardFigures(const QJsonObject &board)
{
    const int columns = board.value(u"columns"_s).toInt();
    const QJsonArray fields = board.value(u"fields"_s).toArray();
    QSet<QPoint> drawn, walkable;
    QSet<int> rows;
    int top = INT_MAX, left = INT_MAX;
    for (int i = 0; i < fields.size(); ++i) {
        const QString type = fields.at(i).toObject().value(u"type"_s).toString();
        if (type == u"INVISIBLE"_s)
            continue;
        const QPoint p(i % columns, i / columns);
        drawn.insert(p);
        rows.insert(p.y());
        top = std::min(top, p.y());
        left = std::min(left, p.x());
        if (type != u"DEATH"_s)
            walkable.insert(p);
    }
    BoardFigures f;
    f.rows = board.value(u"rows"_s).toInt();
    f.rowsUsed = int(rows.size());
    for (const QPoint &p : std::as_const(drawn))
        f.shape.append(p - QPoint(left, top));
    std::sort(f.shape.begin(), f.shape.end(),
              [](const QPoint &a, const QPoint &b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    for (const QPoint &p : std::as_const(walkable)) {
        const bool across = walkable.contains(p + QPoint(1, 0)) || walkable.contains(p - QPoint(1, 0));
        const bool along = walkable.contains(p + QPoint(0, 1)) || walkable.contains(p - QPoint(0, 1));
        f.turns += across && along;
    }
    return f;
}

} // namespace

class TestShippedLevels : public QObject
{
    Q_OBJECT

private slots:
    void theLevelsAreNumberedWithoutGaps();
    void everyLevelLoads_data();
    void everyLevelLoads();
    void everyPictureIsShipped();
    void textsInBothLanguages();
    void noTwoLevelsOfAChapterShareABoard();
    void pathsTurnAndFillTheirBoards();
    void translationTablesCarryTheLevelTexts();
    void twoPlayerPackagesInTableOrder();
    void twoPlayerLevelsLoad_data();
    void twoPlayerLevelsLoad();
    void twoPlayerNamesInBothLanguages();
    void serverEditionHoldsEveryPackage();
};

void TestShippedLevels::theLevelsAreNumberedWithoutGaps()
{
    const int count = shippedCount();
    QVERIFY(count >= 12);
    for (int n = 0; n < count; ++n)
        QVERIFY2(QFile::exists(Folder + u"/basic-%1.json"_s.arg(n)), qPrintable(u"basic-%1.json"_s.arg(n)));
}

void TestShippedLevels::everyLevelLoads_data()
{
    QTest::addColumn<int>("level");
    for (int n = 0; n < shippedCount(); ++n)
        QTest::newRow(qPrintable(u"level %1"_s.arg(n))) << n;
}

void TestShippedLevels::everyLevelLoads()
{
    QFETCH(int, level);
    BoardModel board;
    SettingsModel settings;
    ToolsModel tools;
    InstructionModel instruction(nullptr, nullptr, nullptr);
    ProgramsModel programs;
    FunctionsModel functions;
    Serializator serializator;
    test::registerLevelOwners(serializator, instruction, board, programs, functions, tools, settings);

    const QString url = u"qrc"_s + Folder + u"/basic-%1.json"_s.arg(level);
    QVERIFY2(serializator.loadBoard(url), qPrintable(serializator.errorString()));
    QCOMPARE(serializator.fileUrl(), Folder + u"/basic-%1.json"_s.arg(level));

    const QJsonObject file = readJson(Folder + u"/basic-%1.json"_s.arg(level));
    QStringList keys = file.keys();
    keys.sort();
    QStringList expected = Serializator::standardOrder();
    expected.sort();
    QCOMPARE(keys, expected);
    for (const QString &program : {u"engineCode"_s, u"validCode"_s}) {
        const QJsonObject doc = file.value(program).toObject();
        QVERIFY(doc.value(u"blocks"_s).isArray());
        QVERIFY(doc.value(u"eventsLoop"_s).isArray());
        QVERIFY(doc.value(u"parallel"_s).toObject().value(u"eventsLoops"_s).isArray());
    }
    QVERIFY(board.getCharacters().contains(u"main"_s));
    // One finish, on the board or among the fields dealt at Play.
    const int finishes = int(board.recordsOfType(u"END"_s).size());
    QVERIFY2(finishes == 1 || (finishes == 0 && !board.recordsOfType(u"RANDOM"_s).isEmpty()),
             qPrintable(u"%1 finishes"_s.arg(finishes)));
    // Boards fit the screen's board area, twice as wide as high, and stay readable.
    QVERIFY(board.columns() == 2 * board.rows() && board.columns() <= 18);
    QVERIFY(tools.getActive(u"move"_s));
}

void TestShippedLevels::everyPictureIsShipped()
{
    QVERIFY2(QDir(Media + u"fields"_s).exists(), "the castle pictures are compiled into the game");
    QStringList files;
    for (int n = 0; n < shippedCount(); ++n)
        files << Folder + u"/basic-%1.json"_s.arg(n);
    for (const QJsonValue &package : twoPlayerPackages()) {
        for (int k = 0; k < PackageSize; ++k)
            files << Editions + package.toObject().value(u"serialId"_s).toString() + u"/basic-%1.json"_s.arg(k);
    }
    QVERIFY(files.size() > shippedCount());
    QStringList missing;
    for (const QString &file : std::as_const(files)) {
        const QJsonArray fields = readJson(file).value(u"board"_s).toObject().value(u"fields"_s).toArray();
        QVERIFY2(!fields.isEmpty(), qPrintable(file));
        for (const QJsonValue &v : fields) {
            for (const QString &picture : picturesOf(FieldRecord::fromJson(v.toObject()))) {
                const qsizetype slash = picture.indexOf(u'/');
                if (!pictureExists(picture.left(slash), picture.mid(slash + 1)))
                    missing.append(u"%1: %2"_s.arg(file.section(u'/', -2), picture));
            }
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

void TestShippedLevels::noTwoLevelsOfAChapterShareABoard()
{
    // The chapters as the level maker indexes them; a board is the same as another when its
    // drawn fields are, shifted.
    const QJsonArray chapters = readJson(Source + u"/resources/data/tools/plans/chapters.json"_s).value(u"chapters"_s).toArray();
    QVERIFY(chapters.size() >= 25);
    int levels = 0;
    for (const QJsonValue &v : chapters) {
        const QJsonObject c = v.toObject();
        QHash<QString, int> seen;
        for (int n = c.value(u"first"_s).toInt(); n < c.value(u"first"_s).toInt() + c.value(u"size"_s).toInt(); ++n) {
            const BoardFigures f = boardFigures(readJson(Folder + u"/basic-%1.json"_s.arg(n)).value(u"board"_s).toObject());
            QStringList cells;
            for (const QPoint &p : f.shape)
                cells << u"%1,%2"_s.arg(p.x()).arg(p.y());
            const QString key = cells.join(u' ');
            QVERIFY2(!key.isEmpty(), qPrintable(u"level %1 draws no field"_s.arg(n)));
            QVERIFY2(!seen.contains(key), qPrintable(u"chapter %1: level %2 has the board of level %3"_s
                                                          .arg(c.value(u"number"_s).toInt()).arg(n).arg(seen.value(key))));
            seen.insert(key, n);
            ++levels;
        }
    }
    QCOMPARE(levels, shippedCount());
}

void TestShippedLevels::pathsTurnAndFillTheirBoards()
{
    // After the first chapter's straight first steps, every path turns at least twice and uses at
    // least half of its board's rows; the tutorial's lessons keep the boards their lessons point at.
    QSet<int> lessons;
    for (const QJsonValue &v : readJson(Source + u"/resources/data/tutorial/TutorialData.json"_s).value(u"tutorialLevelIndex"_s).toArray())
        lessons.insert(v.toInt());
    QCOMPARE(lessons.size(), 15);
    const int first = readJson(Source + u"/resources/data/tools/plans/chapters.json"_s)
                          .value(u"chapters"_s).toArray().at(1).toObject().value(u"first"_s).toInt();
    QCOMPARE(first, 12);
    for (int n = first; n < shippedCount(); ++n) {
        if (lessons.contains(n))
            continue;
        const BoardFigures f = boardFigures(readJson(Folder + u"/basic-%1.json"_s.arg(n)).value(u"board"_s).toObject());
        QVERIFY2(f.turns >= 2, qPrintable(u"level %1 turns %2 times"_s.arg(n).arg(f.turns)));
        QVERIFY2(2 * f.rowsUsed >= f.rows, qPrintable(u"level %1 uses %2 of its %3 rows"_s.arg(n).arg(f.rowsUsed).arg(f.rows)));
    }
}

void TestShippedLevels::textsInBothLanguages()
{
    const QJsonObject texts = levelTexts();
    const int count = shippedCount();
    QCOMPARE(texts.size(), count);
    QHash<QString, int> names[2];
    for (int n = 0; n < count; ++n) {
        for (int l = 0; l < 2; ++l) {
            const QString lang = l == 0 ? u"pl"_s : u"en"_s;
            const QJsonObject entry = texts.value(QString::number(n)).toObject().value(lang).toObject();
            for (const QString &key : {u"mName"_s, u"mCategory"_s, u"instructionText"_s}) {
                const QString text = entry.value(key).toString();
                QVERIFY2(!text.isEmpty() && !text.startsWith(u'['), qPrintable(u"level %1 %2 %3"_s.arg(n).arg(lang, key)));
            }
            // A help text that opens with what the level brings new does so in both languages.
            const bool news = entry.value(u"instructionText"_s).toString().startsWith(l == 0 ? u"Nowość: "_s : u"New: "_s);
            const QJsonObject english = texts.value(QString::number(n)).toObject().value(u"en"_s).toObject();
            QVERIFY2(news == english.value(u"instructionText"_s).toString().startsWith(u"New: "_s),
                     qPrintable(u"level %1 %2: %3"_s.arg(n).arg(lang, entry.value(u"instructionText"_s).toString())));
            const QString name = entry.value(u"mName"_s).toString();
            QVERIFY2(!names[l].contains(name), qPrintable(u"levels %1 and %2 are both called %3"_s
                                                               .arg(names[l].value(name)).arg(n).arg(name)));
            names[l].insert(name, n);
        }
    }
    const QJsonObject first = texts.value(u"0"_s).toObject();
    QCOMPARE(first.value(u"en"_s).toObject().value(u"mName"_s).toString(), u"Moving in one direction"_s);
    QCOMPARE(first.value(u"pl"_s).toObject().value(u"mCategory"_s).toString(), u"Nawigowanie"_s);
    QCOMPARE(texts.value(u"1"_s).toObject().value(u"pl"_s).toObject().value(u"instructionText"_s).toString(),
             u"Nowość: ruch w górę. Idź w prawo i w górę odpowiednią liczbę kroków."_s);
}

// The generated tables hold every level's name, category and task as written, none of them a
// placeholder; only the name tables of the other editions keep their marked placeholders.
void TestShippedLevels::translationTablesCarryTheLevelTexts()
{
    const QJsonObject texts = levelTexts();
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QJsonObject app = readJson(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/langs/") + lang + u".json"_s)
                                    .value(u"app"_s).toObject();
        const QJsonArray tasks = app.value(u"levelsInstructionData"_s).toArray();
        QCOMPARE(tasks.size(), texts.size());
        QStringList expected;
        for (int n = 0; n < texts.size(); ++n) {
            const QJsonObject own = texts.value(QString::number(n)).toObject().value(lang).toObject();
            QCOMPARE(tasks.at(n).toObject().value(u"instructionText"_s).toString(), own.value(u"instructionText"_s).toString());
            expected.append(own.value(u"mName"_s).toString() + u" / "_s + own.value(u"mCategory"_s).toString());
        }
        // The two-player editions' tables are checked on their own (twoPlayerNamesInBothLanguages).
        QStringList twoPlayerIds{twoPlayerIndex().value(u"server"_s).toObject().value(u"serialId"_s).toString()};
        for (const QJsonValue &package : twoPlayerPackages())
            twoPlayerIds << package.toObject().value(u"serialId"_s).toString();
        QStringList shipped;
        const QJsonObject tables = app.value(u"data"_s).toObject().value(u"levels"_s).toObject();
        for (auto table = tables.begin(); table != tables.end(); ++table) {
            if (twoPlayerIds.contains(table.key()))
                continue;
            for (const QJsonValue &row : table.value().toArray()) {
                const QString name = row.toObject().value(u"mName"_s).toString();
                QVERIFY2(!name.startsWith(u'['), qPrintable(lang + u": "_s + name));
                shipped.append(name + u" / "_s + row.toObject().value(u"mCategory"_s).toString());
            }
        }
        shipped.sort();
        expected.sort();
        QCOMPARE(shipped, expected);
    }
}

// The index names the twelve packages in the package table's order: each mission's competition
// and then its co-operation, with the mission's mode number.
void TestShippedLevels::twoPlayerPackagesInTableOrder()
{
    const QJsonArray packages = twoPlayerPackages();
    QCOMPARE(packages.size(), 2 * Missions.size());
    QStringList ids;
    for (int p = 0; p < packages.size(); ++p) {
        const QJsonObject package = packages.at(p).toObject();
        QCOMPARE(package.value(u"type"_s).toInt(), FirstPackageType + p);
        QCOMPARE(package.value(u"mission"_s).toString(), Missions.at(p / 2));
        QCOMPARE(package.value(u"mode"_s).toInt(), p / 2 + 1);
        QCOMPARE(package.value(u"coop"_s).toBool(), p % 2 == 1);
        QCOMPARE(package.value(u"kind"_s).toString(), p % 2 ? u"cooperation"_s : u"competition"_s);
        QCOMPARE(package.value(u"levels"_s).toArray().size(), PackageSize);
        ids << package.value(u"serialId"_s).toString();
    }
    ids << twoPlayerIndex().value(u"server"_s).toObject().value(u"serialId"_s).toString();
    ids.removeDuplicates();
    QCOMPARE(ids.size(), packages.size() + 1);
    QCOMPARE(twoPlayerIndex().value(u"server"_s).toObject().value(u"type"_s).toInt(), 26);
}

void TestShippedLevels::twoPlayerLevelsLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("coop");
    QTest::addColumn<QString>("outcome");
    for (const QJsonValue &value : twoPlayerPackages()) {
        const QJsonObject package = value.toObject();
        const QJsonArray levels = package.value(u"levels"_s).toArray();
        for (int k = 0; k < levels.size(); ++k) {
            QTest::newRow(qPrintable(u"%1 %2, level %3"_s.arg(package.value(u"mission"_s).toString(),
                                                                package.value(u"kind"_s).toString()).arg(k)))
                << Editions + package.value(u"serialId"_s).toString() + u'/' + levels.at(k).toObject().value(u"file"_s).toString()
                << package.value(u"mode"_s).toInt() << package.value(u"coop"_s).toBool()
                << levels.at(k).toObject().value(u"outcome"_s).toString();
        }
    }
}

// Each two-player level: the ten keys, its package's mission in the fifth settings entry,
// Plunio and the second hero on the board (no third hero), a finish each hero can count as its
// own, a board that fits the screen, ghosts (and their paths on the floor) exactly in the ghost
// mission, and an outcome its kind of package can come to.
void TestShippedLevels::twoPlayerLevelsLoad()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    QFETCH(bool, coop);
    QFETCH(QString, outcome);
    BoardModel board;
    SettingsModel settings;
    ToolsModel tools;
    InstructionModel instruction(nullptr, nullptr, nullptr);
    ProgramsModel programs;
    FunctionsModel functions;
    Serializator serializator;
    test::registerLevelOwners(serializator, instruction, board, programs, functions, tools, settings);
    QVERIFY2(serializator.loadBoard(u"qrc"_s + file), qPrintable(serializator.errorString()));

    const QJsonObject level = readJson(file);
    QStringList keys = level.keys();
    keys.sort();
    QStringList expected = Serializator::standardOrder();
    expected.sort();
    QCOMPARE(keys, expected);
    const QJsonArray entries = level.value(u"settings"_s).toArray();
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(4).toObject().value(u"name"_s).toString(), u"mode"_s);
    QCOMPARE(settings.getModeNumber(), mode);
    QCOMPARE(settings.isCoop(), coop);
    QCOMPARE(settings.getSettings(u"ghost"_s), mode == 6);

    QStringList heroes = board.getCharacters();
    heroes.sort();
    QCOMPARE(heroes, (QStringList{u"b1"_s, u"main"_s}));
    const qsizetype finishes = board.recordsOfType(u"END"_s).size();
    QVERIFY(finishes == 1 || (board.recordsOfType(u"END_main"_s).size() == 1 && board.recordsOfType(u"END_b1"_s).size() == 1));
    QVERIFY(board.columns() == 2 * board.rows() && board.columns() <= 18);
    // The starting program is each player's own: nothing in it yet.
    QCOMPARE(level.value(u"engineCode"_s).toObject().value(u"eventsLoop"_s).toArray().size(), 1);
    QCOMPARE(level.value(u"validCode"_s).toObject().value(u"eventsLoop"_s).toArray().size(), 2);

    const QJsonArray ghosts = level.value(u"ghosts"_s).toArray();
    if (mode == 6) {
        QCOMPARE(ghosts.size(), 2);
        for (const QJsonValue &ghost : ghosts) {
            const QJsonArray path = ghost.toObject().value(u"fields"_s).toArray();
            QVERIFY(path.size() > 1);
            for (const QJsonValue &cell : path)
                QVERIFY2(board.at(cell.toInt()).type() != u"INVISIBLE"_s, qPrintable(u"ghost field %1"_s.arg(cell.toInt())));
        }
    } else {
        QCOMPARE(ghosts, QJsonArray{QJsonObject()});
    }
    const QStringList meant = coop ? QStringList{u"win:all"_s, u"win-ghost"_s}
                                   : QStringList{u"win:main"_s, u"win:b1"_s, u"draw"_s};
    QVERIFY2(meant.contains(outcome), qPrintable(outcome));
}

// Every two-player package's ten names and its chapter in both languages, none of them a
// placeholder and no name twice among the 120; the server edition's table lists the packages'
// names one after the other; the six missions' instructions for both ways of playing.
void TestShippedLevels::twoPlayerNamesInBothLanguages()
{
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QJsonObject app = translationTable(lang);
        const QJsonObject tables = app.value(u"data"_s).toObject().value(u"levels"_s).toObject();
        QJsonArray all;
        QSet<QString> names;
        for (const QJsonValue &value : twoPlayerPackages()) {
            const QJsonObject package = value.toObject();
            const QJsonArray table = tables.value(package.value(u"serialId"_s).toString()).toArray();
            QCOMPARE(table.size(), PackageSize);
            const QString chapter = table.at(0).toObject().value(u"mCategory"_s).toString();
            QVERIFY2(!chapter.isEmpty() && !chapter.startsWith(u'['), qPrintable(lang + u": "_s + chapter));
            for (const QJsonValue &row : table) {
                const QString name = row.toObject().value(u"mName"_s).toString();
                QVERIFY2(!name.isEmpty() && !name.startsWith(u'['), qPrintable(lang + u": "_s + name));
                QVERIFY2(!names.contains(name), qPrintable(lang + u": two levels are called "_s + name));
                names.insert(name);
                QCOMPARE(row.toObject().value(u"mCategory"_s).toString(), chapter);
                all.append(row);
            }
        }
        const QString server = twoPlayerIndex().value(u"server"_s).toObject().value(u"serialId"_s).toString();
        QCOMPARE(tables.value(server).toArray(), all);
        for (const QString &key : {u"multiModeInstructionForCoopMode"_s, u"multiModeInstructionForCompetitionMode"_s}) {
            const QJsonArray missions = app.value(key).toArray();
            QCOMPARE(missions.size(), Missions.size());
            for (const QJsonValue &m : missions)
                QVERIFY(!m.toObject().value(u"instructionText"_s).toString().isEmpty());
        }
    }
    const QJsonObject first = translationTable(u"en"_s).value(u"data"_s).toObject().value(u"levels"_s).toObject()
                                  .value(twoPlayerPackages().at(0).toObject().value(u"serialId"_s).toString()).toArray()
                                  .at(0).toObject();
    QCOMPARE(first.value(u"mCategory"_s).toString(), u"Maze - competition"_s);
}

// The server edition's folder holds the 120 levels in package-table order, each the same file as
// its package's.
void TestShippedLevels::serverEditionHoldsEveryPackage()
{
    const QString server = Editions + twoPlayerIndex().value(u"server"_s).toObject().value(u"serialId"_s).toString();
    const QJsonArray packages = twoPlayerPackages();
    QCOMPARE(QDir(server).entryList({u"*.json"_s}, QDir::Files).size(), packages.size() * PackageSize);
    for (int p = 0; p < packages.size(); ++p) {
        for (int k = 0; k < PackageSize; ++k) {
            QFile own(Editions + packages.at(p).toObject().value(u"serialId"_s).toString() + u"/basic-%1.json"_s.arg(k));
            QFile listed(server + u"/basic-%1.json"_s.arg(p * PackageSize + k));
            QVERIFY(own.open(QIODevice::ReadOnly) && listed.open(QIODevice::ReadOnly));
            QVERIFY2(own.readAll() == listed.readAll(), qPrintable(listed.fileName()));
        }
    }
}

QTEST_GUILESS_MAIN(TestShippedLevels)
#include "test_shippedlevels.moc"
