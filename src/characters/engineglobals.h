#pragma once

#include "characters/globalvariables.h"
#include "engine/queueengine.h"

namespace plunio {

// The block-program engine's global variables as the heroes read and write them.
class EngineGlobals : public GlobalVariables
{
public:
    explicit EngineGlobals(QueueEngine &engine) : m_engine(engine) {}
    QVariant globalVariable(const QString &name) const override { return m_engine.getGlobalVariable(name); }
    void setGlobalVariable(const QString &name, const QVariant &value) override
    {
        m_engine.setGlobalVariable(name, value);
    }

private:
    QueueEngine &m_engine;
};

} // namespace plunio
