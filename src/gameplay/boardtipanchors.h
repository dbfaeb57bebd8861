#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QStringList>

namespace plunio {

class BoardModel;

// The tutorial's marks on the board (`boardTipAnchors`): the names its script points tips at,
// and the cells each covers on the level loaded, the first cell of a field type where the mark
// speaks of one (the field dealt at random), else the part of the board that is drawn. The
// gameplay screen places an item of each name over its cells.
class BoardTipAnchors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
public:
    explicit BoardTipAnchors(const BoardModel &board, QObject *parent = nullptr);

    QStringList names() const;
    // The cells (columns, rows) of the mark at `row` of names(); a board without a cell of the
    // mark's type gives the drawn part, a row outside the table an empty rectangle.
    Q_INVOKABLE QRect cellsOf(int row) const;

private:
    const BoardModel &m_board;
};

} // namespace plunio
