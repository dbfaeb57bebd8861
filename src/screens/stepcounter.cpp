/*
 * Stores a step count and announces it when it differs.
 */
#include "screens/stepcounter.h"

namespace plunio {

void StepCounter::setSteps(int steps)
{
    if (steps == m_steps)
        return;
    m_steps = steps;
    emit changed();
}

} // namespace plunio
