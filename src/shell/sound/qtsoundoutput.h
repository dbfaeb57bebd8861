#pragma once

#include "shell/sound/soundoutput.h"

#include <memory>

class QSoundEffect;

namespace plunio {

// A sound effect played by Qt Multimedia's QSoundEffect: the WAV file is decoded into memory once
// and written to the audio device directly, with no media pipeline (no GStreamer) behind it.
// The effect is made at its first play, so the fifteen effects cost nothing at start-up and an
// effect that never sounds never loads its file. Without an audio device the effect plays into
// nothing; nothing is reported.
class QtSoundOutput : public SoundOutput
{
public:
    QtSoundOutput(const QUrl &source, double volume);
    ~QtSoundOutput() override;

    void play() override;
    void stop() override;
    void setMuted(bool muted) override;

    // The effect once it has first played, else null.
    const QSoundEffect *effect() const { return m_effect.get(); }

private:
    QUrl m_source;
    float m_volume;
    bool m_muted = false;
    std::unique_ptr<QSoundEffect> m_effect;
};

class QtSoundOutputFactory : public SoundOutputFactory
{
public:
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override;
};

} // namespace plunio
