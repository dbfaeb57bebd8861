#include "configurator/levelfiles.h"

#include "board/levelfilereader.h"
#include "board/serializator.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace plunio {

LevelFiles::LevelFiles(Serializator &serializator, QObject *parent)
    : QObject(parent)
    , m_serializator(serializator)
{
}

void LevelFiles::setCurrentFile(const QString &path)
{
    if (path == m_currentFile)
        return;
    m_currentFile = path;
    emit currentFileChanged();
}

LevelError LevelFiles::read(const QString &path, QJsonObject *level) const
{
    // Read here rather than by URL: the serializer's URL rules would take "qrc" or "file:" out
    // of the middle of a local path.
    QJsonObject read;
    LevelError error = LevelFileReader::read(path, &read);
    const QJsonObject whole = m_serializator.withStartValues(read);
    if (error.isNone())
        error = m_serializator.check(whole);
    *level = error.isNone() ? whole : QJsonObject();
    return error;
}

namespace {

// Why a write failed, never empty: an empty text would read as success.
QString whyNot(const QString &error)
{
    return error.isEmpty() ? u"the file could not be written"_s : error;
}

} // namespace

QString LevelFiles::write(const QString &path, const QJsonObject &level)
{
    const QByteArray bytes = QJsonDocument(level).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return whyNot(file.errorString());
    // QSaveFile buffers: a write that fails on a full disk shows only when the buffer is
    // flushed, and commit() alone would put the cut file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return whyNot(error);
    }
    if (!file.commit())
        return whyNot(file.errorString());
    setCurrentFile(path);
    return {};
}

} // namespace plunio
