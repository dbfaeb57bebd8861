/*
 * Builds each kind of level error through its own factory and renders it as an English sentence. A
 * factory fills the members that the matching branch of text() reads and leaves the rest at their
 * defaults, so the two have to be changed together.
 */
#include "board/levelerror.h"

#include "board/levelbounds.h"

using namespace Qt::StringLiterals;

namespace plunio {

// No error gives an empty string. The switch has no default branch, which lets a compiler warn
// about an unhandled kind; the last return covers values outside the enum.
QString LevelError::text() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::CannotRead:
        return u"the file cannot be read (%1)"_s.arg(detail);
    case Kind::Empty:
        return u"the file is empty"_s;
    case Kind::TooLarge:
        return u"the file is too large: %1 bytes, a level may have %2"_s.arg(bytes).arg(limit);
    case Kind::NotJson:
        return u"the file is not JSON (%1 at byte %2)"_s.arg(detail).arg(bytes);
    case Kind::NotALevel:
        return u"not a level file (%1)"_s.arg(detail);
    case Kind::WrongType:
        // The key fills both %1 places: key "board" with detail "an object" reads "board: board is
        // not an object". Passing both strings in one arg() call keeps a percent sign in the key
        // from being taken for a placeholder.
        return u"%1: %1 is not %2"_s.arg(key, detail);
    case Kind::BoardTooLarge:
        return u"board: the board size %1 x %2 is not allowed (at most %3 x %4)"_s.arg(columns).arg(rows)
            .arg(LevelBounds::MaxColumns).arg(LevelBounds::MaxRows);
    case Kind::BadValue:
        return u"%1: %2"_s.arg(key, detail);
    }
    return {};
}

LevelError LevelError::cannotRead(const QString &reason)
{
    LevelError e;
    e.kind = Kind::CannotRead;
    e.detail = reason;
    return e;
}

LevelError LevelError::empty()
{
    LevelError e;
    e.kind = Kind::Empty;
    return e;
}

LevelError LevelError::tooLarge(qint64 bytes, qint64 limit)
{
    LevelError e;
    e.kind = Kind::TooLarge;
    e.bytes = bytes;
    e.limit = limit;
    return e;
}

// The offset goes into `bytes`, which tooLarge uses for the file's size, so the meaning of that
// member depends on the kind.
LevelError LevelError::notJson(const QString &reason, qint64 offset)
{
    LevelError e;
    e.kind = Kind::NotJson;
    e.detail = reason;
    e.bytes = offset;
    return e;
}

LevelError LevelError::notALevel(const QString &why)
{
    LevelError e;
    e.kind = Kind::NotALevel;
    e.detail = why;
    return e;
}

LevelError LevelError::wrongType(const QString &key, const QString &expected)
{
    LevelError e;
    e.kind = Kind::WrongType;
    e.key = key;
    e.detail = expected;
    return e;
}

// The key is set for readers of the struct; text() spells out "board" itself. A board of 120 by 40
// reads "board: the board size 120 x 40 is not allowed (at most 99 x 99)".
LevelError LevelError::boardTooLarge(qint64 columns, qint64 rows)
{
    LevelError e;
    e.kind = Kind::BoardTooLarge;
    e.key = u"board"_s;
    e.columns = columns;
    e.rows = rows;
    return e;
}

LevelError LevelError::badValue(const QString &key, const QString &detail)
{
    LevelError e;
    e.kind = Kind::BadValue;
    e.key = key;
    e.detail = detail;
    return e;
}

} // namespace plunio
