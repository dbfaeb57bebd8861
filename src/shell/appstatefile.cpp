/*
 * Reads and writes one JSON object in a file of the given folder, and takes care not to overwrite
 * a file it could not use. read() moves such a file aside; if that fails it clears m_writable, and
 * write() then refuses. read(), keepCopy() and write() each empty m_note first, so the note speaks
 * of the latest of these calls.
 */
#include "shell/appstatefile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace plunio {

AppStateFile::AppStateFile(const QString &folder)
    : m_folder(folder)
    , m_filePath(QDir(folder).filePath(kFileName))
{
}

QString AppStateFile::freeName(const QString &label) const
{
    const QString stem = QFileInfo(kFileName).completeBaseName();
    // Counts up to the first unused name: with copies 1 and 2 of a label present, the result ends
    // in -3. QFile::rename() and QFile::copy() do not replace an existing target, so they need a
    // free one.
    for (int n = 1;; ++n) {
        const QString candidate = QDir(m_folder).filePath(u"%1-%2-%3.json"_s.arg(stem, label, QString::number(n)));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QJsonObject AppStateFile::read()
{
    m_note.clear();
    QFile file(m_filePath);
    // A missing file is no failure: the result is empty, no note is set and writing stays
    // possible.
    if (!QFileInfo(m_filePath).isFile())
        return {};
    QString problem;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
        if (parse.error == QJsonParseError::NoError && document.isObject())
            return document.object();
        // Emptiness is tested first because an empty file also fails to parse and would get the
        // vaguer message.
        problem = bytes.trimmed().isEmpty()               ? u"it is empty"_s
                  : parse.error != QJsonParseError::NoError ? u"it is not JSON (%1)"_s.arg(parse.errorString())
                                                            : u"it holds no JSON object"_s;
    } else {
        problem = u"it cannot be read (%1)"_s.arg(file.errorString());
    }
    // Kept for a person to look at: the next write must not replace it.
    const QString aside = freeName(u"unreadable"_s);
    if (QFile::rename(m_filePath, aside)) {
        m_note = u"%1 was not used, %2: it was moved to %3"_s.arg(m_filePath, problem, aside);
    } else {
        m_writable = false;
        m_note = u"%1 was not used, %2, and it could not be moved aside: nothing is written over it"_s.arg(m_filePath,
                                                                                                           problem);
    }
    return {};
}

QString AppStateFile::keepCopy()
{
    m_note.clear();
    const QString copy = freeName(u"original"_s);
    if (QFile::copy(m_filePath, copy))
        return copy;
    m_note = u"%1 could not be copied to %2"_s.arg(m_filePath, copy);
    return {};
}

bool AppStateFile::write(const QJsonObject &record)
{
    m_note.clear();
    if (!m_writable) {
        m_note = u"%1 is left as it is (it could not be moved aside)"_s.arg(m_filePath);
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        m_note = u"the folder %1 cannot be made"_s.arg(m_folder);
        return false;
    }
    // QSaveFile replaces the target only in commit(), so a failed write leaves the earlier file
    // intact. commit() also fails after an error in write(), so its result covers both.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_note = u"%1 cannot be written: %2"_s.arg(m_filePath, file.errorString());
        return false;
    }
    file.write(QJsonDocument(record).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        m_note = u"%1 cannot be written: %2"_s.arg(m_filePath, file.errorString());
        return false;
    }
    return true;
}

} // namespace plunio
