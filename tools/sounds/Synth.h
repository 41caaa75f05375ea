#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brumbix::sounds {

inline constexpr int kRate = 22050;

// Frequency of a MIDI note (69 = A4 = 440 Hz).
double Midi(double note);

// A mono clip being written. A looping clip wraps what runs past its end round to its start, so that its
// last sample leads into its first without a click.
class Clip {
public:
    Clip(double seconds, bool loop);

    std::size_t Size() const { return m_Samples.size(); }
    double Seconds() const { return static_cast<double>(Size()) / kRate; }
    void Add(std::int64_t index, float value);
    // Scales the clip so that its loudest sample is `peak`, after a gentle soft clip.
    void Normalise(float peak);
    std::vector<std::int16_t> Pcm() const;

private:
    std::vector<float> m_Samples;
    bool m_Loop;
};

// The loudness of a note at `t` seconds after its start: a linear attack, then an exponential fall to
// 1/e every `decay` seconds, and a short linear release at the end of `length`.
float Envelope(double t, double length, double attack, double decay);

// One note from harmonics of a base frequency that may move over time (freq is called with the time
// since the note's start). harmonics[k] is the amplitude of partial k+1; partials past the Nyquist
// frequency are left out.
struct Note {
    double start = 0.0;
    double length = 0.1;
    std::function<double(double)> freq;
    std::vector<float> harmonics = {1.0f};
    float amp = 0.5f;
    double attack = 0.005;
    double decay = 1e9;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // in semitones
};
void Play(Clip& clip, const Note& note);

// Shorthand for a note of a fixed MIDI pitch.
Note Tone(double start, double length, double midi, std::vector<float> harmonics, float amp, double attack,
          double decay);

// Harmonic sets.
std::vector<float> Sine();
std::vector<float> Soft();   // sine with a little second and third
std::vector<float> Hollow(); // odd partials falling as 1/k^2 (a mellow square)
std::vector<float> Bright(); // every partial falling as 1/k (a saw)
std::vector<float> Bell();   // a few partials for chimes

// Noise through a band: a one-pole high-pass at `low` Hz and low-pass at `high` Hz.
void Noise(Clip& clip, double start, double length, double low, double high, float amp, double attack,
           double decay, std::uint32_t seed);

// A formant voice: a pulse at the pitch contour through two vowel resonances that glide from the first
// pair to the second over the note.
struct Vowel {
    double f1;
    double f2;
};
void Voice(Clip& clip, double start, double length, std::function<double(double)> pitch, Vowel from, Vowel to,
           float amp);

// Writes 16-bit mono PCM WAV bytes.
std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& pcm);

} // namespace brumbix::sounds
