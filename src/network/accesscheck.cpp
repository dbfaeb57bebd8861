/*
 * Decides whether a client may join by looking for the host's own edition id among the ids the
 * request lists. decide() holds the rule for a message already read. answer() adds the parsing and
 * the reply text and keeps no state, while check() adds one remembered answer per connection id,
 * which stays until forget() removes it.
 */
#include "network/accesscheck.h"

#include "network/incomingmessage.h"
#include "network/networkmessages.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The edition ids of a request's `data`, itself JSON text; nothing when it does not parse.
std::optional<QStringList> requestedIds(const IncomingMessage &message)
{
    // A request without data counts as an empty list and is denied; data that cannot be read gets
    // no answer at all.
    if (!message.has(u"data"_s))
        return QStringList();
    const std::optional<QString> data = message.text(u"data"_s);
    if (!data || data->size() > IncomingMessage::maxFrameSize)
        return std::nullopt;
    QString error;
    const QJsonDocument doc = parseBoundedJson(data->toUtf8(), &error);
    if (!error.isEmpty() || !doc.isObject())
        return std::nullopt;
    QStringList ids;
    for (const QJsonValue &id : doc.object().value(u"descSerialId"_s).toArray()) {
        if (id.isString())
            ids << id.toString();
    }
    return ids;
}

} // namespace

std::optional<bool> AccessCheck::decide(const IncomingMessage &message, const QString &ownEditionId)
{
    if (!message.isValid() || message.type() != MessageType::AccessRequest)
        return std::nullopt;
    const std::optional<QStringList> ids = requestedIds(message);
    if (!ids)
        return std::nullopt;
    // A host without an edition id of its own accepts nobody.
    return !ownEditionId.isEmpty() && ids->contains(ownEditionId);
}

std::optional<QString> AccessCheck::answer(const QString &frame, const QString &ownEditionId)
{
    const std::optional<bool> allowed = decide(IncomingMessage::parse(frame), ownEditionId);
    if (!allowed)
        return std::nullopt;
    return *allowed ? messages::accessAllowed(ownEditionId) : messages::accessDenied();
}

AccessCheck::Outcome AccessCheck::check(const IncomingMessage &message, int id, const QString &ownEditionId)
{
    if (message.type() != MessageType::AccessRequest)
        return Outcome::NotARequest;
    // Looked up before decide(), so a repeated request does not have its id list parsed again.
    if (m_answers.contains(id))
        return Outcome::Repeated;
    const std::optional<bool> allowed = decide(message, ownEditionId);
    // Nothing is remembered for an unreadable request, so the same connection can still ask again
    // with a readable one.
    if (!allowed)
        return Outcome::Unreadable;
    m_answers.insert(id, *allowed);
    return *allowed ? Outcome::Allowed : Outcome::Denied;
}

} // namespace plunio
