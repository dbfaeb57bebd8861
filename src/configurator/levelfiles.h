#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace plunio {

class Serializator;

// The level editor's Open, Save and Save As on local files: a level file is read through the
// serializer (all or nothing) and written from the serializer's ten level keys. A save goes to a
// temporary file that replaces the old one only once it is complete, so a failed save leaves the
// old file as it was. Every failure is reported (errorString, failed()), never passed over.
class LevelFiles : public QObject
{
    Q_OBJECT
    // The local file the level was opened from or last saved to; empty while the level comes
    // from the game's own resources (which cannot be written).
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY currentFileChanged)
    // Why the last open or save failed; empty after a success.
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    explicit LevelFiles(Serializator &serializator, QObject *parent = nullptr);

    QString currentFile() const { return m_currentFile; }
    QString errorString() const { return m_errorString; }

    // Loads the level file at `file` (a file URL or a local path) into the level's models.
    Q_INVOKABLE bool open(const QUrl &file);
    // Writes the level into `file` and makes it the current file.
    Q_INVOKABLE bool saveAs(const QUrl &file);
    // The same for an absolute local path, taken as it stands (a '#' or '?' in it is part of
    // the name, as a URL would not have it).
    Q_INVOKABLE bool saveAsPath(const QString &path);
    // Writes the level into the current file; without one, asks for a file (saveAsNeeded) and
    // returns false.
    Q_INVOKABLE bool save();
    // Forgets the current file (a level opened from the level list).
    Q_INVOKABLE void forgetFile();

    // The absolute local path a dialog's URL or a plain path names (empty for a relative path,
    // a folder name ending in '/' or another scheme).
    static QString localPath(const QUrl &file);

signals:
    void currentFileChanged();
    void errorStringChanged();
    // An open or a save failed; message is errorString().
    void failed(const QString &message);
    void saved(const QString &path);
    void opened(const QString &path);
    // Save found no file to write into: the editor asks for one.
    void saveAsNeeded();

private:
    bool write(const QString &path);
    bool fail(const QString &message);
    void succeed(const QString &path);

    Serializator &m_serializator;
    QString m_currentFile;
    QString m_errorString;
};

} // namespace plunio
