#include "shell/sound/qtsoundoutput.h"

#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

namespace plunio {

QtSoundOutput::QtSoundOutput(const QUrl &source, double volume)
    : m_source(source)
    , m_volume(float(volume))
{
}

QtSoundOutput::~QtSoundOutput()
{
    // The media backend calls back into the player while its pipeline is taken down; taken down
    // here, while the player is whole, it cannot reach a half-destroyed one (a crash at quit).
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

void QtSoundOutput::create()
{
    m_player = std::make_unique<QMediaPlayer>();
    m_output = new QAudioOutput(m_player.get());
    m_output->setVolume(m_volume);
    m_output->setMuted(m_muted);
    m_player->setAudioOutput(m_output);
    m_player->setSource(m_source);
}

void QtSoundOutput::play()
{
    if (!m_player)
        create();
    m_player->play();
}

void QtSoundOutput::stop()
{
    // A sound never played has nothing to stop.
    if (m_player)
        m_player->stop();
}

void QtSoundOutput::setMuted(bool muted)
{
    m_muted = muted;
    if (m_output)
        m_output->setMuted(muted);
}

std::unique_ptr<SoundOutput> QtSoundOutputFactory::create(const QUrl &source, double volume)
{
    return std::make_unique<QtSoundOutput>(source, volume);
}

} // namespace plunio
