#pragma once

#include "engine/scheduler.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>

namespace plunio {

class BoardPanel;

// A half-transparent replay of a recorded path: it stands on one path entry at a time, marks
// that cell for the ghost, and hides itself after the last entry; 3000 ms later its marks are
// cleared. A timed replay (start) steps every 2 x robotSpeed ms; a replay prepared with
// initProperty advances only with its hero's actions.
class Ghost : public QObject
{
    Q_OBJECT
    // The path: board indexes in walking order.
    Q_PROPERTY(QVariantList fields READ fieldsList NOTIFY fieldsChanged)
    // Position in `fields` the ghost stands on, -1 when none.
    Q_PROPERTY(int acctualField READ acctualField NOTIFY positionChanged)
    // A replay is going on.
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    // The sprite is shown.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    // Board index of the cell the ghost stands on, -1 when none (it jumps, never slides).
    Q_PROPERTY(int cell READ cell NOTIFY positionChanged)

public:
    static constexpr int clearMarksMs = 3000;

    Ghost(const QString &id, BoardPanel *panel, QObject *parent = nullptr);
    ~Ghost() override;

    QString id() const { return objectName(); }
    const QList<int> &fields() const { return m_fields; }
    QVariantList fieldsList() const;
    void setFields(const QList<int> &fields);
    int acctualField() const { return m_current; }
    bool isRunning() const { return m_running; }
    bool visible() const { return m_visible; }
    int cell() const { return m_current >= 0 ? m_fields.value(m_current, -1) : -1; }

    Q_INVOKABLE void start(const QString &name = {});
    Q_INVOKABLE void initProperty(const QString &name = {});
    Q_INVOKABLE void move(bool automatic = true);
    // Removes the ghost marks of every path entry.
    void unmarkPath();

signals:
    void fieldsChanged();
    void positionChanged();
    void isRunningChanged();
    void visibleChanged();
    void ended();

private:
    void standOn(int entry);
    void setRunning(bool on);
    void setVisible(bool on);
    int stepMs() const;
    // The next entry of a timed replay, one step from now.
    void scheduleStep();

    BoardPanel *m_panel;
    QList<int> m_fields;
    int m_current = -1;
    bool m_running = false;
    bool m_visible = false;
    Scheduler::Handle m_stepTimer = 0;
    Scheduler::Handle m_clearTimer = 0;
};

} // namespace plunio
