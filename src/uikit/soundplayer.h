#pragma once

namespace plunio {

// The sound effects the dialogs play; the shell's GameAudioPlayer plays them (or, muted, not).
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void winSoundPlay() = 0;
    virtual void wrongCodeSoundPlay() = 0;
};

} // namespace plunio
