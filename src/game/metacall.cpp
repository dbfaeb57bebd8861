/*
 * Looks up a method by name at run time through Qt's meta-object system and calls it directly with
 * one converted argument.
 */
#include "game/metacall.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QObject>

namespace plunio {

bool invokeWithArgument(QObject *object, const char *method, const QVariant &arg)
{
    if (!object)
        return false;
    const QMetaObject *meta = object->metaObject();
    const QByteArray name(method);
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != name || m.parameterCount() != 1)
            continue;
        const QMetaType type = m.parameterMetaType(0);
        if (type.id() == QMetaType::QVariant)
            return m.invoke(object, Qt::DirectConnection, Q_ARG(QVariant, arg));
        // Conversion works on a copy because a failed convert changes the variant, and the next
        // overload of that name must start from the original.
        QVariant converted = arg;
        if (!converted.convert(type))
            continue;
        return m.invoke(object, Qt::DirectConnection, QGenericArgument(type.name(), converted.constData()));
    }
    return false;
}

} // namespace plunio
