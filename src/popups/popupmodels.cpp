/*
 * Builds one entry-rules object for each block-parameter popup and hands them out by popup value.
 * The objects stay the same for the life of this one, so whatever a popup's rules hold lasts from
 * one opening to the next until it is reset. The lists come from the shared sources, whose change
 * signals are passed on to the view. The only link between two popups made here leads from receive
 * back to event.
 */
#include "popups/popupmodels.h"

#include "popups/callvalues.h"
#include "popups/collisionchoice.h"
#include "popups/eventstartchoice.h"
#include "popups/expressionentry.h"
#include "popups/itemchoice.h"
#include "popups/numberentry.h"
#include "popups/parameternames.h"
#include "popups/variablechoice.h"

using namespace Qt::StringLiterals;

namespace plunio {

// Each model has this object as its parent and is deleted with it. The sources are only pointed
// to, so they must outlive the models.
PopupModels::PopupModels(const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_number(new NumberEntry(this))
    , m_condition(new ExpressionEntry(ExpressionEntry::Kind::Comparison, sources, this))
    , m_variableValue(new ExpressionEntry(ExpressionEntry::Kind::Arithmetic, sources, this))
    , m_variable(new VariableChoice(sources, this))
    , m_use(new ItemChoice(ItemChoice::Kind::Item, sources, this))
    , m_sendStuff(new ItemChoice(ItemChoice::Kind::Item, sources, this))
    , m_energy(new ItemChoice(ItemChoice::Kind::Item, sources, this))
    , m_push(new ItemChoice(ItemChoice::Kind::Push, sources, this))
    , m_send(new ItemChoice(ItemChoice::Kind::Envelope, sources, this))
    , m_note(new ItemChoice(ItemChoice::Kind::Note, sources, this))
    , m_functionCall(new CallValues(sources, this))
    , m_functionParameters(new ParameterNames(sources, this))
    , m_event(new EventStartChoice(EventStartChoice::Kind::Event, sources, this))
    , m_receive(new EventStartChoice(EventStartChoice::Kind::Receive, sources, this))
    , m_collision(new CollisionChoice(sources, this))
{
    // connect needs a real sender, and sources may be null.
    if (sources) {
        connect(sources, &PopupSources::variablesChanged, this, &PopupModels::variablesChanged);
        connect(sources, &PopupSources::itemsChanged, this, &PopupModels::itemsChanged);
    }
    // Back from the envelope of an edited program returns to its start still editing it.
    connect(m_receive, &EventStartChoice::backWhileEditing, m_event, [this](int index) {
        m_event->editEvent(index);
        m_event->chooseAction(u"receive-message"_s);
    });
}

QString PopupModels::appendToken(const QString &value, const QString &token, const QStringList &signs)
{
    return ExpressionEntry::appendToken(value, token, signs);
}

QObject *PopupModels::rulesOf(PopupStack::Popup popup) const
{
    using P = PopupStack::Popup;
    switch (popup) {
    case P::Number: return m_number;
    case P::Condition: return m_condition;
    case P::Variable: return m_variable;
    case P::VariableValue: return m_variableValue;
    case P::Use: return m_use;
    case P::SendStuff: return m_sendStuff;
    case P::Energy: return m_energy;
    case P::Push: return m_push;
    case P::Send: return m_send;
    case P::Note: return m_note;
    case P::FunctionCall: return m_functionCall;
    case P::FunctionParameters: return m_functionParameters;
    case P::Event: return m_event;
    case P::Receive: return m_receive;
    case P::Collision: return m_collision;
    // Confirmations and None have no entry rules. A new block-parameter popup needs its own case
    // above, or it silently gets null here.
    default: return nullptr;
    }
}

} // namespace plunio
