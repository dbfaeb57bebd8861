#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>

namespace plunio {

class BoardModel;

// The tooltip a click on a board cell opens (while the ruler is off): which block or text the
// cell calls for. One is open at a time and closes by itself after a while.
class FieldTooltips : public QObject
{
    Q_OBJECT
    // The cell whose tooltip is open, -1 when none.
    Q_PROPERTY(int openIndex READ openIndex NOTIFY changed)
    // "GATHER", "OBSTACLE", "PRESS", "PUSH" or "TEXT"; empty when none is open.
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // For "OBSTACLE": the item that works on the cell.
    Q_PROPERTY(QString dataKey READ dataKey NOTIFY changed)
    // For "TEXT": the translation key of the text.
    Q_PROPERTY(QString textKey READ textKey NOTIFY changed)

public:
    // How long a tooltip stays open, in milliseconds.
    static constexpr int OpenDuration = 1500;

    FieldTooltips(BoardModel *board, Scheduler *scheduler, QObject *parent = nullptr);

    int openIndex() const { return m_open; }
    QString state() const { return m_state; }
    QString dataKey() const { return m_dataKey; }
    QString textKey() const { return m_textKey; }

    Q_INVOKABLE void click(int index);
    Q_INVOKABLE void closeAll();

signals:
    void changed();

private:
    BoardModel *m_board;
    Scheduler *m_scheduler;
    Scheduler::Handle m_timer = 0;
    int m_open = -1;
    QString m_state;
    QString m_dataKey;
    QString m_textKey;
};

} // namespace plunio
