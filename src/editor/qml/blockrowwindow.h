#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtQml/qqml.h>

namespace plunio {

class BlockItem;
class BlockList;

// The blocks of one row of a program strip that lie in or near the part of the row in view,
// each with its place: a row that makes only these shows a program of thousands of blocks
// with a few dozen made. A block's width is the one measured once its view was made, else one
// estimated from its kind and what it holds; the row's width is that of all its blocks with
// the room between them. Roles: "block" (the BlockItem) and "place" (its left edge in the row).
class BlockRowWindow : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    // The list the row shows (a BlockList); null for none.
    Q_PROPERTY(QObject *list READ list WRITE setList NOTIFY listChanged)
    // The part of the row whose blocks are made, in the row's own coordinates.
    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY rangeChanged)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY rangeChanged)
    // The room between two blocks of the row, the width of a plain block, and the room inside
    // a container between its head, its rows and its tail, as the views draw them.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY metricsChanged)
    Q_PROPERTY(qreal blockWidth READ blockWidth WRITE setBlockWidth NOTIFY metricsChanged)
    Q_PROPERTY(qreal innerSpacing READ innerSpacing WRITE setInnerSpacing NOTIFY metricsChanged)
    // The row's width.
    Q_PROPERTY(qreal width READ width NOTIFY widthChanged)
public:
    enum Role { PlaceRole = Qt::UserRole + 100 };

    explicit BlockRowWindow(QObject *parent = nullptr);

    QObject *list() const;
    void setList(QObject *list);
    qreal from() const { return m_from; }
    void setFrom(qreal from);
    qreal to() const { return m_to; }
    void setTo(qreal to);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal blockWidth() const { return m_blockWidth; }
    void setBlockWidth(qreal width);
    qreal innerSpacing() const { return m_innerSpacing; }
    void setInnerSpacing(qreal spacing);
    qreal width() const { return m_width; }

    // The view of `block`, a block of the list, was made or resized to `width`.
    Q_INVOKABLE void measured(QObject *block, qreal width);
    // Where the block, one of the list's or one inside them, begins in the row (estimated for
    // a block inside one whose view is not made); -1 when it is in neither.
    Q_INVOKABLE qreal leftOf(QObject *block) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void listChanged();
    void rangeChanged();
    void metricsChanged();
    void widthChanged();
    // The blocks made took their places (after a change, once the changes in a row are done).
    void laidOut();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Makes the blocks in range and drops the others, placing every block first when the list
    // or the sizes changed; again as long as the blocks made meanwhile changed a width.
    void update();
    void relayout();
    // After a view was measured: the views move now, or once at the end of a turn that
    // measures many.
    void updateAfterMeasure();
    void place();
    void setRowWidth(qreal width);
    qreal widthOf(const BlockItem *block) const;
    qreal estimate(const BlockItem *block) const;
    qreal estimateRow(const BlockList *list) const;
    // Where `child` begins inside `container`, estimated.
    qreal offsetInside(const BlockItem *container, const BlockItem *child) const;
    void forget(int first, int last);

    QPointer<BlockList> m_list;
    qreal m_from = -1e12;
    qreal m_to = 1e12;
    qreal m_spacing = 0;
    qreal m_blockWidth = 1;
    qreal m_innerSpacing = 4;
    qreal m_width = 0;
    QHash<const BlockItem *, qreal> m_measured;
    // Per block of the list: its width, where it begins and ends.
    QList<qreal> m_widths;
    QList<qreal> m_left;
    QList<qreal> m_right;
    // The rows made, as list indices [m_first, m_last); empty when equal.
    int m_first = 0;
    int m_last = 0;
    bool m_placed = false;
    bool m_updating = false;
    bool m_again = false;
    bool m_laidOutPending = false;
    bool m_measuredThisTurn = false;
    bool m_measuredLater = false;
};

} // namespace plunio
