/*
 * Feeds decodeWav hand-built WAVE files and the game's click sound, and checks the sample bytes
 * and the audio format that come back. The helpers build a file from the inside out, from
 * little-endian numbers to chunks to the RIFF wrapper, so a row can spoil one part and keep the
 * others valid. An expected byte count of -1 means that decoding must give no sound.
 */
#include "shell/sound/wavsound.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}
// The size field holds the body's length unless `claimed` is zero or more, which lets a row state
// a false size. The byte that pads an odd body is not counted in it.
QByteArray chunk(const char *id, const QByteArray &body, qint64 claimed = -1)
{
    QByteArray c = QByteArray(id, 4) + le32(claimed < 0 ? body.size() : claimed) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}
QByteArray fmt(int encoding, int channels, int rate, int bits)
{
    // Bytes per frame: 2 channels of 16 bits give 4, so 44100 Hz states 176400 bytes a second.
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(encoding) + le16(channels) + le32(rate) + le32(qint64(rate) * align) + le16(align)
                             + le16(bits));
}
QByteArray riff(const QByteArray &chunks)
{
    // The RIFF size counts the word WAVE and the chunks, not its own 8-byte header: one 24-byte
    // format chunk gives 28.
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}
} // namespace

class TestWavSound : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void theGamesOwnSounds();
};

void TestWavSound::decode_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleBytes"); // -1: no sound
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    const QByteArray frames(400, '\x10'); // 100 stereo 16-bit frames
    const QByteArray stereo16 = fmt(1, 2, 44100, 16);
    QTest::newRow("16-bit stereo") << riff(stereo16 + chunk("data", frames)) << 400 << 2 << 44100;
    QTest::newRow("8-bit mono") << riff(fmt(1, 1, 8000, 8) + chunk("data", frames)) << 400 << 1 << 8000;
    // A decoder that did not step over the pad byte would read the next chunk header one byte
    // early and miss the data.
    QTest::newRow("an odd chunk before the data is padded")
        << riff(stereo16 + chunk("LIST", QByteArray(5, 'x')) + chunk("data", frames)) << 400 << 2 << 44100;
    // 398 bytes are present where 100000 are claimed; they hold 99 whole frames of 4 bytes, hence
    // 396.
    QTest::newRow("data claiming more than the file holds is cut to whole frames")
        << riff(stereo16 + chunk("data", frames.left(398), 100000)) << 396 << 2 << 44100;
    QTest::newRow("empty file") << QByteArray() << -1 << 0 << 0;
    QTest::newRow("not RIFF") << QByteArray("RIFX") + le32(4) + "WAVE" << -1 << 0 << 0;
    // The explicit length is needed because the literal holds zero bytes, at which QByteArray
    // would otherwise stop. 11 bytes are one short of the RIFF header.
    QTest::newRow("header cut short") << QByteArray("RIFF\x04\0\0\0WAV", 11) << -1 << 0 << 0;
    QTest::newRow("no format before the data") << riff(chunk("data", frames) + stereo16) << -1 << 0 << 0;
    QTest::newRow("compressed encoding") << riff(fmt(2, 2, 44100, 16) + chunk("data", frames)) << -1 << 0 << 0;
    QTest::newRow("24-bit samples") << riff(fmt(1, 2, 44100, 24) + chunk("data", frames)) << -1 << 0 << 0;
    QTest::newRow("no channels") << riff(fmt(1, 0, 44100, 16) + chunk("data", frames)) << -1 << 0 << 0;
    QTest::newRow("format chunk cut short") << riff(chunk("fmt ", le16(1) + le16(2))) << -1 << 0 << 0;
    QTest::newRow("less than one frame") << riff(stereo16 + chunk("data", QByteArray(3, 'x'))) << -1 << 0 << 0;
    QTest::newRow("no data chunk") << riff(stereo16) << -1 << 0 << 0;
}

void TestWavSound::decode()
{
    QFETCH(QByteArray, file);
    QFETCH(int, sampleBytes);
    QFETCH(int, channels);
    QFETCH(int, rate);
    const std::optional<WavSound> sound = decodeWav(file);
    QCOMPARE(sound.has_value(), sampleBytes >= 0);
    if (!sound)
        return;
    QCOMPARE(sound->samples.size(), sampleBytes);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(sound->format.sampleRate(), rate);
    // The samples are the file's own bytes, right after the data chunk's header.
    QCOMPARE(sound->samples, file.mid(file.indexOf("data") + 8, sampleBytes));
}

void TestWavSound::theGamesOwnSounds()
{
    // The click: 882 stereo 16-bit frames at 22.05 kHz, 40 ms; read where the resource lies.
    QFile click(u":/plunioapp/media/sounds/button-click.wav"_s);
    QVERIFY(click.open(QIODevice::ReadOnly));
    const std::optional<WavSound> sound = decodeWav(click.readAll());
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound->samples.size(), 882 * 4);
    QCOMPARE(sound->length(), std::chrono::milliseconds(40));
}

QTEST_MAIN(TestWavSound)
#include "test_wavsound.moc"
