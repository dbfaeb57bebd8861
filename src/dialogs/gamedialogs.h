#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

namespace plunio {

class RunDialog;
class Scheduler;
class TimerScheduler;

// The dialog set: one instance of each end-of-run dialog for the whole run of the application,
// hidden at start, and one operation per outcome that opens its dialog and returns the dialog's
// promise. The answers of the win, ghost-win and draw dialogs that the outcome rules do not
// follow (close, level list) are announced as winClosed() and winLevelListChosen().
class GameDialogs : public QObject
{
    Q_OBJECT
    // How many times resetViews() has run.
    Q_PROPERTY(int resetCount READ resetCount NOTIFY viewsReset)
    // Object name of the dialog shown last (empty when none is open).
    Q_PROPERTY(QString openDialog READ openDialog NOTIFY openDialogChanged)
public:
    // Start state only: promises run on an own timer scheduler.
    explicit GameDialogs(QObject *parent = nullptr);
    explicit GameDialogs(Scheduler &scheduler, QObject *parent = nullptr);
    ~GameDialogs() override;

    // Object names the scenario runner looks for: "winPopup", "winPopupGhost", "drawPopup",
    // "errorPopup".
    static QStringList reservedObjectNames();
    // Every dialog's object name, in the table order of the set (19 instances).
    static QStringList instanceNames();

    // The dialog of that object name, or null.
    Q_INVOKABLE QObject *dialog(const QString &objectName) const;
    RunDialog *runDialog(const QString &objectName) const;
    QString openDialog() const;

    // Outcome operations.
    Promise showError(const QString &message, const QString &hero = QStringLiteral("main"));
    Promise showErrorTooLongCode();
    Promise showGameOver(const QString &message, const QString &hero = QString());
    Promise showWin(const QString &winner = QString());
    Promise showWinGhost(int percent);
    Promise showWinOnlyReturn();
    Promise showDraw();
    Promise showLose();
    Promise showLoseCollectMode();
    Promise showLoseGhost(int percent);

    // Hides every dialog (their pending answers are dropped).
    Q_INVOKABLE void resetViews();
    int resetCount() const { return m_resetCount; }

signals:
    void viewsReset();
    void openDialogChanged();
    // Close button of a win, ghost-win or draw dialog.
    void winClosed();
    // Level list chosen from a win, ghost-win or draw dialog.
    void winLevelListChosen();

private:
    void build();
    Promise open(const QString &name, const QVariantList &arguments);

    std::unique_ptr<TimerScheduler> m_ownScheduler;
    Scheduler *m_scheduler;
    int m_resetCount = 0;
};

} // namespace plunio
