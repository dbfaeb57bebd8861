#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace plunio {

// One numbered block of a program. A single record serves every kind; the fields that a
// kind does not use stay at their defaults.
struct EngineBlock
{
    enum class Kind {
        Function,          // FunctionBlock: an event's program ("Main") or a function definition
        Container,         // a plain container: the branch of a condition
        Call,              // FunctionContainerBlock: a call of the function its queue names
        Repeat,            // RepeatLoopBlock
        RepeatFromContext, // RepeatLoopFromContextBlock
        While,             // WhileLoopBlock
        Variable,          // VARIABLE (a hero block is the variable "character")
        Condition,         // Condition (no else)
        ConditionIfElse,   // Condition-ifelse
        Task,              // TASK: one hero action
        Empty,             // EMPTY: a placeholder the child must replace before Play
    };

    int id = -1;
    // Undefined: the record had no parentId; null: never put into a container; else the id.
    QJsonValue parentId = QJsonValue::Null;
    Kind kind = Kind::Empty;
    // A container made by the editor is typed "LOOP" until it is saved and loaded again.
    bool loadedContainer = false;

    QList<int> queue;
    QJsonArray readFromContext;  // Function and Call: "character", then {name} or {name, value}
    QString subname = QStringLiteral("Main");
    QJsonValue repeats;          // Repeat: an integer, a text of digits or a name
    QString contextVariable;     // RepeatFromContext
    QString condition;           // While, Condition, ConditionIfElse
    QString name;                // Variable
    QJsonValue value;            // Variable: a value text
    int ifId = -1;               // Condition, ConditionIfElse: the branch containers
    int elseId = -1;
    QJsonValue action;           // Task, Empty: the action record, stored unchanged
    // The action as the dispatcher receives it, made once (the block is replaced whole on edits).
    mutable QVariant actionVariant;

    // Run time only (a call in progress): the working copy of the callee and the callee's id.
    int copyOfFunction = -1;
    int orginalFunctionId = -1;

    bool hasQueue() const
    {
        return kind == Kind::Function || kind == Kind::Container || kind == Kind::Call
            || kind == Kind::Repeat || kind == Kind::RepeatFromContext || kind == Kind::While;
    }
    bool isCondition() const { return kind == Kind::Condition || kind == Kind::ConditionIfElse; }
    bool hasParent() const { return parentId.isDouble(); }

    // The type name the editor sees while the program is held ("TASK", "LOOP", ...).
    QString runtimeType() const;
    // The type name written into a program document ("Task", "ContainerBlock", ...).
    QString documentType() const;
    // The kind of a type name, in either spelling; nullopt for a name no kind has.
    static std::optional<Kind> kindFromType(const QString &type);
};

} // namespace plunio
