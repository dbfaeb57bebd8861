#pragma once

#include "engine/promise.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

// What the game controller needs of the screen switcher: the open level, the screens it switches to after an outcome and the gameplay screen's repair button. The
// screen switcher implements it; tests and the level checker fake it.
class Navigation
{
public:
    virtual ~Navigation() = default;

    // Row of the open level in the level list.
    virtual int levelIndex() const = 0;
    virtual void setLevelIndex(int index) = 0;
    // The level is being played from the level editor.
    virtual bool runFromEditor() const { return false; }
    virtual void setRunFromEditor(bool on) { Q_UNUSED(on); }
    // The gameplay screen is in its level-editor state.
    virtual bool isEditMode() const { return false; }

    // A retry of the open level that keeps the current program.
    virtual void reloadLevel() = 0;
    // Shows the mode bar's repair button; the promise resolves when the child presses it.
    virtual Promise showRepairCodeButton() = 0;
    // Hides the repair button unpressed (its promise never resolves): another level opens, and
    // a failed run of the last one is nothing to mend in it.
    virtual void dropRepairCodeButton() {}
    virtual void showMainMenu() = 0;
    virtual void showLevelList() = 0;
    // The loading screen for a level, with its help pages when `help`.
    virtual void showLoading(int levelIndex, bool help) = 0;
    // 0: the edit view; afterFail keeps the strip's scroll position.
    virtual void switchGameplayState(int state, bool afterFail) = 0;
    // The gameplay screen's inventory panel of a hero.
    virtual void setInventoryVisible(const QString &hero, bool visible) = 0;
    // The step counter shown by the palette.
    virtual void setStepCounter(int steps) { Q_UNUSED(steps); }

    // The level editor: shows the gameplay screen in its editor state / back in its edit view.
    virtual void showLevelEditor() {}
    virtual void showLevelGameplay() {}
    // Empties the level editor's grid (another level is opened for editing).
    virtual void clearEditorGrid() {}
    // Takes the board picture for the level help (asynchronous).
    virtual void prepareImage() {}
    // Which rows of the event list the three program strips show (-1: none), by strip.
    virtual void showEventStrips(const QList<int> &rows) { Q_UNUSED(rows); }
    // Hero id of the last hero block made from the palette, or of a two-player client's hero.
    virtual QString currentCharacter() const { return QStringLiteral("main"); }
    // Creates a block widget from a descriptor as the palette would.
    virtual void requestCreateBlock(const QVariantMap &descriptor) { Q_UNUSED(descriptor); }
    // A two-player host opens a new level: the programs received from the clients are dropped.
    virtual void cleanCodesFromClients() {}
};

} // namespace plunio
