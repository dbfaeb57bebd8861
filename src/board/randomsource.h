#pragma once

#include <QtCore/QRandomGenerator>

namespace plunio {

// Where the board draws its random choices from, so tests can fix them with a seed.
class RandomSource
{
public:
    // Draws from the system's generator.
    RandomSource() : m_generator(nullptr) {}
    // Draws from a generator of its own seeded with `seed`: the same seed, the same draws.
    explicit RandomSource(quint32 seed) : m_seeded(seed), m_generator(&m_seeded) {}
    virtual ~RandomSource() = default;

    // A whole number from 0 up to, not including, bound (0 when bound is 1 or less).
    virtual int bounded(int bound)
    {
        if (bound <= 1)
            return 0;
        QRandomGenerator *g = m_generator ? m_generator : QRandomGenerator::global();
        return int(g->bounded(quint32(bound)));
    }

private:
    QRandomGenerator m_seeded;
    QRandomGenerator *m_generator;
};

} // namespace plunio
