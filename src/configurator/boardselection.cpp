/*
 * Keeps the list of picked fields between a begin call and finish or cancel. The begin calls set
 * the mode that decides how click changes the list and what finish returns.
 */
#include "configurator/boardselection.h"

#include <algorithm>

namespace plunio {

BoardSelection::BoardSelection(QObject *parent) : QObject(parent) {}

QVariantList BoardSelection::selection() const
{
    QVariantList out;
    for (const int i : m_selected)
        out.append(i);
    return out;
}

void BoardSelection::setOpen(bool open)
{
    // An unchanged state emits nothing, so beginning again while open signals only the selection.
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
}

void BoardSelection::beginMany(bool shouldSort)
{
    m_mode = shouldSort ? Mode::Sorted : Mode::ClickOrder;
    m_selected.clear();
    emit selectionChanged();
    setOpen(true);
}

void BoardSelection::beginOne()
{
    m_mode = Mode::Single;
    m_selected = {0};
    emit selectionChanged();
    setOpen(true);
}

void BoardSelection::click(int index)
{
    // Only negative indices are refused; there is no upper bound here.
    if (!m_open || index < 0)
        return;
    if (m_mode == Mode::Single) {
        m_selected = {index};
    } else if (m_selected.contains(index)) {
        m_selected.removeAll(index);
    } else {
        m_selected.append(index);
        if (m_mode == Mode::Sorted)
            std::sort(m_selected.begin(), m_selected.end());
    }
    emit selectionChanged();
}

QVariant BoardSelection::finish()
{
    // The answer must be taken before cancel() empties the list.
    const QVariant answer = m_mode == Mode::Single ? QVariant(m_selected.value(0, 0)) : QVariant(selection());
    cancel();
    return answer;
}

void BoardSelection::cancel()
{
    m_selected.clear();
    emit selectionChanged();
    setOpen(false);
}

} // namespace plunio
