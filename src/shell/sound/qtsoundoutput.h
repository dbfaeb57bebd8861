#pragma once

#include "shell/sound/soundoutput.h"
#include "shell/sound/wavsound.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>

#include <memory>

class QAudioSink;

namespace plunio {

// A sound effect written to the default audio output by a sink of its own. The WAV file is read
// from the game's resources at the effect's first play, on the calling thread: the sound starts
// in that call, and no loader thread is left running for quitting to wait on. The fifteen effects
// cost nothing at start-up, and an effect that never sounds never reads its file. Without an
// audio device the effect plays into nothing for its length; nothing is reported.
class QtSoundOutput : public SoundOutput
{
public:
    QtSoundOutput(const QUrl &source, double volume);
    ~QtSoundOutput() override;

    void play() override;
    void stop() override;
    void setMuted(bool muted) override;

    QUrl source() const { return m_source; }
    float volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // True once the file has been read and holds a sound.
    bool isLoaded() const { return m_sound.has_value(); }
    // True from a play until the sound's end or a stop.
    bool isPlaying() const { return m_playing && !m_end.hasExpired(); }
    // What is left of the sound now playing; zero when none plays.
    std::chrono::milliseconds remaining() const;
    // The sink writing to the device; null without a device or before the first play.
    const QAudioSink *sink() const { return m_sink.get(); }

private:
    bool load();
    void applyVolume();

    QUrl m_source;
    float m_volume;
    bool m_muted = false;
    bool m_tried = false;
    bool m_playing = false;
    std::optional<WavSound> m_sound;
    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
    QDeadlineTimer m_end;
};

class QtSoundOutputFactory : public SoundOutputFactory
{
public:
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override;
};

} // namespace plunio
