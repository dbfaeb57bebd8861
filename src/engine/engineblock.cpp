/*
 * Translates between block kinds and their type names. Some kinds have two spellings, one while
 * the program is held and one for documents; each has its own switch, and reading accepts either
 * through one table. A new kind needs an entry both in documentType() and in the table, or its
 * written name cannot be read back.
 */
#include "engine/engineblock.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString EngineBlock::runtimeType() const
{
    switch (kind) {
    case Kind::Container:
        // Both spellings read back as Container, so loadedContainer cannot be recovered from the
        // kind and has to be set separately.
        return loadedContainer ? u"ContainerBlock"_s : u"LOOP"_s;
    case Kind::Task:
        return u"TASK"_s;
    case Kind::Empty:
        return u"EMPTY"_s;
    // The remaining kinds have one name for both uses.
    default:
        return documentType();
    }
}

QString EngineBlock::documentType() const
{
    switch (kind) {
    case Kind::Function:
        return u"FunctionBlock"_s;
    case Kind::Container:
        return u"ContainerBlock"_s;
    case Kind::Call:
        return u"FunctionContainerBlock"_s;
    case Kind::Repeat:
        return u"RepeatLoopBlock"_s;
    case Kind::RepeatFromContext:
        return u"RepeatLoopFromContextBlock"_s;
    case Kind::While:
        return u"WhileLoopBlock"_s;
    case Kind::Variable:
        return u"VARIABLE"_s;
    case Kind::Condition:
        return u"Condition"_s;
    case Kind::ConditionIfElse:
        return u"Condition-ifelse"_s;
    case Kind::Task:
        return u"Task"_s;
    case Kind::Empty:
        return u"Empty"_s;
    }
    // Reached only by a value outside the enum; with no default in the switch, the compiler can
    // warn about a kind left out.
    return {};
}

std::optional<EngineBlock::Kind> EngineBlock::kindFromType(const QString &type)
{
    static const QHash<QString, Kind> kinds{
        {u"FunctionBlock"_s, Kind::Function},
        {u"ContainerBlock"_s, Kind::Container},
        {u"LOOP"_s, Kind::Container},
        {u"FunctionContainerBlock"_s, Kind::Call},
        {u"RepeatLoopBlock"_s, Kind::Repeat},
        {u"RepeatLoopFromContextBlock"_s, Kind::RepeatFromContext},
        {u"WhileLoopBlock"_s, Kind::While},
        {u"VARIABLE"_s, Kind::Variable},
        {u"Variable"_s, Kind::Variable},
        {u"Condition"_s, Kind::Condition},
        {u"Condition-ifelse"_s, Kind::ConditionIfElse},
        {u"Task"_s, Kind::Task},
        {u"TASK"_s, Kind::Task},
        {u"Empty"_s, Kind::Empty},
        {u"EMPTY"_s, Kind::Empty},
    };
    const auto it = kinds.constFind(type);
    if (it == kinds.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace plunio
