#include "dialogs/rundialog.h"

using namespace Qt::StringLiterals;

namespace plunio {

RunDialog::RunDialog(Scheduler &scheduler, const QString &objectName, const QString &state, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_state(state)
{
    setObjectName(objectName);
}

QStringList RunDialog::buttons() const
{
    if (!m_state.isEmpty())
        return {u"next"_s, u"close"_s, u"list"_s, u"menu"_s};
    // A client told that the level is unfinished may also wait for the other player.
    if (objectName() == u"descriptedErrorPopup"_s && m_arguments.value(0).toString() == u"UNFINISHED"_s)
        return {u"ok"_s, u"wait"_s};
    return {u"ok"_s};
}

void RunDialog::press(const QString &button)
{
    if (button == u"next"_s || button == u"ok"_s)
        accept(true);
    else if (button == u"close"_s)
        close();
    else if (button == u"list"_s)
        chooseLevelList();
    else if (button == u"menu"_s)
        goToMenu();
    else if (button == u"wait"_s)
        reject();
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
