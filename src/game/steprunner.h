#pragma once

#include <QtCore/QObject>

namespace plunio {

// The step timer of a run in its start state: stopped. A run sets `running`; outcomes stop it
// by setting `running` to false.
class StepRunner : public QObject
{
    Q_OBJECT
    // True while a run is ticking.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Milliseconds between steps: 400 normal, 200 fast.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
public:
    explicit StepRunner(QObject *parent = nullptr);

    bool running() const { return m_running; }
    void setRunning(bool running);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    Q_INVOKABLE void stop() { setRunning(false); }

signals:
    void runningChanged();
    void intervalChanged();

private:
    bool m_running = false;
    int m_interval = 400;
};

} // namespace plunio
