/*
 * Turns cues into playback. CallbackSound and CallbackMusic look at their saved switch and hand
 * the cue to ChangeStateMusic, which looks at neither. Looping cues restart a source of their own;
 * the other audible ones go as one-shots through audioSrc_Btn_click, with Die01 thinned out on the
 * way. The source handles must be filled before the first cue, as they are used unchecked.
 */
#include "framework/audio/music.h"

#include "engine/scene/scenes.h"
#include "framework/saves/variable_system.h"

namespace throng {
namespace {

constexpr float kSecondsBetweenDeaths = 0.04f;

// Setting the clip again brings back the cue's own, should other code have changed it on the
// source.
void Restart(AudioSource& source, const AudioClip& clip) {
    source.Stop();
    source.clip = clip;
    source.Play();
}

}  // namespace

void Music::OnCreate() {
    Singleton::OnCreate();
    scenes::KeepAcrossScenes(node());
}

void Music::ChangeStateMusic(MusicState state) {
    // There is no default, so a compiler that warns of unhandled enumerators will point at a new
    // cue that has no case here.
    switch (state) {
        case MusicState::MusicBgBuild: return Restart(*audioSrc_BGBuild, MusicBGBuild_Clip);
        case MusicState::MusicBgSea: return Restart(*audioSrc_BGSea, MusicBGSea_Clip);
        case MusicState::MusicBg: return Restart(*audioSrc_BG, MusicBG_Clip);
        case MusicState::AddCoin: return PlayOnce(AddCoin_Clip);
        case MusicState::AddGem: return PlayOnce(AddGem_Clip);
        case MusicState::TransformColor: return PlayOnce(TransformColor_Clip);
        case MusicState::MenuEror: return PlayOnce(MenuEror_Clip);
        // Unqualified, the name is the clip member. The enumerator of the same name needs
        // MusicState:: in front, as do NextMap and BuildToFight.
        case MusicState::cartoontiptoewalking: return Restart(*audioSrc_Running_Build, cartoontiptoewalking);
        case MusicState::NextMap: return PlayOnce(NextMap);
        case MusicState::BuildToFight: return PlayOnce(BuildToFight);
        case MusicState::Upgrade: return PlayOnce(Upgrade_Clip);
        case MusicState::SkinWheel: return Restart(*audioSrc_SkinWheel, SkinWheel_Clip);
        case MusicState::RandomUnlock: return PlayOnce(RandomUnlock_Clip);
        case MusicState::SkinUnlocked: return PlayOnce(SkinUnlocked_Clip);
        case MusicState::PopupButtonPress: return PlayOnce(PopupButtonPress_Clip);
        case MusicState::Running: return Restart(*audioSrc_Running, Running_Clip);
        case MusicState::Die01: return PlayDeath();
        case MusicState::Die02: return PlayOnce(Die02_Clip);
        case MusicState::Arrow: return PlayOnce(Arrow_Clip);
        case MusicState::TowerAtk: return PlayOnce(TowerAtk_Clip);
        case MusicState::Charge: return PlayOnce(Charge_Clip);
        case MusicState::Blade: return PlayOnce(Blade_Clip);
        case MusicState::Hammer: return PlayOnce(Hammer_Clip);
        case MusicState::TrapButtonPress: return PlayOnce(TrapButtonPress_Clip);
        case MusicState::Stair: return PlayOnce(Stair_Clip);
        case MusicState::Cheer01: return PlayOnce(Cheer01_Clip);
        case MusicState::OpenChest: return PlayOnce(OpenChest_Clip);
        case MusicState::Victory: return PlayOnce(Victory_Clip);
        case MusicState::Defeat: return PlayOnce(Defeat_Clip);
        case MusicState::BossFight: return PlayOnce(BossFight_Clip);
        case MusicState::BossWin: return PlayOnce(BossWin_Clip);
        case MusicState::GemPrize: return PlayOnce(GemPrize_Clip);
        case MusicState::MineShaftTap: return PlayOnce(MineShaftTap_Clip);
        case MusicState::MineShaftExplosion: return PlayOnce(MineShaftExplosion_Clip);
        case MusicState::Cargo: return PlayOnce(Cargo_Clip);
        case MusicState::Fall: return PlayOnce(Fall_Clip);
        case MusicState::KnightUpgrade: return PlayOnce(KnightUpgrade_Clip);
        case MusicState::WarriorUpgrade: return PlayOnce(WarriorUpgrade_Clip);
        case MusicState::VaderUpgrade: return PlayOnce(VaderUpgrade_Clip);
        case MusicState::CaptainnUpgrade: return PlayOnce(PirateUpgrade_Clip);
        // These two cues are accepted but silent.
        case MusicState::SeaBg:
        case MusicState::MountainBg: return;
    }
}

void Music::CallbackSound(MusicState state) {
    if (VariableSystem::isSound.Get()) ChangeStateMusic(state);
}

// With music off the cue is dropped. A loop other than audioSrc_BG that is already playing is left
// alone.
void Music::CallbackMusic(MusicState state) {
    if (VariableSystem::isMusic.Get()) {
        ChangeStateMusic(state);
    } else {
        audioSrc_BG->Pause();
    }
}

// Unlike Restart, this leaves the clip as it is, so the source must already have one.
void Music::PlayMusic(AudioSource& audioSource) {
    if (VariableSystem::isMusic.Get()) audioSource.Play();
}

void Music::PlaySound(AudioSource& audioSource, const AudioClip& audioClip) {
    if (VariableSystem::isSound.Get()) audioSource.PlayOneShot(audioClip);
}

void Music::PlayOnce(const AudioClip& clip) {
    audioSrc_Btn_click->PlayOneShot(clip);
}

// Deaths that come too close together are dropped, not queued. With deaths at 0, 0.01, 0.03 and
// 0.05 seconds, the first and the last are heard, so a dying crowd makes at most about 25 pops a
// second.
void Music::PlayDeath() {
    if (!canPlay) return;
    PlayOnce(Die01_Clip);
    canPlay = false;
    // This is the one place that lifts the block; until it runs, Die01 stays silent.
    After(kSecondsBetweenDeaths, [this] { canPlay = true; });
}

}  // namespace throng
