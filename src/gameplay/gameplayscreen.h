#pragma once

#include "gameplay/actioncounter.h"
#include "gameplay/boardgeometry.h"
#include "gameplay/codearea.h"
#include "gameplay/playbutton.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class PlayButton;
class RecordListModel;
class SettingsModel;
class SpeedSwitch;
class StepRunner;
class Style;
class TextLookup;
class TwoPlayerLink;

// The state of the gameplay screen and the layout that follows from it: which of its three
// states it is in, the block sizes each state writes into the style, the height chain of the
// code area and the board area with its run controls, clamped to the window. The view
// (ViewGameplay.qml) writes the window size and the mode bar's state in, draws the rest and
// carries out the requests for its QML regions (strips and mode bar).
class GameplayScreen : public QObject
{
    Q_OBJECT
    // "STATE_GAMEPLAY" (edit view, start), "STATE_GAME_RUN" (run view) or "STATE_EDITOR".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // The level editor has been shown in this run: its palettes are made from then on.
    Q_PROPERTY(bool editorShown READ editorShown NOTIFY editorShownChanged)
    // The screen's size in pixels; the view keeps it equal to its own.
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY layoutChanged)
    // The name of the mode bar's current view; the wiring keeps it equal to the mode bar's.
    Q_PROPERTY(QString modeBarState READ modeBarState NOTIFY modeBarStateChanged)
    // The visibility of the inventory panels of main, b1 and b2 (false at start); the game
    // controller sets them at each level load.
    Q_PROPERTY(bool mainInventoryVisible READ mainInventoryVisible WRITE setMainInventoryVisible NOTIFY inventoriesChanged)
    Q_PROPERTY(bool b1InventoryVisible READ b1InventoryVisible WRITE setB1InventoryVisible NOTIFY inventoriesChanged)
    Q_PROPERTY(bool b2InventoryVisible READ b2InventoryVisible WRITE setB2InventoryVisible NOTIFY inventoriesChanged)
    // Battery mode of the level: gauges beside the panels widen the inventory column.
    Q_PROPERTY(bool batteryMode READ batteryMode WRITE setBatteryMode NOTIFY layoutChanged)
    // Event lists held by the editor.
    Q_PROPERTY(int eventListCount READ eventListCount NOTIFY layoutChanged)
    // The width the level editor's settings right of the board need, up to the screen's right
    // edge, in pixels (0 or more; 0: no need); the view writes what their widest line takes.
    // Only the editor state gives them room.
    Q_PROPERTY(double editorSettingsWidth READ editorSettingsWidth WRITE setEditorSettingsWidth NOTIFY layoutChanged)

    // The code area, in pixels; bottoms are measured up from the screen's bottom edge.
    Q_PROPERTY(double paletteHeight READ paletteHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool paletteShown READ paletteShown NOTIFY layoutChanged)
    Q_PROPERTY(double mainStripHeight READ mainStripHeight NOTIFY layoutChanged)
    Q_PROPERTY(double mainStripBottom READ mainStripBottom NOTIFY layoutChanged)
    Q_PROPERTY(bool mainStripShown READ mainStripShown NOTIFY layoutChanged)
    Q_PROPERTY(double secondStripHeight READ secondStripHeight NOTIFY layoutChanged)
    Q_PROPERTY(double secondStripBottom READ secondStripBottom NOTIFY layoutChanged)
    Q_PROPERTY(bool secondStripShown READ secondStripShown NOTIFY layoutChanged)
    Q_PROPERTY(double thirdStripHeight READ thirdStripHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool thirdStripShown READ thirdStripShown NOTIFY layoutChanged)
    Q_PROPERTY(double modeBarHeight READ modeBarHeight NOTIFY layoutChanged)
    Q_PROPERTY(double modeBarBottom READ modeBarBottom NOTIFY layoutChanged)
    Q_PROPERTY(double listsHeight READ listsHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool listsShown READ listsShown NOTIFY layoutChanged)
    // The middle band, the board area and the run controls, in the screen's pixels.
    Q_PROPERTY(QRectF band READ band NOTIFY layoutChanged)
    Q_PROPERTY(QRectF board READ board NOTIFY layoutChanged)
    Q_PROPERTY(QRectF playButtonArea READ playButtonArea NOTIFY layoutChanged)
    Q_PROPERTY(QRectF speedSwitchArea READ speedSwitchArea NOTIFY layoutChanged)
    // The rules of the Play button and of the speed switch (set once by the assembly).
    Q_PROPERTY(plunio::PlayButton *playButton READ playButton CONSTANT)
    Q_PROPERTY(plunio::SpeedSwitch *speedSwitch READ speedSwitch CONSTANT)
    // The palette's action counter (the steps left of the level's step limit).
    Q_PROPERTY(plunio::ActionCounter *actionCounter READ actionCounter CONSTANT)
    // Width of one battery gauge (28 vf) and the gap between two inventory panels, which makes
    // room for the gauge of the panel on its left while battery mode is on.
    Q_PROPERTY(double gaugeWidth READ gaugeWidth NOTIFY layoutChanged)
    Q_PROPERTY(double inventorySpacing READ inventorySpacing NOTIFY layoutChanged)
    // The package type a hosting root names in its parameters; unset (null) in this edition,
    // whose title then has no course in front.
    Q_PROPERTY(QVariant packageType READ packageType WRITE setPackageType NOTIFY packageTypeChanged)

public:
    // None is owned; events (the editor's event list) may be null: one event list.
    // texts may be null: the title is then built from empty texts.
    GameplayScreen(Style &style, SettingsModel &settings, StepRunner &runner, TwoPlayerLink &network,
                   const RecordListModel *events, const TextLookup *texts = nullptr, QObject *parent = nullptr);

    QString state() const;
    ScreenState screenState() const { return m_state; }
    bool editorShown() const { return m_editorShown; }
    QSizeF windowSize() const { return m_window; }
    void setWindowSize(const QSizeF &size);
    QString modeBarState() const { return modeBarViewName(m_modeBar); }
    void setModeBarView(ModeBarView view);
    bool mainInventoryVisible() const { return m_inventories[0]; }
    bool b1InventoryVisible() const { return m_inventories[1]; }
    bool b2InventoryVisible() const { return m_inventories[2]; }
    void setMainInventoryVisible(bool on) { setInventoryVisible(0, on); }
    double editorSettingsWidth() const { return m_editorSettingsWidth; }
    void setEditorSettingsWidth(double width);
    void setB1InventoryVisible(bool on) { setInventoryVisible(1, on); }
    void setB2InventoryVisible(bool on) { setInventoryVisible(2, on); }
    // hero is "main", "b1" or "b2"; other ids are ignored.
    void setInventoryVisible(const QString &hero, bool visible);
    bool batteryMode() const { return m_battery; }
    void setBatteryMode(bool on);
    int eventListCount() const;

    const CodeAreaHeights &codeArea() const { return m_code; }
    const BoardGeometry &geometry() const { return m_geometry; }
    double paletteHeight() const { return m_code.palette * vf(); }
    bool paletteShown() const { return m_code.paletteShown; }
    double mainStripHeight() const { return m_code.mainStrip * vf(); }
    double mainStripBottom() const { return m_code.mainStripBottom * vf(); }
    bool mainStripShown() const { return m_code.mainStripShown; }
    double secondStripHeight() const { return m_code.secondStrip * vf(); }
    double secondStripBottom() const { return m_code.secondStripBottom * vf(); }
    bool secondStripShown() const { return m_code.secondStripShown; }
    double thirdStripHeight() const { return m_code.thirdStrip * vf(); }
    bool thirdStripShown() const { return m_code.thirdStripShown; }
    double modeBarHeight() const { return m_code.modeBar * vf(); }
    double modeBarBottom() const { return m_code.modeBarBottom * vf(); }
    double listsHeight() const { return m_code.lists * vf(); }
    bool listsShown() const { return m_code.listsShown; }
    QRectF band() const { return m_geometry.band; }
    QRectF board() const { return m_geometry.board; }
    QRectF playButtonArea() const { return m_geometry.playButton; }
    QRectF speedSwitchArea() const { return m_geometry.speedSwitch; }
    PlayButton *playButton() const { return m_playButton; }
    SpeedSwitch *speedSwitch() const { return m_speedSwitch; }
    ActionCounter *actionCounter() const { return m_actionCounter; }
    // The run controls' rules; not owned.
    void setRunControls(PlayButton *playButton, SpeedSwitch *speedSwitch)
    {
        m_playButton = playButton;
        m_speedSwitch = speedSwitch;
    }
    double gaugeWidth() const { return 28 * vf(); }
    QVariant packageType() const { return m_packageType; }
    void setPackageType(const QVariant &type);

    // The top bar's centre title for a level (its index from 0 and its category) in the loaded
    // texts, with the course of packageType in front when that is set.
    Q_INVOKABLE QString levelTitle(const QVariant &packageType, int levelIndex, const QString &categoryName) const;
    double inventorySpacing() const;

    // The three state switches the screen switcher calls (a repeated switch runs again).
    // The edit view: afterFail keeps the mode bar's state and the main strip's scroll place.
    Q_INVOKABLE void switchToGameplay(bool afterFail = false);
    Q_INVOKABLE void switchToGameRun();
    Q_INVOKABLE void switchToEditor();

signals:
    void stateChanged();
    void editorShownChanged();
    void layoutChanged();
    void modeBarStateChanged();
    void inventoriesChanged();
    void packageTypeChanged();
    // For the view: the main strip enters its edit state (scrolled back unless keepScroll) or
    // its run state. For the editor's strips: the strips named lose their program and the
    // selection of their block.
    void mainStripToGameplay(bool keepScroll);
    void mainStripToGameRun();
    void stripsCleared(bool main, bool second, bool third);
    // The mode bar is to switch to this view.
    void modeBarSwitchRequested(ModeBarView view);

private:
    double vf() const;
    void setState(ScreenState state);
    void writeBlockSizes(int width, int heightExpanded);
    void setInventoryVisible(int index, bool on);
    double inventoryWidth() const;
    void relayout();

    Style &m_style;
    SettingsModel &m_settings;
    StepRunner &m_runner;
    TwoPlayerLink &m_network;
    QPointer<const RecordListModel> m_events;
    const TextLookup *m_texts;
    QVariant m_packageType;
    ScreenState m_state = ScreenState::Gameplay;
    bool m_editorShown = false;
    QSizeF m_window{1024, 768};
    ModeBarView m_modeBar = ModeBarView::Event;
    bool m_inventories[3] = {false, false, false};
    bool m_battery = false;
    double m_editorSettingsWidth = 0;
    CodeAreaHeights m_code;
    BoardGeometry m_geometry;
    PlayButton *m_playButton = nullptr;
    SpeedSwitch *m_speedSwitch = nullptr;
    ActionCounter *m_actionCounter;
};

} // namespace plunio
