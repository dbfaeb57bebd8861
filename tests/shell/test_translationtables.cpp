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
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            collect(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key(), out);
        return;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        out << path + u"[]"_s + QString::number(list.size());
        for (int i = 0; i < list.size(); ++i) {
            QStringList inner;
            collect(list.at(i), {}, inner);
            for (const QString &key : inner)
                out << path + u'[' + QString::number(i) + u']' + key;
        }
        return;
    }
    out << path + (value.typeId() == QMetaType::QString ? u":text"_s : u":other"_s);
}

QVariant table(const QString &lang)
{
    return readJsonFile(u":/plunioapp/langs/"_s + lang + u".json"_s);
}

QVariant at(const QVariant &root, const QString &key)
{
    return Translations::lookup(root, key);
}

} // namespace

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
};

void TestTranslationTables::bothTablesHaveTheSameKeys()
{
    const QVariant pl = table(u"pl"_s);
    const QVariant en = table(u"en"_s);
    QVERIFY(at(pl, u"app"_s).typeId() == QMetaType::QVariantMap);
    QVERIFY(at(en, u"app"_s).typeId() == QMetaType::QVariantMap);
    QStringList plKeys, enKeys;
    collect(pl, {}, plKeys);
    collect(en, {}, enKeys);
    const QSet<QString> onlyPl = QSet<QString>(plKeys.begin(), plKeys.end()) - QSet<QString>(enKeys.begin(), enKeys.end());
    const QSet<QString> onlyEn = QSet<QString>(enKeys.begin(), enKeys.end()) - QSet<QString>(plKeys.begin(), plKeys.end());
    QVERIFY2(onlyPl.isEmpty(), qPrintable(u"only in pl: "_s + QStringList(onlyPl.values()).join(u", "_s)));
    QVERIFY2(onlyEn.isEmpty(), qPrintable(u"only in en: "_s + QStringList(onlyEn.values()).join(u", "_s)));
    for (const QString &key : plKeys)
        QVERIFY2(!key.endsWith(u":other"_s), qPrintable(key));
}

void TestTranslationTables::listSizes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::newRow("one task text per level") << u"app.levelsInstructionData"_s << 422;
    QTest::newRow("co-operation missions") << u"app.multiModeInstructionForCoopMode"_s << 6;
    QTest::newRow("competition missions") << u"app.multiModeInstructionForCompetitionMode"_s << 6;
    QTest::newRow("learning pages of the level help") << u"app.views.viewLevelHelp.data"_s << 10;
    QTest::newRow("help centre sections") << u"app.views.viewHelpCenter.data"_s << 9;
}

void TestTranslationTables::listSizes()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QVariantList list = at(table(lang), key).toList();
        QCOMPARE(list.size(), size);
        for (const QVariant &row : list)
            QVERIFY(!row.toMap().isEmpty());
    }
    QVERIFY(!at(table(u"pl"_s), u"app.views.viewFirstSteps.data"_s).toList().isEmpty());
}

void TestTranslationTables::levelNameTablesFollowThePackageTable()
{
    const QList<int> courseSizes{12, 9, 22, 16, 21, 11, 15, 24, 12, 21, 6, 11, 10, 28, 22, 30, 21, 11, 11, 10, 8, 12, 12, 32, 35};
    AppsModel packages;
    for (const QString &lang : {u"pl"_s, u"en"_s}) {
        const QVariantMap levels = at(table(lang), u"app.data.levels"_s).toMap();
        QCOMPARE(levels.size(), 38);
        int courseLevels = 0;
        for (const AppsModel::Row &row : packages.rows()) {
            if (row.type == AppsModel::editionType) {
                QVERIFY(!levels.contains(row.serialId));
                continue;
            }
            QVERIFY2(levels.contains(row.serialId), qPrintable(row.serialId));
            const QVariantList names = levels.value(row.serialId).toList();
            const int expected = row.type <= 25 ? courseSizes.at(row.type - 1) : row.type == 26 ? 120 : 10;
            QCOMPARE(names.size(), expected);
            for (const QVariant &name : names) {
                QVERIFY(!name.toMap().value(u"mName"_s).toString().isEmpty());
                QVERIFY(!name.toMap().value(u"mCategory"_s).toString().isEmpty());
            }
            if (row.type <= 25)
                courseLevels += int(names.size());
        }
        QCOMPARE(courseLevels, 422);
    }
}

void TestTranslationTables::tellingRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    QTest::newRow("second hero's name") << u"app.blocks.blockHeroB1Name"_s << u"Rorod"_s << u"Dadeva"_s;
    QTest::newRow("welcome screen's end button") << u"app.views.viewWelcome.endButton"_s << u"Finish"_s << u"Zakończ"_s;
    QTest::newRow("too small screen")
        << u"app.popups.tooSmallScreen.title"_s << u"Too small screen resoultion"_s << u"Za mała rozdzieczość ekranu"_s;
    const QString firstTable = u"app.data.levels."_s + AppsModel().serialIdOfType(1).toString();
    QTest::newRow("first level's name") << firstTable + u".0.mName"_s << u"Moving in one direction."_s << u"Ruch w jednym kierunku."_s;
    QTest::newRow("first level's category") << firstTable + u".0.mCategory"_s << u"Navigating"_s << u"Nawigowanie"_s;
    QTest::newRow("second level's task")
        << u"app.levelsInstructionData.1.instructionText"_s << u"Go right and up the appropriate number of steps."_s
        << u"Idź w prawo i w górę odpowiednią ilość kroków."_s;
    QTest::newRow("repair button") << u"app.toolbars.blocksToolbar.repairCode"_s << u"Correct the code"_s << u"Popraw kod"_s;
    QTest::newRow("unfinished dialog") << u"app.views.viewLevelUnfinished.description"_s
                                       << u"Your program is not finished yet."_s << u"Twój program nie jest jeszcze skończony."_s;
    QTest::newRow("first tutorial tip") << u"app.tutorials.course1.board0.help0.header"_s << u"Instruction"_s << u"Instrukcja"_s;
    QTest::newRow("text with quotation marks") << u"app.views.viewFailCode.noObstacleToRemoveDesc"_s
                                               << u"You cannot apply the \"Use\"action on this field."_s
                                               << u"Na tym polu nie możesz zastosować akcji \"Użyj\"."_s;
}

void TestTranslationTables::tellingRows()
{
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    QCOMPARE(at(table(u"en"_s), key).toString(), english);
    QCOMPARE(at(table(u"pl"_s), key).toString(), polish);
}

QTEST_GUILESS_MAIN(TestTranslationTables)

#include "test_translationtables.moc"
