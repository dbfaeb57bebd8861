#include "dialogs/rundialog.h"

namespace plunio {

RunDialog::RunDialog(Scheduler &scheduler, const QString &objectName, const QString &state, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_state(state)
{
    setObjectName(objectName);
}

Promise RunDialog::show(const QVariantList &arguments)
{
    // A dialog shown again forgets the answer it was still waiting for.
    m_open = Promise(m_scheduler);
    m_arguments = arguments;
    ++m_shown;
    emit argumentsChanged();
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
    return *m_open;
}

std::optional<Promise> RunDialog::take()
{
    std::optional<Promise> open;
    open.swap(m_open);
    if (m_visible) {
        m_visible = false;
        emit visibleChanged();
    }
    return open;
}

void RunDialog::accept(const QVariant &value)
{
    if (auto open = take()) {
        emit accepted();
        open->resolve(value);
    }
}

void RunDialog::close()
{
    if (auto open = take()) {
        emit closeClicked();
        open->resolve(false);
    }
}

void RunDialog::goToMenu()
{
    if (auto open = take()) {
        emit menuChosen();
        open->reject(QStringLiteral("menu"));
    }
}

void RunDialog::reject()
{
    if (auto open = take()) {
        emit rejected();
        open->reject(QStringLiteral("rejected"));
    }
}

void RunDialog::chooseLevelList()
{
    if (take())
        emit levelListChosen();
}

void RunDialog::hide()
{
    take();
}

} // namespace plunio
