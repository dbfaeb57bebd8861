#pragma once

#include "board/levelserializable.h"

namespace plunio {

class QueueEngine;

// The engine as the owner of a level file's "engineCode": the level's starting program.
class EngineCodeOwner : public LevelSerializable
{
public:
    explicit EngineCodeOwner(QueueEngine &engine) : m_engine(engine) {}
    // A starting program the engine would refuse refuses the level: the board must not load
    // beside the program of the level before it.
    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;
    // A level without a starting program starts from the empty one: its main function.
    QJsonValue startLevelValue() const override;

private:
    QueueEngine &m_engine;
};

} // namespace plunio
