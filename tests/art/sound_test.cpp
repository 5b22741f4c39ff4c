/*
 * Checks the sound scores, the synthesiser that renders them and the recorded sound files. Small
 * scores written in the tests pin down timing, chord tones, error messages and the rules for two
 * pieces sounding together. The signal helpers then measure peak, loudness and sharp bends, first
 * on rendered tones and later on the files in the sounds folder. The last test reads the
 * catalogue's own text to find which loops are layered, so its wording is part of what is tested.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <sstream>

#include "art/sound/synth.h"
#include "engine/core/assets.h"

namespace throng::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kTone = "instrument tone sine sustain=1 release=0.005\n";

// Measured against the largest 16-bit sample: full scale is 0, half of it about -6, and silence is
// minus infinity.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude / INT16_MAX);
}

// This is the root mean square of the samples. They are summed as doubles, as squares of 16-bit
// values would soon overflow an int. An empty span gives NaN, which fails any comparison.
double Loudness(std::span<const int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return Decibels(std::sqrt(energy / samples.size()));
}

/// How sharply the wave bends at `frame` in its first channel; a click is a sharp bend. Frames wrap around.
int Kink(const wav::Sound& sound, int frame) {
    const int frames = sound.samples.size() / sound.channels;
    // Adding the frame count before the remainder keeps small negative indices valid, so frame -1
    // is the last one. The result is the second difference: 10, 20, 30 gives 0, while 10, 10, 50
    // gives 40.
    const auto at = [&](int index) { return sound.samples[(index + frames) % frames * sound.channels]; };
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

void ExpectSeamless(const wav::Sound& loop) {
    int usual = 4;  // Rounding alone bends a wave this much.
    // The frames just before the end set the measure of how much this sound bends by itself. The
    // two bends that span the join, at the last frame and the first, may be at most twice that.
    for (int frame = 2; frame < 100; ++frame) usual = std::max(usual, Kink(loop, -frame));
    EXPECT_LE(std::max(Kink(loop, -1), Kink(loop, 0)), 2 * usual);
}

TEST(Score, StepsBecomeTimedNotesThatFollowTheChords) {
    // At tempo 120 a beat is 0.5 s, so the four beats of the loop last 2 s and each chord 1 s. The
    // half-beat steps repeat to fill the loop: "1 -" holds the root for 0.5 s, the dot rests, and
    // 3 is the chord's third.
    const Score score = ParseScore(kTone +
                                   "tempo 120\nloop 4\nchords 2 C Am  # two beats each\n"
                                   "track tone step=1/2 low=A2\n  1 - . 3\n"
                                   "track tone from=3 low=G3\n  c\n"
                                   "track tone until=1\n  F#4+Bb4>C5\n");
    std::vector<std::string> notes;
    for (const Note& n : score.notes)
        notes.push_back(fmt::format("{} {} {}>{}", n.start, n.length, n.pitch, n.endPitch));
    // The same steps give C3 and E3 over C but A2 and C3 over Am, each the lowest such tone not
    // under A2. The `c` from beat 3 starts at 1.5 s and sounds the full chord, and of the last
    // pair only the second note glides, from 70 to 72.
    EXPECT_THAT(notes, ElementsAre("0 0.5 48>48", "0.75 0.25 52>52", "1 0.5 45>45", "1.75 0.25 48>48",  //
                                   "1.5 0.5 57>57", "1.5 0.5 60>60", "1.5 0.5 64>64",                   //
                                   "0 0.5 66>66", "0 0.5 70>72"));
    EXPECT_EQ(score.loopLength, 2);
}

TEST(Score, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"track harp", "line 2: unknown instrument 'harp'"},
        {"track tone step=0", "line 2: '0' must be above zero"},
        {"instrument bell sine decoy=1", "line 2: unknown setting 'decoy'"},
        {"tempo fast", "line 2: 'fast' is not a number"},
        {"peak 3", "line 2: the peak"},
        {"  C4", "line 2: steps need a track"},
        {"track tone\n  C4 D4 | E4 |", "line 3: a bar"},
        {"track tone\n  H4\n  C4\ntempo 90", "line 3: 'H4' is not a note"},
        {"track tone\n  1", "line 3: chord tones need"},
    };
    for (const auto& [text, message] : cases) {
        const std::string score = kTone + text;
        EXPECT_THAT([&score] { ParseScore(score); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Score, TwoThatSoundTogetherAreOnePieceOnlyInOneKeyOnOneBeat) {
    const auto song = [](const char* text) { return ParseScore(kTone + "loop 16\n" + text); };
    // Sixteen beats of 0.5 s make a loop of 8 s with a new chord every 2 s. The offsets in the
    // cases are chosen against these numbers.
    const Score home = song("tempo 120\nchords 4 C Am F G");
    struct Case {
        const char* other;
        double at;  ///< Seconds into the other, with home at 0.
        const char* discord;
    };
    // In the second case the other piece holds C for 4 s while home moves to Am after 2 s, so the
    // clash is found there; home's chord is named first. An offset of 8 is one full loop and
    // changes nothing, and one of 0.01 is too small to count.
    const Case cases[] = {
        {"tempo 120\nchords 4 C Am F G", 0, ""},
        {"tempo 120\nchords 8 C Am", 0, "Am against C, 2.25 s on"},
        {"tempo 120\nchords 4 D Bm G A", 0, "C against D"},
        {"tempo 138\nchords 4 C Am F G", 0, "beats of 0.5 s and 0.435 s"},
        {"tempo 120\nchords 4 C Am F G", 0.25, "beats 0.25 s apart"},
        {"tempo 120\nchords 4 C Am F G", 2, "C against Am"},  // on the beat, not on the bar
        {"tempo 120\nchords 4 C Am F G", 8, ""},              // a whole turn of the chords on
        {"tempo 120\nchords 2 C C Am Am F F G G", 0.01, ""},  // the same chords, a hair apart
        {"tempo 120\nloop 4\ntrack tone\n  x", 1, ""},        // drums on its beat
        {"chords 4 C", 0, "beats of 0.5 s and 0 s"},          // chords with no beat
        {"track tone step=0.3\n  x . x", 0.1, ""},            // ambience
    };
    for (const auto& [other, at, discord] : cases) {
        SCOPED_TRACE(other);
        const std::string found = Discord(home, 0, song(other), at);
        if (*discord) {
            EXPECT_THAT(found, testing::StartsWith(discord));
        } else {
            EXPECT_EQ(found, "");
        }
    }
}

TEST(Synth, ANoteHasItsPitchAndLevel) {
    const auto sound = Render(ParseScore(kTone + "peak -6\ntrack tone step=2\n  A4"));
    int cycles = 0;
    // A cycle is counted where the wave falls through zero, which a sine does once per period, so
    // one second of A4 gives 440. The note lasts 2 s, which keeps the read of i + 1 inside the
    // samples.
    for (int i = 0; i < sound.rate; ++i) cycles += sound.samples.at(i) > 0 && sound.samples.at(i + 1) <= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(Decibels(std::ranges::max(sound.samples)), -6, 0.5);
}

TEST(Synth, ANoteHeldPastTheEndOfALoopGoesOnAtItsStart) {
    // The note starts at 0.7 s and ends at 1.2 s, so 0.2 s of it runs past the loop and has to be
    // mixed in at the start.
    const auto loop = Render(ParseScore(kTone + "loop 1\ntrack tone from=0.7 step=0.5\n  C4"));
    // The length must be exactly one second: a tail added at the end instead of wrapped would make
    // it longer.
    ASSERT_EQ(std::ssize(loop.samples), loop.rate);
    EXPECT_GT(Loudness(std::span(loop.samples).first(loop.rate / 10)), -15);
    ExpectSeamless(loop);
}

TEST(Sounds, EachIsItsOwnAudibleAndFreeOfClippingAndClicks) {
    const Score instruments = ParseScore(assets::Read("sounds/instruments.txt"));
    const std::string catalogue = assets::Read("sounds/README.md");
    std::set<std::vector<int16_t>> heard;
    for (const auto& entry : std::filesystem::directory_iterator(assets::Path("sounds"))) {
        if (entry.path().extension() != ".score") continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const Score score = ParseScore(assets::Read("sounds/" + name + ".score"), instruments);
        const auto sound = wav::Read(assets::Root() / "sounds" / (name + ".wav"));
        const std::span samples(sound.samples);

        EXPECT_NE(catalogue.find("`" + name + "`"), catalogue.npos);
        // The insertion reports false when the same samples are already in the set, so two names
        // for one recording fail here.
        EXPECT_TRUE(heard.insert(sound.samples).second);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating the lowest sample happens in int, so even -32768 has a valid opposite.
        EXPECT_LT(Decibels(std::max<int>(highest, -lowest)), -3);
        EXPECT_GT(Loudness(samples), -40);
        if (score.loopLength > 0) {
            ExpectSeamless(sound);
            // Half a second of samples over all channels. A rest shorter than a full window may
            // pass, and so may a remainder at the end that doesn't fill one.
            const size_t window = sound.rate * sound.channels / 2;
            for (size_t at = 0; at + window <= samples.size(); at += window) {
                EXPECT_GT(Loudness(samples.subspan(at, window)), -50) << "a gap at sample " << at;
            }
        } else {
            // A sound that plays once starts from silence and returns to it, so a first or last
            // sample other than zero would be heard as a click.
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            EXPECT_LT(std::ssize(samples), 3 * sound.rate * sound.channels);
        }
    }
    // An empty folder would otherwise pass, as the loop would have nothing to check.
    EXPECT_FALSE(heard.empty());
}

TEST(Sounds, ALoopLaidOverAnotherIsInItsKeyAndOnItsBeatAndBar) {
    // The catalogue says which play over which: "| `music_run` | ... over `music_home` ...".
    const Score instruments = ParseScore(assets::Read("sounds/instruments.txt"));
    const auto score = [&](const std::string& name) {
        return ParseScore(assets::Read("sounds/" + name + ".score"), instruments);
    };
    std::istringstream catalogue(assets::Read("sounds/README.md"));
    int layers = 0;
    for (std::string line; std::getline(catalogue, line);) {
        const size_t over = line.find(" over `");
        if (!line.starts_with("| `") || over == line.npos) continue;
        // The name starts after the three characters that open the row, and the searched " over `"
        // is seven long. For the row quoted above this gives music_run and music_home.
        const std::string name = line.substr(3, line.find('`', 3) - 3);
        const std::string under = line.substr(over + 7, line.find('`', over + 7) - over - 7);
        SCOPED_TRACE(fmt::format("{} over {}", name, under));
        const Score layer = score(name), song = score(under);
        EXPECT_EQ(Discord(layer, 0, song, 0), "");
        EXPECT_GT(layer.beat, 0) << "ambience needs no place in the catalogue's list of layers";
        // Loops of unequal length would start together and then drift against each other's chords
        // with each repeat.
        EXPECT_DOUBLE_EQ(layer.loopLength, song.loopLength);
        ++layers;
    }
    // The exact count shows that the rows were really recognised. Adding or removing a layer in
    // the catalogue means changing it.
    EXPECT_EQ(layers, 2);
}

}  // namespace
}  // namespace throng::sound
