#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio {

// The standalone game's application state on disk: one JSON object in one file of a folder.
// Every write replaces the whole file through QSaveFile, so a crash never leaves half a file. A
// file that cannot be read or holds no JSON object is moved aside under a name of its own, and
// such a file is never overwritten or deleted. Nothing here logs: note() says what happened and
// the caller reports it.
class AppStateFile
{
public:
    // The file's name in its folder.
    static inline const QString kFileName = QStringLiteral("state.json");

    explicit AppStateFile(const QString &folder);

    // The record in the file; empty when there is no file yet. A file that cannot be read or
    // holds no JSON object gives an empty record too: it has been moved aside and note() says
    // where, or, when it could not be moved, note() says so and every write is refused from
    // then on, so that the file stays as it is.
    QJsonObject read();
    // Copies the file, as it is, to a free name beside it (before values of it that could not be
    // used are written over); the copy's path, or empty when it could not be made (see note()).
    QString keepCopy();
    // Replaces the file by `record`; false when it could not be written (see note()), and the
    // previous file then stays as it was.
    bool write(const QJsonObject &record);

    QString filePath() const { return m_filePath; }
    // What the last call had to report; empty when it went well.
    QString note() const { return m_note; }
    // False once an unusable file could not be moved aside.
    bool writable() const { return m_writable; }

private:
    // A name beside the file that nothing has yet: "state-<label>-<n>.json".
    QString freeName(const QString &label) const;

    QString m_folder;
    QString m_filePath;
    QString m_note;
    bool m_writable = true;
};

} // namespace plunio
