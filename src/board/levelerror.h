#pragma once

#include <QtCore/QString>

namespace plunio {

// Why a level could not be read: what kind of fault, and the key and figures that say where.
// The readers hand it on as it is, so that each screen can say it in its own language; text()
// says it in English for logs and tools.
struct LevelError
{
    enum class Kind {
        None,
        // The file cannot be opened (missing, a folder, no permission); `detail` is the system's
        // reason.
        CannotRead,
        // The file holds nothing (or only white space).
        Empty,
        // The file is larger than a level may be: `bytes` of `limit`.
        TooLarge,
        // The file is not JSON; `detail` is the parser's reason, `bytes` the offset.
        NotJson,
        // JSON, but not a level: not an object, or without a board.
        NotALevel,
        // The value of `key` is of the wrong type; `detail` names the type it must be.
        WrongType,
        // The board is larger than the editor makes: `columns` x `rows`.
        BoardTooLarge,
        // The value of `key` is malformed; `detail` says how (in English, from its owner).
        BadValue,
    };

    Kind kind = Kind::None;
    QString key;
    QString detail;
    qint64 bytes = 0;
    qint64 limit = 0;
    qint64 columns = 0;
    qint64 rows = 0;

    bool isNone() const { return kind == Kind::None; }
    QString text() const;

    static LevelError cannotRead(const QString &reason);
    static LevelError empty();
    static LevelError tooLarge(qint64 bytes, qint64 limit);
    static LevelError notJson(const QString &reason, qint64 offset);
    static LevelError notALevel(const QString &why);
    static LevelError wrongType(const QString &key, const QString &expected);
    static LevelError boardTooLarge(qint64 columns, qint64 rows);
    static LevelError badValue(const QString &key, const QString &detail);
};

} // namespace plunio
