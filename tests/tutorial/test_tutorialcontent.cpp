// The shipped tutorial script: its shape, its texts in both tables, and that every step can be
// played on its level (the blocks a step points at or presses are in that level's toolbox, and
// every element it names is published by the screens).
#include "tutorial/tutorialscript.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString kSource = QStringLiteral(PLUNIO_SOURCE_DIR);
const QString kLevels = kSource + u"/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// The text under a dotted key of a translation table, empty when missing.
QString lookup(const QJsonObject &table, const QString &dottedKey)
{
    QJsonValue node = table;
    for (const QString &part : dottedKey.split(u'.'))
        node = node.toObject().value(part);
    return node.toString();
}

// Where a palette element comes from in a level's toolbox: the category and, for a block, its
// flag in the category's "blocksActive" (-1: the category alone).
struct PaletteSource {
    QString category;
    int flag;
};

const QHash<QString, PaletteSource> &paletteSources()
{
    // The toolbox lists its actions as click, collect, use, send, push, say, wait, ...
    static const QHash<QString, PaletteSource> sources = {
        {u"blockMoveRightButton"_s, {u"move"_s, 3}}, {u"moveBlockInToolbars"_s, {u"move"_s, 2}},
        {u"conditionBlockButton"_s, {u"condition"_s, 0}}, {u"actionTakeButton"_s, {u"action"_s, 1}},
        {u"palette_send"_s, {u"action"_s, 3}}, {u"palette_condition-ifelse"_s, {u"condition"_s, 1}}, {u"palette_wait"_s, {u"action"_s, 6}},
        {u"loopBlockButton"_s, {u"loop"_s, 0}}, {u"whileloopBlockButton"_s, {u"loop"_s, 1}},
        {u"b2HeroButton"_s, {u"hero"_s, 1}},
        {u"categoryMoveButton"_s, {u"move"_s, -1}}, {u"categoryActionsButton"_s, {u"action"_s, -1}},
        {u"categoryConditionButton"_s, {u"condition"_s, -1}}, {u"categoryLoopsButton"_s, {u"loop"_s, -1}},
        {u"categoryVariablesButton"_s, {u"variable"_s, -1}}, {u"add_variable_button"_s, {u"variable"_s, -1}},
        {u"herosCategoryButton"_s, {u"hero"_s, -1}}, {u"functionCategoryButton"_s, {u"function"_s, -1}},
        {u"addFunctionButton"_s, {u"function"_s, -1}}, {u"functionF1EditBlock"_s, {u"function"_s, -1}},
    };
    return sources;
}

// Every quoted text of the screens' sources outside the tutorial: the names they publish.
const QSet<QString> &publishedNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        static const QRegularExpression quoted(u"\"([A-Za-z_][A-Za-z0-9_-]*)\""_s);
        QDirIterator it(kSource + u"/src"_s, {u"*.qml"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(u"/src/tutorial/"_s))
                continue;
            const QString text = QString::fromUtf8(readFile(path));
            for (const QRegularExpressionMatch &m : quoted.globalMatch(text))
                found.insert(m.captured(1));
        }
        return found;
    }();
    return names;
}

// A name with a running number ("eventListObject1", "blockInPath0") is published as its stem, a
// palette block's as a prefix and the block's name ("palette_" and "wait"), a function's palette
// entry around the function's name ("function" F1 "EditBlock").
bool isPublished(const QString &name)
{
    if (publishedNames().contains(name))
        return true;
    if (name.startsWith(u"function"_s) && name.endsWith(u"EditBlock"_s) && publishedNames().contains(u"EditBlock"_s))
        return true;
    const qsizetype cut = name.indexOf(u'_') + 1;
    if (cut > 0 && publishedNames().contains(name.left(cut)) && publishedNames().contains(name.mid(cut)))
        return true;
    QString stem = name;
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    return stem != name && publishedNames().contains(stem);
}

class TestTutorialContent : public QObject
{
    Q_OBJECT

private:
    TutorialScript m_script;
    QJsonObject m_tables[2];

    // Steps per level: all of them, tips, actions.
    struct Counts {
        int level;
        int steps;
        int tips;
        int actions;
    };

private slots:
    void initTestCase()
    {
        QString error;
        const auto script = TutorialScript::fromJson(readFile(kSource + u"/resources/data/tutorial/TutorialData.json"_s),
                                                     &error);
        QVERIFY2(script, qPrintable(error));
        m_script = *script;
        m_tables[0] = readObject(kSource + u"/resources/langs/en.json"_s);
        m_tables[1] = readObject(kSource + u"/resources/langs/pl.json"_s);
        QVERIFY(!m_tables[0].isEmpty() && !m_tables[1].isEmpty());
    }

    // The script reader itself checks the parallel lists, the one end step last in each list,
    // distinct levels and the placement names; here: the lessons and their sizes.
    void everyLessonHasItsSteps()
    {
        const QList<Counts> expected = {
            {0, 15, 11, 3}, {4, 2, 1, 0}, {7, 2, 1, 0}, {13, 13, 5, 7}, {22, 10, 5, 4},
            {81, 11, 5, 5}, {91, 5, 2, 2}, {96, 6, 2, 3}, {106, 8, 4, 3}, {130, 7, 4, 2},
            {142, 10, 5, 4}, {260, 10, 6, 3}, {276, 10, 5, 4}, {282, 9, 6, 2}, {287, 16, 8, 7},
        };
        QCOMPARE(m_script.levels.size(), expected.size());
        for (const Counts &c : expected) {
            const int list = m_script.listOf(c.level);
            QVERIFY2(list >= 0, qPrintable(u"level %1 has no lesson"_s.arg(c.level)));
            const QList<TutorialStep> &steps = m_script.lists.at(list);
            int tips = 0;
            int actions = 0;
            for (const TutorialStep &step : steps) {
                tips += step.kind == StepKind::Tip;
                actions += step.isAction();
            }
            QCOMPARE(QList<int>({c.level, int(steps.size()), tips, actions}),
                     QList<int>({c.level, c.steps, c.tips, c.actions}));
        }
    }

    void theTellingRowsAreAsTaught()
    {
        const QList<TutorialStep> &first = m_script.lists.at(m_script.listOf(0));
        QCOMPARE(first.at(0).objectName, u"buttonHelp"_s);
        QCOMPARE(first.at(0).position, u"BOTTOM_LEFT"_s);
        QCOMPARE(first.at(5).kind, StepKind::ClickStep);
        QCOMPARE(first.at(5).objectName, u"blockMoveRightButton"_s);
        QCOMPARE(first.at(6).objectName, u"addBeforeAfterBlock"_s);

        // Level 13: conditions, built step by step.
        QStringList sequence;
        for (const TutorialStep &step : m_script.lists.at(m_script.listOf(13)))
            sequence << (step.kind == StepKind::Tip   ? u"tip "_s + step.targetName()
                         : step.kind == StepKind::End ? u"end"_s
                                                      : (step.header + u' ' + step.targetName()).trimmed());
        QCOMPARE(sequence, QStringList({
            u"tip playground_if_else"_s, u"tip categoryConditionButton"_s, u"clickStep categoryConditionButton"_s,
            u"tip conditionBlockButton"_s, u"clickStep conditionBlockButton"_s, u"selectBookmarks conditionPopup"_s,
            u"tip popupConditionBoardHelper"_s, u"clickStep conditionPopup"_s, u"clickStep categoryActionsButton"_s,
            u"timerStep"_s, u"tip actionTakeButton"_s, u"clickStep actionTakeButton"_s, u"end"_s,
        }));
        const QList<TutorialStep> &thirteen = m_script.lists.at(m_script.listOf(13));
        QCOMPARE(thirteen.at(5).index, 3);
        QCOMPARE(thirteen.at(10).toolTipWidth, 320.0);

        // Level 96 opens its variables tab before the first tip.
        QCOMPARE(m_script.lists.at(m_script.listOf(96)).first().kind, StepKind::ClickStep);
    }

    void everyTipReadsInBothLanguages()
    {
        for (const QList<TutorialStep> &steps : m_script.lists) {
            for (const TutorialStep &step : steps) {
                if (step.kind != StepKind::Tip)
                    continue;
                for (const QJsonObject &table : m_tables) {
                    for (const QString &key : {step.header, step.helpText}) {
                        const QString text = lookup(table, key);
                        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(key + u" has no text"_s));
                        QVERIFY2(stepKindOf(text) == StepKind::Tip, qPrintable(key + u" reads as an action"_s));
                    }
                }
            }
        }
        for (const QString &label : {u"nextButton"_s, u"endButton"_s, u"skipButton"_s}) {
            for (const QJsonObject &table : m_tables)
                QVERIFY(!lookup(table, u"app.tutorials."_s + label).isEmpty());
        }
    }

    void everyTargetIsPublished()
    {
        for (const QList<TutorialStep> &steps : m_script.lists) {
            for (const TutorialStep &step : steps) {
                const QString name = step.targetName();
                if (!name.isEmpty())
                    QVERIFY2(isPublished(name), qPrintable(name + u" is published by no screen"_s));
            }
        }
    }

    // A lesson that points at a block or presses it needs it in the level's palette.
    void everyPaletteStepIsOnItsLevel()
    {
        for (int i = 0; i < m_script.levels.size(); ++i) {
            const int level = m_script.levels.at(i);
            const QJsonObject file = readObject(kLevels + u"basic-%1.json"_s.arg(level));
            QVERIFY2(!file.isEmpty(), qPrintable(u"level %1 cannot be read"_s.arg(level)));
            QHash<QString, QJsonObject> toolbox;
            for (const QJsonValue &tool : file.value(u"availableTools"_s).toArray())
                toolbox.insert(tool[u"name"_s].toString(), tool.toObject());
            for (const TutorialStep &step : m_script.lists.at(i)) {
                const auto source = paletteSources().constFind(step.targetName());
                if (source == paletteSources().constEnd())
                    continue;
                const QJsonObject tool = toolbox.value(source->category);
                const QString where = u"level %1: %2"_s.arg(level).arg(step.targetName());
                QVERIFY2(tool.value(u"active"_s).toBool(), qPrintable(where + u" needs its category"_s));
                if (source->flag >= 0) {
                    const QStringList flags = tool.value(u"blocksActive"_s).toString().split(u',');
                    QVERIFY2(flags.value(source->flag) == u"1", qPrintable(where + u" is not in the toolbox"_s));
                }
            }
        }
    }

    void theReaderRefusesBrokenScripts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("{");
        QTest::newRow("no step lists") << QByteArray(R"({"tutorialLevelIndex": [0]})");
        QTest::newRow("a list without its end step") << QByteArray(
            R"({"tutorialLevelIndex": [0], "tooltipData": [[{"header": "timerStep"}]]})");
        QTest::newRow("more levels than lists") << QByteArray(R"({"tutorialLevelIndex": [0, 1], "tooltipData": [[{}]]})");
    }
    void theReaderRefusesBrokenScripts()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!TutorialScript::fromJson(json, &error));
        QVERIFY(!error.isEmpty());
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestTutorialContent)
#include "test_tutorialcontent.moc"
