/*
 * Holds either a start action or, for the Receive kind, an envelope kept in a child ItemChoice
 * whose changes are passed on as this object's own. editEvent() loads the current start from the
 * event row, and reset() leaves edit mode.
 */
#include "popups/eventstartchoice.h"

#include "board/recordlistmodel.h"
#include "popups/popupsources.h"
#include "popups/itemchoice.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
const QString playStart = u"play-btn"_s;
const QString messageStart = u"receive-message"_s;
} // namespace

EventStartChoice::EventStartChoice(Kind kind, const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_sources(sources)
    , m_action(playStart)
{
    if (m_kind == Kind::Receive) {
        m_envelope = new ItemChoice(ItemChoice::Kind::Receive, sources, this);
        connect(m_envelope, &ItemChoice::changed, this, &EventStartChoice::changed);
    }
}

bool EventStartChoice::canSubmit() const
{
    // The Event kind has an action at all times; m_envelope exists just for Receive, so the kind
    // is tested first.
    return m_kind == Kind::Event || m_envelope->canSubmit();
}

void EventStartChoice::chooseAction(const QString &action)
{
    if (action != playStart && action != messageStart)
        return;
    m_action = action;
    emit changed();
}

void EventStartChoice::editEvent(int index)
{
    m_isEdit = true;
    m_editIndex = index;
    const QVariantMap row = m_sources ? m_sources->eventRow(index) : QVariantMap();
    if (m_kind == Kind::Event) {
        // A missing row or an unknown action falls back to the Play start.
        m_action = row.value(u"mAction"_s).toString() == messageStart ? messageStart : playStart;
    } else {
        // Reset comes first, so an envelope that no longer exists leaves nothing chosen and Submit
        // stays off.
        m_envelope->reset();
        const QString envelope = row.value(u"mEnvelope"_s).toString();
        if (m_sources && m_sources->envelopes().contains(envelope))
            m_envelope->chooseItem(envelope);
    }
    emit changed();
}

void EventStartChoice::back()
{
    if (m_isEdit)
        emit backWhileEditing(m_editIndex);
}

void EventStartChoice::clear()
{
    m_action = playStart;
    if (m_envelope)
        m_envelope->reset();
    emit changed();
}

void EventStartChoice::reset()
{
    // Edit mode ends before clear() emits changed, so listeners don't see the old index.
    m_isEdit = false;
    m_editIndex = -1;
    clear();
}

QString EventStartChoice::tutorialEnvelope() const
{
    const QString chosen = m_envelope ? m_envelope->selectedItemType() : QString();
    return chosen.isEmpty() ? u"ENVELOPE_1"_s : chosen;
}

} // namespace plunio
