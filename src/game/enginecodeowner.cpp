#include "game/enginecodeowner.h"

#include "engine/programstore.h"
#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString EngineCodeOwner::programError(const QJsonValue &value, const QString &key, const QString &what)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isObject())
        return key + u" must be a program document"_s;
    // Refused here, before any owner changes, rather than by the engine after the board did.
    QString why;
    if (!ProgramStore::fromJson(value.toObject(), &why))
        return u"the "_s + what + u" is refused: "_s + why;
    return {};
}

QString EngineCodeOwner::validateLevelValue(const QJsonValue &value) const
{
    return programError(value, u"engineCode"_s, u"starting program"_s);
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

QJsonValue EngineCodeOwner::startLevelValue() const
{
    return ProgramStore::emptyDocument();
}

} // namespace plunio
