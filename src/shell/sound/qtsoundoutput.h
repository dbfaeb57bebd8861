#pragma once

#include "shell/sound/soundoutput.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace plunio {

// A sound effect played by Qt Multimedia: one media player with its own audio output.
// The player is made at the effect's first play, so the fifteen effects cost nothing at start-up
// and an effect that never sounds never opens its file. Without an audio device Qt Multimedia
// plays into nothing; nothing is reported.
class QtSoundOutput : public SoundOutput
{
public:
    QtSoundOutput(const QUrl &source, double volume);
    ~QtSoundOutput() override;

    void play() override;
    void stop() override;
    void setMuted(bool muted) override;

    // The audio output once the effect has first played, else null.
    const QAudioOutput *audioOutput() const { return m_output; }

private:
    void create();

    QUrl m_source;
    float m_volume;
    bool m_muted = false;
    std::unique_ptr<QMediaPlayer> m_player;
    QAudioOutput *m_output = nullptr;
};

class QtSoundOutputFactory : public SoundOutputFactory
{
public:
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override;
};

} // namespace plunio
