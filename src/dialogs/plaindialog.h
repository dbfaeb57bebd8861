#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

class Scheduler;

// The state of one plain OK/Cancel dialog (the creators and selectors of the dialog set): open()
// shows it and returns a promise that resolves with value() on OK. Cancel hides it and leaves
// that promise pending for good; opening it again while it is open gives the same promise.
class PlainDialog : public QObject
{
    Q_OBJECT
    // Shown on screen.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    // What OK would answer now.
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    // OK answers only while the choice is complete (see each dialog).
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY valueChanged)
public:
    explicit PlainDialog(Scheduler &scheduler, QObject *parent = nullptr);

    bool visible() const { return m_open.has_value(); }
    virtual QVariant value() const = 0;
    virtual bool canAccept() const { return true; }

    Promise open();
    // Opens with no caller waiting (the answer is still announced by answered()).
    Q_INVOKABLE void show() { open(); }
    // OK: hides the dialog and resolves with value(); ignored while canAccept() is false.
    Q_INVOKABLE void accept();
    // Cancel: hides the dialog; its promise never settles.
    Q_INVOKABLE void cancel();

signals:
    void visibleChanged();
    void valueChanged();
    // OK was pressed with this answer.
    void answered(const QVariant &value);

private:
    Scheduler &m_scheduler;
    std::optional<Promise> m_open;
};

} // namespace plunio
