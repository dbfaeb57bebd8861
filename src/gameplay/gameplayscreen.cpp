/*
 * Turns window size, mode bar view, inventory panels, event lists, network role and scale factor
 * into one layout, and switches the screen between its three states. Setters store some of these
 * inputs, the rest are read from the style, the event list and the link; relayout() alone derives
 * m_code and m_geometry from them, and the getters read what its last run left. The switchTo
 * functions set the state and write block sizes into the style, then leave strips and mode bar to
 * the view by emitting requests.
 */
#include "gameplay/gameplayscreen.h"

#include "board/recordlistmodel.h"
#include "board/settingskeys.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "editor/twoplayerlink.h"
#include "game/steprunner.h"
#include "gameplay/leveltitle.h"
#include "uikit/blocksizes.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
// Inventory panels are 42 vf wide, 5 pixels apart; a battery gauge is 28 vf wide and stands
// one pixel off its panel.
constexpr double kPanelWidth = 42;
// gaugeWidth() in the header repeats this 28; change both together, or the view's gauges no longer
// match the room reserved for them.
constexpr double kGaugeWidth = 28;
constexpr double kPanelSpacing = 5;
} // namespace

GameplayScreen::GameplayScreen(Style &style, SettingsModel &settings, StepRunner &runner, TwoPlayerLink &network,
                               const RecordListModel *events, const TextLookup *texts, QObject *parent)
    : QObject(parent)
    , m_style(style)
    , m_settings(settings)
    , m_runner(runner)
    , m_network(network)
    , m_events(events)
    , m_texts(texts)
    , m_actionCounter(new ActionCounter(settings, runner, this))
{
    if (m_events)
        connect(m_events, &RecordListModel::countChanged, this, &GameplayScreen::relayout);
    connect(&m_style, &Style::layoutSystemChanged, this, &GameplayScreen::relayout);
    if (LayoutSystem *layout = m_style.layoutSystem())
        connect(layout, &LayoutSystem::actualVerticalFactorChanged, this, &GameplayScreen::relayout);
    connect(&m_network, &TwoPlayerLink::typeChanged, this, &GameplayScreen::relayout);
    // Fills m_code and m_geometry once, so the getters are valid before any input changes.
    relayout();
}

QString GameplayScreen::state() const
{
    switch (m_state) {
    case ScreenState::GameRun:
        return u"STATE_GAME_RUN"_s;
    case ScreenState::Editor:
        return u"STATE_EDITOR"_s;
    case ScreenState::Gameplay:
        break;
    }
    return u"STATE_GAMEPLAY"_s;
}

double GameplayScreen::vf() const
{
    const LayoutSystem *layout = m_style.layoutSystem();
    return layout ? layout->actualVerticalFactor() : 1.0;
}

int GameplayScreen::eventListCount() const
{
    return m_events ? m_events->count() : 1;
}

void GameplayScreen::setWindowSize(const QSizeF &size)
{
    if (m_window == size)
        return;
    m_window = size;
    relayout();
}

void GameplayScreen::setModeBarView(ModeBarView view)
{
    if (m_modeBar == view)
        return;
    m_modeBar = view;
    emit modeBarStateChanged();
    relayout();
}

void GameplayScreen::setInventoryVisible(const QString &hero, bool visible)
{
    if (hero == u"main"_s)
        setInventoryVisible(0, visible);
    else if (hero == u"b1"_s)
        setInventoryVisible(1, visible);
    else if (hero == u"b2"_s)
        setInventoryVisible(2, visible);
}

void GameplayScreen::setInventoryVisible(int index, bool on)
{
    if (m_inventories[index] == on)
        return;
    m_inventories[index] = on;
    emit inventoriesChanged();
    relayout();
}

void GameplayScreen::setEditorSettingsWidth(double width)
{
    // qFuzzyCompare is unreliable when one side is 0, and 0 is a regular value here, so both sides
    // are shifted by 1.
    if (qFuzzyCompare(1.0 + m_editorSettingsWidth, 1.0 + width))
        return;
    m_editorSettingsWidth = width;
    // Outside the editor state the width has no effect on the layout, but the property still has
    // to notify its readers.
    if (m_state == ScreenState::Editor)
        relayout();
    else
        emit layoutChanged();
}

void GameplayScreen::setBatteryMode(bool on)
{
    if (m_battery == on)
        return;
    m_battery = on;
    relayout();
}

double GameplayScreen::inventorySpacing() const
{
    // With gauges on, the gauge right of b1's panel stands in the gap before b2's panel.
    return m_battery ? kPanelSpacing + kGaugeWidth * vf() + 2 : kPanelSpacing;
}

double GameplayScreen::inventoryWidth() const
{
    // The editor state hides the whole inventory column.
    if (m_state == ScreenState::Editor)
        return 0;
    int panels = 0;
    for (bool shown : m_inventories)
        panels += shown ? 1 : 0;
    if (panels == 0)
        return 0;
    // With vf 1 and two panels this is 2 * 42 + 5 = 89, returned as 99 with the outer margins.
    // Battery mode widens the gap to 35 and adds 58 for the outer gauges, which returns 187.
    double width = panels * kPanelWidth * vf() + (panels - 1) * inventorySpacing();
    if (m_battery) {
        // main's gauge on the left of the row, b2's on its right (b1's sits in a gap, or on
        // the right when b1 is the last panel shown).
        width += 2 * (kGaugeWidth * vf() + 1);
    }
    return width + 2 * kPanelSpacing;
}

// The code area is computed first because the board gets what its height leaves over.
// codeAreaHeights() works in design pixels, so its total is scaled by vf() before boardGeometry()
// takes it. layoutChanged is emitted on every call, even if no value differs.
void GameplayScreen::relayout()
{
    CodeAreaInput input;
    input.screen = m_state;
    input.modeBar = m_modeBar;
    input.eventLists = eventListCount();
    input.networkHost = m_network.isServer();
    m_code = codeAreaHeights(input);

    BoardGeometryInput board;
    board.window = m_window;
    board.vf = vf();
    board.codeAreaHeight = m_code.total() * vf();
    board.inventoryWidth = inventoryWidth();
    board.rightPanelWidth = m_state == ScreenState::Editor ? m_editorSettingsWidth : 0;
    m_geometry = boardGeometry(board);
    emit layoutChanged();
}

// stateChanged is emitted before relayout(), so its handlers still read the previous geometry;
// layoutChanged follows with the new one. The layout is redone even when the state stays the same.
void GameplayScreen::setState(ScreenState state)
{
    if (m_state != state) {
        m_state = state;
        emit stateChanged();
    }
    if (state == ScreenState::Editor && !m_editorShown) {
        m_editorShown = true;
        emit editorShownChanged();
    }
    relayout();
}

// Fractions are cut off: at a factor of 1.25 the pair 42 and 84 becomes 52 and 105. Without a
// block object in the style nothing is written.
void GameplayScreen::writeBlockSizes(int width, int heightExpanded)
{
    BlockSizes *block = m_style.block();
    if (!block)
        return;
    // The sizes are taken at the factor of this moment and kept until the next switch.
    block->setWidth(int(width * vf()));
    block->setHeightExpanded(int(heightExpanded * vf()));
}

void GameplayScreen::switchToGameplay(bool afterFail)
{
    m_network.clearServerDownloadCode();
    setState(ScreenState::Gameplay);
    writeBlockSizes(42, 84);
    emit mainStripToGameplay(afterFail);

    // The main strip is cleared only on a host that has not collected both programs, the second
    // whenever the two are not both in, the third each time. A screen that is no host and has
    // collected none therefore emits false, true, true.
    const bool host = m_network.isServer();
    const bool bothIn = m_network.collectedCodeCount() == 2;
    emit stripsCleared(host && !bothIn, !bothIn, true);

    // With the step limit on and no step spent yet the child sees the event list first.
    const bool limitUntouched = m_settings.getSettings(SettingsKeys::clockMode)
                                && m_runner.stepCounter() == m_settings.getClockCount();
    // An untouched limit opens the event list even after a fail. Otherwise a fail sends no
    // request, which is what keeps the mode bar's view.
    if (limitUntouched)
        emit modeBarSwitchRequested(ModeBarView::Events);
    else if (!afterFail)
        emit modeBarSwitchRequested(ModeBarView::Event);
}

void GameplayScreen::switchToGameRun()
{
    setState(ScreenState::GameRun);
    emit modeBarSwitchRequested(ModeBarView::Event);
    // Several lists share the code area in lower strips (130 or 110 instead of 184), so the blocks
    // shrink to fit. With a single list the sizes of the last switch stay in force.
    if (eventListCount() > 1)
        writeBlockSizes(36, 72);
    emit mainStripToGameRun();
}

void GameplayScreen::switchToEditor()
{
    setState(ScreenState::Editor);
    writeBlockSizes(42, 84);
    emit mainStripToGameplay(false);
    emit modeBarSwitchRequested(ModeBarView::Event);
}

void GameplayScreen::setPackageType(const QVariant &type)
{
    if (type == m_packageType)
        return;
    m_packageType = type;
    emit packageTypeChanged();
}

QString GameplayScreen::levelTitle(const QVariant &packageType, int levelIndex, const QString &categoryName) const
{
    static const VariantTextLookup noTexts;
    // The namespace is needed because this member hides the free function of the same name.
    return plunio::levelTitle(m_texts ? *m_texts : noTexts, packageType, levelIndex, categoryName);
}

} // namespace plunio
