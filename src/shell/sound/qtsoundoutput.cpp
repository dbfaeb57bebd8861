#include "shell/sound/qtsoundoutput.h"

#include <QtMultimedia/QAudioOutput>
#include <QtMultimedia/QMediaPlayer>

namespace plunio {

QtSoundOutput::QtSoundOutput(const QUrl &source, double volume)
    : m_player(new QMediaPlayer)
    , m_output(new QAudioOutput(m_player))
{
    m_output->setVolume(float(volume));
    m_player->setAudioOutput(m_output);
    m_player->setSource(source);
}

QtSoundOutput::~QtSoundOutput()
{
    delete m_player;
}

void QtSoundOutput::play()
{
    m_player->play();
}

void QtSoundOutput::stop()
{
    m_player->stop();
}

void QtSoundOutput::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

std::unique_ptr<SoundOutput> QtSoundOutputFactory::create(const QUrl &source, double volume)
{
    return std::make_unique<QtSoundOutput>(source, volume);
}

} // namespace plunio
