#pragma once

#include <QtCore/QUrl>

#include <memory>

namespace plunio {

// One sound effect's output: a player with a fixed source and volume. Implementations never
// report failures (a missing audio device simply plays nothing).
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts playback; while the sound already plays it goes on unchanged.
    virtual void play() = 0;
    // Stops playback and rewinds to the beginning.
    virtual void stop() = 0;
    // Silences the output (also during playback) or makes it audible again.
    virtual void setMuted(bool muted) = 0;
};

// Makes the outputs of the sound player, one per effect.
class SoundOutputFactory
{
public:
    virtual ~SoundOutputFactory() = default;
    // source: a resource URL (qrc:/plunioapp/media/sounds/<file>); volume in 0..1.
    virtual std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) = 0;
};

// Outputs that play nothing: for tests and tools that build the whole game without sound.
class SilentSoundOutputFactory : public SoundOutputFactory
{
public:
    std::unique_ptr<SoundOutput> create(const QUrl &, double) override
    {
        struct Silent : SoundOutput {
            void play() override {}
            void stop() override {}
            void setMuted(bool) override {}
        };
        return std::make_unique<Silent>();
    }
};

} // namespace plunio
