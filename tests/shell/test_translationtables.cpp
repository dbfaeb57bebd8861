// The shipped translation tables: the same keys in both languages, the list sizes the game
// relies on, a level-name table for every other edition, and the texts quoted as telling rows.
#include "shell/appsmodel.h"
#include "shell/jsonfile.h"
#include "shell/translations.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Every leaf path; a list is one leaf whose rows must share their keys.
void collect(const QVariant &value, const QString &path, QStringList &out)
{
    // Keys along the way are joined with dots, so two tables differ in a path as soon as one key
    // on it differs. A map without entries adds nothing to the list.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            collect(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key(), out);
        return;
    }
    // The row count goes into the list as an entry of its own: three rows under "data" give
    // "data[]3". Tables with lists of different length therefore differ even where the rows they
    // share are alike.
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        out << path + u"[]"_s + QString::number(list.size());
        for (int i = 0; i < list.size(); ++i) {
            // A row is collected with an empty path and gets its index in front afterwards:
            // "mTitle:text" in row 0 of "data" becomes "data[0]mTitle:text", and a row that is
            // plain text becomes "data[0]:text". With the index in the path, row 4 of one language
            // is compared with row 4 of the other.
            QStringList inner;
            collect(list.at(i), {}, inner);
            for (const QString &key : inner)
                out << path + u'[' + QString::number(i) + u']' + key;
        }
        return;
    }
    // Just the kind of value is noted, not its wording, since the wording has to differ between
    // languages. Anything that is neither map, list nor text, a number or a null for instance,
    // ends in ":other", which bothTablesHaveTheSameKeys looks for.
    out << path + (value.typeId() == QMetaType::QString ? u":text"_s : u":other"_s);
}

// The path begins with ":/", so the table comes from the Qt resources built into the program and
// not from a folder on the disk.
QVariant table(const QString &lang)
{
    return readJsonFile(u":/plunioapp/langs/"_s + lang + u".json"_s);
}

// Looks a text up through the same function the Translations class offers, with a dotted key in
// which a number picks a list row, counted from 0: "app.levelsInstructionData.1.instructionText"
// is the second level's task.
QVariant at(const QVariant &root, const QString &key)
{
    return Translations::lookup(root, key);
}

} // namespace

// No state is shared between the tests: each reads the tables it needs, so one can be run alone or
// moved. Qt Test pairs a slot with its rows by name, so listSizes and listSizes_data have to be
// renamed together.
class TestTranslationTables : public QObject
{
    Q_OBJECT
private slots:
    void bothTablesHaveTheSameKeys();
    void listSizes_data();
    void listSizes();
    void levelNameTablesFollowThePackageTable();
    void tellingRows_data();
    void tellingRows();
    void noPlaceholderOutsideTheLevelTexts();
    void tutorialTips();
    void helpCentreSections();
};

void TestTranslationTables::bothTablesHaveTheSameKeys()
{
    const QVariant pl = table(u"pl"_s);
    const QVariant en = table(u"en"_s);
    // Two tables that were both empty would have no key to differ in and would pass the comparison
    // below, so first both must hold a map under "app".
    QVERIFY(at(pl, u"app"_s).typeId() == QMetaType::QVariantMap);
    QVERIFY(at(en, u"app"_s).typeId() == QMetaType::QVariantMap);
    QStringList plKeys, enKeys;
    collect(pl, {}, plKeys);
    collect(en, {}, enKeys);
    // The difference is taken both ways, because a subtraction shows just what the first set has
    // more. A list of 9 rows in Polish and 10 in English shows up as "[]9" on one side and "[]10"
    // on the other, with the tenth row's keys.
    const QSet<QString> onlyPl = QSet<QString>(plKeys.begin(), plKeys.end()) - QSet<QString>(enKeys.begin(), enKeys.end());
    const QSet<QString> onlyEn = QSet<QString>(enKeys.begin(), enKeys.end()) - QSet<QString>(plKeys.begin(), plKeys.end());
    QVERIFY2(onlyPl.isEmpty(), qPrintable(u"only in pl: "_s + QStringList(onlyPl.values()).join(u", "_s)));
    QVERIFY2(onlyEn.isEmpty(), qPrintable(u"only in en: "_s + QStringList(onlyEn.values()).join(u", "_s)));
    // Looking through the Polish list is enough: the two sets are equal once this line is reached,
    // and the kind of value is part of the entry.
    for (const QString &key : plKeys)
        QVERIFY2(!key.endsWith(u":other"_s), qPrintable(key));
}

void TestTranslationTables::listSizes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    // The same 422 is the sum of the course tables in levelNameTablesFollowThePackageTable, so a
    // level added to a course changes both places, and courseSizes too.
    QTest::newRow("one task text per level") << u"app.levelsInstructionData"_s << 422;
    QTest::newRow("co-operation missions") << u"app.multiModeInstructionForCoopMode"_s << 6;
    QTest::newRow("competition missions") << u"app.multiModeInstructionForCompetitionMode"_s << 6;
    QTest::newRow("learning pages of the level help") << u"app.views.viewLevelHelp.data"_s << 10;
    QTest::newRow("help centre sections") << u"app.views.viewHelpCenter.data"_s << 9;
    QTest::newRow("first-steps pages, one per picture") << u"app.views.viewFirstSteps.data"_s << 3;
}

void TestTranslationTables::listSizes()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        // A key that leads to no list gives an empty one here, which then fails on its size.
        const QVariantList list = at(table(lang), key).toList();
        QCOMPARE(list.size(), size);
        // A row that is plain text also turns into an empty map, so this asks for rows with named
        // fields, not merely for rows that are there.
        for (const QVariant &row : list)
            QVERIFY(!row.toMap().isEmpty());
    }
}

void TestTranslationTables::levelNameTablesFollowThePackageTable()
{
    // Number of levels in each course, in the order of the row types 1 to 25, so type 3 finds its
    // 22 at index 2. The numbers add up to 422.
    const QList<int> courseSizes{12, 9, 22, 16, 21, 11, 15, 24, 12, 21, 6, 11, 10, 28, 22, 30, 21, 11, 11, 10, 8, 12, 12, 32, 35};
    AppsModel packages;
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QVariantMap levels = at(table(lang), u"app.data.levels"_s).toMap();
        // The loop below goes from the package rows to the tables and would not notice a table
        // that no row names; the fixed count does.
        QCOMPARE(levels.size(), 38);
        int courseLevels = 0;
        for (const AppsModel::Row &row : packages.rows()) {
            // Rows of this type must have no name table at all, and they have to be skipped before
            // the size is worked out, as they have none to compare.
            if (row.type == AppsModel::editionType) {
                QVERIFY(!levels.contains(row.serialId));
                continue;
            }
            QVERIFY2(levels.contains(row.serialId), qPrintable(row.serialId));
            const QVariantList names = levels.value(row.serialId).toList();
            // Types 1 to 25 take their size from the list, type 26 has 120 names and higher types
            // have 10. A type below 1 must not get here, as it would reach in front of the list.
            const int expected = row.type <= 25 ? courseSizes.at(row.type - 1) : row.type == 26 ? 120 : 10;
            QCOMPARE(names.size(), expected);
            for (const QVariant &name : names) {
                QVERIFY(!name.toMap().value(u"mName"_s).toString().isEmpty());
                QVERIFY(!name.toMap().value(u"mCategory"_s).toString().isEmpty());
            }
            if (row.type <= 25)
                courseLevels += int(names.size());
        }
        // Each table has matched its own size by now, so the sum checks that the course rows are
        // there: without type 11 and its 6 levels it would be 416.
        QCOMPARE(courseLevels, 422);
    }
}

// The texts are compared character for character, spelling and closing full stop included, so a
// change of wording in a table needs the same change in its row here.
void TestTranslationTables::tellingRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    QTest::newRow("second hero's name") << u"app.blocks.blockHeroB1Name"_s << u"Rorod"_s << u"Dadeva"_s;
    QTest::newRow("welcome screen's end button") << u"app.views.viewWelcome.endButton"_s << u"Finish"_s << u"Zakończ"_s;
    QTest::newRow("too small screen")
        << u"app.popups.tooSmallScreen.title"_s << u"Too small screen resoultion"_s << u"Za mała rozdzieczość ekranu"_s;
    // The name tables are keyed by serial id, so the id is asked from the package table instead of
    // being written out here; the key then goes on with the row, 0 for the first level.
    const QString firstTable = u"app.data.levels."_s + AppsModel().serialIdOfType(1).toString();
    QTest::newRow("first level's name") << firstTable + u".0.mName"_s << u"Moving in one direction"_s << u"Ruch w jednym kierunku"_s;
    QTest::newRow("first level's category") << firstTable + u".0.mCategory"_s << u"Navigating"_s << u"Nawigowanie"_s;
    QTest::newRow("second level's task")
        << u"app.levelsInstructionData.1.instructionText"_s
        << u"New: the move up. Go right and up the appropriate number of steps."_s
        << u"Nowość: ruch w górę. Idź w prawo i w górę odpowiednią liczbę kroków."_s;
    QTest::newRow("repair button") << u"app.toolbars.blocksToolbar.repairCode"_s << u"Correct the code"_s << u"Popraw kod"_s;
    QTest::newRow("unfinished dialog") << u"app.views.viewLevelUnfinished.description"_s
                                       << u"Your program is not finished yet."_s << u"Twój program nie jest jeszcze skończony."_s;
    QTest::newRow("first tutorial tip") << u"app.tutorials.course1.board0.help0.header"_s << u"Instruction"_s << u"Instrukcja"_s;
    QTest::newRow("text with quotation marks") << u"app.views.viewFailCode.noObstacleToRemoveDesc"_s
                                               << u"You cannot apply the \"Use\"action on this field."_s
                                               << u"Na tym polu nie możesz zastosować akcji \"Użyj\"."_s;
    QTest::newRow("palette tip in a function view")
        << u"app.toolbars.blocksToolbar.characterTooltip"_s << u"Unavailable in functions."_s << u"Niedostępne w funkcjach"_s;
    QTest::newRow("mode bar switch, spelled as it stands") << u"app.toolbars.navigationCenter.btnSwitchStateToEvents"_s
                                                           << u"Back to program list"_s << u"Wróc do listy programów"_s;
    QTest::newRow("mode bar start option") << u"app.toolbars.navigationCenter.startOption1"_s << u"button"_s << u"przycisk"_s;
    QTest::newRow("program row's coding button")
        << u"app.entriesList.eventEntryDelegate.btnCoding"_s << u"Code"_s << u"Koduj program"_s;
    QTest::newRow("hero choice for the host") << u"app.views.viewChooseCharacter.server-title"_s
                                              << u"Choose your game heros from mobile devices."_s
                                              << u"Wybierz bohatera gry z poziomu urządzeń mobilnych."_s;
    QTest::newRow("nested loop page") << u"app.views.viewLevelHelp.data.5.mInstruction"_s
                                      << u"Loop nesting is about putting one loop inside another."_s
                                      << u"Zagnieżdżenie pętli polega na umieszczeniu jednej pętli wewnątrz innej."_s;
    // Indexes count from 0: section 7 has three pages in helpCentreSections, and page 2 is the
    // last of them.
    QTest::newRow("traps mission's mechanism page") << u"app.views.viewHelpCenter.data.7.mModel.2.mInstruction"_s
                                                    << u"Trap activated remotely by the action - press the lever."_s
                                                    << u"Pułapka aktywowana zdalnie poprzez akcję NACIŚNIJ na dźwignię."_s;
}

void TestTranslationTables::tellingRows()
{
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    QCOMPARE(at(table(u"en"_s), key).toString(), english);
    QCOMPARE(at(table(u"pl"_s), key).toString(), polish);
}

// Level names and level tasks may still be marked placeholders ("[level 12]"); no other text may.
void TestTranslationTables::noPlaceholderOutsideTheLevelTexts()
{
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        QVariantMap app = at(table(lang), u"app"_s).toMap();
        // This works on a copy of the map, so the table itself stays whole. Everything under
        // "data" goes, not just the level names.
        app.remove(u"data"_s);
        app.remove(u"levelsInstructionData"_s);
        // A list of values still to visit takes the place of recursion, which keeps the QVERIFY2
        // checks in the test function itself, where a failure ends the test at once. Each value
        // carries its path for the message.
        QList<QPair<QString, QVariant>> pending{{u"app"_s, app}};
        int texts = 0;
        while (!pending.isEmpty()) {
            // The entry is taken out of the list before its children are added, so the path and
            // value in hand stay valid while the list grows.
            const auto [path, value] = pending.takeLast();
            if (value.typeId() == QMetaType::QVariantMap) {
                const QVariantMap map = value.toMap();
                for (auto it = map.begin(); it != map.end(); ++it)
                    pending.append({path + u'.' + it.key(), it.value()});
            } else if (value.typeId() == QMetaType::QVariantList) {
                const QVariantList list = value.toList();
                // Rows are written with a dot and their index, unlike in collect, so a path
                // printed by a failure can be used as a key for at().
                for (int i = 0; i < list.size(); ++i)
                    pending.append({path + u'.' + QString::number(i), list.at(i)});
            } else {
                // Trimming makes a text of nothing but spaces count as empty, and finds a
                // placeholder with spaces around it.
                const QString text = value.toString().trimmed();
                QVERIFY2(!text.isEmpty(), qPrintable(lang + u' ' + path));
                // Both brackets are needed for a placeholder: "[level 12]" fails, while a text
                // that merely begins with a bracketed word passes.
                QVERIFY2(!(text.startsWith(u'[') && text.endsWith(u']')), qPrintable(lang + u' ' + path + u": "_s + text));
                ++texts;
            }
        }
        // Without this a lookup that found nothing would leave the loop with no text checked and
        // the test would pass.
        QVERIFY(texts > 400);
    }
}

// The tutorial script shows 70 tips; each has a title and a text, and no title may read like
// one of the script's action keywords, or the engine would take the tip for an action.
void TestTranslationTables::tutorialTips()
{
    const QStringList actions{u"clickStep"_s, u"selectBookmarks"_s, u"acceptPopup"_s, u"closePopup"_s,
                              u"entriesClick"_s, u"entriesClickFunc"_s, u"clickBlockValue"_s, u"timerStep"_s};
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QVariantMap tutorials = at(table(lang), u"app.tutorials"_s).toMap();
        // The button texts stand beside the courses in the same map, which is why the loop below
        // names its courses instead of walking the whole map.
        for (const QString &button : {u"nextButton"_s, u"endButton"_s, u"skipButton"_s})
            QVERIFY(!tutorials.value(button).toString().isEmpty());
        int keys = 0;
        for (const QString &course : {u"course1"_s, u"course2"_s, u"course3"_s}) {
            const QVariantMap boards = tutorials.value(course).toMap();
            for (const QVariant &board : boards) {
                const QVariantMap tips = board.toMap();
                for (auto tip = tips.begin(); tip != tips.end(); ++tip) {
                    const QVariantMap parts = tip.value().toMap();
                    // A QVariantMap gives its keys in sorted order, so this holds for exactly
                    // these two keys, whatever their order in the file; a third key fails as well.
                    // The extra parentheses keep the macro from splitting the list at its comma.
                    QCOMPARE(parts.keys(), (QStringList{u"header"_s, u"text"_s}));
                    QVERIFY(!parts.value(u"text"_s).toString().isEmpty());
                    QVERIFY2(!actions.contains(parts.value(u"header"_s).toString()), qPrintable(tip.key()));
                    keys += 2;
                }
            }
        }
        // Two keys for each of the 70 tips. A missing course or board gives an empty map and
        // passes the loops without a check, so it is this count that reveals it.
        QCOMPARE(keys, 140);
    }
}

// Section 0 has its own page titles; every page of the other sections repeats the section's
// title, and each mission has its competition, co-operation and mechanism pages.
void TestTranslationTables::helpCentreSections()
{
    const QList<int> pages{4, 1, 1, 3, 3, 3, 3, 3, 3};
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QVariantList sections = at(table(lang), u"app.views.viewHelpCenter.data"_s).toList();
        // This comes before the loop because pages.at(i) needs an entry for each section.
        QCOMPARE(sections.size(), pages.size());
        for (int i = 0; i < sections.size(); ++i) {
            const QVariantMap section = sections.at(i).toMap();
            const QVariantList model = section.value(u"mModel"_s).toList();
            QCOMPARE(model.size(), pages.at(i));
            for (const QVariant &page : model) {
                QVERIFY(!page.toMap().value(u"mInstruction"_s).toString().isEmpty());
                if (i > 0)
                    QCOMPARE(page.toMap().value(u"mTitle"_s), section.value(u"mTitle"_s));
            }
        }
        const QVariantList firstSteps = at(table(lang), u"app.views.viewFirstSteps.data"_s).toList();
        const QVariantList firstSection = sections.at(0).toMap().value(u"mModel"_s).toList();
        // The three first-steps pages equal pages 1 to 3 of section 0, which has four, in every
        // field. An edit to one of these texts has to be made in both places.
        QCOMPARE(firstSteps, firstSection.mid(1));
    }
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTranslationTables)

#include "test_translationtables.moc"
