#include "blockrowwindow.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"

#include <algorithm>

namespace plunio {

BlockRowWindow::BlockRowWindow(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

QObject *BlockRowWindow::list() const
{
    return m_list;
}

void BlockRowWindow::setList(QObject *object)
{
    auto *list = qobject_cast<BlockList *>(object);
    if (list == m_list)
        return;
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_measured.clear();
    m_first = m_last = 0;
    setSourceModel(list);
    if (list) {
        // After the proxy has followed the list's change, the blocks take their new places.
        connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { forget(first, last); });
        connect(list, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_measured.clear(); });
        connect(list, &QAbstractItemModel::rowsInserted, this, &BlockRowWindow::relayout);
        connect(list, &QAbstractItemModel::rowsRemoved, this, &BlockRowWindow::relayout);
        connect(list, &QAbstractItemModel::modelReset, this, &BlockRowWindow::relayout);
    }
    relayout();
    emit listChanged();
}

void BlockRowWindow::setFrom(qreal from)
{
    if (from == m_from)
        return;
    m_from = from;
    update();
    emit rangeChanged();
}

void BlockRowWindow::setTo(qreal to)
{
    if (to == m_to)
        return;
    m_to = to;
    update();
    emit rangeChanged();
}

void BlockRowWindow::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    relayout();
    emit metricsChanged();
}

void BlockRowWindow::setBlockWidth(qreal width)
{
    if (width == m_blockWidth || width <= 0)
        return;
    m_blockWidth = width;
    relayout();
    emit metricsChanged();
}

void BlockRowWindow::setInnerSpacing(qreal spacing)
{
    if (spacing == m_innerSpacing)
        return;
    m_innerSpacing = spacing;
    relayout();
    emit metricsChanged();
}

void BlockRowWindow::forget(int first, int last)
{
    if (!m_list)
        return;
    for (int i = first; i <= last; ++i)
        m_measured.remove(m_list->at(i));
}

void BlockRowWindow::measured(QObject *object, qreal width)
{
    const auto *block = qobject_cast<BlockItem *>(object);
    if (!block || !m_list || block->parentModel() != m_list || width <= 0)
        return;
    const auto known = m_measured.constFind(block);
    if (known != m_measured.cend() && *known == width)
        return;
    m_measured.insert(block, width);
    // A block measured is one made, in the part of the row in view: the blocks after it move
    // by the change, without placing the whole row again.
    int made = -1;
    for (int i = m_first; i < m_last && i < m_widths.size() && made < 0; ++i)
        made = m_list->at(i) == block ? i : -1;
    if (!m_placed || made < 0) {
        m_placed = false;
        updateAfterMeasure();
        return;
    }
    const qreal by = width - m_widths.at(made);
    m_widths[made] = width;
    m_right[made] += by;
    qreal *left = m_left.data();
    qreal *right = m_right.data();
    for (qsizetype i = made + 1; i < m_left.size(); ++i) {
        left[i] += by;
        right[i] += by;
    }
    setRowWidth(m_right.last());
    updateAfterMeasure();
}

void BlockRowWindow::updateAfterMeasure()
{
    // One view measured moves the others at once. Many in one turn (a new block size resizes
    // every view, one after another) move them once more when the turn's changes are done:
    // moving every view after each would cost the square of the views made.
    if (!m_measuredThisTurn) {
        m_measuredThisTurn = true;
        QMetaObject::invokeMethod(this, [this] {
            m_measuredThisTurn = false;
            if (m_measuredLater) {
                m_measuredLater = false;
                update();
            }
        }, Qt::QueuedConnection);
        update();
        return;
    }
    m_measuredLater = true;
}

void BlockRowWindow::relayout()
{
    m_placed = false;
    update();
}

void BlockRowWindow::setRowWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit widthChanged();
}

qreal BlockRowWindow::widthOf(const BlockItem *block) const
{
    const auto known = m_measured.constFind(block);
    return known != m_measured.cend() ? *known : estimate(block);
}

// As the views draw them: a container's head, the room around its rows and its tail; a call
// with parameters a column per parameter; any other block one block wide. A container's head
// is taken as one block wide, as it is unless its value is long.
qreal BlockRowWindow::estimate(const BlockItem *block) const
{
    const qreal bw = m_blockWidth;
    switch (block->family()) {
    case BlockFamily::Stacked:
        return bw + m_innerSpacing + estimateRow(block->model()) + m_innerSpacing + bw / 4;
    case BlockFamily::StackedDouble:
        return bw + m_innerSpacing + estimateRow(block->model()) + m_innerSpacing + bw / 2 + m_innerSpacing
               + estimateRow(block->modelSecond()) + m_innerSpacing + bw / 4;
    case BlockFamily::Function:
        return block->paramsCount() > 0 ? bw * (block->paramsCount() + 1) : bw;
    default:
        return bw;
    }
}

qreal BlockRowWindow::estimateRow(const BlockList *list) const
{
    if (!list || list->count() == 0)
        return 0;
    qreal width = m_spacing * (list->count() - 1);
    for (const BlockItem *block : list->items())
        width += estimate(block);
    return width;
}

qreal BlockRowWindow::offsetInside(const BlockItem *container, const BlockItem *child) const
{
    const BlockList *list = child->parentModel();
    qreal left = m_blockWidth + m_innerSpacing;
    if (list == container->modelSecond())
        left += estimateRow(container->model()) + 3 * m_innerSpacing + m_blockWidth / 2;
    for (const BlockItem *before : list->items()) {
        if (before == child)
            break;
        left += estimate(before) + m_spacing;
    }
    return left;
}

qreal BlockRowWindow::leftOf(QObject *object) const
{
    const auto *block = qobject_cast<BlockItem *>(object);
    if (!block || !m_list)
        return -1;
    // Up from the block to the one of this row that holds it, adding its place in each.
    qreal inside = 0;
    for (const BlockItem *at = block; at && at->parentModel();) {
        const BlockList *list = at->parentModel();
        if (list == m_list) {
            const int index = m_list->indexOf(const_cast<BlockItem *>(at));
            return index >= 0 && index < m_left.size() ? m_left.at(index) + inside : -1;
        }
        const auto *container = qobject_cast<const BlockItem *>(list->parent());
        if (!container)
            return -1;
        inside += offsetInside(container, at);
        at = container;
    }
    return -1;
}

void BlockRowWindow::place()
{
    const int count = m_list ? m_list->count() : 0;
    m_widths.resize(count);
    m_left.resize(count);
    m_right.resize(count);
    qreal x = 0;
    for (int i = 0; i < count; ++i) {
        m_left[i] = x;
        m_widths[i] = widthOf(m_list->at(i));
        x += m_widths.at(i);
        m_right[i] = x;
        x += m_spacing;
    }
    setRowWidth(count > 0 ? m_right.last() : 0);
}

void BlockRowWindow::update()
{
    // Making a block measures it, which may move the blocks after it: the blocks made
    // meanwhile are placed in the next round.
    if (m_updating) {
        m_again = true;
        return;
    }
    m_updating = true;
    do {
        m_again = false;
        if (!m_placed) {
            m_placed = true;
            place();
        }
        // The blocks that reach into [from, to]: from the first that ends at or after `from`
        // to the last that begins at or before `to`.
        const int first = int(std::lower_bound(m_right.cbegin(), m_right.cend(), m_from) - m_right.cbegin());
        const int last = int(std::upper_bound(m_left.cbegin(), m_left.cend(), m_to) - m_left.cbegin());
        if (first != m_first || std::max(first, last) != m_last) {
            m_first = first;
            m_last = std::max(first, last);
            invalidateRowsFilter();
        }
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {PlaceRole});
    } while (m_again);
    m_updating = false;
    // The views take their places when the changes of this turn are done, as a positioner does.
    if (!m_laidOutPending) {
        m_laidOutPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_laidOutPending = false;
            emit laidOut();
        }, Qt::QueuedConnection);
    }
}

bool BlockRowWindow::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return sourceRow >= m_first && sourceRow < m_last;
}

QVariant BlockRowWindow::data(const QModelIndex &index, int role) const
{
    if (role != PlaceRole)
        return QSortFilterProxyModel::data(index, role);
    const int row = mapToSource(index).row();
    return row >= 0 && row < m_left.size() ? QVariant(m_left.at(row)) : QVariant();
}

QHash<int, QByteArray> BlockRowWindow::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(PlaceRole, "place");
    return names;
}

} // namespace plunio
