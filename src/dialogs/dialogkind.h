#pragma once

#include <QtCore/QObject>

namespace plunio {

// Which end-of-run dialog or notice an instance is. Every win, draw and loss dialog is a
// Finish dialog, told apart by its FinishState; there is one instance of each other kind.
class DialogKinds : public QObject
{
    Q_OBJECT
public:
    enum class DialogKind { Finish, Unfinished, WrongCode, TooLongCode, DescribedError, FailCode, ServerError };
    Q_ENUM(DialogKind)
};
using DialogKind = DialogKinds::DialogKind;

} // namespace plunio
