#include "editor/blockfactory.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/styleurl.h"
#include "engine/programstore.h"
#include "uikit/style.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

QString textOf(const QVariant &value)
{
    return BlockDescriptor::textOf(value);
}

QString textOf(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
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

// The tasks whose block shows a picture of what they act with.
bool hasTaskPicture(const QString &name)
{
    return name == u"use"_s || name == u"say"_s || name == u"send-stuff"_s || name == u"send"_s || name == u"push"_s
           || name == u"transfer-energy"_s;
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
    return plunio::styleUrl(m_style, dottedKey);
}

void BlockFactory::applyLook(BlockItem &item) const
{
    if (m_style) {
        const QVariantMap icons = m_style->icons();
        const QVariantMap images = m_style->images();
        const QVariantMap colors = m_style->colors();
        if (!icons.isSharedWith(m_looksIcons) || !images.isSharedWith(m_looksImages)
            || !colors.isSharedWith(m_looksColors)) {
            m_looks.clear();
            m_looksIcons = icons;
            m_looksImages = images;
            m_looksColors = colors;
        }
    }
    const BlockKind *kind = &item.kind();
    auto look = m_looks.constFind(kind);
    if (look == m_looks.cend())
        look = m_looks.insert(kind, {color(kind->color), styleUrl(kind->icon)});
    item.setLook(look->color, look->icon);
}

BlockItem *BlockFactory::create(const BlockDescriptor &d, QString *error) const
{
    const BlockKind *kind = BlockKinds::find(d.name);
    if (!kind) {
        if (error)
            *error = u"Unknown block name: "_s + d.name;
        return nullptr;
    }
    if (!d.group.isEmpty() && d.group != kind->group) {
        if (error)
            *error = u"Cannot create block: block doesn't exist"_s;
        return nullptr;
    }
    auto *item = new BlockItem(*kind);
    applyLook(*item);
    item->setIds(d.blockId, d.parentBlockId);
    QString text = d.text;
    // A move or a wait shows the count it is made with.
    if (text.isEmpty() && (kind->isMove() || d.name == u"wait"_s))
        text = textOf(d.data.value(u"repetitions"_s));
    switch (kind->family) {
    case BlockFamily::Action:
        if (!text.isEmpty())
            item->setText(text);
        item->setItemImageSource(d.itemImageSource);
        item->setDirectionForImage(d.direction);
        item->setDirection(d.direction);
        item->setItem(d.item);
        if (d.name == u"variable"_s)
            item->setVariable(d.variableName, d.value);
        break;
    case BlockFamily::Stacked:
    case BlockFamily::StackedDouble:
        item->setText(text);
        item->setItemImageSource(d.itemImageSource);
        item->setDirectionForImage(d.direction);
        item->setBranches(d.ifId, d.elseId);
        break;
    case BlockFamily::Function:
        item->setCall(d.subname, d.parameters, d.paramValues, d.functionId);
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

BlockFactory::ConditionLook BlockFactory::conditionLook(const QString &condition) const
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
    return {m_itemPicture && !condition.isEmpty() ? m_itemPicture(itemName) : QString(), direction};
}

QString BlockFactory::taskPicture(const QString &name, const QVariantMap &data) const
{
    if (!hasTaskPicture(name))
        return {};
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

BlockDescriptor BlockFactory::describe(const ProgramStore &program, int id, int parentId) const
{
    using Kind = EngineBlock::Kind;
    const EngineBlock *b = program.block(id);
    if (!b)
        return {};
    BlockDescriptor d;
    d.parentBlockId = parentId;
    d.blockId = id;
    if (const EngineBlock *task = soleTask(program, *b)) {
        d.name = taskName(*task);
        d.group = d.name == u"wait"_s ? u"action"_s : u"movement"_s;
        d.text = b->kind == Kind::Repeat ? textOf(b->repeats) : b->contextVariable;
        return d;
    }
    // A condition shows its item's picture, or the typed comparison when it has none.
    const auto showCondition = [&] {
        const ConditionLook look = conditionLook(b->condition);
        d.text = look.picture.isEmpty() ? b->condition : QString();
        d.itemImageSource = look.picture;
        d.direction = look.direction;
        d.data = {{u"condition"_s, b->condition}};
    };
    switch (b->kind) {
    case Kind::Empty:
        d.name = d.group = u"empty"_s;
        return d;
    case Kind::Task: {
        d.name = taskName(*b);
        d.group = d.type = BlockKinds::groupOf(d.name);
        // Only the tasks that show a picture read their values (most blocks are moves).
        if (!hasTaskPicture(d.name))
            return d;
        const QVariantMap data = taskData(*b);
        d.itemImageSource = taskPicture(d.name, data);
        static const QStringList withDirection = {u"use"_s, u"push"_s, u"say"_s, u"send-stuff"_s,
                                                  u"transfer-energy"_s};
        if (withDirection.contains(d.name)) {
            const QVariant direction = data.value(u"direction"_s);
            // A push stores its orientation as a number; the badge shows the direction's name.
            d.direction = d.name == u"push"_s && direction.canConvert<int>() && !direction.toString().isEmpty()
                                  && direction.toString().at(0).isDigit()
                              ? BlockEngine::directionOfOrientation(direction.toInt())
                              : direction.toString();
        }
        if (d.name == u"use"_s || d.name == u"send-stuff"_s || d.name == u"transfer-energy"_s)
            d.item = data.value(u"item"_s).toString();
        return d;
    }
    case Kind::Repeat:
    case Kind::RepeatFromContext:
        d.name = u"repeat"_s;
        d.group = d.type = u"loop"_s;
        d.text = b->kind == Kind::Repeat ? textOf(b->repeats) : b->contextVariable;
        d.data = {{u"repetitions"_s, d.text}};
        return d;
    case Kind::While:
        d.name = u"while"_s;
        d.group = d.type = u"loop"_s;
        showCondition();
        return d;
    case Kind::Condition:
    case Kind::ConditionIfElse:
        d.name = b->kind == Kind::ConditionIfElse ? u"condition-ifelse"_s : u"condition"_s;
        d.group = d.type = u"condition"_s;
        showCondition();
        d.ifId = b->ifId;
        if (b->kind == Kind::ConditionIfElse)
            d.elseId = b->elseId;
        return d;
    case Kind::Call: {
        const EngineBlock *definition = b->queue.isEmpty() ? nullptr : program.block(b->queue.first());
        QStringList names;
        for (int i = 1; i < b->readFromContext.size(); ++i)
            names << b->readFromContext.at(i).toObject().value(u"name"_s).toString();
        d.name = d.group = u"function"_s;
        d.type = u"FunctionBlock"_s;
        d.subname = definition ? definition->subname : QString();
        d.functionId = definition ? definition->id : -1;
        d.paramValues = b->readFromContext.toVariantList();
        d.parameters = names.join(u' ');
        return d;
    }
    case Kind::Variable:
        if (b->name == u"character"_s) {
            d.name = textOf(b->value);
            d.group = u"character"_s;
            return d;
        }
        d.name = d.group = u"variable"_s;
        d.type = u"VARIABLE"_s;
        d.text = d.value = textOf(b->value);
        d.variableName = b->name;
        return d;
    case Kind::Function:
    case Kind::Container:
        return {};
    }
    return {};
}

void BlockFactory::showStored(BlockItem &item, const ProgramStore &program) const
{
    const BlockDescriptor d = describe(program, item.blockId(), item.parentBlockId());
    if (d.isEmpty())
        return;
    if (item.isCall())
        item.setParameters(d.parameters, d.paramValues);
    else if (item.group() == u"movement"_s || item.name() == u"wait"_s || item.name() == u"repeat"_s)
        item.setText(d.text);
}

namespace BlockEngine {

BlockDescriptor createBlock(const BlockItem &block)
{
    BlockDescriptor d;
    d.name = block.name();
    d.group = block.group();
    return d;
}

BlockDescriptor createMovementBlock(BlockDescriptor d, const QVariant &repetitions)
{
    d.type = u"action"_s;
    d.data = {{u"repetitions"_s, repetitions}};
    return d;
}

BlockDescriptor createWaitBlock(BlockDescriptor d, const QString &repetitions)
{
    d = createMovementBlock(d, repetitions);
    d.text = repetitions;
    return d;
}

BlockDescriptor createSimpleActionBlock(BlockDescriptor d)
{
    d.type = u"action"_s;
    d.data = {{u"direction"_s, -1}};
    return d;
}

BlockDescriptor createItemBlock(BlockDescriptor d, const QString &item, const QString &direction, const QString &picture)
{
    d.type = u"action"_s;
    d.itemImageSource = picture;
    d.item = item;
    d.direction = direction;
    d.data = {{u"item"_s, item}, {u"direction"_s, direction}};
    return d;
}

BlockDescriptor createSayBlock(BlockDescriptor d, const QString &item, const QString &direction, const QString &picture,
                               const QString &message)
{
    d.type = u"action"_s;
    d.itemImageSource = picture;
    d.direction = direction;
    d.data = {{u"item"_s, item}, {u"direction"_s, direction}, {u"message"_s, message}};
    return d;
}

BlockDescriptor createSendBlock(BlockDescriptor d, const QString &envelope, const QString &picture, const QVariant &note)
{
    d.type = u"action"_s;
    d.itemImageSource = picture;
    d.data = {{u"type"_s, envelope}, {u"note"_s, note}};
    return d;
}

BlockDescriptor createPushBlock(BlockDescriptor d, int orientation, const QString &picture, const QString &direction)
{
    d.type = u"movement"_s;
    d.itemImageSource = picture;
    d.direction = direction;
    d.data = {{u"direction"_s, orientation}};
    return d;
}

BlockDescriptor createRepeatLoopBlock(BlockDescriptor d, const QString &repetitions)
{
    d.type = u"loop"_s;
    d.text = repetitions;
    d.data = {{u"repetitions"_s, repetitions}};
    return d;
}

BlockDescriptor createConditionalBlock(BlockDescriptor d, const QString &condition, const QString &picture,
                                       const QString &typed, const QString &direction)
{
    d.type = d.name == u"while"_s ? u"loop"_s : d.name;
    d.text = picture.isEmpty() ? typed : QString();
    d.itemImageSource = picture;
    d.direction = direction;
    d.data = {{u"condition"_s, condition}};
    return d;
}

BlockDescriptor createVariableBlock(BlockDescriptor d, const QString &text, const QString &picture, const QString &value,
                                    const QString &variableName)
{
    d.type = u"variable"_s;
    d.text = text;
    d.itemImageSource = picture;
    d.variableName = variableName;
    d.value = value;
    return d;
}

BlockDescriptor createFunctionBlock(BlockDescriptor d, const QString &subname, const QString &parameters,
                                    const QVariantList &paramValues, int functionId)
{
    d.type = u"function"_s;
    d.subname = subname;
    d.parameters = parameters;
    d.paramValues = paramValues;
    d.functionId = functionId;
    return d;
}

BlockDescriptor createHeroBlock(BlockDescriptor d)
{
    d.type = u"character"_s;
    return d;
}

BlockDescriptor createEmptyToInsertBlock(BlockDescriptor d)
{
    d.type = u"empty"_s;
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
