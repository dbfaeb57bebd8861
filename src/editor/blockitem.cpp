/*
 * Keeps one editor block's state and reports changes to it through the single changed signal. A
 * container kind builds one or two child lists on construction, each with a slot object that
 * stands beside the list rather than in it and takes its id from the container. Setters built on
 * assignField signal only when it returns true, while setCall signals every time. The nesting
 * level is stored and refreshed only by recalculateLevel, whereas the position is looked up in the
 * parent list on each request.
 */
#include "editor/blockitem.h"

#include "editor/assignfield.h"
#include "editor/blocklist.h"

#include <algorithm>

namespace plunio {

// Slots take this row as their kind by reference, so the table must keep a program row named
// "empty": the lookup result is dereferenced directly.
const BlockKind &BlockItem::emptyKind()
{
    return *BlockKinds::find(QStringLiteral("empty"));
}

BlockItem::BlockItem(const BlockKind &kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_text(kind.startText)
{
    // The slots come from the private constructor, whose "empty" kind is no container, so building
    // them does not recurse. They are QObject children of this block and never enter the lists'
    // items.
    if (kind.isContainer()) {
        m_model = new BlockList(this);
        m_emptyBlock = new BlockItem(this, m_model);
        if (kind.family == BlockFamily::StackedDouble) {
            m_modelSecond = new BlockList(this);
            m_emptyBlockElse = new BlockItem(this, m_modelSecond);
        }
    }
}

BlockItem::BlockItem(BlockItem *container, BlockList *list)
    : QObject(container)
    , m_kind(emptyKind())
    , m_slotOf(container)
    , m_slotList(list)
{
    // A slot follows its container's ids and colour.
    connect(container, &BlockItem::changed, this, &BlockItem::changed);
}

BlockItem::~BlockItem() = default;

int BlockItem::blockId() const
{
    // With branch ids 7 and 9, an if-else's first slot answers 7 and its second 9. A container
    // whose first branch id is still -1 answers with its own block id.
    if (!m_slotOf)
        return m_blockId;
    if (m_slotOf->family() == BlockFamily::StackedDouble)
        return m_slotList == m_slotOf->m_model ? m_slotOf->m_fblockId : m_slotOf->m_sblockId;
    // A loop takes blocks into itself, an if into its branch container.
    return m_slotOf->m_fblockId >= 0 ? m_slotOf->m_fblockId : m_slotOf->m_blockId;
}

void BlockItem::setIds(int blockId, int parentBlockId)
{
    // The single | makes both assignments run; || would skip the second field once the first
    // returned true. One signal then covers both.
    if (assignField(m_blockId, blockId) | assignField(m_parentBlockId, parentBlockId))
        emit changed();
}

void BlockItem::setLook(const QString &color, const QString &icon)
{
    if (assignField(m_backgroundColor, color) | assignField(m_sourceImage, icon))
        emit changed();
}

bool BlockItem::isValueAvailable() const
{
    // A call has a value (its parameters' values) only while its function takes parameters.
    if (m_kind.family == BlockFamily::Function)
        return !m_parameters.isEmpty();
    return m_kind.valueAvailable;
}

void BlockItem::setText(const QString &text)
{
    if (assignField(m_text, text))
        emit changed();
}

void BlockItem::setItemImageSource(const QString &url)
{
    if (assignField(m_itemImageSource, url))
        emit changed();
}

void BlockItem::setDirectionForImage(const QString &direction)
{
    if (assignField(m_directionForImage, direction))
        emit changed();
}

void BlockItem::setDirection(const QString &direction)
{
    if (assignField(m_direction, direction))
        emit changed();
}

void BlockItem::setItem(const QString &item)
{
    if (assignField(m_item, item))
        emit changed();
}

void BlockItem::setVariable(const QString &name, const QString &value)
{
    if (assignField(m_variableName, name) | assignField(m_value, value))
        emit changed();
}

void BlockItem::setValue(const QString &value)
{
    if (assignField(m_value, value))
        emit changed();
}

void BlockItem::setCall(const QString &subname, const QString &parameters, const QVariantList &paramValues,
                        int functionId)
{
    m_subname = subname;
    m_parameters = parameters;
    m_paramValues = paramValues;
    m_functionId = functionId;
    // Fixed at the time of the call: setParameters changes the names and values later but leaves
    // this flag alone.
    m_withParams = !parameters.isEmpty();
    emit changed();
}

void BlockItem::setParamValues(const QVariantList &values)
{
    if (assignField(m_paramValues, values))
        emit changed();
}

void BlockItem::setParameters(const QString &parameters, const QVariantList &paramValues)
{
    if (assignField(m_parameters, parameters) | assignField(m_paramValues, paramValues))
        emit changed();
}

void BlockItem::setBranches(int ifId, int elseId)
{
    if (assignField(m_fblockId, ifId) | assignField(m_sblockId, elseId))
        emit changed();
}

void BlockItem::setRemovable(bool on)
{
    if (assignField(m_removable, on))
        emit changed();
}

void BlockItem::setCreatedAtEmptyBlock(bool on)
{
    if (assignField(m_createdAtEmpty, on))
        emit changed();
}

void BlockItem::setBlockVisibleInGameplay(bool on)
{
    if (assignField(m_visibleInGameplay, on))
        emit changed();
}

void BlockItem::setInEditMode(bool on)
{
    if (assignField(m_inEditMode, on))
        emit changed();
}

BlockList *BlockItem::slotList() const
{
    return m_slotList;
}

// Works from the innermost blocks outwards. For a loop holding a loop holding a move, the inner
// loop stores level 1 and returns 2, so the outer one stores 2 and returns 3.
int BlockItem::recalculateLevel()
{
    if (!isContainer())
        return 1;
    const auto depth = [](BlockList *list) {
        // Starting at 1 gives an empty list the same depth as one holding only simple blocks.
        int d = 1;
        for (BlockItem *child : list->items())
            d = std::max(d, child->recalculateLevel());
        return d;
    };
    int level = depth(m_model);
    // An if-else's bars stop growing at six levels, a loop's and an if's do not.
    if (m_modelSecond)
        level = std::min(6, std::max(level, depth(m_modelSecond)));
    if (assignField(m_stackedLevel, level))
        emit changed();
    // An if-else takes its depths again because level may have been capped: at depth 8 it stores 6
    // but returns 9, so an enclosing loop still counts the full nesting.
    return 1 + (m_modelSecond ? std::max(depth(m_model), depth(m_modelSecond)) : level);
}

void BlockItem::setParentModel(BlockList *list)
{
    if (m_parentModel == list)
        return;
    m_parentModel = list;
    emit changed();
}

int BlockItem::blockModelIndex() const
{
    // A slot is not among its list's items, so it has no index to look up.
    if (isSlot() || !m_parentModel)
        return -1;
    return m_parentModel->indexOf(const_cast<BlockItem *>(this));
}

} // namespace plunio
