#pragma once

#include "engine/engineblock.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <optional>

namespace plunio {

// Reads and writes single blocks as the records of a program document.
class BlockCodec
{
public:
    // Limits that keep a document from the network from exhausting the engine.
    static constexpr int kMaxId = 10'000'000;
    static constexpr int kMaxTextLength = 10'000;
    static constexpr int kMaxListLength = 20'000;
    // The most times a counted loop may repeat.
    static constexpr int kMaxRepeats = 1'000'000;

    // Whether the value is a whole number from 0 to kMaxId: an id of a block or an event loop.
    static bool isId(const QJsonValue &value);

    // The block of a document record; nullopt with *error when the record is not an object of
    // a known type with fields of the right types. References to other blocks are not checked.
    static std::optional<EngineBlock> read(const QJsonValue &record, QString *error);
    // The document record of a block (keys sorted, as level files have them).
    static QJsonObject write(const EngineBlock &block);
    // What the editor sees of a held block: the document record with the run-time type name
    // and the run-time fields of a call.
    static QVariantMap toVariant(const EngineBlock &block);
};

} // namespace plunio
