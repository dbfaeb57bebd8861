#pragma once

#include <QtCore/QObject>

#include <memory>

class QQmlEngine;

namespace plunio {

class Scheduler;

// Creates every shared object of the game once, wires collaborators through constructors and
// hands each to QML under its fixed id. Lives as long as the QML engine it serves.
class CompositionRoot : public QObject
{
    Q_OBJECT
public:
    // scheduler drives all game logic (real timers in the game, a manual clock in tests).
    CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, QObject *parent = nullptr);
    ~CompositionRoot() override;

    Scheduler &scheduler() const { return m_scheduler; }

private:
    Scheduler &m_scheduler;
};

} // namespace plunio
