#pragma once

#include "board/levelserializable.h"

namespace plunio {

class LevelSession;

// The level session as the owner of a level file's "validCode": the reference solution.
class ValidCodeOwner : public LevelSerializable
{
public:
    explicit ValidCodeOwner(LevelSession &session) : m_session(session) {}
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

private:
    LevelSession &m_session;
};

} // namespace plunio
