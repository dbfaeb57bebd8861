#include "shell/compositionroot.h"

#include "engine/scheduler.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

namespace plunio {

CompositionRoot::CompositionRoot(QQmlEngine &engine, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
    Q_UNUSED(engine);
}

CompositionRoot::~CompositionRoot() = default;

} // namespace plunio
