#include "network/incomingmessage.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

IncomingMessage IncomingMessage::parse(const QString &frame)
{
    IncomingMessage m;
    if (frame.size() > maxFrameSize) {
        m.m_error = u"frame of %1 characters is too large"_s.arg(frame.size());
        return m;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        m.m_error = u"not JSON: "_s + error.errorString();
        return m;
    }
    if (!doc.isObject()) {
        m.m_error = u"not a JSON object"_s;
        return m;
    }
    m.m_object = doc.object();
    const QJsonValue type = m.m_object.value(u"type"_s);
    if (!type.isString()) {
        m.m_error = u"no text type"_s;
        return m;
    }
    m.m_typeName = type.toString();
    m.m_type = messageTypeFromName(m.m_typeName);
    return m;
}

std::optional<QString> IncomingMessage::text(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<int> wholeNumber(const QJsonValue &value, int min, int max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < min || number > max)
        return std::nullopt;
    return int(number);
}

std::optional<int> IncomingMessage::integer(const QString &key, int min, int max) const
{
    return wholeNumber(m_object.value(key), min, max);
}

std::optional<QJsonObject> IncomingMessage::object(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

} // namespace plunio
