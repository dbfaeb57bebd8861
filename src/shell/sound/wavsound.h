#pragma once

#include <QtCore/QByteArray>
#include <QtMultimedia/QAudioFormat>

#include <chrono>
#include <optional>

namespace plunio {

// The samples of a RIFF/WAVE file of linear PCM (8-bit unsigned, 16- or 32-bit signed integers,
// one to eight channels), as a sound output writes them to the device.
struct WavSound {
    QAudioFormat format;
    // Whole frames only, pointing into the file's bytes, which `file` keeps alive.
    QByteArray samples;
    QByteArray file;

    std::chrono::milliseconds length() const;
};

// Reads the format and the sample data of a WAVE file. A data chunk that claims more bytes than
// the file holds is cut to what is there (writers that stop early leave such sizes behind); a
// file with no format before its data, another encoding, or no whole frame is no sound.
std::optional<WavSound> decodeWav(const QByteArray &file);

} // namespace plunio
