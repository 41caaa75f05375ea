/*
 * Composes the sound clips in code and pairs each with the name of its WAV file. A composer makes
 * a Clip of fixed length, mixes tones, noise bursts and voices into it at times given in seconds,
 * and calls Normalise last, because that bends and scales whatever has been mixed so far. The
 * amplitudes here therefore mainly balance the layers of one clip, while the argument of Normalise
 * sets its final level. MakeAll runs the composers and hands back the results. Check mode compares
 * them with stored files, so an audible change here needs those files written again.
 */
#include "Clips.h"

#include <array>
#include <cmath>

namespace brumbix::sounds {
namespace {

// MIDI notes.
constexpr double C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
// Notes are plain numbers in semitones, so C5 + 1 is C sharp, B4 - 1 is B flat and + 12 is an
// octave up; chords further down use this for pitches without a name here.
constexpr double C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr double C6 = 84, D6 = 86, E6 = 88, G6 = 91, C7 = 96;

// A quick run of chime notes, each ringing on under the next.
void Chimes(Clip& clip, double start, double gap, std::initializer_list<double> notes, float amp,
            double ring) {
    double t = start;
    for (double n : notes) {
        // With a decay of a quarter of the ring, a chime has dropped to about e^-4, or 2%, when
        // its length runs out, so its end is barely heard.
        Play(clip, Tone(t, ring, n, Bell(), amp, 0.002, ring / 4.0));
        t += gap;
    }
}

// A few high glints after a success.
void Sparkle(Clip& clip, double start, int count, std::uint32_t seed, float amp) {
    static constexpr std::array<double, 6> kNotes = {C7, G6, E6, C7 + 4, G6 + 5, C7 + 2};
    for (int i = 0; i < count; ++i) {
        // Stepping by 5 in a table of six walks it backwards and meets all six notes before one
        // repeats. Seed 3 with four glints takes entries 3, 2, 1 and 0.
        const double n = kNotes[(seed + static_cast<std::uint32_t>(i) * 5u) % kNotes.size()];
        // Each glint loses 8% of the first one's amplitude, so the sixth plays at 60%. The factor
        // would turn negative from the fourteenth on, so keep counts small.
        Play(clip, Tone(start + 0.045 * i, 0.18, n, Sine(), amp * (1.0f - 0.08f * static_cast<float>(i)),
                        0.001, 0.05));
    }
}

Clip ButtonClick() {
    Clip clip(0.06, false);
    // The noise gives the snap and the 1760 Hz tone below (note 93) gives it a pitch; both die
    // away within a few hundredths of a second.
    Noise(clip, 0.0, 0.03, 1500.0, 7000.0, 0.8f, 0.0005, 0.006, 11);
    Play(clip, Tone(0.0, 0.05, 93, Sine(), 0.5f, 0.0005, 0.012));
    clip.Normalise(0.7f);
    return clip;
}

Clip MainToggle() {
    Clip clip(0.09, false);
    Play(clip, Tone(0.0, 0.04, 86, Soft(), 0.5f, 0.001, 0.02));
    // Enters 5 ms before the first tone ends, so the two join into one rising step without a gap.
    Play(clip, Tone(0.035, 0.05, 91, Soft(), 0.5f, 0.001, 0.02));
    clip.Normalise(0.6f);
    return clip;
}

// Short, so that quick taps overlap in few agents.
Clip CoinClick() {
    Clip clip(0.16, false);
    Play(clip, Tone(0.0, 0.05, B5, Bell(), 0.5f, 0.001, 0.03));
    // Runs from 0.04 to 0.16 s and so fills the clip exactly; a longer ring would need a longer
    // clip.
    Play(clip, Tone(0.04, 0.12, E6, Bell(), 0.55f, 0.001, 0.045));
    clip.Normalise(0.7f);
    return clip;
}

Clip Compose() {
    Clip clip(0.7, false);
    Note sweep;
    sweep.start = 0.0;
    sweep.length = 0.35;
    // Rises exponentially, which the ear takes as an even climb: 220 Hz at the start, 440 Hz half
    // way and 880 Hz at 0.35 s, two octaves up.
    sweep.freq = [](double t) { return 220.0 * std::pow(4.0, t / 0.35); };
    sweep.harmonics = Hollow();
    sweep.amp = 0.25f;
    sweep.attack = 0.05;
    Play(clip, sweep);
    // The slow 0.25 s attack lets the hiss swell along with the sweep instead of bursting in at
    // the start.
    Noise(clip, 0.0, 0.35, 800.0, 5000.0, 0.3f, 0.25, 0.05, 21);
    // Starts 20 ms before the sweep ends, to cover the join. The third chime would ring until 0.78
    // s, so the clip's end cuts it and the fade in Normalise smooths the cut.
    Chimes(clip, 0.33, 0.05, {C6, E6, G6}, 0.35f, 0.35);
    Sparkle(clip, 0.45, 4, 3, 0.15f);
    clip.Normalise(0.75f);
    return clip;
}

Clip Get() {
    Clip clip(0.6, false);
    Chimes(clip, 0.0, 0.06, {C5, E5, G5, C6}, 0.4f, 0.4);
    // Falls on the next step of the run, since 4 * 0.06 is 0.24 s, and adds a softer top note over
    // the ringing C6.
    Play(clip, Tone(0.24, 0.34, E6, Bell(), 0.25f, 0.002, 0.12));
    clip.Normalise(0.75f);
    return clip;
}

Clip Loading() {
    Clip clip(0.8, false);
    // The three layers enter 0.12 s apart, but each length is shortened by its start, so they all
    // stop together at 0.8 s.
    Play(clip, Tone(0.0, 0.8, C5, Soft(), 0.3f, 0.2, 0.4));
    Play(clip, Tone(0.12, 0.68, G5, Soft(), 0.25f, 0.2, 0.35));
    Play(clip, Tone(0.24, 0.56, C6, Sine(), 0.2f, 0.15, 0.3));
    clip.Normalise(0.6f);
    return clip;
}

// A servo whirring up and a clank.
Clip RobotAction1() {
    Clip clip(0.5, false);
    Note servo;
    servo.length = 0.32;
    // Climbs in a straight line from 140 to 400 Hz over the note. The divisor has to match
    // servo.length for the climb to end there.
    servo.freq = [](double t) { return 140.0 + 260.0 * t / 0.32; };
    servo.harmonics = Bright();
    servo.amp = 0.18f;
    servo.attack = 0.02;
    // A 38 Hz wobble is too fast to hear as vibrato and roughens the tone into a motor-like buzz.
    servo.vibratoHz = 38.0;
    servo.vibratoDepth = 0.3;
    Play(clip, servo);
    // The clank is a noise burst and a low bell tone, both placed at 0.32 s, the moment the servo
    // stops.
    Noise(clip, 0.32, 0.15, 300.0, 4000.0, 0.7f, 0.0005, 0.03, 31);
    Play(clip, Tone(0.32, 0.15, 50, Bell(), 0.4f, 0.0005, 0.04));
    clip.Normalise(0.7f);
    return clip;
}

// Hydraulics: a hiss and a heavy thunk.
Clip RobotAction2() {
    Clip clip(0.5, false);
    Noise(clip, 0.0, 0.25, 2000.0, 8000.0, 0.35f, 0.04, 0.1, 41);
    Note thunk;
    thunk.start = 0.22;
    thunk.length = 0.25;
    // The pitch drops from 135 Hz towards 45 Hz and is down to about 78 Hz after 30 ms; this quick
    // fall is what makes a tone sound like a blow.
    thunk.freq = [](double t) { return 45.0 + 90.0 * std::exp(-t / 0.03); };
    thunk.harmonics = Soft();
    thunk.amp = 0.9f;
    thunk.attack = 0.001;
    thunk.decay = 0.07;
    Play(clip, thunk);
    // A short burst at the same start as the thunk gives it a hard edge. It has its own seed, so
    // it does not repeat the hiss.
    Noise(clip, 0.22, 0.06, 200.0, 2500.0, 0.5f, 0.0005, 0.015, 42);
    clip.Normalise(0.75f);
    return clip;
}

// A chirp of robot beeps.
Clip RobotAction3() {
    Clip clip(0.45, false);
    const std::array<double, 4> notes = {G5, C6, A5, E6};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Each beep lasts 0.07 s in a slot of 0.08 s, and the 10 ms of silence keeps them apart.
        Play(clip, Tone(0.08 * static_cast<double>(i), 0.07, notes[i], Hollow(), 0.35f, 0.002, 0.05));
    }
    Note blip;
    blip.start = 0.33;
    blip.length = 0.1;
    // Slides down from 900 to 500 Hz during its 0.1 s, starting just after the last beep has ended
    // at 0.31 s.
    blip.freq = [](double t) { return 900.0 - 4000.0 * t; };
    blip.harmonics = Hollow();
    blip.amp = 0.3f;
    Play(clip, blip);
    clip.Normalise(0.65f);
    return clip;
}

// A ratchet of six even ticks that loops seamlessly; the wheel's speed sets its pitch.
Clip Spin() {
    // The length is six ticks of 0.08 s, so the step from the last tick back to the first is as
    // long as the others. Changing the tick count or spacing means changing this too.
    Clip clip(0.48, true);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.08 * i;
        Noise(clip, t, 0.025, 2500.0, 9000.0, 0.8f, 0.0003, 0.004, 51u + static_cast<std::uint32_t>(i));
        // The pitch alternates between two notes. An even number of ticks keeps that alternation
        // going across the loop's seam.
        Play(clip, Tone(t, 0.03, i % 2 == 0 ? 88 : 86, Sine(), 0.35f, 0.0003, 0.008));
    }
    clip.Normalise(0.6f);
    return clip;
}

Clip JapaneseBegin() {
    Clip clip(1.3, false);
    // A pentatonic "let's go" phrase on a plucked tone.
    const std::array<std::array<double, 3>, 6> phrase = {
        {{0.0, 0.2, D5}, {0.15, 0.2, E5}, {0.3, 0.2, G5}, {0.45, 0.2, A5}, {0.62, 0.3, G5}, {0.8, 0.5, D6}}};
    // Each entry is start, length and note. The extra 0.2 s lets a note ring under the next; the
    // last one would reach 1.5 s and is cut at the clip's end.
    for (const auto& n : phrase) {
        Play(clip, Tone(n[0], n[1] + 0.2, n[2], Bright(), 0.22f, 0.003, 0.12));
    }
    Play(clip, Tone(0.8, 0.5, G4, Soft(), 0.25f, 0.01, 0.25));
    clip.Normalise(0.7f);
    return clip;
}

// A box lid pops and the prize glints.
Clip ClickRandomGift() {
    Clip clip(0.55, false);
    Note pop;
    pop.length = 0.08;
    // Rises from 300 to 500 Hz in 0.08 s, and the chimes start as it stops.
    pop.freq = [](double t) { return 300.0 + 2500.0 * t; };
    pop.harmonics = Soft();
    pop.amp = 0.6f;
    pop.attack = 0.001;
    pop.decay = 0.03;
    Play(clip, pop);
    Noise(clip, 0.0, 0.05, 600.0, 5000.0, 0.5f, 0.0005, 0.012, 61);
    Chimes(clip, 0.08, 0.05, {G5, C6, E6}, 0.3f, 0.3);
    // The last of the five glints starts at 0.43 s and would last until 0.61 s, so the clip's end
    // trims it.
    Sparkle(clip, 0.25, 5, 1, 0.15f);
    clip.Normalise(0.75f);
    return clip;
}

// "Uh-oh": two falling buzzy notes.
Clip EnergyNotEnough() {
    Clip clip(0.5, false);
    Play(clip, Tone(0.0, 0.16, E4, Hollow(), 0.35f, 0.005, 0.3));
    Note down = Tone(0.18, 0.3, C4, Hollow(), 0.35f, 0.005, 0.25);
    // Replaces the steady pitch that Tone set with a slide of one semitone down over the note's
    // 0.3 s, from about 262 to 247 Hz. The harmonics and envelope from Tone stay.
    down.freq = [](double t) { return Midi(C4) * std::pow(2.0, -t / 0.3 / 12.0); };
    Play(clip, down);
    clip.Normalise(0.6f);
    return clip;
}

// Voiced greetings: syllables with a speaking pitch contour.
struct Syllable {
    // Times are in seconds from the clip's start. The two pitches are in Hz, unlike the MIDI
    // numbers used for tones.
    double start;
    double length;
    double pitchFrom;
    double pitchTo;
    Vowel from;
    Vowel to;
};
// First and second resonance of each vowel in Hz. Giving a syllable two different vowels makes a
// glide, as with kO to kU.
constexpr Vowel kA{750, 1250}, kE{500, 1800}, kI{300, 2300}, kO{450, 850}, kU{330, 900}, kEr{480, 1350};

// Speaks the syllables one after another over a faint bell. Each pitch moves in a straight line
// from pitchFrom to pitchTo over its syllable; chimeNote is a MIDI note and sounds for the whole
// clip.
Clip Voiced(double seconds, std::initializer_list<Syllable> syllables, double chimeNote) {
    Clip clip(seconds, false);
    for (const Syllable& s : syllables) {
        const double from = s.pitchFrom;
        const double to = s.pitchTo;
        const double length = s.length;
        Voice(
            clip, s.start, s.length, [=](double t) { return from + (to - from) * t / length; }, s.from, s.to,
            0.5f);
    }
    Play(clip, Tone(0.0, seconds, chimeNote, Bell(), 0.05f, 0.01, seconds / 3.0));
    clip.Normalise(0.7f);
    return clip;
}

// The pitch lifts on the first syllable and falls from 280 to 200 Hz on the longer second one,
// which starts exactly where the first ends.
Clip Hello() {
    return Voiced(0.75, {{0.02, 0.2, 220, 260, kE, kE}, {0.22, 0.45, 280, 200, kO, kU}}, G5);
}

// Three syllables with pauses of 20 and 30 ms between them; the voice rises to 300 Hz and then
// sinks to 240 Hz.
Clip GoodMorning() {
    return Voiced(
        1.0, {{0.02, 0.18, 210, 230, kU, kU}, {0.22, 0.3, 260, 300, kO, kEr}, {0.55, 0.4, 300, 240, kI, kI}},
        C6);
}

// Sinks to 170 Hz by the end, lower than the other greetings, over a lower chime. The last
// syllable stops at 1.03 s, just inside the clip.
Clip GoodEvening() {
    return Voiced(1.05,
                  {{0.02, 0.18, 240, 230, kU, kU},
                   {0.22, 0.22, 250, 230, kI, kI},
                   {0.46, 0.2, 230, 210, kE, kE},
                   {0.68, 0.35, 210, 170, kI, kA}},
                  A4);
}

// A part reaches half way: a two-note lift.
Clip UpgradeHalfway() {
    Clip clip(0.45, false);
    // The second chime ends at 0.44 s, just inside the clip.
    Chimes(clip, 0.0, 0.09, {G5, C6}, 0.45f, 0.35);
    clip.Normalise(0.7f);
    return clip;
}

// A part is full: a run up to a bright chord.
Clip UpgradeFull() {
    Clip clip(0.9, false);
    Chimes(clip, 0.0, 0.05, {C5, E5, G5, C6}, 0.3f, 0.25);
    for (double n : {C6, E6, G6}) {
        // The chord enters at 0.22 s, shortly after the run's last chime has started at 0.15 s,
        // and holds until 0.87 s.
        Play(clip, Tone(0.22, 0.65, n, Bell(), 0.22f, 0.002, 0.25));
    }
    Sparkle(clip, 0.3, 4, 2, 0.12f);
    clip.Normalise(0.75f);
    return clip;
}

// A skill at its last level: a shimmering rising chord.
Clip SkillLevelFull() {
    Clip clip(0.8, false);
    for (int i = 0; i < 4; ++i) {
        const std::array<double, 4> n = {A4, C5 + 1, E5, A5};
        // Each note starts 0.07 s later and is that much shorter, so the whole chord ends together
        // at 0.7 s.
        Note note = Tone(0.07 * i, 0.7 - 0.07 * i, n[static_cast<std::size_t>(i)], Soft(), 0.25f, 0.01, 0.3);
        // Vibrato counts from each note's own start. At 7 Hz a delay of 0.07 s is about half a
        // cycle, so neighbouring notes waver in opposite directions, which gives the shimmer.
        note.vibratoHz = 7.0;
        note.vibratoDepth = 0.15;
        Play(clip, note);
    }
    Sparkle(clip, 0.3, 4, 4, 0.12f);
    clip.Normalise(0.7f);
    return clip;
}

// A whole system built: three chimes and a chord.
Clip SystemComplete() {
    Clip clip(1.0, false);
    Chimes(clip, 0.0, 0.12, {E5, G5, C6}, 0.35f, 0.45);
    for (double n : {C5, E5, G5, C6}) {
        // The chord falls where a fourth chime would come, at 3 * 0.12 s, while the earlier chimes
        // still ring.
        Play(clip, Tone(0.36, 0.6, n, Soft(), 0.16f, 0.01, 0.3));
    }
    clip.Normalise(0.75f);
    return clip;
}

// A brass-like chord fanfare.
void Fanfare(Clip& clip, double start, std::initializer_list<std::array<double, 3>> notes, float amp) {
    for (const auto& n : notes) {
        // Each entry is offset, length and MIDI note. Using the length as the decay leaves a note
        // at a little over a third of its level when its release begins, whether it is short or
        // long.
        Note note = Tone(start + n[0], n[1], n[2], Bright(), amp, 0.02, n[1]);
        note.vibratoHz = 5.5;
        note.vibratoDepth = 0.08;
        Play(clip, note);
    }
}

Clip NewRoleUnLock() {
    Clip clip(1.1, false);
    // Entries with the same offset sound together: two short pick-up notes lead to a three-note
    // chord at 0.3 s.
    Fanfare(clip, 0.0, {{0.0, 0.14, G4}, {0.15, 0.14, C5}, {0.3, 0.7, E5}, {0.3, 0.7, G4}, {0.3, 0.7, C5}},
            0.14f);
    Sparkle(clip, 0.4, 5, 5, 0.1f);
    clip.Normalise(0.75f);
    return clip;
}

Clip RoleComplete() {
    Clip clip(1.8, false);
    Fanfare(clip, 0.0,
            {{0.0, 0.12, C5},
             {0.13, 0.12, C5},
             {0.26, 0.12, C5},
             {0.4, 0.35, A4 - 1},
             {0.75, 0.35, B4 - 1},
             {1.1, 0.7, C5},
             {1.1, 0.7, E5},
             {1.1, 0.7, G5}},
            0.12f);
    // A low C joins the final chord at 1.1 s and ends with it, exactly at the clip's end.
    Play(clip, Tone(1.1, 0.7, C4, Soft(), 0.3f, 0.01, 0.4));
    // Six glints from seed 0 use each entry of the glint table once.
    Sparkle(clip, 1.15, 6, 0, 0.1f);
    clip.Normalise(0.8f);
    return clip;
}

// The background music: 16 bars at 120 beats a minute (32 s), an A and a B half over a light beat,
// written as a loop so that its end leads into its start.
Clip GameBG() {
    constexpr double kBeat = 0.5;
    // 64 beats are the 16 bars of four beats used below. The looping clip carries notes that run
    // past 32 s round to the start.
    Clip clip(64 * kBeat, true);
    // Root, third and fifth of each bar's chord (MIDI, octave 3-4).
    const std::array<std::array<double, 3>, 16> chords = {{{48, 52, 55},
                                                           {43, 47, 50},
                                                           {45, 48, 52},
                                                           {41, 45, 48},
                                                           {48, 52, 55},
                                                           {43, 47, 50},
                                                           {41, 45, 48},
                                                           {43, 47, 50},
                                                           {45, 48, 52},
                                                           {41, 45, 48},
                                                           {48, 52, 55},
                                                           {43, 47, 50},
                                                           {45, 48, 52},
                                                           {41, 45, 48},
                                                           {38, 41, 45},
                                                           {43, 47, 50}}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double t0 = static_cast<double>(bar) * 4 * kBeat;
        const auto& c = chords[bar];
        // Pad: the chord an octave up, slow in and out.
        for (double n : c) {
            // Lasts 0.1 s longer than the bar, so one chord fades under the next; the last bar's
            // pad overlaps the first bar through the wrap.
            Play(clip, Tone(t0, 4 * kBeat + 0.1, n + 12, Soft(), 0.045f, 0.35, 3.0));
        }
        // Bass: root and octave on the beats, a fifth on the last eighth.
        const std::array<double, 5> bass = {c[0], c[0] + 12, c[0], c[0] + 12, c[2]};
        // Positions in beats, paired by index with the notes in bass.
        const std::array<double, 5> at = {0.0, 1.0, 2.0, 3.0, 3.5};
        for (std::size_t i = 0; i < bass.size(); ++i) {
            Play(clip, Tone(t0 + at[i] * kBeat, 0.45, bass[i], Soft(), 0.2f, 0.005, 0.18));
        }
        // Arpeggio in the second half and in bars 5-8, eighth notes over the chord tones.
        if (bar >= 4) {
            // Eight notes fill the bar's eight eighths; they are raised two octaves when played,
            // to stay clear of the bass.
            const std::array<double, 8> arp = {c[0], c[1], c[2], c[0] + 12, c[2], c[1], c[2], c[0] + 12};
            for (std::size_t i = 0; i < arp.size(); ++i) {
                Play(clip, Tone(t0 + 0.5 * kBeat * static_cast<double>(i), 0.22, arp[i] + 24, Bell(), 0.045f,
                                0.002, 0.08));
            }
        }
        // Drums: soft kick on 1 and 3 (resting in bars 13-14), hat on the off-beats, a light clap on 2 and 4.
        for (int beat = 0; beat < 4; ++beat) {
            const double tb = t0 + beat * kBeat;
            // Bars count from 0 here, so 12 and 13 are the resting bars 13 and 14.
            if (beat % 2 == 0 && (bar < 12 || bar > 13)) {
                Note kick;
                kick.start = tb;
                kick.length = 0.18;
                kick.freq = [](double t) { return 48.0 + 90.0 * std::exp(-t / 0.025); };
                kick.amp = 0.35f;
                kick.attack = 0.001;
                kick.decay = 0.06;
                Play(clip, kick);
            }
            if (beat % 2 == 1) {
                // The seed comes from bar and beat, so no two claps share the same noise. Hats
                // count from 2000, out of reach of the claps, which end at 1063.
                Noise(clip, tb, 0.12, 900.0, 5000.0, 0.07f, 0.001, 0.035,
                      1000u + static_cast<std::uint32_t>(bar * 4 + beat));
            }
            Noise(clip, tb + 0.5 * kBeat, 0.04, 6000.0, 10000.0, 0.05f, 0.0005, 0.01,
                  2000u + static_cast<std::uint32_t>(bar * 4 + beat));
        }
    }
    // The melody: (beat, length in beats, note).
    const std::vector<std::array<double, 3>> melody = {
        {0, 1, E5},      {1, 1, G5},      {2, 1.5, C6},    {3.5, 0.5, B5},  {4, 1, B5},      {5, 1, G5},
        {6, 2, D5},      {8, 1, C5},      {9, 1, E5},      {10, 1.5, A5},   {11.5, 0.5, G5}, {12, 1, F5},
        {13, 1, A5},     {14, 2, C6},     {16, 0.5, E5},   {16.5, 0.5, F5}, {17, 1, G5},     {18, 1, E5},
        {19, 1, C5},     {20, 1, D5},     {21, 1, G5},     {22, 1, B5},     {23, 1, D6},     {24, 1.5, C6},
        {25.5, 0.5, A5}, {26, 1, F5},     {27, 1, A5},     {28, 2, G5},     {30, 1, D5},     {31, 1, B4},
        {32, 1.5, A5},   {33.5, 0.5, G5}, {34, 1, E5},     {35, 1, C5},     {36, 1, F5},     {37, 1, A5},
        {38, 2, C6},     {40, 1, G5},     {41, 0.5, E5},   {41.5, 0.5, G5}, {42, 2, C6},     {44, 1, B5},
        {45, 1, D6},     {46, 2, G5},     {48, 1, E5},     {49, 1, A5},     {50, 1, C6},     {51, 1, B5},
        {52, 2, A5},     {54, 1, F5},     {55, 1, C5},     {56, 1, D5},     {57, 1, F5},     {58, 1, A5},
        {59, 1, D6},     {60, 1.5, B5},   {61.5, 0.5, A5}, {62, 1, G5},     {63, 1, D5},
    };
    // The entries follow each other without rests and add up to 64 beats, so the tune fills the
    // loop exactly.
    for (const auto& m : melody) {
        // Playing 95% of the written length leaves a small gap, 25 ms on a one-beat note, so
        // repeated or neighbouring notes stay distinct.
        Note note = Tone(m[0] * kBeat, m[1] * kBeat * 0.95, m[2], Hollow(), 0.13f, 0.015, 0.6);
        note.vibratoHz = 5.0;
        note.vibratoDepth = 0.1;
        Play(clip, note);
        // A quiet echo a dotted eighth later.
        Note echo = Tone(m[0] * kBeat + 0.375, m[1] * kBeat * 0.95, m[2], Sine(), 0.035f, 0.015, 0.4);
        Play(clip, echo);
    }
    clip.Normalise(0.8f);
    return clip;
}

} // namespace

// The names are relative to the output folder, and check mode looks up stored files by them. A new
// composer has to be added here to be written or checked.
std::vector<NamedClip> MakeAll() {
    std::vector<NamedClip> all;
    const auto add = [&all](const char* file, Clip clip) { all.push_back({file, std::move(clip)}); };
    add("ButtonClick.wav", ButtonClick());
    add("ClickRandomGift.wav", ClickRandomGift());
    add("CoinClick.wav", CoinClick());
    add("Compose.wav", Compose());
    add("EnergyNotEnough.wav", EnergyNotEnough());
    add("GameBG.wav", GameBG());
    add("Get.wav", Get());
    add("GoodEvening.wav", GoodEvening());
    add("GoodMorning.wav", GoodMorning());
    add("Hello.wav", Hello());
    add("JapaneseBegin.wav", JapaneseBegin());
    add("Loading.wav", Loading());
    add("MainToggle.wav", MainToggle());
    add("NewRoleUnLock.wav", NewRoleUnLock());
    add("RobotAction1.wav", RobotAction1());
    add("RobotAction2.wav", RobotAction2());
    add("RobotAction3.wav", RobotAction3());
    add("RoleComplete.wav", RoleComplete());
    add("SkillLevelFull.wav", SkillLevelFull());
    add("Spin.wav", Spin());
    add("SystemComplete.wav", SystemComplete());
    add("UpgradeFull.wav", UpgradeFull());
    add("UpgradeHalfway.wav", UpgradeHalfway());
    return all;
}

} // namespace brumbix::sounds
