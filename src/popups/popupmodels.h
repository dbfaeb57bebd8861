#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

class CallValues;
class CollisionChoice;
class PopupSources;
class EventStartChoice;
class ExpressionEntry;
class ItemChoice;
class NumberEntry;
class ParameterNames;
class VariableChoice;

// The entry rules of every block-parameter popup, one model per popup, created once over the
// editor's lists they offer (published as `popupModels`). The popup views in
// Plunio.Popups draw them; the code editor opens the views and applies their answers.
class PopupModels : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("popups/numberentry.h")
    Q_MOC_INCLUDE("popups/expressionentry.h")
    Q_MOC_INCLUDE("popups/variablechoice.h")
    Q_MOC_INCLUDE("popups/itemchoice.h")
    Q_MOC_INCLUDE("popups/callvalues.h")
    Q_MOC_INCLUDE("popups/parameternames.h")
    Q_MOC_INCLUDE("popups/eventstartchoice.h")
    Q_MOC_INCLUDE("popups/collisionchoice.h")
    Q_PROPERTY(NumberEntry *number READ number CONSTANT)
    Q_PROPERTY(ExpressionEntry *condition READ condition CONSTANT)
    Q_PROPERTY(ExpressionEntry *variableValue READ variableValue CONSTANT)
    Q_PROPERTY(VariableChoice *variable READ variable CONSTANT)
    Q_PROPERTY(ItemChoice *use READ use CONSTANT)
    Q_PROPERTY(ItemChoice *sendStuff READ sendStuff CONSTANT)
    Q_PROPERTY(ItemChoice *energy READ energy CONSTANT)
    Q_PROPERTY(ItemChoice *push READ push CONSTANT)
    Q_PROPERTY(ItemChoice *send READ send CONSTANT)
    Q_PROPERTY(ItemChoice *note READ note CONSTANT)
    Q_PROPERTY(CallValues *functionCall READ functionCall CONSTANT)
    Q_PROPERTY(ParameterNames *functionParameters READ functionParameters CONSTANT)
    Q_PROPERTY(EventStartChoice *event READ event CONSTANT)
    Q_PROPERTY(EventStartChoice *receive READ receive CONSTANT)
    Q_PROPERTY(CollisionChoice *collision READ collision CONSTANT)
public:
    // sources may be null (every list is then empty).
    explicit PopupModels(const PopupSources *sources, QObject *parent = nullptr);

    NumberEntry *number() const { return m_number; }
    ExpressionEntry *condition() const { return m_condition; }
    ExpressionEntry *variableValue() const { return m_variableValue; }
    VariableChoice *variable() const { return m_variable; }
    ItemChoice *use() const { return m_use; }
    ItemChoice *sendStuff() const { return m_sendStuff; }
    ItemChoice *energy() const { return m_energy; }
    ItemChoice *push() const { return m_push; }
    ItemChoice *send() const { return m_send; }
    ItemChoice *note() const { return m_note; }
    CallValues *functionCall() const { return m_functionCall; }
    ParameterNames *functionParameters() const { return m_functionParameters; }
    EventStartChoice *event() const { return m_event; }
    EventStartChoice *receive() const { return m_receive; }
    CollisionChoice *collision() const { return m_collision; }

    // The keypad's spacing rule for a hosting popup's header (see ExpressionEntry::appendToken).
    Q_INVOKABLE static QString appendToken(const QString &value, const QString &token, const QStringList &signs);

private:
    NumberEntry *m_number;
    ExpressionEntry *m_condition;
    ExpressionEntry *m_variableValue;
    VariableChoice *m_variable;
    ItemChoice *m_use;
    ItemChoice *m_sendStuff;
    ItemChoice *m_energy;
    ItemChoice *m_push;
    ItemChoice *m_send;
    ItemChoice *m_note;
    CallValues *m_functionCall;
    ParameterNames *m_functionParameters;
    EventStartChoice *m_event;
    EventStartChoice *m_receive;
    CollisionChoice *m_collision;
};

} // namespace plunio
