// The level editor's settings panel, step-limit setter, ghost-path recording and help-page
// editor on the live per-level models, without a window.
#include "../support/boardsketch.h"

#include "board/boardmodel.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/recordlistmodel.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"
#include "characters/boardpanel.h"
#include "characters/ghost.h"
#include "configurator/ghostrecorder.h"
#include "configurator/helppageseditor.h"
#include "configurator/leveleditor.h"
#include "configurator/levelsettingspanel.h"
#include "engine/scheduler.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestLevelSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<SettingsModel>();
        m_tools = std::make_unique<ToolsModel>();
        m_ghostMode = false;
        m_batteryMode = false;
        m_panel = std::make_unique<LevelSettingsPanel>(
            *m_settings, *m_tools,
            LevelSettingsPanel::Modes{[this] { return m_ghostMode; }, [this](bool on) { m_ghostMode = on; },
                                      [this] { return m_batteryMode; }, [this](bool on) { m_batteryMode = on; }});
    }

    void stepLimitSetter_data();
    void stepLimitSetter();
    void onOffChoicesWriteTheModels();
    void finishChoices_data();
    void finishChoices();
    void ghostRecording();
    void ghostButtonsFollowGhostModeAndStarts();
    void helpPageEditor();

private:
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<ToolsModel> m_tools;
    std::unique_ptr<LevelSettingsPanel> m_panel;
    bool m_ghostMode = false;
    bool m_batteryMode = false;
    ManualScheduler m_clock;
};

void TestLevelSettings::stepLimitSetter_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses"); // '>' for ">>", '<' for "<<"
    QTest::addColumn<bool>("clockOn");
    QTest::addColumn<int>("count");

    QTest::newRow(">> twice from no limit switches it on at 2") << 0 << u">>"_s << true << 2;
    QTest::newRow("one << after that leaves 1") << 0 << u">><"_s << true << 1;
    QTest::newRow("<< twice after that switches it off at 0") << 0 << u">><<"_s << false << 0;
    QTest::newRow("a third << does nothing") << 0 << u">><<<"_s << false << 0;
    QTest::newRow("<< with no limit does nothing") << 0 << u"<<<"_s << false << 0;
    QTest::newRow("eleven << from 12 leave 1, still on") << 12 << QString(11, u'<') << true << 1;
    QTest::newRow("the twelfth << from 12 switches it off") << 12 << QString(12, u'<') << false << 0;
    QTest::newRow("a thirteenth << from 12 stays at 0") << 12 << QString(13, u'<') << false << 0;
}

void TestLevelSettings::stepLimitSetter()
{
    QFETCH(int, start);
    QFETCH(QString, presses);
    QFETCH(bool, clockOn);
    QFETCH(int, count);
    if (start > 0) {
        m_settings->setSettings(u"clockMode"_s, u"on"_s);
        m_settings->setClockCount(start);
    }
    for (const QChar c : presses) {
        if (c == u'>')
            m_panel->increaseStepLimit();
        else
            m_panel->decreaseStepLimit();
    }
    QCOMPARE(m_settings->getSettings(u"clockMode"_s), clockOn);
    QCOMPARE(m_settings->getClockCount(), count);
    QCOMPARE(m_panel->clockCount(), count);
}

void TestLevelSettings::onOffChoicesWriteTheModels()
{
    // Choosing the state already shown leaves the category as it is (no toggle).
    m_panel->setEvents(true);
    QVERIFY(m_panel->eventsOn());
    m_panel->setEvents(true);
    QVERIFY(m_tools->getActive(u"event"_s));
    m_panel->setEvents(false);
    QVERIFY(!m_tools->getActive(u"event"_s));
    m_panel->setEvents(false);
    QVERIFY(!m_panel->eventsOn());

    QVERIFY(!m_panel->paramsInFunctions());
    m_panel->setParamsInFunctions(false);
    QVERIFY(!m_tools->isParamsInFunctionIsAvailable());
    m_panel->setParamsInFunctions(true);
    m_panel->setParamsInFunctions(true);
    QVERIFY(m_tools->isParamsInFunctionIsAvailable());

    // The modes go to the game controller and to the settings a save writes.
    m_panel->setGhostMode(true);
    QVERIFY(m_ghostMode && m_panel->ghostMode());
    QVERIFY(m_settings->getSettings(u"ghost"_s));
    m_panel->setBatteryMode(true);
    QVERIFY(m_batteryMode && m_settings->getSettings(u"battery"_s));
    m_panel->setGhostMode(false);
    QVERIFY(!m_ghostMode && !m_settings->getSettings(u"ghost"_s));
    QVERIFY(m_settings->getSettings(u"battery"_s));
}

void TestLevelSettings::finishChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("hero1");
    QTest::addColumn<QString>("hero2");

    QTest::newRow("any hero") << u"any"_s << u"any"_s << u"off"_s << u"off"_s;
    QTest::newRow("Plunio") << u"plunio"_s << u"specific"_s << u"on"_s << u"off"_s;
    QTest::newRow("Vovodivu") << u"vovodivu"_s << u"specific"_s << u"off"_s << u"on"_s;
    QTest::newRow("everyone") << u"all"_s << u"all"_s << u"off"_s << u"off"_s;
    QTest::newRow("everyone at once") << u"all-same-time"_s << u"all-same-time"_s << u"off"_s << u"off"_s;
}

void TestLevelSettings::finishChoices()
{
    QFETCH(QString, choice);
    QFETCH(QString, state);
    QFETCH(QString, hero1);
    QFETCH(QString, hero2);
    // From another choice, so each row shows a change.
    m_panel->chooseFinish(choice == u"plunio"_s ? u"vovodivu"_s : u"plunio"_s);
    m_panel->chooseFinish(choice);
    const QVariantMap stored = m_settings->entry(2);
    QCOMPARE(stored.value(u"state"_s).toString(), state);
    QCOMPARE(stored.value(u"hero1"_s).toString(), hero1);
    QCOMPARE(stored.value(u"hero2"_s).toString(), hero2);
    // Exactly that choice shows as chosen.
    QStringList chosen;
    for (const QVariant &row : m_panel->finishChoices()) {
        if (row.toMap().value(u"chosen"_s).toBool())
            chosen << row.toMap().value(u"choice"_s).toString();
    }
    QCOMPARE(chosen, QStringList{choice});
    // An unknown choice writes nothing.
    m_panel->chooseFinish(u"nobody"_s);
    QCOMPARE(m_settings->entry(2).value(u"state"_s).toString(), state);
}

void TestLevelSettings::ghostRecording()
{
    BoardModel board;
    // Row 0: main's start, floor, b1's start; row 1: floor, a coin, floor.
    sketch::load(board, {u"M.B"_s, u".c."_s});
    Grid grid(&board, m_clock);
    BoardPanel ghosts(&grid, m_clock, nullptr, nullptr, nullptr);
    LevelEditor editor(board, m_clock);
    GhostRecorder recorder(board, editor, ghosts, *m_panel);
    m_panel->setGhostMode(true);
    const QList<FieldRecord> before = board.records();

    recorder.buttonClicked(u"main"_s);
    QCOMPARE(recorder.recording(), u"main"_s);
    QVERIFY(editor.recordGhostMode());
    // Vovodivu's button does nothing while Plunio's records.
    recorder.buttonClicked(u"b1"_s);
    QCOMPARE(recorder.recording(), u"main"_s);

    // Cells clicked on the editor board go to the path in click order, marked but not placed.
    editor.selectEntry(u"FIELDS"_s, 0);
    for (const int cell : {1, 4, 1, 5})
        editor.cellClicked(cell);
    QCOMPARE(recorder.mainPath(), (QVariantList{1, 4, 1, 5}));
    QCOMPARE(board.at(4).type(), u"PLUNIO"_s);
    QCOMPARE(board.at(4).item(), before.at(4).item()); // the marker merges the type alone
    QCOMPARE(board.at(0).type(), u"START"_s);

    recorder.buttonClicked(u"main"_s);
    QVERIFY(recorder.recording().isEmpty());
    QVERIFY(!editor.recordGhostMode());
    QCOMPARE(board.records(), before);
    QCOMPARE(ghosts.getGhost(u"main"_s)->fields(), (QList<int>{1, 4, 1, 5}));

    // Vovodivu's recording marks its own type; marking its START keeps its button, so the
    // recording can still be ended, and the start comes back.
    recorder.buttonClicked(u"b1"_s);
    editor.cellClicked(2);
    editor.cellClicked(5);
    QCOMPARE(board.at(2).type(), u"VOVODIVU"_s);
    QVERIFY(recorder.b1Visible());
    recorder.buttonClicked(u"b1"_s);
    QCOMPARE(board.records(), before);
    QCOMPARE(ghosts.getGhost(u"b1"_s)->fields(), (QList<int>{2, 5}));
    QCOMPARE(ghosts.getGhost(u"main"_s)->fields(), (QList<int>{1, 4, 1, 5}));

    // A new recording starts from an empty path.
    recorder.buttonClicked(u"main"_s);
    QVERIFY(recorder.mainPath().isEmpty());
    recorder.buttonClicked(u"main"_s);
    QVERIFY(ghosts.getGhost(u"main"_s)->fields().isEmpty());
}

void TestLevelSettings::ghostButtonsFollowGhostModeAndStarts()
{
    BoardModel board;
    sketch::load(board, {u"M.."_s});
    Grid grid(&board, m_clock);
    BoardPanel ghosts(&grid, m_clock, nullptr, nullptr, nullptr);
    LevelEditor editor(board, m_clock);
    GhostRecorder recorder(board, editor, ghosts, *m_panel);

    QVERIFY(!recorder.mainVisible());
    m_panel->setGhostMode(true);
    QVERIFY(recorder.mainVisible());
    QVERIFY(!recorder.b1Visible()); // b1 does not start on this board
    recorder.buttonClicked(u"b1"_s); // a hidden button cannot start a recording
    QVERIFY(recorder.recording().isEmpty());
    // Ghost mode off hides both buttons.
    m_panel->setGhostMode(false);
    QVERIFY(!recorder.mainVisible() && !recorder.b1Visible());

    // Ghost mode switched off during a recording keeps the recording's button, so it can still
    // end and the marked fields do not stay on the board.
    const QList<FieldRecord> before = board.records();
    m_panel->setGhostMode(true);
    recorder.buttonClicked(u"main"_s);
    editor.cellClicked(1);
    QCOMPARE(board.at(1).type(), u"PLUNIO"_s);
    m_panel->setGhostMode(false);
    QVERIFY(recorder.mainVisible());
    recorder.buttonClicked(u"main"_s);
    QVERIFY(recorder.recording().isEmpty());
    QVERIFY(!editor.recordGhostMode());
    QCOMPARE(board.records(), before);
    QVERIFY(!recorder.mainVisible());
}

void TestLevelSettings::helpPageEditor()
{
    InstructionModel model(nullptr, {}, {});
    model.setInstructions({{u"loops"_s, true}});
    HelpPagesEditor dialog(model, m_clock);

    // Each opening shows the level's flags.
    Promise shown = dialog.show();
    QVERIFY(dialog.opened());
    QCOMPARE(dialog.flags().value(u"loops"_s).toBool(), true);
    QCOMPARE(dialog.flags().value(u"variables"_s).toBool(), false);
    QCOMPARE(dialog.flags().size(), 8);

    dialog.setFlag(u"variables"_s, true);
    dialog.setFlag(u"noSuchFlag"_s, true);
    dialog.accept();
    m_clock.runDeferred();
    QVERIFY(shown.isFulfilled());
    QVERIFY(!dialog.opened());
    QVERIFY(model.getInstructions().value(u"variables"_s).toBool());
    QVERIFY(model.getInstructions().value(u"loops"_s).toBool());
    QVERIFY(!model.getInstructions().contains(u"noSuchFlag"_s));
    QCOMPARE(model.getInstructions().value(u"objectName"_s).toString(), u"newInstr"_s);
    // The pages follow: the board page, then loops and variables.
    QCOMPARE(model.pages()->rowCount(), 3);

    // Opened again: "Zmienne" is ticked. Everything cleared and cancelled changes nothing.
    shown = dialog.show();
    QVERIFY(dialog.flags().value(u"variables"_s).toBool());
    const QVariantMap kept = model.getInstructions();
    for (const QString &flag : InstructionModel::flagNames())
        dialog.setFlag(flag, false);
    dialog.reject();
    m_clock.runDeferred();
    QVERIFY(shown.isRejected());
    QCOMPARE(model.getInstructions(), kept);
    QCOMPARE(model.pages()->rowCount(), 3);
}

QTEST_GUILESS_MAIN(TestLevelSettings)
#include "test_levelsettings.moc"
