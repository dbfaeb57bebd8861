#pragma once

#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace plunio {

// The checks a level's "board" passes before any cell changes: its size, the number of its
// fields, each field's type and the cells its links and paths name, and the candidates of a
// random field. Each answers an empty text when the value is sound, else why it is not.
class BoardValidation
{
public:
    static QString validateBoard(const QJsonValue &board);

private:
    // One record (a board cell, or a random field's candidate); `where` names it in the error.
    static QString validateRecord(const QJsonValue &value, qsizetype cells, const QString &where, bool candidate);
};

} // namespace plunio
