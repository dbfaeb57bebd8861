/*
 * Turns a text frame into a message whose fields can be read with strict type checks. Size,
 * nesting, JSON syntax, a top-level object and a text type are tested in that order, and the first
 * failure sets the error and ends the parse. The accessors give no value instead of converting
 * one, which leaves the caller to decide what a missing or mistyped field means.
 */
#include "network/incomingmessage.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The deepest nesting of objects and arrays in a JSON text, brackets inside strings left out;
// the count stops once it passes `limit`.
int nesting(const QByteArray &json, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size() && deepest <= limit; ++i) {
        const char c = json.at(i);
        if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string and expose brackets inside it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // For [[1],{}] the depth goes 1, 2, 1, 2, 1, 0 and the result is 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

QJsonDocument parseBoundedJson(const QByteArray &json, QString *error)
{
    // Measured before the parser sees the text. A depth equal to the limit still passes.
    if (nesting(json, IncomingMessage::maxDepth) > IncomingMessage::maxDepth) {
        if (error)
            *error = u"not JSON: nested more than %1 deep"_s.arg(IncomingMessage::maxDepth);
        return {};
    }
    QJsonParseError parse;
    QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = u"not JSON: "_s + parse.errorString();
        return {};
    }
    return doc;
}

IncomingMessage IncomingMessage::parse(const QString &frame)
{
    IncomingMessage m;
    // Checked before the frame is converted to UTF-8, so an oversized one costs no copy.
    if (frame.size() > maxFrameSize) {
        m.m_error = u"frame of %1 characters is too large"_s.arg(frame.size());
        return m;
    }
    QString why;
    const QJsonDocument doc = parseBoundedJson(frame.toUtf8(), &why);
    if (!why.isEmpty()) {
        m.m_error = why;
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
    // The range test comes before the cast, so the conversion cannot overflow. With a range of 0
    // to 1, 1.0 gives 1, while 0.5 and 2 give nothing.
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
