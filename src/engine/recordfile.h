#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace plunio {

// One JSON object kept in a file of its own (the game's progress, a player's state, a level).
// read() gives the record or a problem the caller can show: a file that cannot be read or holds
// no JSON object is moved aside under a free name beside it ("state-unreadable-1.json" for
// "state.json") and never deleted, and while such a file could not be moved every write is
// refused, so that it stays as it is. write() replaces the whole file through QSaveFile and
// counts as done only when every write, the flush and the commit succeeded; otherwise the old
// file is left byte for byte as it was. Every problem is logged under the owner's subject
// ("Progress: ..."), a failed write once until a write succeeds again or fails another way.
class RecordFile
{
public:
    // Whether write() makes the file's folder when it is missing.
    enum class Folder { MustExist, Made };

    RecordFile(QString filePath, QString subject, Folder folder = Folder::Made);

    // The record in the file; nothing when there is no file yet or it could not be used
    // (problem() then says why and where it went).
    std::optional<QJsonObject> read();
    // Copies the file, as it is, to a free name beside it ("state-<label>-<n>.json"), before
    // values of it that could not be used are written over; the copy's path, or empty when it
    // could not be made (see problem()).
    QString keepCopy(const QString &label);
    // Replaces the file by `record`, indented; false when it could not be written (see
    // problem()), and the file then stays as it was.
    bool write(const QJsonObject &record);

    QString filePath() const { return m_filePath; }
    // What the last call had to report; empty when it went well.
    QString problem() const { return m_problem; }
    // False once an unusable file could not be moved aside.
    bool writable() const { return m_writable; }

private:
    // A name beside the file that nothing has yet: "<name>-<label>-<n>.<suffix>".
    QString freeName(const QString &label) const;
    bool failWrite(const QString &problem);

    QString m_filePath;
    QString m_subject;
    Folder m_folder;
    QString m_problem;
    // The failed write last logged; empty after a good one.
    QString m_loggedWriteProblem;
    bool m_writable = true;
};

} // namespace plunio
