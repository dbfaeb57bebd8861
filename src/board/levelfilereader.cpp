#include "board/levelfilereader.h"

#include "board/fieldrecord.h"
#include "board/levelbounds.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio {

LevelError LevelFileReader::read(const QString &path, QJsonObject *level)
{
    *level = {};
    const QFileInfo info(path);
    if (info.isDir())
        return LevelError::cannotRead(u"it is a folder"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LevelError::cannotRead(file.errorString());
    // Refused by its size alone: reading and parsing a huge file would already hang the game.
    if (file.size() > LevelBounds::MaxFileBytes)
        return LevelError::tooLarge(file.size(), LevelBounds::MaxFileBytes);
    // A file that grows while it is read, or that does not know its size, is cut one byte past
    // the bound, which parse() then refuses.
    return parse(file.read(LevelBounds::MaxFileBytes + 1), level);
}

LevelError LevelFileReader::parse(const QByteArray &bytes, QJsonObject *level)
{
    *level = {};
    if (bytes.size() > LevelBounds::MaxFileBytes)
        return LevelError::tooLarge(bytes.size(), LevelBounds::MaxFileBytes);
    if (bytes.trimmed().isEmpty())
        return LevelError::empty();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return LevelError::notJson(error.errorString(), error.offset);
    if (!document.isObject())
        return LevelError::notALevel(document.isArray() ? u"it is a list, not an object"_s
                                                        : u"it holds no object"_s);
    // Every level has its board; an object without one is some other file.
    if (!document.object().contains(u"board"_s))
        return LevelError::notALevel(u"it has no board"_s);
    if (const LevelError size = checkBoardSize(document.object()); !size.isNone())
        return size;
    *level = document.object();
    return {};
}

LevelError LevelFileReader::checkBoardSize(const QJsonObject &level)
{
    const QJsonObject board = level.value(u"board"_s).toObject();
    const QJsonValue columns = board.value(u"columns"_s);
    const QJsonValue rows = board.value(u"rows"_s);
    if (FieldRecord::isWholeNumber(columns) && FieldRecord::isWholeNumber(rows)
        && (columns.toDouble() > LevelBounds::MaxColumns || rows.toDouble() > LevelBounds::MaxRows))
        return LevelError::boardTooLarge(qint64(columns.toDouble()), qint64(rows.toDouble()));
    return {};
}

} // namespace plunio
