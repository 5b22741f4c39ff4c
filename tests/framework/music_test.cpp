/*
 * Drives the audio cues and the vibration through a scene that holds only the audio objects, and
 * checks what comes out. The fixture loads that scene and keeps the music object; the tests send
 * it cues and read back the names of the clips that started. Taking that list also empties it, so
 * each check sees what was played since the last one.
 */
#include "framework/audio/music.h"

#include <set>

#include "framework/audio/audio_prefab.h"
#include "framework/audio/audio_system.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "platform/haptics.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using testing::ElementsAre;

class Cues : public EngineTest {
protected:
    Cues() {
        scenes::Register(0, BuildAudio);
        LoadScene();
        music = Music::Instance();
    }

    // The scene must be registered before this runs. The frames after the load give the new scene
    // time to come up before anyone looks for its objects.
    void LoadScene() {
        scenes::Load(0);
        Frames(3);
    }

    Handle<Music> music;
};

TEST_F(Cues, EachHasItsOwnClipExceptTheTwoSilentOnes) {
    std::set<std::string> clips;
    // The range goes one past both ends: of the 44 values, -1 and 42 must play nothing. That
    // leaves 42 cues, less the two silent ones, so 40 different clips in the set prove that no two
    // cues share one.
    for (int value = -1; value <= 42; ++value) {
        const auto state = static_cast<MusicState>(value);
        music->ChangeStateMusic(state);
        const auto played = audio::TakePlayed();
        const bool silent = value < 0 || value > 41 || state == MusicState::SeaBg || state == MusicState::MountainBg;
        EXPECT_EQ(played.size(), silent ? 0u : 1u) << value;
        clips.insert(played.begin(), played.end());
    }
    EXPECT_EQ(clips.size(), 40u);
}

TEST_F(Cues, TheSoundSwitchSilencesAllButTheDirectCall) {
    VariableSystem::isSound.Set(false);
    music->CallbackSound(MusicState::AddCoin);
    music->PlaySound(*music->audioSrc_BG, AudioClip("sword"));
    AudioSystem::Instance()->PlaySound(AudioClip("sword"), kForward);
    music->ChangeStateMusic(MusicState::PopupButtonPress);
    music->PlayMusic(*music->audioSrc_Running_Bg);
    EXPECT_THAT(audio::TakePlayed(), ElementsAre("button", "music_run"));
}

TEST_F(Cues, WithMusicOffAnyMusicCuePausesOnlyTheMainLoopWhichLaterStartsOver) {
    music->CallbackMusic(MusicState::MusicBg);
    music->CallbackMusic(MusicState::MusicBgSea);
    // Drops the two starts above, so that the last check sees only what plays after the switch
    // goes off.
    audio::TakePlayed();

    VariableSystem::isMusic.Set(false);
    music->CallbackMusic(MusicState::MusicBgSea);
    music->PlayMusic(*music->audioSrc_Running_Bg);
    AudioSystem::Instance()->PlayMusic(AudioClip("music_boss"));
    EXPECT_FALSE(music->audioSrc_BG->IsPlaying());
    // The sea loop plays on although it was the sea cue that came in while music was off.
    EXPECT_TRUE(music->audioSrc_BGSea->IsPlaying());

    VariableSystem::isMusic.Set(true);
    music->CallbackMusic(MusicState::MusicBg);
    EXPECT_THAT(audio::TakePlayed(), ElementsAre("music_home"));
}

TEST_F(Cues, ManyDeathsAtOnceMakeOneSound) {
    for (int unit = 0; unit < 20; ++unit) music->CallbackSound(MusicState::Die01);
    // Two frames after the burst a death is still swallowed; three frames later, five in all, the
    // next one sounds.
    Frames(2);
    music->CallbackSound(MusicState::Die01);
    EXPECT_THAT(audio::TakePlayed(), ElementsAre("die_pop"));
    Frames(3);
    music->CallbackSound(MusicState::Die01);
    EXPECT_THAT(audio::TakePlayed(), ElementsAre("die_pop"));
}

TEST_F(Cues, TheFirstMusicPlaysOnThroughSceneLoads) {
    music->CallbackMusic(MusicState::MusicBg);
    // Builds the audio objects a second time; the newcomers must give way to the ones already
    // there, or two loops would play at once.
    LoadScene();
    EXPECT_EQ(scenes::FindAll<Music>().size(), 1u);
    EXPECT_EQ(scenes::FindAll<Vibration>().size(), 1u);
    EXPECT_TRUE(Music::Instance()->audioSrc_BG->IsPlaying());
}

TEST_F(Cues, VibrationObeysItsSwitchExceptWhenCalledDirectly) {
    Vibration::Instance()->CallbackVibration();
    VariableSystem::isVibration.Set(false);
    Vibration::Instance()->CallbackVibration();
    EXPECT_EQ(haptics::ImpactCount(), 1);
    Vibration::Instance()->PlayerVibration();
    EXPECT_EQ(haptics::ImpactCount(), 2);
}

}  // namespace
}  // namespace throng
