#include "dialogs/gamedialogs.h"

#include "board/boardmodel.h"
#include "characters/charactersmodel.h"
#include "dialogs/playerheroes.h"
#include "dialogs/rundialog.h"
#include "editor/twoplayerlink.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

GameDialogs::GameDialogs(Scheduler &scheduler, const GameDialogsParts &parts, QObject *parent)
    : QObject(parent)
    , m_scheduler(&scheduler)
    , m_parts(parts)
{
    // The answers follow the announcements, in the order the signals are raised.
    connect(this, &GameDialogs::winClosed, this, [this] {
        if (m_answers.winClosed)
            m_answers.winClosed();
    });
    connect(this, &GameDialogs::winLevelListChosen, this, [this] {
        if (m_answers.levelListChosen)
            m_answers.levelListChosen();
    });
    connect(this, &GameDialogs::hostLevelReloadRequested, this, [this] {
        if (m_answers.hostLevelReload)
            m_answers.hostLevelReload();
    });
    build();
}

GameDialogs::~GameDialogs()
{
    // The dialogs go before the scheduler their promises name.
    const QObjectList dialogs = children();
    qDeleteAll(dialogs);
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
    using S = FinishState;
    const QList<FinishState> states = {S::None, S::MenuNext, S::MenuNextGhost, S::OnlyReturn, S::Client,
                                       S::ClientGhost, S::Draw, S::Lose, S::LoseCollect, S::LoseGhost,
                                       S::LoseClient, S::LoseCollectClient, S::LoseGhostClient, S::DrawClient,
                                       S::None, S::None, S::None, S::None, S::None};
    const QStringList names = instanceNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *dialog = new RunDialog(*m_scheduler, names.at(i), states.at(i), this);
        dialog->setEnvironment(m_parts.environment);
        connect(dialog, &RunDialog::visibleChanged, this, &GameDialogs::openDialogChanged);
    }
    for (const QString &name : {u"winPopup"_s, u"winPopupGhost"_s, u"drawPopup"_s}) {
        RunDialog *dialog = runDialog(name);
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::winClosed);
        connect(dialog, &RunDialog::levelListChosen, this, &GameDialogs::winLevelListChosen);
        // After the game controller has restarted the level with the winning program.
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::closePopupAtClients);
        connect(dialog, &RunDialog::menuChosen, this, [this] {
            closePopupAtClients();
            announce([](const TwoPlayerLink &link) { return link.getExitToMenuMessage(); });
        });
    }
    for (const QString &name : {u"losePopup"_s, u"loseCollectPopup"_s, u"losePopupGhost"_s}) {
        RunDialog *dialog = runDialog(name);
        connect(dialog, &RunDialog::closeClicked, this, &GameDialogs::closePopupAtClients);
        connect(dialog, &RunDialog::accepted, this, &GameDialogs::closePopupAtClients);
    }
    connect(runDialog(u"gameOverPopup"_s), &RunDialog::accepted, this, [this] {
        if (isHost())
            emit hostLevelReloadRequested();
    });

    RunDialog *descripted = runDialog(u"descriptedErrorPopup"_s);
    connect(descripted, &RunDialog::rejected, this, [this] {
        // Wait: the client stops waiting for the host's program and offers its own.
        if (m_parts.network)
            m_parts.network->setServerDownloadCode(false);
        sendOwnProgramToHost();
    });
    connect(descripted, &RunDialog::accepted, this, [this] {
        if (m_parts.network)
            m_parts.network->setServerDownloadCode(false);
        emit codeSendedResetRequested();
    });
    // The notice's one button leads to the menu, whichever answer the view gives it.
    const auto freeSlots = [this] {
        if (m_parts.webCharacters)
            m_parts.webCharacters->reset();
    };
    connect(runDialog(u"viewServerError"_s), &RunDialog::menuChosen, this, freeSlots);
    connect(runDialog(u"viewServerError"_s), &RunDialog::accepted, this, freeSlots);

    m_programCreator = new ProgramCreatorModel(*m_scheduler, this);
    m_messageCreator = new MessageCreatorModel(*m_scheduler, this);
    m_sayCreator = new SayCreatorModel(*m_scheduler, this);
    m_directionSelector = new DirectionSelectorModel(*m_scheduler, this);
    m_itemSelector = new ItemSelectorModel(*m_scheduler, this);
}

bool GameDialogs::isHost() const
{
    return m_parts.network && m_parts.network->isServer();
}

void GameDialogs::announce(const std::function<QString(const TwoPlayerLink &)> &message)
{
    if (!isHost())
        return;
    const QString text = message(*m_parts.network);
    // The clients hear of a dialog when it opens here.
    if (m_held)
        m_waiting.append([this, text] {
            if (isHost())
                m_parts.network->sendMessageToAllClients(text);
        });
    else
        m_parts.network->sendMessageToAllClients(text);
}

void GameDialogs::closePopupAtClients()
{
    announce([](const TwoPlayerLink &link) { return link.getCloseEndPopupMessage(); });
}

void GameDialogs::sendOwnProgramToHost()
{
    if (!m_parts.network)
        return;
    QVariant program;
    if (m_parts.program)
        program = m_parts.program();
    else if (m_parts.engine)
        program = m_parts.engine->serialize().toVariantMap();
    const int clientId = m_parts.network->clientId();
    const QString hero = m_parts.webCharacters ? m_parts.webCharacters->getDataOfClient(clientId)
                                               : runDialog(u"descriptedErrorPopup"_s)->arguments().value(1).toString();
    m_parts.network->sendMessageToServer(m_parts.network->getCodeMessage(program, hero, clientId));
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
    if (!m_held)
        return runDialog(name)->show(arguments);
    const Promise answer(*m_scheduler);
    m_waiting.append([this, name, arguments, answer] {
        runDialog(name)->show(arguments).then(
            [answer](const QVariant &value) {
                answer.resolve(value);
                return QVariant();
            },
            [answer](const QVariant &reason) {
                answer.reject(reason);
                return QVariant();
            });
    });
    return answer;
}

void GameDialogs::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (m_held)
        return;
    const QList<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (const std::function<void()> &open : waiting)
        open();
}

void GameDialogs::dropWaiting()
{
    m_waiting.clear();
}

void GameDialogs::show(const QString &name, const QVariantList &arguments)
{
    runDialog(name)->show(arguments);
}

void GameDialogs::hide(const QString &name)
{
    runDialog(name)->hide();
}

Promise GameDialogs::showError(const QString &message, const QString &hero)
{
    if (isHost()) {
        emit cleanCodesFromClientsRequested();
        announce([&](const TwoPlayerLink &link) { return link.getErrorMessage(hero); });
    }
    return open(u"errorPopup"_s, {message, hero});
}

Promise GameDialogs::showErrorTooLongCode() { return open(u"tooLongCodePopup"_s, {}); }

Promise GameDialogs::showGameOver(const QString &message, const QString &hero)
{
    if (isHost()) {
        emit cleanCodesFromClientsRequested();
        announce([&](const TwoPlayerLink &link) { return link.getUnfinishedLevelMessage(hero); });
    }
    return open(u"gameOverPopup"_s, {message, hero});
}

Promise GameDialogs::showWin(const QString &winner)
{
    announce([&](const TwoPlayerLink &link) { return link.getWinMessage(winner); });
    return open(u"winPopup"_s, {winner});
}

Promise GameDialogs::showWinGhost(int percent)
{
    announce([&](const TwoPlayerLink &link) { return link.getWinGhostMessage(percent); });
    return open(u"winPopupGhost"_s, {QString(), percent});
}

Promise GameDialogs::showWinOnlyReturn() { return open(u"winOnlyReturnPopup"_s, {}); }

Promise GameDialogs::showDraw()
{
    announce([](const TwoPlayerLink &link) { return link.getDrawMessage(); });
    return open(u"drawPopup"_s, {});
}

Promise GameDialogs::showLose()
{
    announce([](const TwoPlayerLink &link) { return link.getLoseMessage(); });
    return open(u"losePopup"_s, {});
}

Promise GameDialogs::showLoseCollectMode()
{
    announce([](const TwoPlayerLink &link) { return link.getLoseCollectMessage(); });
    return open(u"loseCollectPopup"_s, {});
}

Promise GameDialogs::showLoseGhost(int percent)
{
    announce([&](const TwoPlayerLink &link) { return link.getLoseGhostMessage(percent); });
    return open(u"losePopupGhost"_s, {QString(), percent});
}

Promise GameDialogs::showDescriptedError(const QString &description, const QString &hero)
{
    hide(u"viewFailCode"_s);
    return open(u"descriptedErrorPopup"_s, {description, hero});
}

void GameDialogs::showFailCode(const QString &message, const QString &hero)
{
    show(u"viewFailCode"_s, {message, hero});
}

void GameDialogs::showServerError()
{
    hide(u"viewFailCode"_s);
    emit serverErrorExitRequested();
    show(u"viewServerError"_s);
}

void GameDialogs::showWinForClients(const QString &winner)
{
    hide(u"viewFailCode"_s);
    show(u"winPopupForClient"_s, {winner});
}

void GameDialogs::showWinGhostForClients(const QVariant &percent)
{
    hide(u"viewFailCode"_s);
    show(u"winPopupGhostForClient"_s, {QString(), percent});
}

// The client's outcome dialogs lie beneath the failure-cause notice: it goes first, so that the
// outcome is seen.
void GameDialogs::showDrawForClients() { showForClient(u"drawForClient"_s); }
void GameDialogs::showLoseForClients() { showForClient(u"loseForClient"_s); }
void GameDialogs::showLoseCollectForClients() { showForClient(u"loseCollectForClient"_s); }
void GameDialogs::showLoseGhostForClients() { showForClient(u"loseGhostForClient"_s); }

void GameDialogs::showForClient(const QString &name)
{
    hide(u"viewFailCode"_s);
    show(name);
}

void GameDialogs::hideWinForClients()
{
    for (const QString &name : {u"viewFailCode"_s, u"drawForClient"_s, u"loseForClient"_s,
                                u"winPopupGhostForClient"_s, u"winPopupForClient"_s, u"descriptedErrorPopup"_s,
                                u"tooLongCodePopup"_s, u"drawPopup"_s, u"loseGhostForClient"_s,
                                u"loseCollectForClient"_s})
        hide(name);
}

Promise GameDialogs::showCreateProgram()
{
    QVariantList heroes;
    if (m_parts.characters) {
        for (int i = 0; i < m_parts.characters->count(); ++i)
            heroes.append(m_parts.characters->get(i));
    }
    m_programCreator->setChoices(heroes, m_parts.board ? m_parts.board->getCollidableTypes() : QVariantList());
    return m_programCreator->open();
}

Promise GameDialogs::showCreateMessage() { return m_messageCreator->open(); }
Promise GameDialogs::showCreateSayMessage() { return m_sayCreator->open(); }
Promise GameDialogs::selectDirection() { return m_directionSelector->open(); }
Promise GameDialogs::selectItem() { return m_itemSelector->open(); }

void GameDialogs::init()
{
    m_itemSelector->setEntries(m_parts.board ? m_parts.board->usefulTools() : QVariantList());
}

void GameDialogs::resetViews()
{
    dropWaiting();
    for (RunDialog *dialog : findChildren<RunDialog *>(Qt::FindDirectChildrenOnly))
        dialog->hide();
    ++m_resetCount;
    emit viewsReset();
}

} // namespace plunio
