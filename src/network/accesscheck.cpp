#include "network/accesscheck.h"

#include "network/incomingmessage.h"
#include "network/networklog.h"
#include "network/networkmessages.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The edition ids of a request's `data`, itself JSON text; nothing when it does not parse.
std::optional<QStringList> requestedIds(const IncomingMessage &message)
{
    if (!message.has(u"data"_s))
        return QStringList();
    const std::optional<QString> data = message.text(u"data"_s);
    if (!data || data->size() > IncomingMessage::maxFrameSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    QStringList ids;
    for (const QJsonValue &id : doc.object().value(u"descSerialId"_s).toArray()) {
        if (id.isString())
            ids << id.toString();
    }
    return ids;
}

} // namespace

std::optional<QString> AccessCheck::answer(const QString &frame, const QString &ownEditionId)
{
    const IncomingMessage message = IncomingMessage::parse(frame);
    if (!message.isValid()) {
        qCWarning(lcNetwork).noquote() << "Client message parse error:" << message.error();
        return std::nullopt;
    }
    if (message.type() != MessageType::AccessRequest)
        return std::nullopt;
    const std::optional<QStringList> ids = requestedIds(message);
    if (!ids) {
        qCWarning(lcNetwork) << "Client message parse error: the access request's data";
        return std::nullopt;
    }
    // A host without an edition id of its own accepts nobody.
    if (!ownEditionId.isEmpty() && ids->contains(ownEditionId))
        return messages::accessAllowed(ownEditionId);
    return messages::accessDenied();
}

std::optional<QString> AccessCheck::check(const QString &frame, int index, const QString &ownEditionId)
{
    std::optional<QString> reply = answer(frame, ownEditionId);
    if (reply) {
        if (IncomingMessage::parse(*reply).type() == MessageType::AccessAllowed)
            m_allowed.insert(index);
        else
            m_allowed.remove(index);
    }
    return reply;
}

} // namespace plunio
