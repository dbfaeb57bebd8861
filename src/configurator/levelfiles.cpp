#include "configurator/levelfiles.h"

#include "board/levelfilereader.h"
#include "board/serializator.h"
#include "engine/recordfile.h"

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

QString LevelFiles::write(const QString &path, const QJsonObject &level)
{
    // A save into a folder that does not exist fails: the designer named the wrong place.
    RecordFile file(path, u"Level file"_s, RecordFile::Folder::MustExist);
    // Never the empty text on a failure: it would read as success.
    if (!file.write(level))
        return file.problem().isEmpty() ? u"the file could not be written"_s : file.problem();
    setCurrentFile(path);
    return {};
}

} // namespace plunio
