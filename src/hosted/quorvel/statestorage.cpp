#include "hosted/quorvel/statestorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace plunio {

StateStorage::StateStorage(QString filePath)
    : m_filePath(std::move(filePath))
{
}

bool StateStorage::load()
{
    m_record = QJsonObject();
    m_exists = false;
    m_error.clear();
    QFile file(m_filePath);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = u"cannot read %1: %2"_s.arg(m_filePath, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error == QJsonParseError::NoError && document.isObject()) {
        m_record = document.object();
        m_exists = true;
        return true;
    }
    // Keep the damaged bytes for a look later; the next write must not overwrite them.
    const QString aside = m_filePath + u".corrupt"_s;
    QFile::remove(aside);
    const bool moved = QFile::rename(m_filePath, aside);
    m_error = u"%1 is not a JSON object (%2); %3"_s.arg(
        m_filePath, parse.error == QJsonParseError::NoError ? u"not an object"_s : parse.errorString(),
        moved ? u"kept as "_s + aside : u"it could not be moved aside"_s);
    return false;
}

bool StateStorage::setValue(const QString &key, const QJsonValue &value)
{
    const QJsonObject before = m_record;
    m_record.insert(key, value);
    if (write())
        return true;
    m_record = before;
    return false;
}

bool StateStorage::clear()
{
    const QJsonObject before = m_record;
    m_record = QJsonObject();
    if (write())
        return true;
    m_record = before;
    return false;
}

bool StateStorage::write()
{
    m_error.clear();
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = u"cannot create the folder of %1"_s.arg(m_filePath);
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = u"cannot write %1: %2"_s.arg(m_filePath, file.errorString());
        return false;
    }
    file.write(QJsonDocument(m_record).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        m_error = u"cannot write %1: %2"_s.arg(m_filePath, file.errorString());
        return false;
    }
    m_exists = true;
    return true;
}

} // namespace plunio
