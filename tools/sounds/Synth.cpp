/*
 * Synthesises mono sound sample by sample and packs it as WAV data. Play, Noise and Voice each
 * compute one sound, shape it with Envelope and mix it into a Clip through Clip::Add, so sounds
 * can overlap freely and the sum may pass full scale. Normalise then tames that sum and sets the
 * level, Pcm turns it into 16-bit samples and WavBytes puts the header in front. Generators and
 * filters start afresh in each call, so the same arguments give the same sound whatever was played
 * before.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brumbix::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small fixed generator, so that the same code writes the same noise everywhere.
class Random {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 is replaced by 1 and gives
    // the same noise as seed 1.
    explicit Random(std::uint32_t seed) : m_State(seed != 0 ? seed : 1u) {}
    // -1..1.
    float Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t m_State;
};

// A two-pole resonator at f Hz with bandwidth bw Hz.
struct Resonator {
    double y1 = 0.0;
    double y2 = 0.0;
    double Step(double x, double f, double bw) {
        // The bandwidth sets how fast the ringing dies: r stays below 1 for a positive bw, and a
        // narrower band brings it closer to 1. The two past outputs carry the ringing, so each
        // resonance needs its own object, stepped once per sample.
        const double r = std::exp(-std::numbers::pi * bw / kRate);
        const double c = 2.0 * r * std::cos(kTwoPi * f / kRate);
        const double y = (1.0 - r) * x + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

} // namespace

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Clip::Clip(double seconds, bool loop)
    : m_Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), m_Loop(loop) {}

void Clip::Add(std::int64_t index, float value) {
    const auto size = static_cast<std::int64_t>(m_Samples.size());
    if (m_Loop) {
        // The remainder of a negative index is negative in C++, hence the second step: with 10
        // samples, -1 becomes 9.
        index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
        return;
    }
    m_Samples[static_cast<std::size_t>(index)] += value;
}

// Call it once, after the last sound is mixed in: a second call would bend the samples again, and
// sounds added later would escape the levelling.
void Clip::Normalise(float peak) {
    float loudest = 0.0f;
    for (float& s : m_Samples) {
        s = std::tanh(s);
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent clip is left as it is, since scaling it would divide by zero.
    if (loudest > 0.0f) {
        for (float& s : m_Samples) {
            s *= peak / loudest;
        }
    }
    // A ring cut off by the clip's end would click.
    if (!m_Loop) {
        // The fade covers the last 367 samples, about 17 ms, and brings the final one to zero. A
        // looping clip skips it because it would leave a dip at the seam.
        const std::size_t tail = std::min<std::size_t>(m_Samples.size(), kRate / 60);
        for (std::size_t i = 0; i < tail; ++i) {
            m_Samples[m_Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
        }
    }
}

std::vector<std::int16_t> Clip::Pcm() const {
    std::vector<std::int16_t> pcm(m_Samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        // Scaling by 32767 keeps both signs in range; a sample of 0.7 becomes 22937.
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(m_Samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

float Envelope(double t, double length, double attack, double decay) {
    if (t < 0.0 || t >= length) {
        return 0.0f;
    }
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // The fall starts only once the attack is over, so the note reaches its full level first. A
    // decay of 1e9 keeps the level practically constant.
    const double fall = std::exp(-std::max(0.0, t - attack) / decay);
    const double release = std::min(1.0, (length - t) / 0.01);
    return static_cast<float>(rise * fall * release);
}

// The note's freq must be set, as calling an empty std::function throws.
void Play(Clip& clip, const Note& note) {
    const auto first = static_cast<std::int64_t>(std::lround(note.start * kRate));
    const auto count = static_cast<std::int64_t>(std::lround(note.length * kRate));
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double f = note.freq(t);
        if (note.vibratoDepth > 0.0) {
            f *= std::pow(2.0, note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t) / 12.0);
        }
        // Adding up the phase keeps the wave continuous while the pitch moves; computing it from f
        // * t would make it jump with each change of f.
        phase += kTwoPi * f / kRate;
        double sum = 0.0;
        for (std::size_t k = 0; k < note.harmonics.size(); ++k) {
            const double partial = static_cast<double>(k + 1);
            // The limit is 9922.5 Hz, a little under half the sample rate, as higher partials
            // would fold back as false tones. At 880 Hz the 11th partial still sounds and the 12th
            // is dropped.
            if (f * partial >= 0.45 * kRate) {
                break;
            }
            sum += note.harmonics[k] * std::sin(partial * phase);
        }
        clip.Add(first + i,
                 static_cast<float>(sum) * note.amp * Envelope(t, note.length, note.attack, note.decay));
    }
}

Note Tone(double start, double length, double midi, std::vector<float> harmonics, float amp, double attack,
          double decay) {
    Note note;
    note.start = start;
    note.length = length;
    const double f = Midi(midi);
    note.freq = [f](double) { return f; };
    note.harmonics = std::move(harmonics);
    note.amp = amp;
    note.attack = attack;
    note.decay = decay;
    return note;
}

std::vector<float> Sine() {
    return {1.0f};
}

std::vector<float> Soft() {
    return {1.0f, 0.25f, 0.08f};
}

std::vector<float> Hollow() {
    // Index k holds partial k + 1, so the even indices filled below are the odd partials 1 to 15.
    std::vector<float> h(15, 0.0f);
    for (std::size_t k = 0; k < h.size(); k += 2) {
        const auto n = static_cast<float>(k + 1);
        h[k] = 1.0f / (n * n);
    }
    return h;
}

std::vector<float> Bright() {
    std::vector<float> h(20);
    for (std::size_t k = 0; k < h.size(); ++k) {
        h[k] = 1.0f / static_cast<float>(k + 1);
    }
    return h;
}

std::vector<float> Bell() {
    // Partials 1, 3 and 6 sound; the zeros only hold the places between them.
    return {1.0f, 0.0f, 0.35f, 0.0f, 0.0f, 0.15f};
}

void Noise(Clip& clip, double start, double length, double low, double high, float amp, double attack,
           double decay, std::uint32_t seed) {
    Random random(seed);
    const auto first = static_cast<std::int64_t>(std::lround(start * kRate));
    const auto count = static_cast<std::int64_t>(std::lround(length * kRate));
    const double hp = std::exp(-kTwoPi * low / kRate);
    const double lp = 1.0 - std::exp(-kTwoPi * high / kRate);
    double lowState = 0.0;
    double lastIn = 0.0;
    double highState = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double x = random.Next();
        lowState += lp * (x - lowState);
        // The high-pass works on the change in the low-passed signal, so lastIn must be updated
        // after this line.
        highState = hp * (highState + lowState - lastIn);
        lastIn = lowState;
        const double t = static_cast<double>(i) / kRate;
        clip.Add(first + i, static_cast<float>(highState) * amp * Envelope(t, length, attack, decay));
    }
}

void Voice(Clip& clip, double start, double length, std::function<double(double)> pitch, Vowel from, Vowel to,
           float amp) {
    const auto first = static_cast<std::int64_t>(std::lround(start * kRate));
    const auto count = static_cast<std::int64_t>(std::lround(length * kRate));
    Resonator one;
    Resonator two;
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = std::clamp(t / length, 0.0, 1.0);
        // A smooth glide between the vowels, mostly in the middle of the note.
        const double g = u * u * (3.0 - 2.0 * u);
        phase += pitch(t) / kRate;
        // Phase counts in cycles here, not radians, and is kept within 0 to 1 for the pulse test
        // below.
        phase -= std::floor(phase);
        // A soft glottal pulse: a raised cosine for the first 40% of each period.
        const double pulse = phase < 0.4 ? 0.5 - 0.5 * std::cos(kTwoPi * phase / 0.4) : 0.0;
        const double f1 = from.f1 + (to.f1 - from.f1) * g;
        const double f2 = from.f2 + (to.f2 - from.f2) * g;
        // Both resonances are fed the same pulse side by side, with the second one quieter.
        const double y = one.Step(pulse, f1, 90.0) * 1.0 + two.Step(pulse, f2, 120.0) * 0.6;
        // The extra 80 ms fade ends a syllable more softly than the 10 ms release in Envelope.
        const float env =
            Envelope(t, length, 0.03, 1e9) * static_cast<float>(std::min(1.0, (length - t) / 0.08));
        clip.Add(first + i, static_cast<float>(y) * amp * env);
    }
}

std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& pcm) {
    std::vector<std::uint8_t> out;
    // Lowest byte first, as WAV requires: 22050 is 0x5622 and is written as 22 56 00 00.
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
        }
    };
    const auto tag = [&out](const char* text) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(text[i]));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out the 8 bytes up to and including itself, so 36 of the 44 header
    // bytes count.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::int16_t s : pcm) {
        put(static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

} // namespace brumbix::sounds
