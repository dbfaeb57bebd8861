#include "game/enginecodeowner.h"

#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString EngineCodeOwner::validateLevelValue(const QJsonValue &value) const
{
    if (value.isUndefined() || value.isNull() || value.isObject())
        return {};
    return u"engineCode must be a program document"_s;
}

void EngineCodeOwner::deserializeLevelValue(const QJsonValue &value)
{
    if (!value.isObject())
        return;
    const QString error = m_engine.deserialize(value.toObject());
    if (!error.isEmpty())
        qWarning().noquote() << u"Starting program refused:"_s << error;
}

QJsonValue EngineCodeOwner::serializeLevelValue() const
{
    return m_engine.serialize();
}

} // namespace plunio
