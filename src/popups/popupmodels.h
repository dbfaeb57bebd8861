#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include "popups/popupsources.h"
#include "popups/popupstack.h"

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
    // The lists the popups offer (see PopupSources): envelopes, notes, heroes, the objects of a
    // collision start, the directions of an item.
    Q_PROPERTY(QStringList envelopes READ envelopes CONSTANT)
    Q_PROPERTY(QStringList notes READ notes CONSTANT)
    Q_PROPERTY(QStringList heroes READ heroes CONSTANT)
    Q_PROPERTY(QStringList collisionItems READ collisionItems CONSTANT)
    Q_PROPERTY(QStringList gameDirections READ gameDirections CONSTANT)
    // The names a value may take, and the letters a new variable may take.
    Q_PROPERTY(QStringList valueNames READ valueNames NOTIFY variablesChanged)
    Q_PROPERTY(QStringList variablesToAdd READ variablesToAdd NOTIFY variablesChanged)
    // The items of use, give and charge, and those of a condition.
    Q_PROPERTY(QStringList usableItems READ usableItems NOTIFY itemsChanged)
    Q_PROPERTY(QStringList conditionItems READ conditionItems NOTIFY itemsChanged)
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

    QStringList envelopes() const { return m_sources ? m_sources->envelopes() : QStringList(); }
    QStringList notes() const { return m_sources ? m_sources->notes() : QStringList(); }
    QStringList heroes() const { return m_sources ? m_sources->heroes() : QStringList(); }
    QStringList collisionItems() const { return m_sources ? m_sources->collisionItems() : QStringList(); }
    QStringList gameDirections() const { return m_sources ? m_sources->gameDirections() : QStringList(); }
    QStringList valueNames() const { return m_sources ? m_sources->valueNames() : QStringList(); }
    QStringList variablesToAdd() const { return m_sources ? m_sources->lettersToAdd() : QStringList(); }
    QStringList usableItems() const { return m_sources ? m_sources->usableItems() : QStringList(); }
    QStringList conditionItems() const { return m_sources ? m_sources->conditionItems() : QStringList(); }
    // [title, picture URL, used towards a direction] of an item; empty for an unknown name.
    Q_INVOKABLE QVariantList itemData(const QString &name) const
    {
        return m_sources ? m_sources->itemData(name) : QVariantList();
    }
    // The short name of function row `row`.
    Q_INVOKABLE QString functionName(int row) const { return m_sources ? m_sources->functionName(row) : QString(); }
    // [text, icon URL] of a direction.
    Q_INVOKABLE QVariantList directionNameAndIcon(const QString &direction) const
    {
        return m_sources ? m_sources->directionNameAndIcon(direction) : QVariantList{QString(), QString()};
    }

    // The entry rules of a block-parameter popup of the stack; null for a confirmation or None.
    Q_INVOKABLE QObject *rulesOf(plunio::PopupStack::Popup popup) const;

    // The keypad's spacing rule for a hosting popup's header (see ExpressionEntry::appendToken).
    Q_INVOKABLE static QString appendToken(const QString &value, const QString &token, const QStringList &signs);

signals:
    void variablesChanged();
    void itemsChanged();

private:
    const PopupSources *m_sources;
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
