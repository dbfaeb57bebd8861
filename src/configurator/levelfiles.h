#pragma once

#include "board/levelerror.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

class Serializator;

// The level editor's level files on disk: a file read as a whole level (every key it lacks at
// its start value, checked as a load checks it, so nothing of the level before it stays), a
// level written into a file, and the file the edited level belongs to. A save goes to a
// temporary file that replaces the old one only once it is complete, so a failed save leaves the
// old file as it was.
class LevelFiles : public QObject
{
    Q_OBJECT
    // The local file the level was opened from or last saved to; empty while the level comes
    // from the game's own resources (which cannot be written) or is new.
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY currentFileChanged)

public:
    explicit LevelFiles(Serializator &serializator, QObject *parent = nullptr);

    QString currentFile() const { return m_currentFile; }
    void setCurrentFile(const QString &path);
    // Forgets the current file (a level opened from the level list, a new level).
    void forgetFile() { setCurrentFile(QString()); }

    // Reads the level file at `path` into `level`, whole and checked; on failure `level` is
    // empty and the error says why. Nothing is loaded.
    LevelError read(const QString &path, QJsonObject *level) const;
    // Writes `level` into the file at `path`; the empty text, or why it could not be written.
    QString write(const QString &path, const QJsonObject &level);

signals:
    void currentFileChanged();

private:
    Serializator &m_serializator;
    QString m_currentFile;
};

} // namespace plunio
