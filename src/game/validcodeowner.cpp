/*
 * Passes the "validCode" value between a level file's JSON and the session as variant maps; a
 * value that is no object leaves the session untouched.
 */
#include "game/validcodeowner.h"

#include "game/levelsession.h"

#include <QtCore/QJsonObject>

namespace plunio {

void ValidCodeOwner::deserializeLevelValue(const QJsonValue &value)
{
    if (value.isObject())
        m_session.deserialize(value.toObject().toVariantMap());
}

QJsonValue ValidCodeOwner::serializeLevelValue() const
{
    return QJsonObject::fromVariantMap(m_session.serialize().toMap());
}

} // namespace plunio
