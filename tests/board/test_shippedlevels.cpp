// The levels we ship: every file loads from the compiled-in folder, carries the ten keys and
// its texts in both languages, and names only pictures that are compiled in.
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
    void theFirstChapterIsShipped();
    void everyLevelLoads_data();
    void everyLevelLoads();
    void everyPictureIsShipped();
    void textsInBothLanguages();
};

void TestShippedLevels::theFirstChapterIsShipped()
{
    const QStringList files = QDir(Folder).entryList({u"*.json"_s}, QDir::Files);
    QCOMPARE(files.size(), 12);
    for (int n = 0; n < 12; ++n)
        QVERIFY2(files.contains(u"basic-%1.json"_s.arg(n)), qPrintable(u"basic-%1.json"_s.arg(n)));
}

void TestShippedLevels::everyLevelLoads_data()
{
    QTest::addColumn<int>("level");
    for (int n = 0; n < 12; ++n)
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
    QCOMPARE(board.getCharacters(), QStringList({u"main"_s}));
    // A level with coins starts unresolved, one without is resolved from the start.
    QCOMPARE(board.isResolved(), board.recordsOfType(u"GATHER"_s).isEmpty());
    QCOMPARE(board.recordsOfType(u"END"_s).size(), 1);
    QVERIFY(!settings.getSettings(u"clockMode"_s));
    QVERIFY(tools.getActive(u"move"_s));
    QVERIFY(!tools.getActive(u"loop"_s)); // this chapter has only moves and collect
}

void TestShippedLevels::everyPictureIsShipped()
{
    if (!QDir(Media + u"fields"_s).exists())
        QSKIP("the castle pictures are not compiled into this build");
    QStringList missing;
    for (int n = 0; n < 12; ++n) {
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
    const QJsonObject texts = readJson(QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/level-texts/chapter-01.json"));
    QCOMPARE(texts.size(), 12);
    for (int n = 0; n < 12; ++n) {
        for (const QString &lang : {u"pl"_s, u"en"_s}) {
            const QJsonObject entry = texts.value(QString::number(n)).toObject().value(lang).toObject();
            for (const QString &key : {u"mName"_s, u"mCategory"_s, u"instructionText"_s})
                QVERIFY2(!entry.value(key).toString().isEmpty(), qPrintable(u"level %1 %2 %3"_s.arg(n).arg(lang, key)));
        }
    }
    const QJsonObject first = texts.value(u"0"_s).toObject();
    QCOMPARE(first.value(u"en"_s).toObject().value(u"mName"_s).toString(), u"Moving in one direction."_s);
    QCOMPARE(first.value(u"pl"_s).toObject().value(u"mCategory"_s).toString(), u"Nawigowanie"_s);
    QCOMPARE(texts.value(u"1"_s).toObject().value(u"pl"_s).toObject().value(u"instructionText"_s).toString(),
             u"Idź w prawo i w górę odpowiednią ilość kroków."_s);
}

QTEST_GUILESS_MAIN(TestShippedLevels)
#include "test_shippedlevels.moc"
