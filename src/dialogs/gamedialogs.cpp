#include "dialogs/gamedialogs.h"

#include "dialogs/rundialog.h"
#include "engine/scheduler.h"

using namespace Qt::StringLiterals;

namespace plunio {

GameDialogs::GameDialogs(QObject *parent)
    : QObject(parent)
    , m_ownScheduler(std::make_unique<TimerScheduler>())
    , m_scheduler(m_ownScheduler.get())
{
    build();
}

GameDialogs::GameDialogs(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(&scheduler)
{
    build();
}

GameDialogs::~GameDialogs()
{
    // The dialogs go before the scheduler their promises name.
    qDeleteAll(findChildren<RunDialog *>(Qt::FindDirectChildrenOnly));
}

QStringList GameDialogs::reservedObjectNames()
{
    return {u"winPopup"_s, u"winPopupGhost"_s, u"drawPopup"_s, u"errorPopup"_s};
}

QStringList GameDialogs::instanceNames()
{
    return {u"gameOverPopup"_s, u"winPopup"_s, u"winPopupGhost"_s, u"winOnlyReturnPopup"_s,
            u"winPopupForClient"_s, u"winPopupGhostForClient"_s, u"drawPopup"_s, u"losePopup"_s,
            u"loseCollectPopup"_s, u"losePopupGhost"_s, u"loseForClient"_s, u"loseCollectForClient"_s,
            u"loseGhostForClient"_s, u"drawForClient"_s, u"errorPopup"_s, u"tooLongCodePopup"_s,
            u"descriptedErrorPopup"_s, u"viewFailCode"_s, u"viewServerError"_s};
}

void GameDialogs::build()
{
    const QStringList states = {QString(), u"STATE_MENU_NEXT"_s, u"STATE_MENU_NEXT_GHOST"_s,
                                u"STATE_ONLY_RETURN"_s, u"STATE_CLIENT"_s, u"STATE_CLIENT_GHOST"_s,
                                u"STATE_DRAW"_s, u"STATE_LOSE"_s, u"STATE_LOSE_COLLECT"_s,
                                u"STATE_LOSE_GHOST"_s, u"STATE_LOSE_CLIENT"_s,
                                u"STATE_LOSE_COLLECT_CLIENT"_s, u"STATE_LOSE_GHOST_CLIENT"_s,
                                u"STATE_DRAW_CLIENT"_s, QString(), QString(), QString(), QString(), QString()};
    const QStringList names = instanceNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *dialog = new RunDialog(*m_scheduler, names.at(i), states.at(i), this);
        connect(dialog, &RunDialog::visibleChanged, this, &GameDialogs::openDialogChanged);
    }
    for (const QString &name : {u"winPopup"_s, u"winPopupGhost"_s, u"drawPopup"_s}) {
        RunDialog *dialog = runDialog(name);
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::winClosed);
        connect(dialog, &RunDialog::levelListChosen, this, &GameDialogs::winLevelListChosen);
    }
}

QObject *GameDialogs::dialog(const QString &objectName) const
{
    return runDialog(objectName);
}

RunDialog *GameDialogs::runDialog(const QString &objectName) const
{
    return findChild<RunDialog *>(objectName, Qt::FindDirectChildrenOnly);
}

QString GameDialogs::openDialog() const
{
    for (RunDialog *dialog : findChildren<RunDialog *>(Qt::FindDirectChildrenOnly)) {
        if (dialog->visible())
            return dialog->objectName();
    }
    return {};
}

Promise GameDialogs::open(const QString &name, const QVariantList &arguments)
{
    return runDialog(name)->show(arguments);
}

Promise GameDialogs::showError(const QString &message, const QString &hero)
{
    return open(u"errorPopup"_s, {message, hero});
}

Promise GameDialogs::showErrorTooLongCode() { return open(u"tooLongCodePopup"_s, {}); }

Promise GameDialogs::showGameOver(const QString &message, const QString &hero)
{
    return open(u"gameOverPopup"_s, {message, hero});
}

Promise GameDialogs::showWin(const QString &winner) { return open(u"winPopup"_s, {winner}); }
Promise GameDialogs::showWinGhost(int percent) { return open(u"winPopupGhost"_s, {QString(), percent}); }
Promise GameDialogs::showWinOnlyReturn() { return open(u"winOnlyReturnPopup"_s, {}); }
Promise GameDialogs::showDraw() { return open(u"drawPopup"_s, {}); }
Promise GameDialogs::showLose() { return open(u"losePopup"_s, {}); }
Promise GameDialogs::showLoseCollectMode() { return open(u"loseCollectPopup"_s, {}); }
Promise GameDialogs::showLoseGhost(int percent) { return open(u"losePopupGhost"_s, {QString(), percent}); }

void GameDialogs::resetViews()
{
    for (RunDialog *dialog : findChildren<RunDialog *>(Qt::FindDirectChildrenOnly))
        dialog->hide();
    ++m_resetCount;
    emit viewsReset();
}

} // namespace plunio
