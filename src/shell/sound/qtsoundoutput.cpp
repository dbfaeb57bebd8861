/*
 * Plays one WAV resource through an audio sink. The first play() calls load(), which decodes the
 * file, fills m_buffer and makes the sink; the sink then pulls its samples from that buffer.
 * Whether a sound is playing is judged by m_playing and the m_end timer, not by the sink, so the
 * timing also holds without an audio device.
 */
#include "shell/sound/qtsoundoutput.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QResource>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

namespace plunio {

namespace {
Q_LOGGING_CATEGORY(lcSound, "plunio.sound")

// The file's bytes where the resource holds them, when it is stored uncompressed.
QByteArray resourceBytes(const QUrl &source)
{
    QResource resource(u':' + source.path());
    if (!resource.isValid())
        return {};
    // Uncompressed data is used in place without a copy, so the resource must stay registered
    // while the bytes are in use.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}
} // namespace

QtSoundOutput::QtSoundOutput(const QUrl &source, double volume)
    : m_source(source)
    , m_volume(float(volume))
{
}

QtSoundOutput::~QtSoundOutput()
{
    if (m_sink)
        m_sink->stop();
}

bool QtSoundOutput::load()
{
    // The file is tried once: after a failure, later plays end here without a second warning.
    if (m_tried)
        return m_sound.has_value();
    m_tried = true;
    m_sound = decodeWav(resourceBytes(m_source));
    if (!m_sound) {
        qCWarning(lcSound) << "The sound" << m_source.toString() << "is missing or not a PCM WAVE file";
        return false;
    }
    m_buffer.setData(m_sound->samples);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Having no device still counts as loaded, so play() can run its timer.
    if (device.isNull())
        return true;
    m_sink = std::make_unique<QAudioSink>(device, m_sound->format);
    // The sink lets go of the device once it has written the whole sound.
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            m_sink->stop();
    });
    // setMuted() may have been called before the sink existed; the stored flag reaches the new
    // sink here.
    applyVolume();
    return true;
}

void QtSoundOutput::play()
{
    // A sound that plays runs on; use stop() first to start it again.
    if (isPlaying() || !load())
        return;
    m_playing = true;
    m_end.setRemainingTime(m_sound->length());
    if (!m_sink)
        return;
    // The timer can run out before the sink has gone idle, so the sink is stopped before its
    // buffer is closed and reopened at the beginning.
    m_sink->stop();
    m_buffer.close();
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
}

void QtSoundOutput::stop()
{
    m_playing = false;
    if (m_sink)
        m_sink->stop();
}

void QtSoundOutput::setMuted(bool muted)
{
    m_muted = muted;
    applyVolume();
}

void QtSoundOutput::applyVolume()
{
    if (m_sink)
        m_sink->setVolume(m_muted ? 0.0 : m_volume);
}

std::chrono::milliseconds QtSoundOutput::remaining() const
{
    if (!isPlaying())
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(m_end.remainingTime());
}

std::unique_ptr<SoundOutput> QtSoundOutputFactory::create(const QUrl &source, double volume)
{
    return std::make_unique<QtSoundOutput>(source, volume);
}

} // namespace plunio
