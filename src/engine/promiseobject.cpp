#include "engine/promiseobject.h"

#include <QtCore/QPointer>

namespace plunio {

PromiseObject::PromiseObject(const Promise &promise, QObject *parent)
    : QObject(parent)
    , m_promise(promise)
{
    // The promise may outlive this object: its continuation must not reach a deleted one.
    QPointer<PromiseObject> self(this);
    m_promise.finally([self] {
        if (self)
            emit self->settled();
    });
}

} // namespace plunio
