#pragma once

#include "engine/recordfile.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace plunio {

// One JSON object kept in a file: the state of one application (or of the package) by key.
// Every change is written at once through a temporary file that replaces the old one only when
// complete, so a crash or a full disk never leaves half a file. A file that cannot be read or
// holds no JSON object is moved aside under a free name ("<name>-unreadable-<n>.json") and
// reported, and the storage starts empty; while it could not be moved nothing is written over
// it.
class StateStorage
{
public:
    explicit StateStorage(QString filePath);

    // Reads the file; false when it existed but could not be used (see errorString()). A
    // missing file is an empty storage, not an error.
    bool load();
    // False when the file could not be written; the previous file and the value held are then
    // left as they were.
    bool setValue(const QString &key, const QJsonValue &value);
    bool clear();

    bool contains(const QString &key) const { return m_record.contains(key); }
    QJsonValue value(const QString &key) const { return m_record.value(key); }
    const QJsonObject &record() const { return m_record; }
    // True once a file has been read or written.
    bool exists() const { return m_exists; }
    QString filePath() const { return m_file.filePath(); }
    // Why the last load or write failed; empty after a good one.
    QString errorString() const { return m_file.problem(); }

private:
    bool replaceBy(const QJsonObject &record);

    RecordFile m_file;
    QJsonObject m_record;
    bool m_exists = false;
};

} // namespace plunio
