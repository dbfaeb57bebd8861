// The levels we ship: every file loads from the compiled-in folder, carries the ten keys and
// its texts in both languages, and names only pictures that are compiled in. Whether each one
// can be won is the level checker's test (levels_shipped).
#include "levelowners.h"
#include "board/boardmodel.h"
#include "board/fieldrecord.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString Folder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s;
const QString Media = u":/plunioapp/media/castle/"_s;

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
    void translationTablesCarryTheLevelTexts();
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
    QVERIFY(board.columns() == 2 * board.rows() && board.columns() <= 16);
    QVERIFY(tools.getActive(u"move"_s));
}

void TestShippedLevels::everyPictureIsShipped()
{
    if (!QDir(Media + u"fields"_s).exists())
        QSKIP("the castle pictures are not compiled into this build");
    QStringList missing;
    for (int n = 0; n < shippedCount(); ++n) {
        const QJsonArray fields = readJson(Folder + u"/basic-%1.json"_s.arg(n)).value(u"board"_s).toObject().value(u"fields"_s).toArray();
        for (const QJsonValue &v : fields) {
            for (const QString &picture : picturesOf(FieldRecord::fromJson(v.toObject()))) {
                const qsizetype slash = picture.indexOf(u'/');
                if (!pictureExists(picture.left(slash), picture.mid(slash + 1)))
                    missing.append(u"basic-%1: %2"_s.arg(n).arg(picture));
            }
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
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
            const QString name = entry.value(u"mName"_s).toString();
            QVERIFY2(!names[l].contains(name), qPrintable(u"levels %1 and %2 are both called %3"_s
                                                               .arg(names[l].value(name)).arg(n).arg(name)));
            names[l].insert(name, n);
        }
    }
    const QJsonObject first = texts.value(u"0"_s).toObject();
    QCOMPARE(first.value(u"en"_s).toObject().value(u"mName"_s).toString(), u"Moving in one direction."_s);
    QCOMPARE(first.value(u"pl"_s).toObject().value(u"mCategory"_s).toString(), u"Nawigowanie"_s);
    QCOMPARE(texts.value(u"1"_s).toObject().value(u"pl"_s).toObject().value(u"instructionText"_s).toString(),
             u"Idź w prawo i w górę odpowiednią ilość kroków."_s);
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
        QStringList shipped;
        const QJsonObject tables = app.value(u"data"_s).toObject().value(u"levels"_s).toObject();
        for (const QJsonValue &table : tables) {
            for (const QJsonValue &row : table.toArray()) {
                const QString name = row.toObject().value(u"mName"_s).toString();
                if (name.startsWith(u"[edition"_s) || name.startsWith(u"[edycja"_s))
                    continue;
                QVERIFY2(!name.startsWith(u'['), qPrintable(lang + u": "_s + name));
                shipped.append(name + u" / "_s + row.toObject().value(u"mCategory"_s).toString());
            }
        }
        shipped.sort();
        expected.sort();
        QCOMPARE(shipped, expected);
    }
}

QTEST_GUILESS_MAIN(TestShippedLevels)
#include "test_shippedlevels.moc"
