/*
 * Writes PNG bytes to one fixed path by way of a temporary file, so the previous picture is
 * replaced only when the commit succeeds, and keeps the reason of the last failure.
 */
#include "screens/boardpicture.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace plunio {

BoardPicture::BoardPicture(QString folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : std::move(folder))
{
}

QString BoardPicture::filePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

bool BoardPicture::write(const QByteArray &png)
{
    m_error.clear();
    if (png.isEmpty()) {
        m_error = u"the board picture is empty"_s;
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        m_error = u"cannot create the folder "_s + m_folder;
        return false;
    }
    // Until commit() the bytes sit in a separate file; a failure before it leaves the earlier
    // picture on disk.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // A short count is a failure too; cancelling discards the partial file.
    if (file.write(png) != png.size()) {
        m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

} // namespace plunio
