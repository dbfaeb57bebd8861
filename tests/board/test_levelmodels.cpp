// The per-level models (settings by position, toolbox, help pages) and the level list.
#include "board/globallevellist.h"
#include "board/instructionmodel.h"
#include "board/recordlistmodel.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Text that is not a JSON array gives an empty list without any error, so a typing mistake in a
// test's literal shows up only as a missing entry.
QVariantList parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array().toVariantList();
}

// A page without mTitle adds an empty string instead of being skipped, so positions in the result
// match those in the model. The board page shows up this way.
QStringList titles(const RecordListModel *pages)
{
    QStringList out;
    for (const QVariantMap &p : pages->records())
        out.append(p.value(u"mTitle"_s).toString());
    return out;
}

// A translation table with the ten learning pages, titled by their position.
VariantTextLookup helpTexts()
{
    // Numbered from zero, so "page 4" is the fifth entry of the table. The tests can tell from a
    // title which entry a page was taken from.
    QVariantList data;
    for (int i = 0; i < 10; ++i)
        data.append(QVariantMap{{u"mTitle"_s, u"page %1"_s.arg(i)}, {u"mInstruction"_s, u"text %1"_s.arg(i)}});
    // Tasks for the board page, picked by index; two of them are enough to tell index 1 from index
    // 0.
    const QVariantList tasks = {QVariantMap{{u"instructionText"_s, u"Go right."_s}},
                                QVariantMap{{u"instructionText"_s, u"Go right and up the appropriate number of steps."_s}}};
    return VariantTextLookup({{u"app"_s, QVariantMap{{u"views"_s, QVariantMap{{u"viewLevelHelp"_s, QVariantMap{{u"data"_s, data}}}}},
                                                    {u"levelsInstructionData"_s, tasks}}}});
}

} // namespace

// The models are tested without a loader, by handing them variants directly. Several tests load
// twice into the same model, since what matters is that nothing of the previous level is left
// behind.
class TestLevelModels : public QObject
{
    Q_OBJECT

private slots:
    void settingsApplyByPosition_data();
    void settingsApplyByPosition();
    void endConditionFlags_data();
    void endConditionFlags();
    void toolboxPadsAndResets();
    void toolboxFlagsAreWrittenAsRead_data();
    void toolboxFlagsAreWrittenAsRead();
    void helpPagesFollowTheFlags();
    void legacyHelpPages();
    void levelListIsInLevelNumberOrder();
    void levelListStopsWhereTheNamesEnd();
};

void TestLevelModels::settingsApplyByPosition_data()
{
    // Both lists are loaded into one model, first and then second. The check column names the
    // getter to ask afterwards, and expected holds its answer.
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("second");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QVariant>("expected");
    // Has five entries, the last being the mode. The plain level below has only four, which makes
    // it the case where the mode must be reset.
    const QVariantList mission = parse(R"([{"name":"battery","state":"on"},{"name":"ghost","state":"off"},
        {"name":"endCondition","state":"all","hero1":"on","hero2":"on"},{"name":"clockMode","state":"on","clockCount":12},
        {"name":"mode","modeNumber":3,"isCoop":true}])");
    const QVariantList plain = parse(R"([{"name":"battery","state":"off"},{"name":"ghost","state":"off"},
        {"name":"endCondition","state":"specific","hero1":"on","hero2":"off"},{"name":"clockMode","state":"off","clockCount":0}])");
    // A single clock entry, which therefore sits at position 0, where the other two lists have the
    // battery.
    const QVariantList swapped = parse(R"([{"name":"clockMode","state":"on","clockCount":30}])");
    // The mission sets mode 3; the plain level has no fifth entry, so the number must fall back to
    // 0 instead of staying at 3.
    QTest::newRow("a level without a mode after a two-player mission") << mission << plain << u"mode"_s << QVariant(0);
    QTest::newRow("a level without a mode is not co-operative") << mission << plain << u"coop"_s << QVariant(false);
    // The order is turned round here, with the mission loaded last, so its clockCount of 12 is the
    // value in force.
    QTest::newRow("the step limit is read from the clock entry") << plain << mission << u"clock"_s << QVariant(12);
    QTest::newRow("the step limit is off again for the next level") << mission << plain << u"clockOn"_s << QVariant(false);
    // The entry is not moved to where its name would belong: entry(0) now calls itself clockMode.
    QTest::newRow("an entry in the wrong place takes that place, name and all")
        << plain << swapped << u"first"_s << QVariant(u"clockMode"_s);
    // The mission's mode entry has a number and a co-op flag but no state, so asking for it as a
    // switch gives false even though a mode is set.
    QTest::newRow("mode is no on/off setting") << plain << mission << u"modeOn"_s << QVariant(false);
}

void TestLevelModels::settingsApplyByPosition()
{
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, second);
    QFETCH(QString, check);
    QFETCH(QVariant, expected);
    SettingsModel settings;
    // Both loads must go into the same model and in this order; a fresh model for the second would
    // hide leftovers.
    settings.deserialize(first);
    settings.deserialize(second);
    // Stays invalid if the check column names none of the branches below, so a misspelt name fails
    // the comparison instead of passing unnoticed.
    QVariant actual;
    if (check == u"mode"_s)
        actual = settings.getModeNumber();
    else if (check == u"coop"_s)
        actual = settings.isCoop();
    else if (check == u"clock"_s)
        actual = settings.getClockCount();
    else if (check == u"clockOn"_s)
        actual = settings.getSettings(u"clockMode"_s);
    else if (check == u"first"_s)
        actual = settings.entry(0).value(u"name"_s);
    else if (check == u"modeOn"_s)
        actual = settings.getSettings(u"mode"_s);
    QCOMPARE(actual, expected);
}

void TestLevelModels::endConditionFlags_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("hero1");
    QTest::addColumn<bool>("hero2");
    // The test passes hero1 as "on" and hero2 as "off" in each row. Only "specific" hands them
    // through; "any" gives false for both, and the two "all" forms give true for both, whatever
    // was passed.
    QTest::newRow("the named heroes must finish") << u"specific"_s << true << false;
    QTest::newRow("any hero") << u"any"_s << false << false;
    QTest::newRow("every hero") << u"all"_s << true << true;
    QTest::newRow("both heroes on the same step") << u"all-same-time"_s << true << true;
}

void TestLevelModels::endConditionFlags()
{
    QFETCH(QString, state);
    QFETCH(bool, hero1);
    QFETCH(bool, hero2);
    SettingsModel settings;
    // Different values for the two heroes, so that a mix-up between them would show.
    settings.setEndCondition(state, u"on"_s, u"off"_s);
    const QVariantMap end = settings.getEndCondition();
    QCOMPARE(end.value(u"state"_s).toString(), state);
    QCOMPARE(end.value(u"hero1"_s).toBool(), hero1);
    QCOMPARE(end.value(u"hero2"_s).toBool(), hero2);
}

void TestLevelModels::toolboxFlagsAreWrittenAsRead_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");
    QTest::newRow("a category's flags come back as they were") << u"1,0,1,1"_s << u"1,0,1,1"_s;
    QTest::newRow("a category without flags stays without") << QString() << QString();
    // The empty second entry is written as 0 and the 2 as 1. Text that is not in the usual form is
    // therefore normalised on saving, not kept letter by letter.
    QTest::newRow("odd entries are written as the palette reads them") << u"1,,2,0"_s << u"1,0,1,0"_s;
}

void TestLevelModels::toolboxFlagsAreWrittenAsRead()
{
    QFETCH(QString, read);
    QFETCH(QString, written);
    // The variable category (the sixth) has no flags of its own.
    QVariantList file;
    // Five entries go in first, so that the one under test lands at index 5, where the result is
    // read.
    for (const QString &name : {u"hero"_s, u"move"_s, u"action"_s, u"loop"_s, u"condition"_s})
        file.append(QVariantMap{{u"name"_s, name}, {u"active"_s, true}, {u"blocksActive"_s, u"1"_s}});
    file.append(QVariantMap{{u"name"_s, u"variable"_s}, {u"active"_s, true}, {u"blocksActive"_s, read}});
    ToolsModel tools;
    tools.deserialize(file);
    QCOMPARE(tools.serialize().value(5).toMap().value(u"blocksActive"_s).toString(), written);
}

void TestLevelModels::toolboxPadsAndResets()
{
    ToolsModel tools;
    tools.deserialize(parse(R"([{"name":"hero","active":false,"blocksActive":"0,0,0"},
        {"name":"move","active":true,"blocksActive":"1,1"},
        {"name":"action","active":true,"blocksActive":"0,1,1,0,0,0,0"}])"));
    // Seven flags were given and the category has ten blocks, so three zeros are added. In the
    // same way the two flags of move grow to four. Blocks the file does not mention are thus off,
    // unlike those of a category that is missing altogether.
    QCOMPARE(tools.categories().at(2).blocksActive(), u"0,1,1,0,0,0,0,0,0,0"_s);
    QCOMPARE(tools.categories().at(1).blocksActive(), u"1,1,0,0"_s);
    QCOMPARE(tools.getActiveBlocks(u"action"_s).size(), 10);
    // Off because block 7 of the action category is off; switching that block below makes the bomb
    // available.
    QVERIFY(!tools.isBombAvailable());
    // Categories the file did not list are reset: inactive with every block on.
    QCOMPARE(tools.categories().at(5).blocksActive(), u"1"_s);
    QVERIFY(!tools.getActive(u"variable"_s));
    QVERIFY(tools.getActive(u"move"_s));

    // Changes a flag that was not set, so the call turns the block on.
    tools.changeBlockVisibility(u"action"_s, 7);
    QVERIFY(tools.isBombAvailable());
    tools.changeParamsInFunctionAvailable();
    QVERIFY(tools.isParamsInFunctionIsAvailable());
    const QVariantList saved = tools.serialize();
    QCOMPARE(saved.size(), 8);
    // The parameter flag is written with the entry at index 6 only. The entry at index 5 must not
    // carry the key at all, not even as false.
    QVERIFY(saved.at(6).toMap().contains(u"paramsInF"_s));
    QVERIFY(!saved.at(5).toMap().contains(u"paramsInF"_s));
    ToolsModel again;
    again.deserialize(saved);
    // Both changes made above are part of the saved list, so this also shows that they survive a
    // save and a load.
    QCOMPARE(again.serialize(), saved);
}

void TestLevelModels::helpPagesFollowTheFlags()
{
    const VariantTextLookup texts = helpTexts();
    // Captured by reference, so changing it later alters what the model is told at its next load.
    bool emptyBlock = true;
    // The model gets a pointer to the texts, which are declared before it and so outlive it. The
    // picture function only puts "pic:" in front, which makes the requested name visible in
    // mImgPath.
    InstructionModel help(&texts, [](const QString &name) { return u"pic:"_s + name; },
                          [&emptyBlock] { return emptyBlock; });
    // Each page has its own cause: the empty-block test brings page 9, ruller page 1, loops page 4
    // and loopInLoop page 5. The board page comes first and has no title from the table.
    help.deserialize(QVariantMap{{u"objectName"_s, u"newInstr"_s}, {u"ruller"_s, true}, {u"loops"_s, true},
                                 {u"loopInLoop"_s, true}});
    // Board page, code to be completed, steps counting, loop, nested loop.
    QCOMPARE(titles(help.pages()), QStringList({QString(), u"page 9"_s, u"page 1"_s, u"page 4"_s, u"page 5"_s}));
    QCOMPARE(help.pages()->get(0).value(u"mImgPath"_s).toString(), u"pic:instructions.board_temp_image"_s);
    QCOMPARE(help.pages()->get(2).value(u"mImgPath"_s).toString(), u"pic:instructions.ruller_instruction"_s);
    // The index counts from zero, so 1 picks the second task. Only the text of the board page at
    // position 0 is checked.
    help.fillFirstPageOfInstruction(1);
    QCOMPARE(help.pages()->get(0).value(u"mInstruction"_s).toString(),
             u"Go right and up the appropriate number of steps."_s);

    // The next level leaves the nested-loop flag out: no nested-loop page any more.
    emptyBlock = false;
    // Page 9 goes because the empty-block test now says no, and pages 1 and 5 go because their
    // flags are absent. Only loops is left.
    help.deserialize(QVariantMap{{u"objectName"_s, QString()}, {u"loops"_s, true}});
    QCOMPARE(titles(help.pages()), QStringList({QString(), u"page 4"_s}));
    // An absent flag is stored as false, not dropped, so nothing of the earlier true remains.
    QCOMPARE(help.getInstructions().value(u"loopInLoop"_s), QVariant(false));

    // Replaces the flags instead of adding to them: loops was on and its page is gone. The load
    // before left objectName empty, so "newInstr" is set by this call itself.
    help.setInstructions({{u"functions"_s, true}});
    QCOMPARE(help.getInstructions().value(u"objectName"_s).toString(), u"newInstr"_s);
    QCOMPARE(titles(help.pages()), QStringList({QString(), u"page 8"_s}));
}

void TestLevelModels::legacyHelpPages()
{
    // Pages in the old list form bring their own text and image name, so the model has to manage
    // without any of its three helpers.
    InstructionModel help(nullptr, nullptr, nullptr);
    help.deserialize(parse(R"([{"image":"map","text":"Look at the map."},{"image":"","text":"Go!"}])"));
    QCOMPARE(help.pages()->count(), 2);
    // A plain name such as "map" gets the folder in front and ".png" behind. An empty name gives
    // an empty path, not a folder with a bare ending.
    QCOMPARE(help.pages()->get(0).value(u"mImgPath"_s).toString(), InstructionModel::LegacyMediaFolder + u"map.png"_s);
    QCOMPARE(help.pages()->get(1).value(u"mImgPath"_s).toString(), QString());
    QCOMPARE(help.pages()->get(1).value(u"mInstruction"_s).toString(), u"Go!"_s);
    // What came in as a list is saved as a list again, with one entry for each page.
    QCOMPARE(help.serialize().toList().size(), 2);
}

void TestLevelModels::levelListIsInLevelNumberOrder()
{
    // Twelve names in one table and three in the other, numbered straight on, so a name shows
    // which level number it belongs to.
    QVariantList first, second;
    for (int i = 0; i < 12; ++i)
        first.append(QVariantMap{{u"mName"_s, u"level %1"_s.arg(i)}, {u"mCategory"_s, u"Navigating"_s}});
    for (int i = 12; i < 15; ++i)
        second.append(QVariantMap{{u"mName"_s, u"level %1"_s.arg(i)}, {u"mCategory"_s, u"Conditions"_s}});
    const VariantTextLookup texts({{u"app"_s, QVariantMap{{u"data"_s, QVariantMap{{u"levels"_s, QVariantMap{
        {u"aaa"_s, first}, {u"bbb"_s, second}}}}}}}});
    QStringList urls;
    for (int i = 0; i < 15; ++i)
        urls.append(u"file::/plunioapp/data/local-app-desc/x/basic-%1.json"_s.arg(i));
    // The fixed seed gives the same shuffle in each run with a given standard library, so a
    // failure can be repeated.
    std::shuffle(urls.begin(), urls.end(), std::mt19937(42));

    // The order of the keys counts: the names of "aaa" take places 0 to 11 and those of "bbb"
    // follow from 12.
    GlobalLevelList list(&texts, {u"aaa"_s, u"bbb"_s});
    list.initFromURLs(urls);
    QCOMPARE(list.count(), 15);
    // Sorting as text would put basic-10 ahead of basic-2; these two checks need the number to be
    // compared as a number.
    QVERIFY(list.get(2).value(u"levelURL"_s).toString().endsWith(u"/basic-2.json"_s));
    QVERIFY(list.get(10).value(u"levelURL"_s).toString().endsWith(u"/basic-10.json"_s));
    QCOMPARE(list.get(10).value(u"mName"_s).toString(), u"level 10"_s);
    // The seam between the tables: 11 is the last name of the first one, 12 the first of the
    // second.
    QCOMPARE(list.get(11).value(u"mCategory"_s).toString(), u"Navigating"_s);
    QCOMPARE(list.get(12).value(u"mCategory"_s).toString(), u"Conditions"_s);
    QVERIFY(GlobalLevelList::compare(u"basic-2.json"_s, u"basic-10.json"_s) < 0);
}

void TestLevelModels::levelListStopsWhereTheNamesEnd()
{
    const QVariantList names = {QVariantMap{{u"mName"_s, u"one"_s}}, QVariantMap{{u"mName"_s, u"two"_s}}};
    const VariantTextLookup texts({{u"app"_s, QVariantMap{{u"data"_s, QVariantMap{{u"levels"_s, QVariantMap{{u"aaa"_s, names}}}}}}}});
    GlobalLevelList list(&texts, {u"aaa"_s, u"missing"_s});
    // Four files meet three names: two from "aaa" and one place for the missing table. The files
    // are sorted first, so the one left over is basic-3.
    list.initFromURLs({u"basic-3.json"_s, u"basic-0.json"_s, u"basic-1.json"_s, u"basic-2.json"_s});
    // A missing name table still takes one place (its key), then the names run out.
    QCOMPARE(list.count(), 3);
    // The missing table's place shows the full path that was looked up, in place of a name.
    QCOMPARE(list.get(2).value(u"mName"_s).toString(), u"app.data.levels.missing"_s);
    QCOMPARE(list.get(1).value(u"levelURL"_s).toString(), u"basic-1.json"_s);
}

QTEST_GUILESS_MAIN(TestLevelModels)
#include "test_levelmodels.moc"
