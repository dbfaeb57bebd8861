#include "shell/sound/qtsoundoutput.h"

#include <QtMultimedia/QSoundEffect>

namespace plunio {

QtSoundOutput::QtSoundOutput(const QUrl &source, double volume)
    : m_source(source)
    , m_volume(float(volume))
{
}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play()
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setVolume(m_volume);
        m_effect->setMuted(m_muted);
        // Loads in the background; the play below waits for it.
        m_effect->setSource(m_source);
    }
    // QSoundEffect::play() rewinds a playing effect; this output's play lets it run on.
    if (!m_effect->isPlaying())
        m_effect->play();
}

void QtSoundOutput::stop()
{
    // A sound never played has nothing to stop.
    if (m_effect)
        m_effect->stop();
}

void QtSoundOutput::setMuted(bool muted)
{
    m_muted = muted;
    if (m_effect)
        m_effect->setMuted(muted);
}

std::unique_ptr<SoundOutput> QtSoundOutputFactory::create(const QUrl &source, double volume)
{
    return std::make_unique<QtSoundOutput>(source, volume);
}

} // namespace plunio
