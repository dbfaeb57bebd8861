/*
 * Keeps one promise per opening in m_open, which also serves as the visible flag.
 */
#include "dialogs/plaindialog.h"

namespace plunio {

PlainDialog::PlainDialog(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

Promise PlainDialog::open()
{
    if (m_open)
        return *m_open;
    m_open = Promise(m_scheduler);
    emit visibleChanged();
    return *m_open;
}

void PlainDialog::accept()
{
    if (!m_open || !canAccept())
        return;
    // Answer and promise are copied before m_open is emptied, so a slot that reopens the dialog
    // gets a fresh promise.
    const QVariant answer = value();
    const Promise open = *m_open;
    m_open.reset();
    emit visibleChanged();
    emit answered(answer);
    open.resolve(answer);
}

void PlainDialog::cancel()
{
    if (!m_open)
        return;
    m_open.reset();
    emit visibleChanged();
}

} // namespace plunio
