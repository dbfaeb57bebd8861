/*
 * Runs either end of the two-player link, depending on the role in m_type. As a client it derives
 * the wanted socket state from active() and url(), and applySocket() brings the socket in line;
 * once the socket opens it asks for access, pings the host and passes incoming text on unparsed.
 * As a host it puts frames and connection events through m_reader, so they are handled in turn,
 * and handleHostFrame() settles access before a frame goes further. Timers and queued work run
 * later, so they look at the current state, not the one that started them. The remaining code is
 * setters that announce changes and builders that delegate to messages.
 */
#include "network/websocketcontroller.h"

#include "network/framereader.h"
#include "network/hostlink.h"
#include "network/incomingmessage.h"
#include "network/networklog.h"
#include "network/networkmessages.h"
#include "network/qtclientsocket.h"
#include "network/webcharactersmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

// Opens nothing by itself: the role starts as Unknown, and active() follows isClient() until
// something fixes it. Both address members start from the same argument, but connect() moves only
// m_urlAddress, so defaultServerAddress() keeps the configured value. The reader is a child of
// this object and is deleted with it.
WebSocketController::WebSocketController(Scheduler &scheduler, WebCharactersModel *slotData,
                                         const QString &defaultServerAddress, std::unique_ptr<ClientSocket> socket,
                                         QObject *parent)
    : TwoPlayerLink(parent)
    , m_scheduler(scheduler)
    , m_slots(slotData)
    , m_socket(socket ? std::move(socket) : std::make_unique<QtClientSocket>())
    , m_reader(new FrameReader([this](const IncomingMessage &m, const QString &message,
                                      int id) { handleHostFrame(m, message, id); },
                               this))
    , m_hostLog(scheduler)
    , m_urlAddress(defaultServerAddress)
    , m_defaultServerAddress(defaultServerAddress)
{
    // The QObject:: prefix is needed throughout this class, because its own connect(const QString
    // &) hides the inherited overloads.
    QObject::connect(m_socket.get(), &ClientSocket::statusChanged, this, &WebSocketController::socketStatusChanged);
    QObject::connect(m_socket.get(), &ClientSocket::textMessageReceived, this, [this](const QString &message) {
        // Any text counts as a sign of life, whatever the role and before anyone looks at its
        // content.
        heardHost();
        if (isClient())
            emit messageFromServerReceived(message);
    });
    QObject::connect(m_socket.get(), &ClientSocket::pong, this, &WebSocketController::heardHost);
    // The host's frames are not parsed here, so accessAllowed() has to be raised on this object by
    // whoever reads the answer out of messageFromServerReceived().
    QObject::connect(this, &WebSocketController::accessAllowed, this, [this] { setConnectionAllowed(true); });
    // Connected in the constructor, so with direct connections this runs ahead of listeners added
    // later: they find the link already shut and the allowance cleared.
    QObject::connect(this, &WebSocketController::accessDenied, this, &WebSocketController::onAccessDenied);
}

WebSocketController::~WebSocketController()
{
    // The timer callbacks capture this, so none may stay scheduled past this point. A handle of 0
    // means no timer.
    m_scheduler.cancel(m_accessTimeout);
    m_scheduler.cancel(m_liveness);
    m_scheduler.cancel(m_connectTimeout);
}

void WebSocketController::setHostLink(HostLink *link)
{
    // Removes all connections from the old link to this object, the lambdas below included, since
    // they use this as their context. Without it a replaced link would go on delivering events.
    if (m_hostLink)
        m_hostLink->disconnect(this);
    m_hostLink = link;
    if (!link)
        return;
    QObject::connect(link, &HostLink::messageReceived, this, &WebSocketController::onHostFrame);
    // A connection's comings and goings take their turn behind the frames it sent before.
    QObject::connect(link, &HostLink::clientConnected, this, [this](int id) {
        // The role is tested when the event's turn comes, not when it is queued, because setType()
        // may have run while it waited.
        m_reader->inTurn([this, id] {
            if (isServer())
                emit clientConnected(id);
        });
    });
    QObject::connect(link, &HostLink::clientDisconnected, this, [this](int id) {
        m_reader->inTurn([this, id] {
            // Forgetting has to wait its turn too: done at once, it would take the admission away
            // from frames of this connection that are still queued. It happens in every role, so
            // no record of a closed connection stays behind.
            m_access.forget(id);
            m_hostLog.forget(id);
            if (isServer())
                emit clientDisconnected(id);
        });
    });
    QObject::connect(link, &HostLink::clientsChanged, this, [this] {
        m_reader->inTurn([this] {
            if (isServer())
                emit clientListChanged();
        });
    });
}

HostLink *WebSocketController::hostLink() const { return m_hostLink; }

void WebSocketController::logDrop(int id, const QString &kind, const QString &line)
{
    int left = 0;
    // allow() also reports through left how many earlier lines were held back, and the line that
    // does get through carries that count.
    if (m_hostLog.allow(id, kind, &left))
        qCWarning(lcNetwork).noquote() << line + LogLimiter::leftOut(left);
}

void WebSocketController::setReadingInBackgroundFrom(qsizetype chars) { m_reader->setBackgroundFrom(chars); }

void WebSocketController::onHostFrame(const QString &message, int id)
{
    // The order of the tests matters: read() takes the frame in, so it is reached only in the host
    // role with a link. A false answer from it means the frame was refused, and only that case is
    // logged.
    if (isServer() && m_hostLink && !m_reader->read(message, id))
        logDrop(id, u"waiting"_s,
                u"host dropped a frame of %1 characters of connection %2: too many large frames wait to be read"_s
                    .arg(message.size())
                    .arg(id));
}

void WebSocketController::handleHostFrame(const IncomingMessage &m, const QString &message, int id)
{
    // Tested again although onHostFrame() did so, because a large frame may have been read in the
    // background while the role or the link changed.
    if (!isServer() || !m_hostLink)
        return;
    if (!m.isValid()) {
        logDrop(id, u"unreadable"_s, u"Client message parse error: connection %1 sent a %2"_s.arg(id).arg(m.error()));
        return;
    }
    // The same id serves twice: the request is checked against it, and the allowance carries it
    // back to the client.
    const QString own = m_hostLink->editionId();
    switch (m_access.check(m, id, own)) {
    case AccessCheck::Outcome::Unreadable:
        logDrop(id, u"request"_s, u"Client message parse error: the access request of connection %1"_s.arg(id));
        return;
    case AccessCheck::Outcome::Repeated:
        // Answered once: a client that keeps asking makes the host send nothing more.
        logDrop(id, u"request"_s, u"host ignored a repeated access request of connection %1"_s.arg(id));
        return;
    case AccessCheck::Outcome::Allowed: {
        // The order is part of the contract: the link learns of the admission first, then
        // listeners of clientAdmitted() can prepare the player's place, and only then does the
        // client hear that it may go on.
        m_hostLink->markAdmitted(id);
        const std::optional<QString> token = m.text(messages::rejoinTokenKey.toString());
        // A token of up to 128 characters is passed on as it came; one of 129 is treated like a
        // missing one, so the client is still admitted, but as a new player.
        emit clientAdmitted(id, token && token->size() <= 128 ? *token : QString());
        m_hostLink->sendMessage(messages::accessAllowed(own), id);
        return;
    }
    case AccessCheck::Outcome::Denied:
        // Only the answer is sent; the connection is not closed here. Its later frames, other than
        // access requests, stop at the isAllowed() test below.
        m_hostLink->sendMessage(messages::accessDenied(), id);
        return;
    case AccessCheck::Outcome::NotARequest:
        break;
    }
    if (!m_access.isAllowed(id)) {
        // The type name comes from the client, so it is cut to 64 characters to keep the log line
        // short.
        logDrop(id, u"not let in"_s,
                u"host dropped %1 of connection %2, which was not let in"_s.arg(m.typeName().left(64)).arg(id));
        return;
    }
    // One frame leaves in two forms, parsed first and then as raw text. A listener connected to
    // both signals would handle it twice.
    emit clientMessage(m, id);
    emit messageFromClientReceived(message, id);
}

void WebSocketController::setType(int type)
{
    if (type == m_type)
        return;
    // multiMode() is compared before and after because it also depends on the edit mode: going
    // from Server to Client, or from Unknown to Client with edit mode on, changes the type but not
    // multiMode.
    const bool wasMulti = multiMode();
    m_type = type;
    emit typeChanged();
    if (wasMulti != multiMode())
        emit multiModeChanged();
    // While active still follows the role, this is what opens the socket on becoming a client and
    // closes it on leaving that role.
    applySocket();
}

void WebSocketController::setServerEditMode(bool on)
{
    if (on == m_serverEditMode)
        return;
    const bool wasMulti = multiMode();
    m_serverEditMode = on;
    if (wasMulti != multiMode())
        emit multiModeChanged();
}

int WebSocketController::status() const { return int(m_socket->status()); }

// Once setActive() has run, the role no longer counts and only the stored flag does.
bool WebSocketController::active() const { return m_activeBound ? isClient() : m_active; }

QUrl WebSocketController::url() const
{
    if (!m_urlBound)
        return m_fixedUrl;
    return QUrl(u"ws://"_s + m_urlAddress + u":"_s + m_port);
}

void WebSocketController::setActive(bool on)
{
    // Read before the binding is dropped, so activeChanged() compares what callers could see
    // before and after. applySocket() runs even when the value stays the same, so setting true
    // again reopens a socket that has closed.
    const bool was = active();
    m_activeBound = false;
    m_active = on;
    if (was != on)
        emit activeChanged();
    applySocket();
}

void WebSocketController::setUrl(const QUrl &url)
{
    // From here on the address and port no longer shape url(), until connect() binds it again.
    m_urlBound = false;
    m_fixedUrl = url;
    emit urlChanged();
    applySocket();
}

void WebSocketController::setPort(const QString &port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit urlChanged();
    applySocket();
}

void WebSocketController::applySocket()
{
    // Error and Closed both count as not live, so an active controller opens anew from either. A
    // socket that is still Closing is also opened again, even for the same address.
    const ClientSocket::Status now = m_socket->status();
    const bool live = now == ClientSocket::Connecting || now == ClientSocket::Open;
    if (!active()) {
        if (live || now == ClientSocket::Closing)
            m_socket->close();
        return;
    }
    // An active socket follows its address: a new one reconnects, as a bound URL does.
    if (live && url() == m_openedUrl)
        return;
    // Remembered so that a later call with an unchanged address leaves a live connection alone,
    // while a changed address or port replaces it.
    m_openedUrl = url();
    m_socket->open(m_openedUrl);
    // Each opening cancels the timer of the one before; otherwise an old timer could cut a newer
    // attempt short.
    m_scheduler.cancel(m_connectTimeout);
    m_connectTimeout = m_scheduler.after(silenceLimitMs, [this] {
        // The handle is spent once the callback runs, so it is cleared before anything else can
        // try to cancel it.
        m_connectTimeout = 0;
        // A host that never completes the opening (a link that went dead meanwhile) would leave
        // the try hanging for good.
        if (m_socket->status() == ClientSocket::Connecting) {
            qCInfo(lcNetwork) << "WS: no answer to the connection, given up";
            m_socket->abort();
        }
    });
}

void WebSocketController::heardHost() { m_lastHeard = m_scheduler.now(); }

void WebSocketController::checkHost()
{
    // The check renews itself by scheduling the next one at the end. Returning early ends the
    // chain, and the next Open starts it again.
    m_liveness = 0;
    if (m_socket->status() != ClientSocket::Open)
        return;
    // The silence is measured before the next ping goes out. With nothing heard since the opening
    // at 0 ms, the checks at 2000, 4000 and 6000 ms still ping, as 6000 is not above the limit,
    // and the one at about 8000 ms drops the connection.
    if (m_scheduler.now() - m_lastHeard > silenceLimitMs) {
        qCInfo(lcNetwork) << "WS: the host went silent, connection dropped";
        m_socket->abort();
        return;
    }
    m_socket->ping();
    m_liveness = m_scheduler.after(pingIntervalMs, [this] { checkHost(); });
}

void WebSocketController::connect(const QString &ipAdress)
{
    if (m_socket->status() == ClientSocket::Open)
        return;
    // Deactivating first means the address changes while no socket is wanted, and an attempt still
    // under way is given up. Binding the URL again also undoes the empty address left by a denial.
    setActive(false);
    m_urlBound = true;
    m_urlAddress = ipAdress;
    emit urlChanged();
    // Outside the client role this leaves active fixed at false, so taking the client role
    // afterwards does not open the socket by itself.
    setActive(isClient());
}

void WebSocketController::tryReconnect()
{
    if (m_socket->status() == ClientSocket::Open)
        return;
    setActive(false);
    // The false step before it makes this a real change, so an attempt still connecting is closed
    // and started again instead of being kept as already live.
    setActive(isClient());
}

// Keeps the address, but fixes active at false: a later change to the client role opens nothing
// until connect(), tryReconnect() or setActive() asks for it.
void WebSocketController::disconnect() { setActive(false); }

void WebSocketController::socketStatusChanged(ClientSocket::Status status)
{
    switch (status) {
    case ClientSocket::Open:
        qCInfo(lcNetwork) << "POŁĄCZONO";
        m_scheduler.cancel(m_connectTimeout);
        m_connectTimeout = 0;
        // Restarts the silence count; with the time left from an earlier connection, the first
        // check could drop the new one at once.
        heardHost();
        m_scheduler.cancel(m_liveness);
        m_liveness = m_scheduler.after(pingIntervalMs, [this] { checkHost(); });
        // The property is set before connected() is raised, so its listeners already read
        // isConnected as true.
        setConnected(true);
        emit connected();
        m_scheduler.cancel(m_accessTimeout);
        // The allowance outlives a lost connection, so when a client that was let in before
        // reconnects, this timeout raises no denial.
        m_accessTimeout = m_scheduler.after(accessTimeoutMs, [this] {
            m_accessTimeout = 0;
            // A host that did not answer in time counts as a denial; a late answer still allows.
            if (!m_connectionAllowed)
                emit accessDenied();
        });
        // The edition list and the token are read at this moment; changing either on an open
        // connection takes effect only with the next opening.
        m_socket->sendTextMessage(messages::accessRequest(m_appDescSerialsId, m_rejoinToken));
        break;
    case ClientSocket::Error:
        qCInfo(lcNetwork) << "WS: ERROR";
        m_scheduler.cancel(m_connectTimeout);
        // The liveness timer may be left running here, since checkHost() stops by itself when the
        // socket is not Open.
        m_connectTimeout = 0;
        if (isClient() && m_isConnected)
            setConnected(false);
        emit serverError();
        break;
    case ClientSocket::Closed:
        qCInfo(lcNetwork) << "WS: CLOSED";
        m_scheduler.cancel(m_connectTimeout);
        m_connectTimeout = 0;
        m_scheduler.cancel(m_liveness);
        m_liveness = 0;
        m_openedUrl.clear();
        if (isClient() && m_isConnected)
            setConnected(false);
        emit closed();
        break;
    case ClientSocket::Connecting:
    case ClientSocket::Closing:
        break;
    }
    emit statusChanged();
    // connectedStatus depends on both the socket and the allowance, so this function and
    // setConnectionAllowed() share the last announced value. Opening without an allowance
    // announces nothing, the allowance then announces true, and a later close announces false,
    // once each.
    if (connectedStatus() != m_lastConnectedStatus) {
        m_lastConnectedStatus = connectedStatus();
        emit connectedStatusChanged();
    }
}

void WebSocketController::onAccessDenied()
{
    // The fields are written directly because setUrl() would call applySocket() while the
    // controller may still be active, and so try to open the empty address.
    m_urlBound = false;
    m_fixedUrl = QUrl();
    emit urlChanged();
    setActive(false);
    setConnectionAllowed(false);
}

void WebSocketController::setConnected(bool on)
{
    if (on == m_isConnected)
        return;
    m_isConnected = on;
    emit isConnectedChanged();
}

void WebSocketController::setConnectionAllowed(bool on)
{
    if (on == m_connectionAllowed)
        return;
    m_connectionAllowed = on;
    emit connectionAllowedChanged();
    if (connectedStatus() != m_lastConnectedStatus) {
        m_lastConnectedStatus = connectedStatus();
        emit connectedStatusChanged();
    }
}

bool WebSocketController::sendMessageToServer(const QString &message)
{
    // Being let in is not required, only an open socket. True means the text was handed to the
    // socket, not that the host received or accepted it.
    if (!isClient() || m_socket->status() != ClientSocket::Open)
        return false;
    m_socket->sendTextMessage(message);
    return true;
}

bool WebSocketController::sendMessageToClient(const QString &message, int clientId)
{
    // The id is passed to the link unchecked, so true does not prove that such a connection
    // exists.
    if (!isServer() || !m_hostLink)
        return false;
    m_hostLink->sendMessage(message, clientId);
    return true;
}

bool WebSocketController::sendMessageToAllClients(const QString &message, const QVariant &)
{
    if (!isServer() || !m_hostLink)
        return false;
    m_hostLink->sendMessageToAllClients(message);
    return true;
}

// --- plain setters ---

namespace {

// Stores the value before raising the signal, so listeners read the new one, and a listener that
// sets the same value again ends there instead of looping. Field and value must have exactly the
// same type, as T is deduced from both.
template<typename T, typename Signal>
void assign(WebSocketController *self, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(self->*changed)();
}

} // namespace

void WebSocketController::setClientId(int id) { assign(this, m_clientId, id, &WebSocketController::clientIdChanged); }
void WebSocketController::setTestMode(bool on) { assign(this, m_testMode, on, &WebSocketController::testModeChanged); }
void WebSocketController::setNumberOfAllClients(int count)
{
    assign(this, m_numberOfAllClients, count, &WebSocketController::numberOfAllClientsChanged);
}
void WebSocketController::setNumberOfReadyClients(int count)
{
    assign(this, m_numberOfReadyClients, count, &WebSocketController::numberOfReadyClientsChanged);
}
void WebSocketController::setAppDescSerialsId(const QStringList &ids)
{
    assign(this, m_appDescSerialsId, ids, &WebSocketController::appDescSerialsIdChanged);
}
void WebSocketController::setServerDescSerialId(const QString &id)
{
    assign(this, m_serverDescSerialId, id, &WebSocketController::serverDescSerialIdChanged);
}
void WebSocketController::setPlayer1Connected(bool on)
{
    assign(this, m_player1Connected, on, &WebSocketController::player1ConnectedChanged);
}
void WebSocketController::setPlayer2Connected(bool on)
{
    assign(this, m_player2Connected, on, &WebSocketController::player2ConnectedChanged);
}
void WebSocketController::setServerDownloadCode(bool waiting)
{
    assign(this, m_serverDownloadCode, waiting, &WebSocketController::serverDownloadCodeChanged);
}
void WebSocketController::setCodes(const QVariantList &codes)
{
    assign(this, m_codes, codes, &WebSocketController::codesChanged);
}
void WebSocketController::setCodeFromServerReceived(bool received)
{
    assign(this, m_codeFromServerReceived, received, &WebSocketController::codeFromServerReceivedChanged);
}
void WebSocketController::setShouldTryReconnect(bool on)
{
    assign(this, m_shouldTryReconnect, on, &WebSocketController::shouldTryReconnectChanged);
}
void WebSocketController::setRejoinToken(const QString &token)
{
    assign(this, m_rejoinToken, token, &WebSocketController::rejoinTokenChanged);
}

// --- builders ---

QString WebSocketController::getUpdateOnNewConnectMessage(int clientId) const
{
    // The slot model is held by a QPointer, so an empty object stands in both when none was given
    // and after it has been destroyed.
    return messages::modelUpdate(clientId, m_slots ? m_slots->snapshot() : QJsonObject());
}
// The wire format lives in messages; the builders here only supply arguments and, where needed,
// the slot snapshot and the edition id.
QString WebSocketController::getCharacterMessage(const QString &name, int clientId) const
{
    return messages::character(name, clientId);
}
QString WebSocketController::getCharacterInaccessibleMessage(const QString &hero) const
{
    return messages::characterInaccessible(hero, m_slots ? m_slots->snapshot() : QJsonObject());
}
QString WebSocketController::getCharConfirmedMessage(const QString &name, int clientId) const
{
    return messages::charConfirmed(name, clientId);
}
QString WebSocketController::getHeroChooseActiveMessage() const { return messages::heroChooseActive(); }
QString WebSocketController::getSwitchToLevelsView() const { return messages::switchToLevels(); }
QString WebSocketController::getCodeRequestMessage() const { return messages::codeRequest(); }
// The hero and its program are neighbouring strings, and the client id and level index are both
// plain ints, so the compiler will not catch swapped arguments.
QString WebSocketController::getReconnectMessage(int clientId, const QString &character,
                                                 const QString &characterCode, int levelIndex) const
{
    return messages::reconnect(clientId, character, characterCode, levelIndex,
                               m_hostLink ? m_hostLink->editionId() : QString(),
                               m_slots ? m_slots->snapshot() : QJsonObject());
}
QString WebSocketController::getSwitchToGameplayScreenMessage() const { return messages::switchToGameplayScreen(); }
QString WebSocketController::getTrapMessage(const QString &hero) const { return messages::trap(hero); }
// The type comes first and the hero second; both are strings, so a swapped call still compiles.
QString WebSocketController::getExplosionMessage(const QString &type, const QString &hero) const
{
    return messages::explosion(type, hero);
}
QString WebSocketController::getNoEnergyMessage(const QString &hero) const { return messages::noEnergy(hero); }
QString WebSocketController::getCollectErrorMessage(const QString &hero) const { return messages::collectError(hero); }
QString WebSocketController::getMoveErrorMessage(const QString &hero) const { return messages::moveError(hero); }
QString WebSocketController::getClickErrorMessage(const QString &hero) const { return messages::clickError(hero); }
QString WebSocketController::getUseErrorMessage(const QString &hero) const { return messages::useError(hero); }
QString WebSocketController::getActionErrorMessage(const QString &hero) const { return messages::actionError(hero); }
QString WebSocketController::getErrorMessage(const QString &hero) const { return messages::error(hero); }
QString WebSocketController::getUnfinishedLevelMessage(const QString &hero) const { return messages::unfinishedLevel(hero); }
QString WebSocketController::getWinMessage(const QString &hero) const { return messages::win(hero); }
QString WebSocketController::getWinGhostMessage(const QVariant &percent) const { return messages::winGhost(percent); }
QString WebSocketController::getDrawMessage() const { return messages::draw(); }
QString WebSocketController::getLoseMessage() const { return messages::lose(); }
QString WebSocketController::getLoseCollectMessage() const { return messages::loseCollect(); }
QString WebSocketController::getLoseGhostMessage(const QVariant &percent) const { return messages::loseGhost(percent); }
QString WebSocketController::getStartMessage(int levelIndex, const QString &categoryName) const
{
    return messages::start(levelIndex, categoryName);
}
QString WebSocketController::getCloseEndPopupMessage() const { return messages::closeEndPopup(); }
QString WebSocketController::getExitToMenuMessage() const { return messages::exitToMenu(); }
QString WebSocketController::appIsClosedSignal() const { return messages::mainAppClosed(); }
// Here the client id comes last, whereas getReconnectMessage() takes it first.
QString WebSocketController::getCodeMessage(const QVariant &code, const QString &character, int clientId) const
{
    return messages::code(code, character, clientId);
}

} // namespace plunio
