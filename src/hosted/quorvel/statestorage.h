#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace plunio {

// One JSON object kept in a file: the state of one application (or of the package) by key.
// Every change is written at once through a temporary file that replaces the old one, so a
// crash never leaves half a file. A file that does not parse is moved aside (its bytes kept
// under "<file>.corrupt") and reported, and the storage starts empty.
class StateStorage
{
public:
    explicit StateStorage(QString filePath);

    // Reads the file; false when it existed but was not a JSON object (see errorString()).
    // A missing file is an empty storage, not an error.
    bool load();
    // False when the file could not be written; the previous file is then left as it was.
    bool setValue(const QString &key, const QJsonValue &value);
    bool clear();

    bool contains(const QString &key) const { return m_record.contains(key); }
    QJsonValue value(const QString &key) const { return m_record.value(key); }
    const QJsonObject &record() const { return m_record; }
    // True once a file has been read or written.
    bool exists() const { return m_exists; }
    QString filePath() const { return m_filePath; }
    // Why the last load or write failed; empty after a good one.
    QString errorString() const { return m_error; }

private:
    bool write();

    QString m_filePath;
    QJsonObject m_record;
    bool m_exists = false;
    QString m_error;
};

} // namespace plunio
