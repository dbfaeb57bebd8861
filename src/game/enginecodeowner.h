#pragma once

#include "board/levelserializable.h"

namespace plunio {

class QueueEngine;

// The engine as the owner of a level file's "engineCode": the level's starting program.
class EngineCodeOwner : public LevelSerializable
{
public:
    explicit EngineCodeOwner(QueueEngine &engine) : m_engine(engine) {}
    QString validateLevelValue(const QJsonValue &value) const override;
    // Why a program key's value cannot be loaded ("" when it is absent or a program document the
    // engine takes); `key` and `what` name it in the reason.
    static QString programError(const QJsonValue &value, const QString &key, const QString &what);
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;
    // A level without a starting program starts from the empty one: its main function.
    QJsonValue startLevelValue() const override;

private:
    QueueEngine &m_engine;
};

} // namespace plunio
