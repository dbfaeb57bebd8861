#pragma once

#include "engine/promise.h"

#include <QtCore/QString>

#include <functional>

namespace plunio {

// The end-of-run dialogs as the game controller sees them: one operation per outcome, which
// opens its dialog and returns the dialog's promise, and the answers that no promise carries.
class RunDialogs
{
public:
    // What the game does with the answers its promises do not carry; each may be empty.
    struct Answers {
        // Close of a win, ghost-win or draw dialog.
        std::function<void()> winClosed;
        // Level list chosen from a win, ghost-win or draw dialog.
        std::function<void()> levelListChosen;
        // Host: the unfinished dialog was confirmed; the level is to start again.
        std::function<void()> hostLevelReload;
    };

    virtual ~RunDialogs() = default;

    virtual void setAnswers(Answers answers) = 0;

    // The wrong-code dialog (one text whatever the message) for a hero.
    virtual Promise showError(const QString &message, const QString &hero = QStringLiteral("main")) = 0;
    virtual Promise showErrorTooLongCode() = 0;
    // The unfinished dialog with its reason.
    virtual Promise showGameOver(const QString &message, const QString &hero = QString()) = 0;
    // Win dialogs: the promise resolves with true for the next level, with false on close,
    // never for the level list, and rejects for the main menu.
    virtual Promise showWin(const QString &winner = QString()) = 0;
    virtual Promise showWinGhost(int percent) = 0;
    virtual Promise showWinOnlyReturn() = 0;
    virtual Promise showDraw() = 0;
    // Loss dialogs: resolve when confirmed, reject for the main menu.
    virtual Promise showLose() = 0;
    virtual Promise showLoseCollectMode() = 0;
    virtual Promise showLoseGhost(int percent) = 0;

    // Holds the outcomes' dialogs while something the child must answer first lies over the
    // level; released, they open. Dropped (the level is left), they never open.
    virtual void setHeld(bool held) = 0;
    virtual void dropWaiting() = 0;
    // An outcome's dialog waits to open.
    virtual bool hasWaiting() const = 0;
};

} // namespace plunio
