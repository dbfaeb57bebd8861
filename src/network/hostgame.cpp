#include "network/hostgame.h"

#include "network/hostlink.h"
#include "network/incomingmessage.h"
#include "network/networklog.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio {

HostGame::HostGame(WebSocketController &controller, WebCharactersModel &slotData, Actions actions, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_slots(slotData)
    , m_actions(std::move(actions))
{
    connect(&controller, &WebSocketController::clientConnected, this, &HostGame::clientConnected);
    connect(&controller, &WebSocketController::messageFromClientReceived, this, &HostGame::message);
    connect(&controller, &WebSocketController::clientListChanged, this, &HostGame::clientsChanged);
}

void HostGame::setPlayerConnected(int index, bool on)
{
    if (index == 0)
        m_controller.setPlayer1Connected(on);
    else if (index == 1)
        m_controller.setPlayer2Connected(on);
}

void HostGame::clientConnected(int index)
{
    if (!m_controller.isServer())
        return;
    const QVariantMap slot = m_slots.isEmptySlot();
    if (slot.value(u"emptySlot"_s).toBool()) {
        const int number = slot.value(u"clientId"_s).toInt();
        setPlayerConnected(number, true);
        m_controller.sendMessageToClient(m_controller.getUpdateOnNewConnectMessage(number), index);
    }
    if (const HostLink *link = m_controller.hostLink())
        m_controller.setNumberOfAllClients(link->clientCount());
}

void HostGame::clientsChanged()
{
    const HostLink *link = m_controller.hostLink();
    if (!m_controller.isServer() || !link)
        return;
    const int count = link->clientCount();
    QList<bool> closed;
    int open = 0;
    int newlyDisconnected = -1;
    for (int i = 0; i < count; ++i) {
        closed << link->isClientClosed(i);
        if (!closed.last())
            ++open;
        else if (i < m_prevClosed.size() && !m_prevClosed.at(i))
            newlyDisconnected = i;
        if (closed.last())
            m_controller.access().forget(i);
    }
    for (int i = 0; i < count && i < m_prevClosed.size(); ++i) {
        if (closed.at(i) || !m_prevClosed.at(i))
            continue;
        // Closed before, open now: the same client came back.
        setPlayerConnected(i, true);
        const QVariantMap data = m_slots.getDataForReconectedPlayer(i);
        if (data.isEmpty()) {
            m_controller.sendMessageToClient(m_controller.getUpdateOnNewConnectMessage(count), i);
            continue;
        }
        const QString character = data.value(u"character"_s).toString();
        QString code;
        for (const QVariant &entry : m_controller.codes()) {
            const QVariantMap record = entry.toMap();
            if (record.value(u"character"_s).toString() == character) {
                code = record.value(u"code"_s).toString();
                break;
            }
        }
        const int level = m_actions.levelIndex ? m_actions.levelIndex() : -1;
        m_controller.sendMessageToClient(m_controller.getReconnectMessage(i, character, code, level), i);
    }
    if (open == 0 && count >= 2)
        qCInfo(lcNetwork) << "SERVER LOST ALL CLIENTS";
    if (count >= 1 && open < 2 && newlyDisconnected >= 0) {
        setPlayerConnected(newlyDisconnected, false);
        m_slots.getHeroOfClient(newlyDisconnected);
        if (m_actions.pauseGameAndShowConnectInfo)
            m_actions.pauseGameAndShowConnectInfo();
    }
    m_prevClosed = closed;
}

void HostGame::message(const QString &text, int index)
{
    if (!m_controller.isServer())
        return;
    const IncomingMessage m = IncomingMessage::parse(text);
    if (!m.isValid()) {
        qCWarning(lcNetwork).noquote() << "host dropped a frame of client" << index << ":" << m.error();
        return;
    }
    if (m.type() != MessageType::Character && m.type() != MessageType::Code)
        return;
    if (!m_controller.access().isAllowed(index)) {
        qCWarning(lcNetwork).noquote() << "host dropped" << m.typeName() << "of client" << index
                                       << "which was not allowed access";
        return;
    }
    // A client speaks for its own slot only: the slot number it sends is its own index.
    const std::optional<int> clientId = m.integer(u"clientId"_s, 0, 1);
    if (!clientId || *clientId != index) {
        qCWarning(lcNetwork).noquote() << "host dropped" << m.typeName() << "of client" << index
                                       << "naming another slot";
        return;
    }
    if (m.type() == MessageType::Character) {
        const std::optional<QJsonObject> data = m.object(u"data"_s);
        const QString name = data ? data->value(u"name"_s).toString() : QString();
        if (name.isEmpty() || name == u"?"_s || !WebCharactersModel::isSlotHero(name)) {
            qCWarning(lcNetwork).noquote() << "host dropped a hero choice without a hero:" << text.left(200);
            return;
        }
        heroChosen(*clientId, name, index);
        return;
    }
    const std::optional<QString> character = m.text(u"character"_s);
    const std::optional<QJsonObject> program = m.object(u"data"_s);
    if (!character || !WebCharactersModel::isSlotHero(*character) || !program) {
        qCWarning(lcNetwork).noquote() << "host dropped a program without a hero or a document";
        return;
    }
    if (m_actions.isRunning && m_actions.isRunning()) {
        qCInfo(lcNetwork) << "host dropped a program that arrived during a run";
        return;
    }
    programReceived(*clientId, *character,
                    QString::fromUtf8(QJsonDocument(*program).toJson(QJsonDocument::Compact)));
}

void HostGame::heroChosen(int clientId, const QString &name, int sender)
{
    if (m_slots.isHeroChoosen(name)) {
        m_controller.sendMessageToClient(m_controller.getCharacterInaccessibleMessage(name), sender);
        return;
    }
    m_slots.setNameByClientId(clientId, name);
    // The choice goes on to both clients as this host spells it, not as the sender did.
    m_controller.sendMessageToAllClients(m_controller.getCharacterMessage(name, clientId));
    m_controller.setNumberOfReadyClients(m_controller.numberOfReadyClients() + 1);
    m_controller.sendMessageToAllClients(m_controller.getCharConfirmedMessage(name, clientId));
    if (m_controller.numberOfReadyClients() == 2)
        m_controller.sendMessageToAllClients(messages::allClients());
}

void HostGame::programReceived(int clientId, const QString &character, const QString &program)
{
    QVariantList codes = m_controller.codes();
    bool replaced = false;
    for (QVariant &entry : codes) {
        QVariantMap record = entry.toMap();
        if (record.value(u"clientId"_s).toInt() == clientId) {
            record.insert(u"code"_s, program);
            entry = record;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        codes.append(QVariantMap{{u"character"_s, character}, {u"code"_s, program}, {u"clientId"_s, clientId}});
        if (m_actions.markProgramSent)
            m_actions.markProgramSent(clientId);
    }
    m_controller.setCodes(codes);
    if (codes.size() != 2)
        return;
    QString first;
    QString second;
    for (const QVariant &entry : codes) {
        const QVariantMap record = entry.toMap();
        (record.value(u"clientId"_s).toInt() == 0 ? first : second) = record.value(u"code"_s).toString();
    }
    if (m_actions.loadMergedPrograms)
        m_actions.loadMergedPrograms(first, second);
}

} // namespace plunio
