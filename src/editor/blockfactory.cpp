#include "editor/blockfactory.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "engine/programstore.h"
#include "uikit/style.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return QString::number(value.toLongLong());
    return value.toString();
}

QString textOf(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}

QVariant walk(QVariant node, const QString &dottedKey)
{
    for (const QString &part : dottedKey.split(u'.'))
        node = node.toMap().value(part);
    return node;
}

// The task of a repeat loop that stands for a move or a wait, or null.
const EngineBlock *soleTask(const ProgramStore &program, const EngineBlock &loop)
{
    if (loop.kind != EngineBlock::Kind::Repeat && loop.kind != EngineBlock::Kind::RepeatFromContext)
        return nullptr;
    if (loop.queue.size() != 1)
        return nullptr;
    const EngineBlock *task = program.block(loop.queue.first());
    if (!task || task->kind != EngineBlock::Kind::Task)
        return nullptr;
    const QString name = task->action.toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
    return name == u"wait"_s || BlockKinds::isMove(name) ? task : nullptr;
}

QString taskName(const EngineBlock &task)
{
    return task.action.toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
}

QVariantMap taskData(const EngineBlock &task)
{
    return task.action.toObject().value(u"data"_s).toObject().value(u"data"_s).toObject().toVariantMap();
}

} // namespace

BlockFactory::BlockFactory(const Style *style, ItemPicture itemPicture)
    : m_style(style)
    , m_itemPicture(std::move(itemPicture))
{
}

QString BlockFactory::color(const QString &slotOrLiteral) const
{
    if (slotOrLiteral.startsWith(u'#') || !m_style)
        return slotOrLiteral.startsWith(u'#') ? slotOrLiteral : QString();
    return m_style->colors().value(slotOrLiteral).toString();
}

QString BlockFactory::styleUrl(const QString &dottedKey) const
{
    if (!m_style || dottedKey.isEmpty())
        return {};
    const QString table = dottedKey.section(u'.', 0, 0);
    const QString rest = dottedKey.section(u'.', 1);
    const QVariantMap root = table == u"icons"_s ? m_style->icons() : m_style->images();
    return walk(root, rest).toString();
}

void BlockFactory::applyLook(BlockItem &item) const
{
    item.setLook(color(item.kind().color), styleUrl(item.kind().icon));
}

BlockItem *BlockFactory::create(const QVariantMap &d, QString *error) const
{
    const QString name = d.value(u"name"_s).toString();
    const BlockKind *kind = BlockKinds::find(name);
    if (!kind) {
        if (error)
            *error = u"Unknown block name: "_s + name;
        return nullptr;
    }
    const QString group = d.value(u"group"_s).toString();
    if (!group.isEmpty() && group != kind->group) {
        if (error)
            *error = u"Cannot create block: block doesn't exist"_s;
        return nullptr;
    }
    auto *item = new BlockItem(*kind);
    applyLook(*item);
    item->setIds(d.value(u"blockId"_s, -1).toInt(), d.value(u"parentBlockId"_s, -1).toInt());
    QString text = textOf(d.value(u"text"_s));
    // A move or a wait shows the count it is made with.
    if (text.isEmpty() && (kind->isMove() || name == u"wait"_s))
        text = textOf(d.value(u"data"_s).toMap().value(u"repetitions"_s));
    switch (kind->family) {
    case BlockFamily::Action:
        if (!text.isEmpty())
            item->setText(text);
        item->setItemImageSource(d.value(u"itemImageSource"_s).toString());
        item->setDirectionForImage(d.value(u"direction"_s).toString());
        item->setDirection(d.value(u"direction"_s).toString());
        item->setItem(d.value(u"item"_s).toString());
        if (name == u"variable"_s)
            item->setVariable(d.value(u"variableName"_s).toString(), textOf(d.value(u"value"_s)));
        break;
    case BlockFamily::Stacked:
    case BlockFamily::StackedDouble:
        item->setText(text);
        item->setItemImageSource(d.value(u"itemImageSource"_s).toString());
        item->setDirectionForImage(d.value(u"direction"_s).toString());
        item->setBranches(d.value(u"ifId"_s, -1).toInt(), d.value(u"elseId"_s, -1).toInt());
        break;
    case BlockFamily::Function:
        item->setCall(d.value(u"subname"_s).toString(), d.value(u"parameters"_s).toString(),
                      d.value(u"paramValues"_s).toList(), d.value(u"functionid"_s, -1).toInt());
        break;
    case BlockFamily::Character:
    case BlockFamily::Empty:
        break;
    }
    return item;
}

BlockItem *BlockFactory::createPaletteBlock(const QString &name) const
{
    const BlockKind *kind = BlockKinds::find(name);
    if (!kind)
        kind = BlockKinds::findPaletteOnly(name);
    if (!kind)
        return nullptr;
    auto *item = new BlockItem(*kind);
    applyLook(*item);
    return item;
}

QVariantMap BlockFactory::conditionLook(const QString &condition) const
{
    const QStringList parts = condition.split(u' ');
    const QString first = parts.value(0);
    QString itemName = first;
    if (first.contains(u"main"_s) || first.contains(u"b1"_s) || first.contains(u"b2"_s))
        itemName = first.left(first.lastIndexOf(u'_'));
    QString direction;
    static const QHash<QString, QString> fields = {{u"FIELD_CURRENT"_s, u"UNDER"_s}, {u"FIELD_TOP"_s, u"UP"_s},
                                                   {u"FIELD_RIGHT"_s, u"RIGHT"_s}, {u"FIELD_LEFT"_s, u"LEFT"_s},
                                                   {u"FIELD_BOTTOM"_s, u"DOWN"_s}};
    if (parts.size() == 3 && (parts.at(1) == u"=="_s || parts.at(1) == u"!="_s))
        direction = fields.value(parts.at(2));
    return {{u"itemImageSource"_s, m_itemPicture && !condition.isEmpty() ? m_itemPicture(itemName) : QString()},
            {u"direction"_s, direction}};
}

QString BlockFactory::taskPicture(const QString &name, const QVariantMap &data) const
{
    const QString theme = m_style ? m_style->accGraphicTheme() : u"castle"_s;
    const QString base = u"qrc:/plunioapp/media/"_s + theme + u"/"_s;
    const QString item = data.value(u"item"_s).toString();
    if (name == u"use"_s || name == u"say"_s || name == u"send-stuff"_s) {
        static const QHash<QString, int> numbers = {
            {u"KNIFE"_s, 1}, {u"BRANCH"_s, 2}, {u"BUCKET"_s, 3}, {u"PICK"_s, 4}, {u"WOOD"_s, 5},
            {u"KEY_GOLD"_s, 6}, {u"KEY_BLUE"_s, 7}, {u"KEY_RED"_s, 8}, {u"ELECTRIC_WIRE"_s, 9},
            {u"NOTE_1"_s, 10}, {u"NOTE_2"_s, 11}, {u"ELIXIR_BROWN"_s, 12}, {u"ELIXIR_BLUE"_s, 13},
            {u"ELIXIR_GREEN"_s, 14}, {u"MATCHSTICK"_s, 15}, {u"FUSE_WIRE"_s, 16}, {u"FIGURINE"_s, 18}};
        if (item == u"ROD"_s)
            return base + u"modificators/collect/rod.png"_s;
        if (numbers.contains(item))
            return base + u"modificators/collect/action-collect-object-%1.png"_s.arg(numbers.value(item));
        return {};
    }
    if (name == u"send"_s) {
        const QString envelope = data.value(u"type"_s).toString();
        return envelope.startsWith(u"ENVELOPE_"_s)
                   ? base + u"modificators/envelope_"_s + envelope.mid(9) + u".svg"_s
                   : QString();
    }
    if (name == u"push"_s)
        return base + u"modificators/action-push-object-1.png"_s;
    if (name == u"transfer-energy"_s) {
        static const QHash<QString, QString> heroes = {
            {u"main"_s, u"hero1_large.png"_s}, {u"b1"_s, u"hero2_large.png"_s}, {u"b2"_s, u"hero3_large.png"_s}};
        return heroes.contains(item) ? base + u"characters/"_s + heroes.value(item) : QString();
    }
    return {};
}

QVariantMap BlockFactory::describe(const ProgramStore &program, int id, int parentId) const
{
    using Kind = EngineBlock::Kind;
    const EngineBlock *b = program.block(id);
    if (!b)
        return {};
    QVariantMap d{{u"parentBlockId"_s, parentId}, {u"blockId"_s, id}};
    if (const EngineBlock *task = soleTask(program, *b)) {
        const QString name = taskName(*task);
        d.insert({{u"name"_s, name}, {u"group"_s, name == u"wait"_s ? u"action"_s : u"movement"_s},
                  {u"text"_s, b->kind == Kind::Repeat ? textOf(b->repeats) : b->contextVariable}});
        return d;
    }
    switch (b->kind) {
    case Kind::Empty:
        d.insert({{u"name"_s, u"empty"_s}, {u"group"_s, u"empty"_s}});
        return d;
    case Kind::Task: {
        const QString name = taskName(*b);
        const QString group = BlockKinds::groupOf(name);
        const QVariantMap data = taskData(*b);
        d.insert({{u"name"_s, name}, {u"group"_s, group}, {u"type"_s, group},
                  {u"itemImageSource"_s, taskPicture(name, data)}});
        static const QStringList withDirection = {u"use"_s, u"push"_s, u"say"_s, u"send-stuff"_s,
                                                  u"transfer-energy"_s};
        if (withDirection.contains(name)) {
            const QVariant direction = data.value(u"direction"_s);
            // A push stores its orientation as a number; the badge shows the direction's name.
            d.insert(u"direction"_s, name == u"push"_s && direction.canConvert<int>() && !direction.toString().isEmpty()
                                         && direction.toString().at(0).isDigit()
                                         ? BlockEngine::directionOfOrientation(direction.toInt())
                                         : direction.toString());
        }
        if (name == u"use"_s || name == u"send-stuff"_s || name == u"transfer-energy"_s)
            d.insert(u"item"_s, data.value(u"item"_s));
        return d;
    }
    case Kind::Repeat:
    case Kind::RepeatFromContext: {
        const QString count = b->kind == Kind::Repeat ? textOf(b->repeats) : b->contextVariable;
        d.insert({{u"name"_s, u"repeat"_s}, {u"group"_s, u"loop"_s}, {u"type"_s, u"loop"_s}, {u"text"_s, count},
                  {u"itemImageSource"_s, QString()}, {u"fblockId"_s, id},
                  {u"data"_s, QVariantMap{{u"repetitions"_s, count}}}});
        return d;
    }
    case Kind::While: {
        const QVariantMap look = conditionLook(b->condition);
        d.insert({{u"name"_s, u"while"_s}, {u"group"_s, u"loop"_s}, {u"type"_s, u"loop"_s},
                  {u"text"_s, look.value(u"itemImageSource"_s).toString().isEmpty() ? b->condition : QString()},
                  {u"fblockId"_s, id}, {u"data"_s, QVariantMap{{u"condition"_s, b->condition}}}});
        d.insert(look);
        return d;
    }
    case Kind::Condition:
    case Kind::ConditionIfElse: {
        const bool ifElse = b->kind == Kind::ConditionIfElse;
        const QVariantMap look = conditionLook(b->condition);
        d.insert({{u"name"_s, ifElse ? u"condition-ifelse"_s : u"condition"_s}, {u"group"_s, u"condition"_s},
                  {u"type"_s, u"condition"_s},
                  {u"text"_s, look.value(u"itemImageSource"_s).toString().isEmpty() ? b->condition : QString()},
                  {u"ifId"_s, b->ifId}, {u"data"_s, QVariantMap{{u"condition"_s, b->condition}}}});
        if (ifElse)
            d.insert(u"elseId"_s, b->elseId);
        d.insert(look);
        return d;
    }
    case Kind::Call: {
        const EngineBlock *definition = b->queue.isEmpty() ? nullptr : program.block(b->queue.first());
        QStringList names;
        for (int i = 1; i < b->readFromContext.size(); ++i)
            names << b->readFromContext.at(i).toObject().value(u"name"_s).toString();
        d.insert({{u"name"_s, u"function"_s}, {u"group"_s, u"function"_s}, {u"type"_s, u"FunctionBlock"_s},
                  {u"subname"_s, definition ? definition->subname : QString()},
                  {u"functionid"_s, definition ? definition->id : -1},
                  {u"paramValues"_s, b->readFromContext.toVariantList()}, {u"parameters"_s, names.join(u' ')}});
        return d;
    }
    case Kind::Variable:
        if (b->name == u"character"_s) {
            d.insert({{u"name"_s, textOf(b->value)}, {u"group"_s, u"character"_s}});
            return d;
        }
        d.insert({{u"name"_s, u"variable"_s}, {u"group"_s, u"variable"_s}, {u"type"_s, u"VARIABLE"_s},
                  {u"text"_s, textOf(b->value)}, {u"variableName"_s, b->name}, {u"value"_s, textOf(b->value)},
                  {u"itemImageSource"_s, QString()}});
        return d;
    case Kind::Function:
    case Kind::Container:
        return {};
    }
    return {};
}

namespace BlockEngine {

QVariantMap createBlock(const BlockItem &block)
{
    return {{u"name"_s, block.name()}, {u"group"_s, block.group()}, {u"parentBlockId"_s, QString()}};
}

QVariantMap createMovementBlock(QVariantMap d, const QVariant &repetitions)
{
    d.insert(u"type"_s, u"action"_s);
    d.insert(u"data"_s, QVariantMap{{u"repetitions"_s, repetitions}});
    return d;
}

QVariantMap createWaitBlock(QVariantMap d, const QVariant &repetitions)
{
    d = createMovementBlock(d, repetitions);
    d.insert(u"text"_s, repetitions);
    return d;
}

QVariantMap createSimpleActionBlock(QVariantMap d)
{
    d.insert(u"type"_s, u"action"_s);
    d.insert(u"data"_s, QVariantMap{{u"direction"_s, -1}});
    return d;
}

QVariantMap createItemBlock(QVariantMap d, const QString &item, const QString &direction, const QString &picture)
{
    d.insert({{u"type"_s, u"action"_s}, {u"itemImageSource"_s, picture}, {u"item"_s, item}, {u"direction"_s, direction},
              {u"data"_s, QVariantMap{{u"item"_s, item}, {u"direction"_s, direction}}}});
    return d;
}

QVariantMap createSayBlock(QVariantMap d, const QString &item, const QString &direction, const QString &picture,
                           const QString &message)
{
    d.insert({{u"type"_s, u"action"_s}, {u"itemImageSource"_s, picture}, {u"direction"_s, direction},
              {u"data"_s, QVariantMap{{u"item"_s, item}, {u"direction"_s, direction}, {u"message"_s, message}}}});
    return d;
}

QVariantMap createSendBlock(QVariantMap d, const QString &envelope, const QString &picture, const QVariant &note)
{
    d.insert({{u"type"_s, u"action"_s}, {u"itemImageSource"_s, picture},
              {u"data"_s, QVariantMap{{u"type"_s, envelope}, {u"note"_s, note}}}});
    return d;
}

QVariantMap createPushBlock(QVariantMap d, int orientation, const QString &picture, const QString &direction)
{
    d.insert({{u"type"_s, u"movement"_s}, {u"itemImageSource"_s, picture}, {u"direction"_s, direction},
              {u"data"_s, QVariantMap{{u"direction"_s, orientation}}}});
    return d;
}

QVariantMap createRepeatLoopBlock(QVariantMap d, const QVariant &repetitions)
{
    d.insert({{u"type"_s, u"loop"_s}, {u"text"_s, repetitions}, {u"data"_s, QVariantMap{{u"repetitions"_s, repetitions}}}});
    return d;
}

QVariantMap createConditionalBlock(QVariantMap d, const QString &condition, const QString &picture,
                                   const QString &typed, const QString &direction)
{
    const QString name = d.value(u"name"_s).toString();
    d.insert({{u"type"_s, name == u"while"_s ? u"loop"_s : name},
              {u"text"_s, picture.isEmpty() ? typed : QString()}, {u"itemImageSource"_s, picture},
              {u"direction"_s, direction}, {u"data"_s, QVariantMap{{u"condition"_s, condition}}}});
    return d;
}

QVariantMap createVariableBlock(QVariantMap d, const QString &text, const QString &picture, const QString &value,
                                const QString &variableName)
{
    d.insert({{u"type"_s, u"variable"_s}, {u"text"_s, text}, {u"itemImageSource"_s, picture},
              {u"variableName"_s, variableName}, {u"value"_s, value}});
    return d;
}

QVariantMap createFunctionBlock(QVariantMap d, const QString &subname, const QString &parameters,
                                const QVariantList &paramValues, int functionId)
{
    d.insert({{u"type"_s, u"function"_s}, {u"subname"_s, subname}, {u"parameters"_s, parameters},
              {u"paramValues"_s, paramValues}, {u"functionid"_s, functionId}});
    return d;
}

QVariantMap createHeroBlock(QVariantMap d)
{
    d.insert(u"type"_s, u"character"_s);
    return d;
}

QVariantMap createEmptyToInsertBlock(QVariantMap d)
{
    d.insert(u"type"_s, u"empty"_s);
    return d;
}

int orientationOf(const QString &direction)
{
    static const QHash<QString, int> numbers = {{u"RIGHT"_s, 0}, {u"DOWN"_s, 1}, {u"LEFT"_s, 2}, {u"UP"_s, 3}};
    return numbers.value(direction, -1);
}

QString directionOfOrientation(int orientation)
{
    static const QStringList names = {u"RIGHT"_s, u"DOWN"_s, u"LEFT"_s, u"UP"_s};
    return names.value(orientation);
}

} // namespace BlockEngine

} // namespace plunio
