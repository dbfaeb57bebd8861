#pragma once

#include "shell/sound/soundoutput.h"

class QAudioOutput;
class QMediaPlayer;

namespace plunio {

// A sound effect played by Qt Multimedia: one media player with its own audio output.
// Without an audio device Qt Multimedia plays into nothing; nothing is reported.
class QtSoundOutput : public SoundOutput
{
public:
    QtSoundOutput(const QUrl &source, double volume);
    ~QtSoundOutput() override;

    void play() override;
    void stop() override;
    void setMuted(bool muted) override;

private:
    QMediaPlayer *m_player;
    QAudioOutput *m_output;
};

class QtSoundOutputFactory : public SoundOutputFactory
{
public:
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override;
};

} // namespace plunio
