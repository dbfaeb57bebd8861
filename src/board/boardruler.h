#pragma once

#include <QtCore/QObject>

namespace plunio {

class BoardModel;

// The ruler the child measures steps with: a first and a second chosen cell in one gap-free
// row or column; the cells between are highlighted and the second shows the step count.
class BoardRuler : public QObject
{
    Q_OBJECT
    // The first chosen cell, -1 when none.
    Q_PROPERTY(int first READ first NOTIFY changed)
    // The second chosen cell, -1 when none.
    Q_PROPERTY(int second READ second NOTIFY changed)
    // True when the two cells lie in one column.
    Q_PROPERTY(bool isColumn READ isColumn NOTIFY changed)
    // Steps between the two cells (row difference in a column, index difference in a row), 0
    // while there is no second cell.
    Q_PROPERTY(int distance READ distance NOTIFY changed)

public:
    explicit BoardRuler(BoardModel *board, QObject *parent = nullptr);

    int first() const { return m_first; }
    int second() const { return m_second; }
    bool isColumn() const { return m_isColumn; }
    int distance() const;

    // A click on cell `index` (see the rules in the source).
    Q_INVOKABLE void click(int index);
    Q_INVOKABLE void clear();
    // Whether cell `index` is drawn highlighted.
    Q_INVOKABLE bool isHighlighted(int index) const;

signals:
    void changed();

private:
    bool isCell(int index) const;

    BoardModel *m_board;
    int m_first = -1;
    int m_second = -1;
    bool m_isColumn = false;
};

} // namespace plunio
