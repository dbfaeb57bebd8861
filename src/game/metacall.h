#pragma once

#include <QtCore/QVariant>

class QObject;

namespace plunio {

// Calls the one-argument invokable `method` of object, converting arg to the parameter's type.
// Collaborators such as the engine are reached this way so that any class offering the
// operation can stand behind the id. Returns false when there is no such method or the argument
// does not convert.
bool invokeWithArgument(QObject *object, const char *method, const QVariant &arg);

} // namespace plunio
