/*
 * Loads, copies and replaces one JSON object on disk, moving a file it cannot use out of the way
 * first. read(), keepCopy() and write() each clear m_problem on entry and leave there what went
 * wrong. m_writable ties reading to writing: a failed rename in read() clears it, nothing sets it
 * again, and write() then refuses for the life of the object. The order matters, since write()
 * does not look at the old content: an unusable file is set aside only if read() came first.
 */
#include "engine/recordfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QSaveFile>
#include <QtCore/QtDebug>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Something stands at the path, be it a file, a folder or a link that leads nowhere.
bool somethingStandsAt(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link to its target, so a link whose target is gone counts as absent
    // there; isSymLink() catches it.
    return info.exists() || info.isSymLink();
}

} // namespace

RecordFile::RecordFile(QString filePath, QString subject, Folder folder)
    : m_filePath(std::move(filePath))
    , m_subject(std::move(subject))
    , m_folder(folder)
{
}

QString RecordFile::freeName(const QString &label) const
{
    const QFileInfo info(m_filePath);
    // Only the last suffix is split off: "save.old.json" with the label "unreadable" gives
    // "save.old-unreadable-1.json", then -2 if that is taken. A file without a suffix gets no
    // trailing dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate =
            info.dir().filePath(u"%1-%2-%3%4"_s.arg(info.completeBaseName(), label, QString::number(n), suffix));
        if (!somethingStandsAt(candidate))
            return candidate;
    }
}

std::optional<QJsonObject> RecordFile::read()
{
    m_problem.clear();
    if (!somethingStandsAt(m_filePath))
        return std::nullopt;
    QFile file(m_filePath);
    QString why;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A read that broke off can still leave bytes that parse, so the file's own error state
        // counts too.
        const bool complete = file.error() == QFileDevice::NoError;
        file.close();
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
        if (complete && parse.error == QJsonParseError::NoError && document.isObject())
            return document.object();
        // The order of the cases matters: a file of blanks also fails to parse, so emptiness is
        // tested before the parse error. The last case is valid JSON of another shape, such as [1,
        // 2].
        why = !complete                               ? u"it cannot be read (%1)"_s.arg(file.errorString())
              : bytes.trimmed().isEmpty()             ? u"it is empty"_s
              : parse.error != QJsonParseError::NoError ? u"it is not JSON (%1)"_s.arg(parse.errorString())
                                                      : u"it holds no JSON object"_s;
    } else {
        why = u"it cannot be read (%1)"_s.arg(file.errorString());
    }
    // Kept for a person to look at: the next write must not replace it.
    const QString aside = freeName(u"unreadable"_s);
    if (QFile::rename(m_filePath, aside)) {
        m_problem = u"%1 was not used, %2: it was moved to %3"_s.arg(m_filePath, why, aside);
    } else {
        m_writable = false;
        m_problem = u"%1 was not used, %2, and it could not be moved aside: nothing is written over it"_s.arg(
            m_filePath, why);
    }
    qWarning().noquote() << u"%1: %2"_s.arg(m_subject, m_problem);
    return std::nullopt;
}

// The name is looked up anew on each call, so a second copy under the same label takes the next
// number and the earlier one stays.
QString RecordFile::keepCopy(const QString &label)
{
    m_problem.clear();
    const QString copy = freeName(label);
    if (QFile::copy(m_filePath, copy))
        return copy;
    m_problem = u"%1 could not be copied to %2"_s.arg(m_filePath, copy);
    qWarning().noquote() << u"%1: %2"_s.arg(m_subject, m_problem);
    return {};
}

bool RecordFile::write(const QJsonObject &record)
{
    m_problem.clear();
    if (!m_writable)
        return failWrite(u"%1 could not be moved aside, so nothing is written over it"_s.arg(m_filePath));
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // mkpath() also succeeds when the folder is already there. With MustExist nothing is made, and
    // a missing folder shows as a failed open() below.
    if (m_folder == Folder::Made && !QDir().mkpath(folder))
        return failWrite(u"%1 was not written: the folder %2 cannot be made"_s.arg(m_filePath, folder));
    const QByteArray bytes = QJsonDocument(record).toJson(QJsonDocument::Indented);
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failWrite(u"%1 was not written (%2); it is left as it was"_s.arg(m_filePath, file.errorString()));
    // QSaveFile buffers: a write that fails on a full disk shows only when the buffer is
    // flushed, and commit() alone would put the cut file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Taken first, because cancelWriting() sets an error text of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return failWrite(u"%1 was not written (%2); it is left as it was"_s.arg(m_filePath, error));
    }
    if (!file.commit())
        return failWrite(u"%1 was not written (%2); it is left as it was"_s.arg(m_filePath, file.errorString()));
    m_loggedWriteProblem.clear();
    return true;
}

// Returns false so that write() can pass the result straight on. m_problem is set each time, even
// when the log line is held back.
bool RecordFile::failWrite(const QString &problem)
{
    m_problem = problem;
    // One line for a kind of failure, not one per change.
    if (problem != m_loggedWriteProblem) {
        qWarning().noquote() << u"%1: %2"_s.arg(m_subject, problem);
        m_loggedWriteProblem = problem;
    }
    return false;
}

} // namespace plunio
