/*
 * Carries a level's starting program between its JSON value and the engine: validation only parses
 * the document, loading replaces the engine's program, and saving reads it back.
 */
#include "game/enginecodeowner.h"

#include "engine/programstore.h"
#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString EngineCodeOwner::validateLevelValue(const QJsonValue &value) const
{
    // An absent or null value passes, so a level may come without a program.
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isObject())
        return u"engineCode must be a program document"_s;
    QString why;
    if (!ProgramStore::fromJson(value.toObject(), &why))
        return u"the starting program is refused: "_s + why;
    return {};
}

void EngineCodeOwner::deserializeLevelValue(const QJsonValue &value)
{
    if (!value.isObject())
        return;
    const QString error = m_engine.deserialize(value.toObject());
    // A refusal is only logged, since this method returns nothing.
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
