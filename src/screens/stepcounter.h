#pragma once

#include <QtCore/QObject>

namespace plunio {

// Steps left of the level's step limit, as the run counts them down (0 when no limit runs).
class StepCounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int steps READ steps NOTIFY changed)
public:
    using QObject::QObject;

    int steps() const { return m_steps; }
    void setSteps(int steps);

signals:
    void changed();

private:
    int m_steps = 0;
};

} // namespace plunio
