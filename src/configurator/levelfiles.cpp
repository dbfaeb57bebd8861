/*
 * Loads and stores the level through the Serializator and tracks the file it belongs to. Each open
 * or write ends in fail() or succeed(), and only succeed() makes a path the current file, so a
 * failed attempt leaves the earlier one in force for the next save().
 */
#include "configurator/levelfiles.h"

#include "board/serializator.h"
#include "engine/recordfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio {

LevelFiles::LevelFiles(Serializator &serializator, QObject *parent)
    : QObject(parent)
    , m_serializator(serializator)
{
}

QString LevelFiles::localPath(const QUrl &file)
{
    // Only absolute paths: a relative one would land wherever the game happens to run.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.scheme().isEmpty() ? file.path() : QString();
    // A URL with a scheme other than file, such as http, has become an empty path by now and is
    // refused. So are "level.json", which is relative, and "/levels/", which has no file name.
    return QFileInfo(path).isAbsolute() && !QFileInfo(path).fileName().isEmpty() ? path : QString();
}

bool LevelFiles::open(const QUrl &file)
{
    const QString path = localPath(file);
    if (path.isEmpty())
        return fail(u"Not a local file: "_s + file.toString());
    // Read here rather than by URL: the serializer's URL rules would take "qrc" or "file:" out
    // of the middle of a local path.
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return fail(path + u": "_s + input.errorString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(path + u": "_s + parseError.errorString());
    // Everything up to here is checked before deserialize() runs, so an unreadable file or JSON
    // without a board leaves the level being edited untouched.
    if (!document.isObject() || !document.object().contains(u"board"_s))
        return fail(path + u": not a level file (no board)"_s);
    if (!m_serializator.deserialize(QJsonValue(document.object())))
        return fail(path + u": "_s + m_serializator.errorString());
    // The current file is updated before opened() goes out, so listeners already read the new
    // path.
    succeed(path);
    emit opened(path);
    return true;
}

bool LevelFiles::saveAs(const QUrl &file)
{
    const QString path = localPath(file);
    if (path.isEmpty())
        return fail(u"Not a local file: "_s + file.toString());
    return write(path);
}

bool LevelFiles::saveAsPath(const QString &path)
{
    // The path does not pass through a QUrl, so characters such as # and % in a file name keep
    // their plain meaning.
    if (!QFileInfo(path).isAbsolute() || QFileInfo(path).fileName().isEmpty())
        return fail(u"Not a local file: "_s + path);
    return write(path);
}

bool LevelFiles::save()
{
    // This false is not an error: failed() is not emitted and the error string stays as it was.
    if (m_currentFile.isEmpty()) {
        emit saveAsNeeded();
        return false;
    }
    return write(m_currentFile);
}

void LevelFiles::forgetFile()
{
    if (m_currentFile.isEmpty())
        return;
    m_currentFile.clear();
    emit currentFileChanged();
}

bool LevelFiles::write(const QString &path)
{
    // A save into a folder that does not exist fails: the designer named the wrong place.
    RecordFile file(path, u"Level file"_s, RecordFile::Folder::MustExist);
    if (!file.write(m_serializator.serializeLevel()))
        return fail(file.problem());
    succeed(path);
    emit saved(path);
    return true;
}

bool LevelFiles::fail(const QString &message)
{
    // The same failure twice in a row changes the property once but emits failed() both times, so
    // a repeated attempt still gets a response.
    if (m_errorString != message) {
        m_errorString = message;
        emit errorStringChanged();
    }
    emit failed(message);
    return false;
}

void LevelFiles::succeed(const QString &path)
{
    if (!m_errorString.isEmpty()) {
        m_errorString.clear();
        emit errorStringChanged();
    }
    // Saving again to the same file emits no currentFileChanged().
    if (m_currentFile != path) {
        m_currentFile = path;
        emit currentFileChanged();
    }
}

} // namespace plunio
