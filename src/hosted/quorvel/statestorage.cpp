/*
 * Holds one JSON object in memory and mirrors it in a file. load() takes over the file's content;
 * setValue() and clear() both go through replaceBy(), which writes first and changes the held
 * record only once that succeeded.
 */
#include "hosted/quorvel/statestorage.h"

using namespace Qt::StringLiterals;

namespace plunio {

StateStorage::StateStorage(QString filePath)
    : m_file(std::move(filePath), u"Quorvel state"_s)
{
}

bool StateStorage::load()
{
    const std::optional<QJsonObject> stored = m_file.read();
    m_record = stored.value_or(QJsonObject());
    m_exists = stored.has_value();
    return m_file.problem().isEmpty();
}

bool StateStorage::setValue(const QString &key, const QJsonValue &value)
{
    QJsonObject next = m_record;
    next.insert(key, value);
    return replaceBy(next);
}

bool StateStorage::clear() { return replaceBy(QJsonObject()); }

bool StateStorage::replaceBy(const QJsonObject &record)
{
    if (!m_file.write(record))
        return false;
    m_record = record;
    m_exists = true;
    return true;
}

} // namespace plunio
