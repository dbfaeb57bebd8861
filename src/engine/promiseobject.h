#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

// A promise as a script sees it: its outcome as properties and one signal when it settles, so
// a document that starts an asynchronous run can wait for its end without owning its rules.
// The signal comes from the promise's scheduler, never while the promise is being settled; a
// caller that connects after the end reads the properties.
class PromiseObject : public QObject
{
    Q_OBJECT
    // Not yet settled.
    Q_PROPERTY(bool pending READ pending NOTIFY settled)
    // Settled with a value (true) or a reason (false); false while pending.
    Q_PROPERTY(bool fulfilled READ fulfilled NOTIFY settled)
    Q_PROPERTY(bool rejected READ rejected NOTIFY settled)
    // The value once fulfilled, the reason once rejected; invalid while pending.
    Q_PROPERTY(QVariant value READ value NOTIFY settled)
public:
    explicit PromiseObject(const Promise &promise, QObject *parent = nullptr);

    bool pending() const { return m_promise.isPending(); }
    bool fulfilled() const { return m_promise.isFulfilled(); }
    bool rejected() const { return m_promise.isRejected(); }
    QVariant value() const { return m_promise.value(); }
    const Promise &promise() const { return m_promise; }

signals:
    void settled();

private:
    Promise m_promise;
};

} // namespace plunio
