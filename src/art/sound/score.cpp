/*
 * Reads the text of a score into notes, and compares finished scores to tell whether they fit
 * together. ParseScore hands the lines to a Parser one by one: a line that starts with a space
 * adds steps to the open track, and any other line with words on it ends that track and gives a
 * command. Steps become notes only when their track ends, with the tempo and chords in force at
 * that point. Beats turn into seconds as notes are stored, and Finish does the same for the loop
 * and the harmony. Mistakes are thrown without a line number, which ParseScore adds.
 */
#include "art/sound/score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace throng::sound {
namespace {

using Words = std::span<const std::string>;

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;
constexpr float kSoftHit = 0.5f;
constexpr double kSlack = 1e-4;  ///< Beats; absorbs the rounding of steps such as 1/3.

[[noreturn]] void Reject(const std::string& why) {
    throw std::runtime_error(why);
}

// The result refers into `table`, so it must not outlive it.
template <class T>
const T& Lookup(const std::map<std::string, T>& table, const std::string& name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end()) Reject(std::string("unknown ") + kind + " '" + name + "'");
    return found->second;
}

/// "left=right" as its two sides; the second is empty without the mark.
std::pair<std::string, std::string> Cut(const std::string& word, char mark) {
    const size_t at = word.find(mark);
    // Without the mark, substr(0, npos) keeps the whole word. The test is needed because npos + 1
    // wraps to 0 and would return the word a second time.
    return {word.substr(0, at), at == word.npos ? "" : word.substr(at + 1)};
}

/// "0.25" or "1/4".
float Number(const std::string& word) {
    if (const auto [above, below] = Cut(word, '/'); !below.empty()) return Number(above) / Number(below);
    float value = 0;
    const char* end = word.data() + word.size();
    // Comparing with `end` rejects words that only begin with a number, such as "3x" or "1/".
    if (word.empty() || std::from_chars(word.data(), end, value).ptr != end) Reject("'" + word + "' is not a number");
    return value;
}

float Positive(const std::string& word) {
    const float value = Number(word);
    // The finite check catches "1/0", which Number returns as infinity, and "0/0", which is not a
    // number and so passes the first test.
    if (value <= 0 || !std::isfinite(value)) Reject("'" + word + "' must be above zero");
    return value;
}

/// "Bb3" as its semitones above C, and the "3" that is left.
std::pair<int, std::string> SplitLetter(const std::string& word) {
    // A letter's index is its semitones above C: E is 4, F is 5, B is 11. The dots hold the places
    // of the black keys, so a word that starts with one must be turned away before the search.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const size_t letter = word.empty() || word[0] == '.' ? kScale.npos : kScale.find(word[0]);
    if (letter == kScale.npos) Reject("'" + word + "' is not a note");
    // For a word of one letter, word[1] is the terminating null, which reads as no accidental. The
    // result can leave the octave: "Cb" gives -1 and "B#" gives 12.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, word.substr(accidental ? 2 : 1)};
}

float Pitch(const std::string& word) {
    const auto [semitones, octave] = SplitLetter(word);
    // Octave 4 starts at middle C: "C4" is 0 + 12 * 5 = 60 and "Bb3" is 10 + 12 * 4 = 58. A note
    // without an octave fails in Number.
    return semitones + kOctave * (Number(octave) + 1);
}

/// The lowest pitch from `low` up that has the same letter as `pitch`.
float FoldAbove(float low, int pitch) {
    // With `low` at 60, a pitch of 7 needs 53 / 12 rounded up, 5 octaves, and becomes 67. A pitch
    // of 0 becomes 60 itself, so the result lies from `low` up to, but not including, `low` + 12.
    return pitch + kOctave * std::ceil((low - pitch) / kOctave);
}

struct Chord {
    int root = 0;
    int third = 0;  ///< Semitones above the root.
    static constexpr int kFifth = 7;

    // What follows the letter picks the third: "Bbm" has root 10 and third 3, and a bare "G" is
    // major.
    explicit Chord(const std::string& word) {
        static const std::map<std::string, int> kThirds{{"", 4}, {"m", 3}, {"sus", 5}};
        const auto [semitones, kind] = SplitLetter(word);
        root = semitones;
        third = Lookup(kThirds, kind, "kind of chord");
    }

    /// Degree 1, 3, 5, 8, 10 or 12, with the root at or above `low`.
    float Tone(const std::string& degree, float low) const {
        const std::map<std::string, int> tones{
            {"1", 0}, {"3", third}, {"5", kFifth}, {"8", kOctave}, {"10", kOctave + third}, {"12", kOctave + kFifth}};
        // Only the root is folded, so the other degrees keep their distance above it. For G with
        // `low` at 60, "1" is 67, "3" is 71 and "10" is 83.
        return FoldAbove(low, root) + Lookup(tones, degree, "chord tone");
    }

    /// The inversion that lies in the octave above `low`, so that changes move by small steps.
    std::array<float, 3> Voicing(float low) const {
        // Each tone is folded by itself, so the fifth may end up below the root: G above 60 gives
        // 67, 71 and 62.
        return {FoldAbove(low, root), FoldAbove(low, root + third), FoldAbove(low, root + kFifth)};
    }
};

struct Step {
    std::string text;
    // Kept because a step is not read until its track ends, when the parser has moved on to a
    // later line.
    int line = 0;
};

/// A row of equal steps for one instrument. Times are beats.
struct Track {
    // Empty while no track is open.
    std::string instrument;
    float step = 1, from = 0, until = 0, gate = 1;
    float gain = 1, pan = 0, reverb = 0, shift = 0, low = kMiddleC;
    std::vector<Step> steps;
    // Steps in the first bar, which later bars must match; 0 until a bar line has closed it.
    size_t barSteps = 0;
};

// The first word names the wave and must be there; the caller checks that. Each other word is a
// "key=value" setting, and what is not set keeps Layer's default.
Layer ReadLayer(Words words) {
    static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw},
                                                    {"square", Wave::Square},
                                                    {"noise", Wave::Noise}};
    static const std::map<std::string, Filter> kFilters{
        {"lowpass", Filter::LowPass}, {"bandpass", Filter::BandPass}, {"highpass", Filter::HighPass}};
    // Settings that must be above zero, kept apart from those below that may also be zero or
    // negative.
    static const std::map<std::string, float Layer::*> kPositive{
        {"gain", &Layer::gain},         {"ratio", &Layer::ratio},         {"hz", &Layer::hz},
        {"attack", &Layer::attack},     {"decay", &Layer::decay},         {"release", &Layer::release},
        {"bendTime", &Layer::bendTime}, {"rate", &Layer::rate},           {"fmRatio", &Layer::fmRatio},
        {"fmTime", &Layer::fmTime},     {"resonance", &Layer::resonance}, {"sweepTime", &Layer::sweepTime}};
    static const std::map<std::string, float Layer::*> kAmounts{
        {"sustain", &Layer::sustain}, {"bend", &Layer::bend}, {"vibrato", &Layer::vibrato},
        {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm},     {"sweep", &Layer::sweep}};

    Layer layer{.wave = Lookup(kWaves, words.front(), "wave")};
    for (const auto& word : words.subspan(1)) {
        const auto [key, value] = Cut(word, '=');
        if (kFilters.contains(key)) {
            // One word sets both the kind of filter and its cutoff, as in "lowpass=800".
            layer.filter = kFilters.at(key);
            layer.cutoff = Positive(value);
        } else if (kPositive.contains(key)) {
            layer.*kPositive.at(key) = Positive(value);
        } else {
            layer.*Lookup(kAmounts, key, "setting") = Number(value);
        }
    }
    return layer;
}

class Parser {
public:
    explicit Parser(Score score) : score(std::move(score)) {}

    void ReadLine(const std::string& line) {
        // Counts blank lines and remarks too, so that the number matches the text.
        blamedLine = ++lineNumber;
        std::istringstream in(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
        // A remark starts at a "#" that stands as a word of its own, so the sharp in "C#4" is left
        // alone.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (words.empty()) return;
        if (line.front() == ' ') return ReadSteps(words);
        // Must come before the command is read: a new tempo or chords line would otherwise change
        // the track above it.
        EndTrack();
        ReadCommand(words.front(), Words(words).subspan(1));
    }

    // Call it once, after the last line: it closes the track still open and moves the score out.
    Score Finish() {
        EndTrack();
        score.loopLength = Seconds(loopBeats);
        // Left at 0 without a tempo line, by which Discord knows a sound that has no beat.
        if (hasTempo) score.beat = Seconds(1);
        const double turn = chordBeats * double(chords.size());
        // Covers the loop or one turn of the chords, whichever is longer. Four chords of 4 beats
        // in a loop of 32 give eight entries. The slack prevents an extra entry when the added
        // beats fall just short of the end.
        for (double beat = 0; !chords.empty() && beat < std::max<double>(loopBeats, turn) - kSlack;
             beat += chordBeats) {
            const Chord& chord = ChordAt(beat);
            // The root is brought into 0 to 11, since "Cb" is stored as -1 and "B#" as 12.
            // Harmonies are compared by root, and Discord uses it as an index.
            score.harmony.push_back(
                {Seconds(beat), Seconds(chordBeats), (chord.root + kOctave) % kOctave, chord.third});
        }
        return std::move(score);
    }

    /// Where to look for the mistake that stopped the reading.
    int BlamedLine() const { return blamedLine; }

private:
    // The test for empty arguments comes before every branch that reads arguments[0]; only
    // "stereo" does without a value. Tracks copy the loop and reverb when they begin, so those
    // lines must stand above them.
    void ReadCommand(const std::string& command, Words arguments) {
        if (command == "stereo") {
            score.stereo = true;
        } else if (arguments.empty()) {
            Reject("'" + command + "' needs a value");
        } else if (command == "tempo") {
            tempo = Positive(arguments[0]);
            hasTempo = true;
        } else if (command == "loop") {
            loopBeats = Positive(arguments[0]);
        } else if (command == "peak") {
            score.peak = Number(arguments[0]);
            if (score.peak >= 0) Reject("the peak must be below 0 dB");
        } else if (command == "reverb") {
            reverb = Number(arguments[0]);
        } else if (command == "chords") {
            chordBeats = Positive(arguments[0]);
            // The first argument is the beats per chord and the rest are the chords: "chords 4 C
            // Am" changes every 4 beats.
            chords = std::vector<Chord>(arguments.begin() + 1, arguments.end());
        } else if (command == "instrument" && arguments.size() > 1) {
            // Each line for the same name adds one more layer to that instrument.
            score.instruments[arguments[0]].push_back(ReadLayer(arguments.subspan(1)));
        } else if (command == "track") {
            BeginTrack(arguments[0], arguments.subspan(1));
        } else {
            Reject("cannot read '" + command + "'");
        }
    }

    void BeginTrack(const std::string& instrument, Words settings) {
        static const std::map<std::string, float Track::*> kSettings{
            {"step", &Track::step}, {"from", &Track::from},     {"until", &Track::until},
            {"gate", &Track::gate}, {"gain", &Track::gain},     {"pan", &Track::pan},
            {"low", &Track::low},   {"reverb", &Track::reverb}, {"shift", &Track::shift}};
        // Called only for its check, so that an unknown instrument is reported at the track's own
        // line.
        Lookup(score.instruments, instrument, "instrument");
        track = {.instrument = instrument, .until = loopBeats, .reverb = reverb};
        for (const auto& word : settings) {
            const auto [key, value] = Cut(word, '=');
            // `low` takes a note name, so "low=C3" is 48. A step of zero must be refused because
            // EndTrack divides by it.
            const auto read = key == "low" ? Pitch : key == "step" || key == "gate" ? Positive : Number;
            track.*Lookup(kSettings, key, "setting") = read(value);
        }
    }

    void ReadSteps(Words words) {
        if (track.instrument.empty()) Reject("steps need a track above them");
        for (const auto& word : words) {
            if (word != "|") {
                track.steps.push_back({word, lineNumber});
            } else if (track.barSteps == 0) {
                // A bar line before any steps leaves this at 0, so the next one sets the length
                // instead.
                track.barSteps = track.steps.size();
            } else if (track.steps.size() % track.barSteps != 0) {
                Reject("a bar is not as long as the first");
            }
        }
    }

    /// Plays the track's steps once, or over and over up to its `until`.
    void EndTrack() {
        const size_t count = track.steps.size();
        const double span = track.until - track.from;
        // An `until` of 0 plays the steps once. Otherwise, 16 beats in steps of 0.5 make 32 steps;
        // the slack drops a 33rd that rounding of the quotient could add.
        const double total = track.until > 0 ? span / track.step - kSlack : count;
        for (size_t i = 0; count > 0 && i < total; ++i) {
            // Each "-" that follows makes the step one longer: "C4 - - ." in steps of 0.5 holds
            // for 1.5 beats. The count stops at the end of the written steps and does not run on
            // into the repeat.
            size_t held = 1;
            while (i % count + held < count && track.steps[i % count + held].text == "-") ++held;
            const Step& step = track.steps[i % count];
            blamedLine = step.line;
            PlayStep(step.text, track.from + double(i) * track.step, held * track.step);
        }
        // Closes the track, so indented lines need a new one above them, and puts the blame back
        // on the current line.
        track = {};
        blamedLine = lineNumber;
    }

    void PlayStep(const std::string& step, double beat, double beats) {
        // The gate scales the sounding length only; the next step still starts on time. The shift
        // moves both ends of a slide alike.
        const auto play = [&](float pitch, float endPitch, float gain = 1) {
            score.notes.push_back({track.instrument, Seconds(beat), static_cast<float>(Seconds(beats) * track.gate),
                                   pitch + track.shift, endPitch + track.shift, gain * track.gain, track.pan,
                                   track.reverb});
        };
        // A "-" has already been counted into the step it prolongs.
        if (step == "." || step == "-") return;
        if (step == "x" || step == "o") return play(kMiddleC, kMiddleC, step == "x" ? 1 : kSoftHit);
        if (step == "c") {
            for (const float pitch : ChordAt(beat).Voicing(track.low)) play(pitch, pitch);
            return;
        }
        // The part before "+" is played here and the rest by the call at the end, at the same
        // beat. "C4>G4+E4" slides from 60 to 67 while 64 sounds.
        const auto [note, others] = Cut(step, '+');
        const auto [first, last] = Cut(note, '>');
        // A digit means a degree of the chord at this beat, anything else a note name. The end of
        // a slide is a note name in both cases.
        const float pitch = std::isdigit(first[0]) ? ChordAt(beat).Tone(first, track.low) : Pitch(first);
        play(pitch, last.empty() ? pitch : Pitch(last));
        if (!others.empty()) PlayStep(others, beat, beats);
    }

    // Beats count from the start of the score, not of the track, and the chords repeat: with four
    // chords of 4 beats, beat 18 is in the first again. The slack lets a step that rounding puts
    // just before a change take the new chord.
    const Chord& ChordAt(double beat) const {
        if (chords.empty()) Reject("chord tones need a 'chords' line above them");
        return chords[static_cast<size_t>((beat + kSlack) / chordBeats) % chords.size()];
    }

    double Seconds(double beats) const { return beats * 60 / tempo; }

    Score score;
    Track track;
    std::vector<Chord> chords;
    float chordBeats = 4;
    // One beat per second, so a score without a tempo can count its beats as seconds.
    float tempo = 60;
    bool hasTempo = false;
    float loopBeats = 0;
    float reverb = 0;
    int lineNumber = 0;
    int blamedLine = 0;
};

}  // namespace

std::optional<Harmony> HarmonyAt(const Score& score, double seconds) {
    if (score.harmony.empty()) return std::nullopt;
    const double span = score.harmony.back().start + score.harmony.back().length;
    // Rounding down rather than toward zero also wraps times before the start: with a span of 16,
    // -1 becomes 15.
    const double at = seconds - span * std::floor(seconds / span);
    // Finds the first chord that starts after `at`; the one before it is sounding. This relies on
    // the harmony being in order of start.
    const auto after = std::ranges::upper_bound(score.harmony, at, {}, &Harmony::start);
    return after == score.harmony.begin() ? score.harmony.front() : after[-1];
}

// The checks build on each other: the phase can be compared only once the beats are equally long,
// and the chords only once the beats coincide. The first difference found is the one reported.
std::string Discord(const Score& a, double atA, const Score& b, double atB) {
    constexpr double kTogether = 0.03;  ///< Seconds apart that an ear takes for one beat.
    const auto isAmbience = [](const Score& score) { return score.beat == 0 && score.harmony.empty(); };
    const auto name = [](const Harmony& chord) {
        static const char* const kRoots[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
        return kRoots[chord.root] + std::string(chord.third == 3 ? "m" : chord.third == 5 ? "sus" : "");
    };
    std::ostringstream why;
    why.precision(3);
    if (isAmbience(a) || isAmbience(b)) return "";
    if (std::abs(a.beat - b.beat) > 1e-6) {
        why << "beats of " << a.beat << " s and " << b.beat << " s";
        return why.str();
    }
    // Both beats are about 0 here if neither score names a tempo; one second then matches the
    // parser's default.
    const double beat = a.beat > 0 ? a.beat : 1;
    // The remainder is taken to the nearest beat, early or late: 1.48 s apart with beats of 0.5 s
    // is 0.02 s, not 0.48.
    if (const double apart = std::remainder(atA - atB, beat); std::abs(apart) > kTogether) {
        why << "beats " << std::abs(apart) << " s apart";
        return why.str();
    }
    // In the middle of each beat, over the longer loop, so that a few milliseconds apart do not count.
    const double span = std::max({a.loopLength, b.loopLength, beat});
    // For `atA` at 1.1 and beats of 0.5 this is 1.25, the middle of the beat then sounding. `at`
    // runs on the clock of `a`, and b's time is shifted to match.
    const double first = (std::floor(atA / beat) + 0.5) * beat;
    for (double at = first; at < first + span; at += beat) {
        const auto chordA = HarmonyAt(a, at), chordB = HarmonyAt(b, at - atA + atB);
        if (chordA && chordB && !(*chordA == *chordB)) {
            why << name(*chordA) << " against " << name(*chordB) << ", " << at - atA << " s on";
            return why.str();
        }
    }
    return "";
}

Score ParseScore(std::string_view text, Score score) {
    // Declared outside the try block so that the handler can still ask it for the line.
    Parser parser(std::move(score));
    std::istringstream lines{std::string(text)};
    try {
        for (std::string line; std::getline(lines, line);) parser.ReadLine(line);
        return parser.Finish();
    } catch (const std::runtime_error& mistake) {
        Reject("line " + std::to_string(parser.BlamedLine()) + ": " + mistake.what());
    }
}

}  // namespace throng::sound
