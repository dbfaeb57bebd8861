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

PopupModels::PopupModels(const EditorController *editor, QObject *parent)
    : QObject(parent)
    , m_number(new NumberEntry(this))
    , m_condition(new ExpressionEntry(ExpressionEntry::Kind::Comparison, editor, this))
    , m_variableValue(new ExpressionEntry(ExpressionEntry::Kind::Arithmetic, editor, this))
    , m_variable(new VariableChoice(editor, this))
    , m_use(new ItemChoice(ItemChoice::Kind::Item, editor, this))
    , m_sendStuff(new ItemChoice(ItemChoice::Kind::Item, editor, this))
    , m_energy(new ItemChoice(ItemChoice::Kind::Item, editor, this))
    , m_push(new ItemChoice(ItemChoice::Kind::Push, editor, this))
    , m_send(new ItemChoice(ItemChoice::Kind::Envelope, editor, this))
    , m_note(new ItemChoice(ItemChoice::Kind::Note, editor, this))
    , m_functionCall(new CallValues(editor, this))
    , m_functionParameters(new ParameterNames(editor, this))
    , m_event(new EventStartChoice(EventStartChoice::Kind::Event, editor, this))
    , m_receive(new EventStartChoice(EventStartChoice::Kind::Receive, editor, this))
    , m_collision(new CollisionChoice(this))
{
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

} // namespace plunio
