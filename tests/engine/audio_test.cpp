/*
 * Checks playback at two levels. Most tests drive the engine with made-up frame times and read the
 * mixer's voices, the log of played clips and the loop positions, so long clips pass without real
 * waiting. The last two open an actual OpenAL device, each in a child process, and judge it by its
 * exit code and by what it prints to the error stream. Both levels share Stage, an engine with one
 * speaker, whose clip must be set before Play.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

namespace fs = std::filesystem;
using audio::Mixer;
using testing::ElementsAre;

constexpr double kFrame = 0.01;

struct Stage {
    // Declared before the source, since the speaker's node can only be made once an engine is
    // running; it is also destroyed last.
    Engine engine;
    AudioSource& source = scenes::NewRoot("Speaker").Add<AudioSource>();

    // Time advances in whole frames, so a span can overshoot by about one frame. That is why the
    // checks below leave margins such as 0.1 or 0.02 seconds.
    void Pass(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Frame(kFrame);
    }
};

class Audio : public testing::Test, protected Stage {
protected:
    Audio() { source.clip = AudioClip("victory"); }

    // Measured from the file, so the tests keep working when the sound is replaced by a longer or
    // shorter one.
    const double length = wav::Length(assets::Root() / "sounds/victory.wav");
};

TEST_F(Audio, AClipLastsItsLengthInRealTimeNotCountingPauses) {
    // With game time frozen, the clip can only come to its end if playback follows real time.
    clock::SetTimeScale(0);
    source.Play();
    Pass(length / 2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Pass(length);
    source.Play();
    engine.SetPaused(true);
    Pass(length);
    engine.SetPaused(false);
    // Half the clip was heard before the pauses, so this reaches 0.1 seconds before its end, and
    // the next 0.2 go past it. The two full lengths spent paused do not count.
    Pass(length / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Pass(0.2);
    EXPECT_FALSE(source.IsPlaying());
    // One entry, although Play was called twice: resuming after a pause is not a new start.
    EXPECT_THAT(audio::TakePlayed(), ElementsAre("victory"));
}

TEST_F(Audio, ALoopGoesOnUntilItsSourceIsSwitchedOff) {
    source.loop = source.playOnEnable = true;
    source.Play();
    Pass(length * 2.5);
    EXPECT_TRUE(source.IsPlaying());

    source.PlayOneShot(AudioClip("cheer"));
    source.node().SetActive(false);
    // Neither call may start a voice on a switched-off node, and switching it off has already
    // silenced the loop and the cheer.
    source.Play();
    source.PlayOneShot(AudioClip("cheer"));
    EXPECT_EQ(PerRun<Mixer>().VoiceCount(), 0);

    source.node().SetActive(true);
    // playOnEnable brings the loop back without a call to Play.
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.node());
    Pass(2 * kFrame);
    EXPECT_EQ(PerRun<Mixer>().VoiceCount(), 0);
}

TEST_F(Audio, AFloodOfOneShotsIsBoundedAndSparesTheMusic) {
    const Mixer& mixer = PerRun<Mixer>();
    source.Play();
    for (int frame = 0; frame < 10; ++frame) {
        for (int unit = 0; unit < 300; ++unit) source.PlayOneShot(AudioClip("cheer"));
        // The 1 is the music. 300 requests in one frame add a single voice, so the count grows by
        // one per frame until it reaches the limit for one clip.
        EXPECT_EQ(mixer.VoiceCount(), 1 + std::min(frame + 1, Mixer::kMostOfOneClip));
        engine.Frame(kFrame);
    }
    // Different clips escape the limit per clip, so asking for each sound once runs into the limit
    // on one-shots as a whole.
    for (const auto& file : fs::directory_iterator(assets::Root() / "sounds")) {
        source.PlayOneShot(AudioClip(file.path().stem().string()));
    }
    EXPECT_EQ(mixer.VoiceCount(), 1 + Mixer::kMostOneShots);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, ALoopLaidOverAnotherStartsAndResumesInTimeWithIt) {
    AudioSource& layer = scenes::NewRoot("Layer").Add<AudioSource>();
    source.clip = AudioClip("music_home");
    layer.clip = AudioClip("music_run");
    source.loop = layer.loop = true;
    layer.inTimeWith = source;
    const auto positions = [] {
        std::vector<double> heard;
        for (const auto& loop : audio::SoundingLoops()) heard.push_back(loop.position);
        return heard;
    };
    using testing::DoubleNear;

    layer.Play();  // Nothing to keep time with yet: from the start.
    Pass(0.5);
    layer.Stop();
    source.Play();
    Pass(10.3);
    layer.Play();
    Pass(0.2);
    // The leader stood at 10.3 when the layer joined; 0.2 seconds later both are at 10.5, though
    // the layer itself has only just begun.
    EXPECT_THAT(positions(), ElementsAre(DoubleNear(10.5, 0.02), DoubleNear(10.5, 0.02)));
    layer.Pause();
    Pass(3);
    layer.Play();
    Pass(kFrame);
    // The layer does not resume where it was held, at 10.5: it takes up the leader's place, 10.5 +
    // 3 plus one frame of 0.01.
    EXPECT_THAT(positions(), ElementsAre(DoubleNear(13.51, 0.02), DoubleNear(13.51, 0.02)));

    source.Pause();  // A held leader sets no time.
    layer.Stop();
    layer.Play();
    EXPECT_THAT(positions(), ElementsAre(0));
    layer.mute = true;
    // A muted loop is not listed as sounding.
    EXPECT_THAT(positions(), ElementsAre());
}

TEST_F(Audio, AnUnknownClipIsAFaultAndAnEmptyOneIsSilence) {
    EXPECT_THROW(source.PlayOneShot(AudioClip("no_such_clip")), Fault);
    source.clip = {};
    source.Play();
    source.PlayOneShot({});
    EXPECT_THAT(audio::TakePlayed(), ElementsAre());
}

// OpenAL picks its back end once in a process, so each of these runs in a process of its own.
class AudioDeviceDeathTest : public testing::Test {
protected:
    // In this style the child runs the test program afresh instead of continuing a fork, so it
    // inherits no OpenAL state.
    AudioDeviceDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void PlayWithNoDevice() {
        setenv("ALSOFT_DRIVERS", "none", true);
        // The parent can match only what the child writes to the error stream, so the log is sent
        // there.
        log::SetSink([](log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });
        Stage stage;
        audio::OpenDevice();
        stage.source.clip = AudioClip("coin");
        stage.source.Play();
        stage.Pass(0.1);
        std::_Exit(stage.source.IsPlaying() ? 0 : 1);
    }

    /// The loudest sample that reaches the device while `play` is called on each of 40 frames of real time.
    static int PeakOf(const test::TempFolder& folder, const std::function<void(AudioSource&)>& play) {
        {
            // The inner block ends the engine before the file is read, so the recording is
            // finished by then.
            Stage stage;
            audio::OpenDevice();
            for (int frame = 0; frame < 40; ++frame) {
                play(stage.source);
                stage.engine.Frame(kFrame);
                // The device mixes by the wall clock, not by the engine's frames, so the frames
                // have to take real time here: 40 of them make about 0.4 seconds.
                std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
            }
        }
        const std::string file = folder.Read("out.wav");
        // In a WAV file the samples follow the 4 letters of the tag and a 4-byte size, hence the
        // 8.
        const std::string data = file.substr(file.find("data") + 8);
        std::vector<int16_t> samples(data.size() / sizeof(int16_t));
        std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
        return std::ranges::max(samples);
    }

    static void ReportWhatIsHeard() {
        const test::TempFolder folder;
        // Dithering would add faint noise, and then a muted clip would not come out as exactly 0.
        const auto settings = "sample-type=int16\ndither=false\n[wave]\nfile=" + (folder / "out.wav").string() + "\n";
        setenv("ALSOFT_CONF", folder.Write("settings", settings).c_str(), true);
        setenv("ALSOFT_DRIVERS", "wave", true);
        const auto report = [&](const char* name, const std::function<void(AudioSource&)>& play) {
            const int peak = PeakOf(folder, play);
            // The line between heard and clipped lies at 0.9 * 32767, about 29490, so a peak just
            // short of full scale already counts as clipped.
            fmt::print(stderr, "{} {};", name, peak == 0 ? "silent" : peak < INT16_MAX * 0.9 ? "heard" : "clipped");
        };
        report("music", [](AudioSource& source) {
            source.clip = AudioClip("music_loading");
            if (!source.IsPlaying()) source.Play();
        });
        report("massacre", [](AudioSource& source) {
            for (int unit = 0; unit < 300; ++unit) source.PlayOneShot(AudioClip("die_pop"));
        });
        report("muted", [](AudioSource& source) {
            source.mute = true;
            source.PlayOneShot(AudioClip("coin"));
        });
        // The ear is at the origin when no camera says otherwise.
        const auto burstAt = [](float metres) {
            return [metres](AudioSource& source) {
                // With a range of 30, the burst at 10 is heard and the one at 40 is not.
                source.heardWithin = 30;
                source.node().SetPosition({0, 0, metres});
                source.PlayOneShot(AudioClip("coin"));
            };
        };
        report("near", burstAt(10));
        report("far", burstAt(40));
    }
};

TEST_F(AudioDeviceDeathTest, WithoutOneTheGameSaysSoOnceAndPlaysOn) {
    // The anchors at both ends make the pattern cover the whole output, so a repeated or
    // additional message fails the test.
    EXPECT_EXIT(PlayWithNoDevice(), testing::ExitedWithCode(0), "^No sound device: the game runs silent\n$");
}

TEST_F(AudioDeviceDeathTest, SoundReachesItWithoutClipping) {
    EXPECT_EXIT((ReportWhatIsHeard(), std::_Exit(0)), testing::ExitedWithCode(0),
                "music heard;massacre heard;muted silent;near heard;far silent;");
}

}  // namespace
}  // namespace throng
