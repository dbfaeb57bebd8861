/*
 * Checks WAVE resources, those the player's effects name and three further ones, against an
 * expected sample rate, a length window and a loudness range. The data method makes one row per
 * file; the test method then parses that file with a small RIFF reader of its own, so the figures
 * do not rest on the game's decoder. The reader reports failure through an error text, which has
 * to be looked at before its numbers.
 */
#include "shell/sound/gameaudioplayer.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

#include <cmath>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {
struct Wav {
    QString error;
    int format = 0, channels = 0, rate = 0, bits = 0;
    qint64 frames = 0;
    double peak = 0, rms = 0;
};

// Reads a RIFF/WAVE file from the resources: its format chunk and the level of its samples.
Wav readWav(const QString &path)
{
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        w.error = u"missing"_s;
        return w;
    }
    const QByteArray d = f.readAll();
    if (d.size() < 12 || d.mid(0, 4) != "RIFF" || d.mid(8, 4) != "WAVE") {
        w.error = u"not a WAVE file"_s;
        return w;
    }
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(d.constData() + at); };
    // The walk starts after the 12-byte RIFF header and goes on while a whole 8-byte chunk header
    // is left, so the length field is there to read.
    qsizetype at = 12;
    while (at + 8 <= d.size()) {
        const QByteArray id = d.mid(at, 4);
        const qsizetype len = u32(at + 4);
        if (id == "fmt ") {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data" && w.channels > 0 && at + 8 + len <= d.size()) {
            // Counts 16-bit samples: 3528 data bytes in stereo are 1764 samples and 882 frames.
            // The test checks the bit depth afterwards.
            const qsizetype samples = len / 2;
            w.frames = samples / w.channels;
            double sum = 0;
            for (qsizetype i = 0; i < samples; ++i) {
                const double v = qint16(u16(at + 8 + 2 * i)) / 32768.0;
                w.peak = std::max(w.peak, std::abs(v));
                sum += v * v;
            }
            w.rms = samples ? std::sqrt(sum / samples) : 0;
        }
        // The size field leaves out the byte that pads an odd chunk, so a 5-byte body moves the
        // walk on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    if (!w.frames)
        w.error = u"no sample data"_s;
    return w;
}
} // namespace

class TestSoundFiles : public QObject
{
    Q_OBJECT
private slots:
    void formatAndLength_data();
    void formatAndLength();
};

void TestSoundFiles::formatAndLength_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    // An effect without a branch of its own below gets the wide window, 0.04 to 3 s at 44.1 kHz.
    for (int i = 0; i < GameAudioPlayer::EffectCount; ++i) {
        const auto effect = GameAudioPlayer::Effect(i);
        const QString file = GameAudioPlayer::effectSource(effect).fileName();
        double lo = 0.04, hi = 3.0;
        int rate = 44100;
        if (effect == GameAudioPlayer::ButtonClick) {
            lo = hi = 0.04;
            rate = 22050;
        } else if (effect == GameAudioPlayer::Win) {
            lo = hi = 3.0;
        } else if (effect == GameAudioPlayer::MetaJingle) {
            lo = hi = 1.67;
        }
        QTest::newRow(qPrintable(file)) << file << rate << lo << hi;
    }
    for (const QString &unused : {u"Footstep_on_Gravel_9.wav"_s, u"hero-move.wav"_s,
                                  u"Sophisticated_Tech_Button_Click_2.wav"_s})
        QTest::newRow(qPrintable(u"unused "_s + unused)) << unused << 44100 << 0.04 << 3.0;
}

void TestSoundFiles::formatAndLength()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    const Wav w = readWav(u":/plunioapp/media/sounds/"_s + file);
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
    QCOMPARE(w.format, 1); // uncompressed PCM
    QCOMPARE(w.channels, 2);
    QCOMPARE(w.bits, 16);
    QCOMPARE(w.rate, rate);
    const double seconds = double(w.frames) / w.rate;
    // Half a millisecond of slack, about 22 frames at 44.1 kHz, serves the rows whose two limits
    // are equal.
    QVERIFY2(seconds >= minSeconds - 0.0005 && seconds <= maxSeconds + 0.0005, qPrintable(QString::number(seconds)));
    // Audible, and not clipped.
    QVERIFY2(w.peak > 0.3 && w.peak < 0.99, qPrintable(QString::number(w.peak)));
    // A single spike could reach the peak limit; the mean level shows that the sound as a whole is
    // loud enough.
    QVERIFY(w.rms > 0.02);
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "test_soundfiles.moc"
