/*
 * Carries out on the client what the host's frames ask for, and handles the loss of the
 * connection. message() parses a frame and act() dispatches it by type to the controller, the slot
 * model, the screens or the action callbacks. act() returns false when a needed value is missing
 * or unusable, which message() logs as a dropped frame. accessDenied() and leave(true) clear the
 * controller's reconnect flag, and connectionLost() reads it to choose between a reconnect try and
 * a quiet end.
 */
#include "network/clientgame.h"

#include <climits>

#include "network/incomingmessage.h"
#include "network/networklog.h"
#include "network/networkmessages.h"
#include "network/twoplayerscreencalls.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Skips an action that was not set, so the owner may supply only the ones it needs.
template<typename F, typename... Args>
void call(const F &f, Args &&...args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

// The largest slot number a host sends back: a reconnected client without a slot is given the
// length of the host's client list.
constexpr int maxClientNumber = 1024;

} // namespace

ClientGame::ClientGame(WebSocketController &controller, WebCharactersModel &slotData, Actions actions, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_slots(slotData)
    , m_actions(std::move(actions))
{
    connect(&controller, &WebSocketController::messageFromServerReceived, this, &ClientGame::message);
    // The signal reports a change in either direction, so the current state is read again and only
    // a client that is now disconnected counts as a loss.
    connect(&controller, &WebSocketController::isConnectedChanged, this, [this] {
        if (m_controller.isClient() && !m_controller.isConnected())
            connectionLost();
    });
}

// Error and accident frames are compared with this name to tell the player's own hero from the
// opponent's; without a callback it is "main".
QString ClientGame::ownHero() const
{
    return m_actions.currentCharacter ? m_actions.currentCharacter() : u"main"_s;
}

void ClientGame::message(const QString &text)
{
    // The slot stays connected whatever the role is, so the role is checked for each frame.
    if (!m_controller.isClient())
        return;
    const IncomingMessage m = IncomingMessage::parse(text);
    if (!m.isValid()) {
        qCWarning(lcNetwork).noquote() << "client dropped a frame of the host:" << m.error();
        return;
    }
    if (!act(m))
        qCWarning(lcNetwork).noquote() << "client dropped" << m.typeName() << "with a missing or wrong value:"
                                       << text.left(300);
}

// A frame without an id is fine, and an id that is not text refuses the frame. An unknown edition
// is only logged and still returns true, so a reconnection goes on with the edition already in
// use.
bool ClientGame::acceptEdition(const IncomingMessage &m)
{
    if (!m.has(u"descSerialId"_s))
        return true;
    const std::optional<QString> id = m.text(u"descSerialId"_s);
    if (!id)
        return false;
    // The id names the level folder: only an edition this client offered is taken.
    if (!m_controller.appDescSerialsId().contains(*id)) {
        qCWarning(lcNetwork).noquote() << "client ignored the host's unknown edition" << id->left(64);
        return true;
    }
    m_controller.setServerDescSerialId(*id);
    call(m_actions.useEdition, *id);
    return true;
}

bool ClientGame::act(const IncomingMessage &m)
{
    using T = MessageType;
    switch (m.type()) {
    case T::AccessAllowed:
        emit m_controller.accessAllowed();
        return acceptEdition(m);
    case T::AccessDenied:
        accessDenied();
        return true;
    case T::ModelUpdate: {
        const std::optional<int> id = m.integer(u"clientId"_s, 0, maxClientNumber);
        const std::optional<QJsonObject> slotData = m.object(u"data"_s);
        if (!id || !slotData)
            return false;
        // The snapshot is tried on a scratch model first, so a bad one leaves both the client id
        // and the real slots as they were.
        WebCharactersModel check;
        if (!check.applySnapshot(*slotData))
            return false;
        m_controller.setClientId(*id);
        m_slots.applySnapshot(*slotData);
        takeToken(m);
        return true;
    }
    case T::Character: {
        // Only 0 and 1 pass here, a narrower range than the client ids of ModelUpdate and
        // CharConfirmed.
        const std::optional<int> id = m.integer(u"clientId"_s, 0, 1);
        const std::optional<QJsonObject> data = m.object(u"data"_s);
        const QString name = data ? data->value(u"name"_s).toString() : QString();
        if (!id || !WebCharactersModel::isSlotHero(name))
            return false;
        m_slots.setOtherPlayerData(*id, name);
        return true;
    }
    case T::HeroInaccessible: {
        const std::optional<QString> hero = m.text(u"hero"_s);
        const std::optional<QJsonObject> slotData = m.object(u"data"_s);
        // applySnapshot() stands last in the chain because it works on the real slots: it runs
        // only once the hero and the data have passed.
        if (!hero || !WebCharactersModel::isSlotHero(*hero) || !slotData || !m_slots.applySnapshot(*slotData))
            return false;
        if (m_screens)
            m_screens->updateHeroChooseView(*hero);
        return true;
    }
    case T::CharConfirmed: {
        const std::optional<int> id = m.integer(u"clientId"_s, 0, maxClientNumber);
        const std::optional<QJsonObject> data = m.object(u"data"_s);
        const QString name = data ? data->value(u"name"_s).toString() : QString();
        if (!id || !WebCharactersModel::isSlotHero(name))
            return false;
        // A confirmation meant for another client is a valid frame, but it leaves this player's
        // screens alone.
        if (*id == m_controller.clientId() && m_screens)
            m_screens->confirmCharChoice(name);
        return true;
    }
    case T::AllClients:
        // The number is fixed here and not read from the message.
        m_controller.setNumberOfReadyClients(2);
        return true;
    case T::HeroChooseActive:
        if (m_screens) {
            // Every hero choice the host opens is a new one: this player picks again, whatever
            // it picked in the game before.
            m_screens->resetChooseCharacterView();
            m_screens->setChooseCharacterActive();
        }
        return true;
    case T::SwitchToLevels:
        if (m_screens)
            m_screens->switchToLevelsView();
        return true;
    case T::Start: {
        const std::optional<QJsonObject> data = m.object(u"data"_s);
        if (!data)
            return false;
        // With 12 levels the indices 0 to 11 pass. Without a level list the range is 0 to -1,
        // which is empty, so the start is refused.
        const int count = m_actions.levelCount ? m_actions.levelCount() : 0;
        const std::optional<int> level = wholeNumber(data->value(u"levelIndex"_s), 0, count - 1);
        const QJsonValue category = data->value(u"categoryName"_s);
        if (!level || !(category.isString() || category.isUndefined()))
            return false;
        // What the previous round left is cleared first, and the category is set before openLevel
        // so that it is in place when the level opens.
        call(m_actions.clearCodeSended);
        m_controller.setServerDownloadCode(false);
        call(m_actions.resetPopups);
        call(m_actions.hideWinForClients);
        call(m_actions.setCategoryName, category.toString());
        call(m_actions.openLevel, *level);
        return true;
    }
    case T::CodeRequest:
        // Start and CloseEndPopup put this flag back to false. Without a program callback the
        // message is still sent, with an invalid QVariant as the program.
        m_controller.setServerDownloadCode(true);
        m_controller.sendMessageToServer(m_controller.getCodeMessage(
            m_actions.currentProgram ? m_actions.currentProgram() : QVariant(), ownHero(), m_controller.clientId()));
        return true;
    case T::SwitchToGameplay:
        call(m_actions.hideWinForClients);
        return true;
    case T::Error: {
        const std::optional<QString> hero = m.text(u"hero"_s);
        if (!hero)
            return false;
        // The same frame reads differently for each player: if the own hero is "main", an error
        // for "main" shows MY_CODE_WRONG and one for another hero shows OPPONENT_CODE_WRONG.
        call(m_actions.showDescriptedError, *hero == ownHero() ? u"MY_CODE_WRONG"_s : u"OPPONENT_CODE_WRONG"_s, *hero);
        return true;
    }
    case T::Unfinished: {
        const QJsonValue hero = m.object().value(u"hero"_s);
        // The hero may be absent or null, and an empty name is then passed on; a value of another
        // type, such as a number, refuses the frame.
        if (!hero.isString() && !hero.isUndefined() && !hero.isNull())
            return false;
        call(m_actions.showDescriptedError, u"UNFINISHED"_s, hero.toString());
        return true;
    }
    case T::Win: {
        const QJsonValue winner = m.object().value(u"winner"_s);
        if (!winner.isString() && !winner.isUndefined() && !winner.isNull())
            return false;
        call(m_actions.showWinForClients, winner.toString());
        return true;
    }
    case T::WinGhost: {
        const QJsonValue percent = m.object().value(u"percent"_s);
        // Only a JSON number passes; a percentage sent as text is refused.
        if (!percent.isDouble())
            return false;
        call(m_actions.showWinGhostForClients, percent.toVariant());
        return true;
    }
    case T::Draw:
        call(m_actions.showDrawForClients);
        return true;
    case T::Lose:
        call(m_actions.showLoseForClients);
        return true;
    case T::LoseCollect:
        call(m_actions.showLoseCollectForClients);
        return true;
    case T::LoseGhost:
        call(m_actions.showLoseGhostForClients);
        return true;
    case T::Trap:
    case T::Explosion:
    case T::ExplosionSelf:
    case T::NoEnergy:
    case T::NoItemToCollect:
    case T::NoFieldToMove:
    case T::NoItemToClick:
    case T::NoObstacleToRemove:
    case T::WrongActionClient: {
        // The type name itself is passed on as the kind of failure, so one case serves all nine
        // types.
        const std::optional<QString> hero = m.text(u"hero"_s);
        if (!hero)
            return false;
        // Only the hero's own player hears of its accident.
        if (*hero == ownHero())
            call(m_actions.showFailCode, m.typeName(), *hero);
        return true;
    }
    case T::CloseEndPopup:
        call(m_actions.clearCodeSended);
        m_controller.setServerDownloadCode(false);
        call(m_actions.resetViews);
        return true;
    case T::ExitToMenu:
        leave(false);
        return true;
    case T::MainAppClosed:
        leave(true);
        return true;
    case T::Reconnect:
        return reconnect(m);
    // A client has nothing to do for these, and returning true keeps them out of the log of
    // dropped frames.
    case T::AccessRequest:
    case T::Code:
    case T::Unknown:
        return true;
    }
    // Reached only by a type value the switch does not list, which is passed over like Unknown.
    return true;
}

// A token that is absent or longer than 128 characters does not refuse the frame; the token
// already held stays.
void ClientGame::takeToken(const IncomingMessage &m)
{
    const std::optional<QString> token = m.text(messages::rejoinTokenKey.toString());
    if (token && token->size() <= 128)
        m_controller.setRejoinToken(*token);
}

void ClientGame::accessDenied()
{
    call(m_actions.resetPopups);
    call(m_actions.hideWinForClients);
    m_slots.reset();
    m_controller.setRejoinToken({});
    if (m_screens)
        m_screens->resetMainPanelView();
    // The drop of the connection that follows opens no reconnect screen.
    m_controller.setShouldTryReconnect(false);
    if (m_screens)
        m_screens->setChooseCharacterActiveToFalse();
    // Emitted last, so listeners find the slots, the token and the reconnect flag already reset.
    emit m_controller.accessDenied();
}

// Both ways out drop the popups and reset the slots. When only the game ended, the rejoin token
// and the reconnect flag are kept, as the host may open another one; when the host's app closed,
// both are cleared.
void ClientGame::leave(bool appClosed)
{
    call(m_actions.resetPopups);
    call(m_actions.hideWinForClients);
    m_slots.reset();
    if (!appClosed) {
        call(m_actions.requestExitLevel);
        call(m_actions.showMainMenu);
        // The game is over: the next one begins when the host opens its hero choice again.
        if (m_screens)
            m_screens->setChooseCharacterActiveToFalse();
        return;
    }
    call(m_actions.resetViews);
    call(m_actions.showMainMenu);
    if (m_screens)
        m_screens->resetMainPanelView();
    // The host's game is over for good: nothing to come back to.
    m_controller.setRejoinToken({});
    m_controller.setShouldTryReconnect(false);
    if (m_screens)
        m_screens->setChooseCharacterActiveToFalse();
}

// Restores a running game in stages: first the checks that need no level list, then the edition,
// then the level against that edition's list. The client id, the token, the program, the slots and
// the hero are set only after all of them have passed.
bool ClientGame::reconnect(const IncomingMessage &m)
{
    const std::optional<int> id = m.integer(u"clientId"_s, 0, maxClientNumber);
    const std::optional<QString> character = m.text(u"character"_s);
    const QJsonValue codeValue = m.object().value(u"code"_s);
    const std::optional<QJsonObject> slotData = m.object(u"data"_s);
    // The level is checked only loosely here, as a whole number from -1 up, because its upper
    // limit is not known until the edition has been taken.
    if (!id || !character || !WebCharactersModel::isSlotHero(*character) || !slotData || !m.integer(u"levelIndex"_s, -1, INT_MAX)
        || !(codeValue.isString() || codeValue.isUndefined() || codeValue.isNull()))
        return false;
    // Trying the snapshot on a scratch model here refuses a bad one before the edition is
    // switched.
    WebCharactersModel check;
    if (!check.applySnapshot(*slotData))
        return false;
    const QString code = codeValue.toString();
    // The program is read again at the next editor rebuild: as bounded as any frame.
    QString why;
    // An empty or absent program is allowed and skips this check; otherwise the text must parse to
    // a JSON object, so an array is refused.
    if (!code.isEmpty() && !parseBoundedJson(code.toUtf8(), &why).isObject())
        return false;
    // The host's edition first: a game that has just started (and lost its level list's place)
    // lists the host's levels only now, and the level is one of them.
    if (!acceptEdition(m))
        return false;
    // An index of -1 means that no level is open and leads to the hero choice below. With 12
    // levels -1 to 11 pass, and with none only -1 does.
    const int count = m_actions.levelCount ? m_actions.levelCount() : 0;
    const std::optional<int> level = m.integer(u"levelIndex"_s, -1, count - 1);
    if (!level)
        return false;
    m_controller.setClientId(*id);
    takeToken(m);
    if (!code.isEmpty()) {
        // Set before the program is handed over, so whatever the action triggers already finds the
        // flag true.
        m_controller.setCodeFromServerReceived(true);
        call(m_actions.setCodeFromServer, code);
    }
    m_slots.applySnapshot(*slotData);
    // Emitted after the snapshot has been applied, so listeners see the restored slots.
    emit m_slots.reconnect(*character);
    call(m_actions.setCurrentCharacter, *character);
    if (*level > -1)
        call(m_actions.reconnectToLevel, *level);
    else if (m_screens)
        m_screens->setChooseCharacterActive();
    return true;
}

// A cleared reconnect flag covers one loss only: after a denial the next drop starts no reconnect
// try but sets the flag again, so a drop of a later connection does try.
void ClientGame::connectionLost()
{
    if (m_screens)
        m_screens->resetChooseCharacterView();
    if (m_controller.shouldTryReconnect())
        call(m_actions.autoReconnectTry);
    else
        m_controller.setShouldTryReconnect(true);
}

} // namespace plunio
