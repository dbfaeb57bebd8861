// soundsynth: renders the game's sound effects as WAV files (16-bit PCM stereo, 44.1 kHz; the
// button click at 22.05 kHz). Every sound is made from oscillators, noise and envelopes, so
// the repository holds no recorded audio. Deterministic: the same build gives the same files.
//
//   soundsynth <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A stereo mixing buffer that starts silent. Generators write or add samples of any size into it,
// since finish() later scales the whole to its peak; both channels must keep the same length,
// because size() looks only at the left one.
struct Sound {
    int rate = 44100;
    std::vector<double> left, right;

    // left must stay declared before right, because right takes its length from left. Rounding
    // gives whole frames: 0.04 s at 22050 Hz is 882.
    Sound(double seconds, int sampleRate)
        : rate(sampleRate)
        , left(size_t(std::lround(seconds * sampleRate)), 0.0)
        , right(left.size(), 0.0)
    {
    }
    size_t size() const { return left.size(); }
    double t(size_t i) const { return double(i) / rate; }
};

// Deterministic white noise in -1..1.
class Noise
{
public:
    // A state of zero would stay zero through every shift and xor, so seed 0 is replaced by 1.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1) {}
    double next()
    {
        // A 32-bit xorshift step. The three shifts belong together as a set, and changing one, or
        // a seed, changes every sound made from noise.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state / 4294967295.0) * 2.0 - 1.0;
    }

private:
    uint32_t m_state;
};

// One-pole low-pass filter with a cutoff that may change per sample.
class LowPass
{
public:
    double process(double x, double cutoff, int rate)
    {
        // Turns the cutoff into a step size between 0 and 1 for any positive cutoff, so the filter
        // can't overshoot. At 3200 Hz and 44100 Hz, a is about 0.37: each sample moves the output
        // 37% of the way to the input. The output is remembered between calls, so each channel
        // needs its own filter.
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
        m_y += a * (x - m_y);
        return m_y;
    }

private:
    double m_y = 0;
};

// Two-pole resonant band-pass (state-variable filter).
class BandPass
{
public:
    double process(double x, double freq, double q, int rate)
    {
        // The cap at a sixth of the rate holds f at 1.0 or below, as sin(pi/6) is 0.5; this kind
        // of filter becomes unstable when f grows too large. At 44.1 kHz the cap lies at 7350 Hz.
        const double f = 2.0 * std::sin(kPi * std::min(freq, rate / 6.0) / rate);
        // The order matters: low uses the band value of the previous sample, while high uses the
        // low just updated. A larger q takes less of the band away, so the filter is narrower and
        // rings longer.
        m_low += f * m_band;
        const double high = x - m_low - m_band / q;
        m_band += f * high;
        return m_band;
    }

private:
    double m_low = 0, m_band = 0;
};

double expDecay(double t, double tau) { return std::exp(-t / tau); }
// Rises in a straight line from 0 to 1 during attack, then falls to about 0.37 of its height every
// tau seconds. Both branches meet at 1, so there is no jump; with 0.004 and 0.045 the level is
// 0.37 at 0.049 s.
double attackDecay(double t, double attack, double tau)
{
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 67 gives about
// 392 Hz and 72 about 523 Hz.
double noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds a tone with a few harmonics (amplitudes in harmonics[]) from start for length seconds.
void addTone(Sound &s, double start, double length, double freq, const std::vector<double> &harmonics,
             double gain, double pan, std::function<double(double)> envelope, double vibrato = 0)
{
    const size_t first = size_t(start * s.rate);
    // A tone that would run past the end of the buffer is cut there.
    const size_t last = std::min(s.size(), size_t((start + length) * s.rate));
    // The phase is summed sample by sample because vibrato changes the frequency; computing it as
    // frequency times time would make the pitch swing wider and wider.
    double phase = 0;
    for (size_t i = first; i < last; ++i) {
        const double t = double(i - first) / s.rate;
        // Vibrato is a fraction of the frequency, at 5.5 Hz, and grows to full depth over the
        // first third of a second. With 0.006 the pitch swings by 0.6% either way.
        const double f = freq * (1.0 + vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3));
        phase += 2 * kPi * f / s.rate;
        double v = 0;
        // Entry 0 is the fundamental and entry h sounds at h + 1 times its frequency, so a 0.0
        // entry skips that partial. Nothing here limits partials to half the sample rate; callers
        // must choose notes that stay below it.
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(phase * double(h + 1));
        v *= gain * envelope(t);
        // Pan runs from -1 (left only) to 1 (right only), and at 0 both channels get the full
        // value. At -0.3 the left gets 1.3 times the value and the right 0.7.
        s.left[i] += v * (1.0 - pan) ;
        s.right[i] += v * (1.0 + pan);
    }
}

// Scales so the loudest sample reaches peak, and fades the last milliseconds to silence so
// a cut never clicks.
void finish(Sound &s, double peak)
{
    // The tiny floor keeps a silent sound from dividing by zero below.
    double max = 1e-9;
    // One peak is taken over both channels, so scaling leaves the balance between them as it was.
    for (size_t i = 0; i < s.size(); ++i)
        max = std::max({max, std::abs(s.left[i]), std::abs(s.right[i])});
    // 4 ms is 176 samples at 44.1 kHz, limited to a quarter of a very short sound. If it comes to
    // 0, the test in the loop is never true and nothing is divided by it.
    const size_t fade = std::min(s.size() / 4, size_t(s.rate * 0.004));
    for (size_t i = 0; i < s.size(); ++i) {
        double g = peak / max;
        // The factor falls to exactly 0 on the last sample.
        if (i >= s.size() - fade)
            g *= double(s.size() - 1 - i) / fade;
        s.left[i] *= g;
        s.right[i] *= g;
    }
}

bool writeWav(const Sound &s, const std::string &path)
{
    // Binary mode keeps a byte of value 10 from being turned into a line ending on platforms that
    // translate text.
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const uint32_t frames = uint32_t(s.size());
    const uint32_t dataBytes = frames * 4;
    // WAV numbers are little-endian; writing them byte by byte gives the same file on any host.
    auto u32 = [&](uint32_t v) { out.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    auto u16 = [&](uint16_t v) { out.put(char(v)).put(char(v >> 8)); };
    out.write("RIFF", 4);
    // This size counts what follows the field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);             // PCM
    u16(2);             // stereo
    u32(uint32_t(s.rate));
    // Bytes per second, then bytes per frame and bits per sample. All three, and dataBytes, rest
    // on two 16-bit channels and must change together.
    u32(uint32_t(s.rate) * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (size_t i = 0; i < s.size(); ++i) {
        // Frames are interleaved, left first. Without the clamp a value beyond 1 would wrap to the
        // opposite sign in 16 bits.
        for (double v : {s.left[i], s.right[i]})
            u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
    }
    return bool(out);
}

// --- the sounds --------------------------------------------------------------------------

// Win: a brass fanfare, a rising call and a held major chord, 3 s.
Sound winHorns()
{
    Sound s(3.0, 44100);
    const std::vector<double> brass{1.0, 0.7, 0.55, 0.4, 0.3, 0.2, 0.12, 0.08};
    // Builds the envelope for a note of the given length: 40 ms in, 80 ms out, and a slight drop
    // from full level to 85%. addTone() passes only the time, so the length is captured, by value
    // because the returned function outlives this call.
    auto hornEnv = [](double len) {
        return [len](double t) { return std::min(1.0, t / 0.04) * (t > len - 0.08 ? std::max(0.0, (len - t) / 0.08) : 1.0) * (0.85 + 0.15 * std::exp(-t * 6)); };
    };
    const struct { double at, len; int note; } call[] = {
        {0.00, 0.18, 67}, {0.20, 0.18, 67}, {0.40, 0.18, 67}, {0.60, 0.50, 72},
        {1.12, 0.18, 67}, {1.32, 0.22, 72},
    };
    for (const auto &n : call) {
        addTone(s, n.at, n.len, noteFreq(n.note), brass, 0.30, -0.3, hornEnv(n.len));
        // The same note an octave lower, at half the gain and on the other side.
        addTone(s, n.at, n.len, noteFreq(n.note - 12), brass, 0.15, 0.3, hornEnv(n.len));
    }
    // Only 67 is odd, so it sits on the right and the other three on the left.
    for (int note : {60, 64, 67, 72}) {
        // The chord lasts 1.42 s, exactly to the end of the buffer, and fades over its last 0.6 s.
        const double len = 3.0 - 1.58;
        addTone(s, 1.58, len, noteFreq(note), brass, 0.22, note % 2 ? 0.35 : -0.35,
                [len](double t) { return std::min(1.0, t / 0.06) * std::max(0.0, std::min(1.0, (len - t) / 0.6)); }, 0.006);
    }
    // Soften the buzz of the harmonics a little, as a muted bell of a horn does.
    LowPass l, r;
    for (size_t i = 0; i < s.size(); ++i) {
        s.left[i] = l.process(s.left[i], 3200, s.rate);
        s.right[i] = r.process(s.right[i], 3200, s.rate);
    }
    finish(s, 0.85);
    return s;
}

// Button click: a 40-ms tick at 22.05 kHz.
Sound buttonClick()
{
    Sound s(0.04, 22050);
    Noise noise(7);
    LowPass lp;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // With a 6 ms decay the click is practically silent before its 40 ms are over.
        const double env = attackDecay(t, 0.0008, 0.006);
        const double v = (0.6 * std::sin(2 * kPi * 1800 * t) + 0.5 * lp.process(noise.next(), 5000, s.rate)) * env;
        s.left[i] = v;
        s.right[i] = v;
    }
    finish(s, 0.8);
    return s;
}

// Footstep on a wooden log: a dull thump and the knock of the wood; pitch sets the hero apart.
Sound footstep(double pitch, uint32_t seed)
{
    Sound s(0.32, 44100);
    Noise noise(seed);
    LowPass lp;
    BandPass knock;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // The factor on t bends the pitch down: at pitch 1 the thump goes from 95 Hz to about 77
        // Hz at the end.
        const double thump = std::sin(2 * kPi * 95 * pitch * t * (1.0 - 0.3 * t)) * attackDecay(t, 0.004, 0.045);
        const double scuff = lp.process(noise.next(), 900 * pitch, s.rate) * attackDecay(t, 0.002, 0.03);
        // A q of 12 makes the noise ring near one pitch, like struck wood. This filter and the one
        // above draw in turn from the same noise, so swapping the two lines changes the sound.
        const double wood = knock.process(noise.next(), 520 * pitch, 12, s.rate) * attackDecay(t, 0.001, 0.05);
        const double v = 0.8 * thump + 1.4 * scuff + 0.9 * wood;
        s.left[i] = v * 0.9;
        s.right[i] = v;
    }
    finish(s, 0.7);
    return s;
}

// Collect: a bright two-note chime with bell partials, rising.
Sound collectChime()
{
    Sound s(0.7, 44100);
    // Only odd partials (1, 3, 5 and 7) are present.
    const std::vector<double> bell{1.0, 0.0, 0.35, 0.0, 0.15, 0.0, 0.06};
    addTone(s, 0.0, 0.7, noteFreq(88), bell, 0.5, -0.2, [](double t) { return attackDecay(t, 0.003, 0.18); });
    addTone(s, 0.09, 0.61, noteFreq(95), bell, 0.5, 0.2, [](double t) { return attackDecay(t, 0.003, 0.22); });
    // 2.76 is not a whole multiple, which gives the metallic edge of a bell; it dies away much
    // sooner than the note.
    addTone(s, 0.09, 0.61, noteFreq(95) * 2.76, {1.0}, 0.08, 0.0, [](double t) { return attackDecay(t, 0.002, 0.05); });
    finish(s, 0.8);
    return s;
}

// Trap: a heavy thud and a sad falling tone.
Sound trapThud()
{
    Sound s(0.9, 44100);
    Noise noise(11);
    LowPass lp;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // Because t is multiplied in twice, the pitch heard is 70 - 60t, not 70 - 30t: it reaches
        // 16 Hz at 0.9 s.
        const double boom = std::sin(2 * kPi * (70 - 30 * t) * t) * attackDecay(t, 0.003, 0.12);
        const double hit = lp.process(noise.next(), 600, s.rate) * attackDecay(t, 0.001, 0.04);
        // Glides from 420 Hz to 45% of that, 189 Hz, at the end.
        phase += 2 * kPi * (420 * std::pow(0.45, t / 0.9)) / s.rate;
        // The last factor repeats the 50 ms rise of the envelope, so the start is squared and
        // softer: at 25 ms the level is 0.25, not 0.5. The thud is heard first.
        const double fall = (std::sin(phase) + 0.3 * std::sin(3 * phase)) * attackDecay(t, 0.05, 0.35) * (t > 0.05 ? 1 : t / 0.05);
        const double v = 1.0 * boom + 2.5 * hit + 0.35 * fall;
        s.left[i] = v;
        s.right[i] = v;
    }
    finish(s, 0.85);
    return s;
}

// Bomb: a blast of noise whose brightness falls away, over a deep boom.
Sound bomb()
{
    Sound s(1.3, 44100);
    // Different seeds per channel make the blast wide, while the boom, equal in both, stays in the
    // middle.
    Noise nl(21), nr(22);
    LowPass fl, fr;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // The cutoff starts at 5150 Hz, is near 2000 Hz after 0.12 s and settles towards 150 Hz.
        const double cutoff = 150 + 5000 * std::exp(-t / 0.12);
        const double env = attackDecay(t, 0.005, 0.35);
        const double boom = std::sin(2 * kPi * (55 - 20 * t) * t) * attackDecay(t, 0.005, 0.4);
        s.left[i] = 2.2 * fl.process(nl.next(), cutoff, s.rate) * env + 0.9 * boom;
        s.right[i] = 2.2 * fr.process(nr.next(), cutoff, s.rate) * env + 0.9 * boom;
    }
    finish(s, 0.9);
    return s;
}

// Laser trap: a zap falling fast in pitch, with a metallic shimmer.
Sound laser()
{
    Sound s(0.6, 44100);
    double phase = 0, mod = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        const double f = 180 + 2600 * std::exp(-t / 0.09);
        mod += 2 * kPi * f * 1.5 / s.rate;
        // The modulator, running at 1.5 times the tone, pushes its frequency up and down by at
        // most 27 Hz (0.9 times 30).
        phase += 2 * kPi * f / s.rate + 0.9 * std::sin(mod) * 2 * kPi * 30 / s.rate;
        // The second partial is slightly off the octave, so it beats against the first. Wrapping
        // phase at a full turn would make this partial jump, as 2.01 is not a whole number.
        const double v = (std::sin(phase) + 0.4 * std::sin(phase * 2.01)) * attackDecay(t, 0.002, 0.16);
        // The sound sways between the sides nine times a second; what one channel gains the other
        // loses.
        s.left[i] = v * (1.0 + 0.3 * std::sin(2 * kPi * 9 * t));
        s.right[i] = v * (1.0 - 0.3 * std::sin(2 * kPi * 9 * t));
    }
    finish(s, 0.75);
    return s;
}

// Water: a splash of filtered noise, then a few bubbles.
Sound splash()
{
    Sound s(1.1, 44100);
    Noise nl(31), nr(32);
    BandPass bl, br;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        const double env = attackDecay(t, 0.01, 0.18);
        const double f = 900 + 1600 * std::exp(-t / 0.2);
        s.left[i] = bl.process(nl.next(), f, 1.2, s.rate) * env;
        // The right filter is tuned 10% higher, so the two sides differ in colour as well as in
        // noise.
        s.right[i] = br.process(nr.next(), f * 1.1, 1.2, s.rate) * env;
    }
    // Start time in seconds and starting frequency in Hz of each bubble.
    const double bubbles[][2] = {{0.25, 520}, {0.34, 700}, {0.41, 610}, {0.52, 820}, {0.63, 560}, {0.74, 900}};
    for (const auto &b : bubbles) {
        const size_t first = size_t(b[0] * s.rate);
        double phase = 0;
        for (size_t i = first; i < std::min(s.size(), first + size_t(0.06 * s.rate)); ++i) {
            const double t = double(i - first) / s.rate;
            // Each bubble rises by 36% over its 60 ms: 520 Hz ends near 707 Hz.
            phase += 2 * kPi * b[1] * (1.0 + 6.0 * t) / s.rate;
            const double v = 0.25 * std::sin(phase) * attackDecay(t, 0.003, 0.02);
            // Bubbles above 650 Hz lean to the right, the others to the left.
            s.left[i] += v * (b[1] > 650 ? 0.6 : 1.0);
            s.right[i] += v * (b[1] > 650 ? 1.0 : 0.6);
        }
    }
    finish(s, 0.85);
    return s;
}

// Wrong action: two low, falling buzzes.
Sound wrongBuzz()
{
    Sound s(0.65, 44100);
    // Adds one buzz of constant pitch; the fall comes from the second being lower. The filter is
    // made inside, so each buzz starts from rest.
    const auto buzz = [&](double start, double len, double freq) {
        LowPass lp;
        const size_t first = size_t(start * s.rate);
        for (size_t i = first; i < std::min(s.size(), first + size_t(len * s.rate)); ++i) {
            const double t = double(i - first) / s.rate;
            const double saw = 2.0 * std::fmod(freq * t, 1.0) - 1.0;
            const double square = std::sin(2 * kPi * freq * t) > 0 ? 0.5 : -0.5;
            // A 10 ms rise and a 40 ms fall that reaches zero at len, so neither end clicks.
            const double env = std::min(1.0, t / 0.01) * std::min(1.0, (len - t) / 0.04);
            const double v = lp.process(0.6 * saw + 0.4 * square, 1800, s.rate) * env;
            s.left[i] += v;
            s.right[i] += v;
        }
    };
    buzz(0.0, 0.24, 155);
    buzz(0.30, 0.34, 110);
    finish(s, 0.8);
    return s;
}

// A hammer blow: a hard transient and the ringing of the struck material.
Sound hammer(const std::vector<std::pair<double, double>> &modes, double tau, double length, uint32_t seed,
             double brightness)
{
    Sound s(length, 44100);
    Noise noise(seed);
    LowPass lp;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        double ring = 0;
        // Each further mode dies sooner: with tau 0.5 the first four decay in 0.5, 0.31, 0.23 and
        // 0.18 s.
        for (size_t m = 0; m < modes.size(); ++m)
            ring += modes[m].second * std::sin(2 * kPi * modes[m].first * t) * std::exp(-t / (tau / (1.0 + 0.6 * m)));
        const double hit = lp.process(noise.next(), brightness, s.rate) * attackDecay(t, 0.0005, 0.008);
        const double v = ring * std::min(1.0, t / 0.0008) + 1.5 * hit;
        s.left[i] = v;
        s.right[i] = v * 0.92;
    }
    finish(s, 0.85);
    return s;
}

// Teleport: a whoosh of noise sweeping upwards with a shimmering rising tone.
Sound teleport()
{
    Sound s(1.0, 44100);
    Noise nl(41), nr(42);
    BandPass bl, br;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // Half a sine over the one second: silent at both ends, loudest in the middle.
        const double env = std::sin(kPi * std::min(1.0, t / 1.0));
        // The square holds the sweep low at first: 300 Hz, 1175 Hz halfway, 3800 Hz at the end.
        const double f = 300 + 3500 * t * t;
        phase += 2 * kPi * (400 + 1400 * t) / s.rate;
        const double shimmer = std::sin(phase) * std::sin(2 * kPi * 14 * t) * 0.25;
        s.left[i] = (bl.process(nl.next(), f, 3, s.rate) * 1.4 + shimmer) * env;
        s.right[i] = (br.process(nr.next(), f * 1.05, 3, s.rate) * 1.4 + shimmer) * env;
    }
    finish(s, 0.8);
    return s;
}

// Finish jingle: a short bright arpeggio ending on a chord, exactly 1.67 s.
Sound victoryJingle()
{
    Sound s(1.67, 44100);
    const std::vector<double> soft{1.0, 0.3, 0.12, 0.05};
    const struct { double at; int note; } arp[] = {{0.0, 72}, {0.14, 76}, {0.28, 79}, {0.42, 84}};
    for (const auto &n : arp)
        addTone(s, n.at, 0.5, noteFreq(n.note), soft, 0.3, n.note % 2 ? 0.3 : -0.3,
                [](double t) { return attackDecay(t, 0.005, 0.15); });
    for (int note : {72, 76, 79, 84}) {
        // Lasts to the end of the buffer; the arpeggio's last note still sounds when the chord
        // enters at 0.6 s.
        const double len = 1.67 - 0.6;
        addTone(s, 0.6, len, noteFreq(note), soft, 0.2, 0.0,
                [len](double t) { return attackDecay(t, 0.01, 0.4) * std::min(1.0, (len - t) / 0.2); }, 0.004);
    }
    finish(s, 0.8);
    return s;
}

// Footstep on gravel: a crunch of many small grains.
Sound gravelStep()
{
    Sound s(0.35, 44100);
    Noise noise(51), grains(52);
    BandPass bp;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // Values are spread evenly over -1..1, so about 3.5% of samples pass at full strength and
        // the rest at 0.15. A second noise source picks them, independently of the noise they
        // scale.
        const double grain = grains.next() > 0.93 ? 1.0 : 0.15;
        const double v = bp.process(noise.next() * grain, 2500, 1.5, s.rate) * attackDecay(t, 0.01, 0.08);
        s.left[i] = v;
        s.right[i] = v * 0.85;
    }
    finish(s, 0.7);
    return s;
}

// Hero move: a soft short whoosh.
Sound softMove()
{
    Sound s(0.3, 44100);
    Noise noise(61);
    LowPass lp;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.t(i);
        // The cutoff opens from 400 to 1000 Hz while the level swells and dies as half a sine.
        const double v = lp.process(noise.next(), 400 + 2000 * t, s.rate) * std::sin(kPi * t / 0.3);
        s.left[i] = v;
        s.right[i] = v;
    }
    finish(s, 0.6);
    return s;
}

// Tech button click: two short high blips.
Sound techClick()
{
    Sound s(0.12, 44100);
    addTone(s, 0.0, 0.04, 2400, {1.0, 0.2}, 0.5, 0.0, [](double t) { return attackDecay(t, 0.001, 0.01); });
    addTone(s, 0.05, 0.06, 3200, {1.0, 0.2}, 0.4, 0.0, [](double t) { return attackDecay(t, 0.001, 0.012); });
    finish(s, 0.7);
    return s;
}

} // namespace

// Exits with 2 on wrong usage, 1 when a file can't be written and 0 otherwise. The folder must
// already exist, since opening a file doesn't create it.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Pairs each file name with its generator. The names don't tell what is heard: bomb() goes to
    // Holotube_Touch_1.wav and laser() to Arrow_Impact_8_Chainmail.wav.
    const std::vector<std::pair<std::string, std::function<Sound()>>> sounds = {
        {"Game_Win_Horns.wav", winHorns},
        {"button-click.wav", buttonClick},
        {"Walk_Log_Foot_1.wav", [] { return footstep(1.0, 101); }},
        {"Walk_Log_Foot_2.wav", [] { return footstep(1.18, 102); }},
        {"Walk_Log_Foot_3.wav", [] { return footstep(0.86, 103); }},
        {"Game_Thief_Item_4.wav", collectChime},
        {"Negative_Live_Lost.wav", trapThud},
        {"Holotube_Touch_1.wav", bomb},
        {"Arrow_Impact_8_Chainmail.wav", laser},
        {"Negative_Industrial_Game_Liquid_Hit.wav", splash},
        {"Game_Wrong_Action.wav", wrongBuzz},
        {"Hammer_On_Wood_2_Single.wav", [] { return hammer({{410, 1.0}, {930, 0.6}, {1650, 0.3}}, 0.06, 0.45, 71, 2500); }},
        {"Hammer_On_Metal_-_Blacksmith_3.wav", [] { return hammer({{620, 1.0}, {1587, 0.7}, {2763, 0.5}, {4130, 0.3}}, 0.5, 1.3, 72, 7000); }},
        {"Hybrid_Unlock.wav", teleport},
        {"Chill_Victory.wav", victoryJingle},
        {"Footstep_on_Gravel_9.wav", gravelStep},
        {"hero-move.wav", softMove},
        {"Sophisticated_Tech_Button_Click_2.wav", techClick},
    };
    for (const auto &[name, make] : sounds) {
        // Each sound is made just before it is written, so only one is held at a time. The first
        // failure ends the run and leaves the files already written.
        if (!writeWav(make(), dir + "/" + name)) {
            std::fprintf(stderr, "soundsynth: cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
