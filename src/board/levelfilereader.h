#pragma once

#include "board/levelerror.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio {

// Reads a level file as every reader of levels does: a file larger than a level may be is
// refused by its size before a byte is read, and an empty file, text that is not JSON, JSON that
// is not an object with a board and a board past the largest the editor makes each get their
// own error. The level's other keys are not checked here.
class LevelFileReader
{
public:
    // Reads the file at `path` (a local path or a ":/" resource) into `level`; on failure
    // `level` is left empty and the error says why.
    static LevelError read(const QString &path, QJsonObject *level);
    // The same for bytes already read (the check of size included).
    static LevelError parse(const QByteArray &bytes, QJsonObject *level);
    // A board of more columns or rows than the editor makes, refused before its fields are read.
    static LevelError checkBoardSize(const QJsonObject &level);
};

} // namespace plunio
