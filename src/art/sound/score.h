// A sound written down: instruments and the notes they play. assets/sounds/README.md describes the text form.
// The build's synth tool reads scores with this and renders them with synth.h.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace throng::sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

/// One oscillator with its envelope and filter. Times are seconds; whatever dies away falls to 1/e in its time.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    float ratio = 1;  ///< Of the note's frequency.
    float hz = 0;     ///< A fixed frequency, in place of the note's.

    float attack = 0.004f;
    float decay = 0.2f;
    float sustain = 0;  ///< The level that the decay settles on.
    float release = 0.05f;

    float bend = 0;  ///< Semitones off pitch at the start.
    float bendTime = 0.05f;
    float vibrato = 0;  ///< Semitones.
    float tremolo = 0;  ///< 0 to 1.
    float rate = 5.5f;  ///< Of vibrato and tremolo, in Hz.

    float fm = 0;  ///< Depth of phase modulation at the start, in radians.
    float fmRatio = 1;
    float fmTime = 0.2f;

    Filter filter = Filter::None;
    float cutoff = 0;  ///< Hz.
    float resonance = 0.7f;
    float sweep = 0;  ///< Octaves off the cutoff at the start.
    float sweepTime = 0.1f;
};

using Instrument = std::vector<Layer>;

struct Note {
    std::string instrument;
    double start = 0;    ///< Seconds.
    float length = 0;    ///< Seconds until its release begins.
    float pitch = 0;     ///< Semitones; middle C is 60.
    float endPitch = 0;  ///< It slides here over its length.
    float gain = 1;
    float pan = 0;  ///< -1 is left, 1 is right.
    float reverb = 0;
};

/// A chord of the score's `chords` line, where it begins.
struct Harmony {
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    int root = 0;       ///< Semitones above C.
    int third = 0;      ///< Semitones above the root: 4, 3, or 5 for a suspended chord.

    bool operator==(const Harmony& other) const { return root == other.root && third == other.third; }
};

struct Score {
    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    double loopLength = 0;         ///< Seconds; 0 for a sound that plays once.
    double beat = 0;               ///< Seconds; 0 if it names no tempo, as a sound with no beat to keep.
    std::vector<Harmony> harmony;  ///< Its chords laid over the loop in order, or over one turn of them if it has none.
    float peak = -8;               ///< The loudest sample, in decibels below full scale.
    bool stereo = false;
};

/// The chord sounding `seconds` into the score, counted round its loop; nothing if it has no chords.
std::optional<Harmony> HarmonyAt(const Score& score, double seconds);

/// Why two scores that sound together, `atA` and `atB` seconds into each, are not one piece of music: beats of other
/// lengths, beats that fall apart, or other chords at the same moment of the loops. Empty if they are one piece, or if
/// either is ambience, with no beat and no chords.
std::string Discord(const Score& a, double atA, const Score& b, double atB);

/// Reads `text` into `score`, whose instruments it may use. A mistake is a std::runtime_error that names its line.
Score ParseScore(std::string_view text, Score score = {});

}  // namespace throng::sound
