/*
 * Parses a WAVE file held in memory into its format and a view of its samples, and works out how
 * long they last. decodeWav() walks the chunks in file order, checks the format chunk when it
 * meets it, and returns at the first data chunk; chunks with other names are skipped.
 */
#include "shell/sound/wavsound.h"

#include <QtCore/QtEndian>

namespace plunio {

std::chrono::milliseconds WavSound::length() const
{
    const int frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return std::chrono::milliseconds(0);
    const qint64 frames = samples.size() / frameBytes;
    // Rounds up, so that a short sound does not get a length of zero: 1 frame at 44100 Hz gives
    // (1000 + 44099) / 44100 = 1 ms.
    return std::chrono::milliseconds((frames * 1000 + format.sampleRate() - 1) / format.sampleRate());
}

std::optional<WavSound> decodeWav(const QByteArray &file)
{
    const char *d = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto u16 = [d](qsizetype at) { return qFromLittleEndian<quint16>(d + at); };
    const auto u32 = [d](qsizetype at) { return qFromLittleEndian<quint32>(d + at); };

    QAudioFormat format;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const QByteArrayView id(d + at, 4);
        const qsizetype body = at + 8;
        const qsizetype claimed = qsizetype(u32(at + 4));
        // The loop condition keeps body within the file, so the remainder is never negative.
        const qsizetype length = std::min(claimed, size - body);
        if (id == "fmt ") {
            // The fields read below reach up to byte 16 of the chunk.
            if (length < 16)
                return std::nullopt;
            const int encoding = u16(body);
            const int channels = u16(body + 2);
            const int rate = int(u32(body + 4));
            const int bits = u16(body + 14);
            // Must equal the size of one frame: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
            const int blockAlign = u16(body + 12);
            // 1 is linear PCM; nothing else is read.
            if (encoding != 1 || channels < 1 || channels > 8 || rate < 1000 || rate > 384000
                || blockAlign != channels * bits / 8)
                return std::nullopt;
            switch (bits) {
            case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
            case 16: format.setSampleFormat(QAudioFormat::Int16); break;
            case 32: format.setSampleFormat(QAudioFormat::Int32); break;
            default: return std::nullopt;
            }
            format.setChannelCount(channels);
            format.setSampleRate(rate);
        } else if (id == "data") {
            // Data before a format has no known frame size, and the division below needs one that
            // is not zero.
            if (!format.isValid())
                return std::nullopt;
            // Drops a partial frame at the end: with 4-byte frames, 1003 bytes become 1003 - 3 =
            // 1000.
            const qsizetype whole = length - length % format.bytesPerFrame();
            if (whole <= 0)
                return std::nullopt;
            WavSound sound;
            sound.format = format;
            // Set before the samples, whose raw view points into these bytes without keeping them
            // alive.
            sound.file = file;
            sound.samples = QByteArray::fromRawData(sound.file.constData() + body, whole);
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + claimed + (claimed & 1);
    }
    return std::nullopt;
}

} // namespace plunio
