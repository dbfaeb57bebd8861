#pragma once

#include "network/messagetypes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <memory>
#include <optional>

namespace plunio {

struct ProgramReading;

// One frame from the network, read defensively: every frame comes from a peer this game does
// not control. A frame that is too large, not JSON, not an object or without a text `type` is
// refused with the reason in error(); the typed readers answer nothing for a missing key or a
// value of the wrong type or range, so no handler indexes anything with an unchecked number.
class IncomingMessage
{
public:
    // Larger frames are refused unread: a program document is a few kilobytes.
    static constexpr qsizetype maxFrameSize = 1024 * 1024;
    // Deeper nesting of objects and arrays is refused before it is parsed (a program document
    // nests about eight deep): every reader of the value walks it, and some recursively.
    static constexpr int maxDepth = 32;

    static IncomingMessage parse(const QString &frame);

    bool isValid() const { return m_error.isEmpty(); }
    // Why the frame was refused; "" for a valid one.
    QString error() const { return m_error; }
    // The type name as sent, and its entry in the table (Unknown for any other name).
    QString typeName() const { return m_typeName; }
    MessageType type() const { return m_type; }
    const QJsonObject &object() const { return m_object; }

    bool has(const QString &key) const { return m_object.contains(key); }
    std::optional<QString> text(const QString &key) const;
    // A whole number within [min, max].
    std::optional<int> integer(const QString &key, int min, int max) const;
    std::optional<QJsonObject> object(const QString &key) const;
    // The value under `key` spelled as the frame spells it (no need to write it out again);
    // "" when the frame does not hold the key once, plainly spelled, at its top level.
    QString valueText(const QString &key) const;

    // The program the frame carries, when it was read ahead of handling the frame; null otherwise.
    const std::shared_ptr<const ProgramReading> &programReading() const { return m_program; }
    void setProgramReading(std::shared_ptr<const ProgramReading> reading) { m_program = std::move(reading); }

private:
    QString m_frame;
    QJsonObject m_object;
    QString m_typeName;
    MessageType m_type = MessageType::Unknown;
    QString m_error;
    std::shared_ptr<const ProgramReading> m_program;
};

// The same checks for a value inside a message.
std::optional<int> wholeNumber(const QJsonValue &value, int min, int max);

// A JSON document from the network, parsed only when its objects and arrays nest at most
// IncomingMessage::maxDepth deep; otherwise (or when it is no JSON) an invalid document and
// the reason in *error.
QJsonDocument parseBoundedJson(const QByteArray &json, QString *error);

} // namespace plunio
