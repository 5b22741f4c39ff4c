// The game's sounds by cue. One Music lives from the loading scene to the end; everything plays through it:
//
//     Music::Instance()->CallbackSound(MusicState::AddCoin);
#pragma once

#include "engine/audio/audio.h"
#include "framework/core/singleton.h"

namespace throng {

enum class MusicState {
    MusicBgBuild,
    MusicBgSea,
    MusicBg,
    AddCoin,
    AddGem,
    TransformColor,
    MenuEror,
    cartoontiptoewalking,
    NextMap,
    BuildToFight,
    Upgrade,
    SkinWheel,
    RandomUnlock,
    SkinUnlocked,
    PopupButtonPress,
    Running,
    Die01,
    Die02,
    Arrow,
    TowerAtk,
    Charge,
    Blade,
    Hammer,
    TrapButtonPress,
    Stair,
    Cheer01,
    OpenChest,
    Victory,
    Defeat,
    BossFight,
    BossWin,
    GemPrize,
    MineShaftTap,
    MineShaftExplosion,
    Cargo,
    SeaBg,
    MountainBg,
    Fall,
    KnightUpgrade,
    WarriorUpgrade,
    VaderUpgrade,
    CaptainnUpgrade,
};

class Music : public Singleton<Music> {
public:
    /// Plays a cue through the music object, when the scene has one.
    static void Cue(MusicState state) {
        if (auto music = Instance()) music->CallbackSound(state);
    }

    AudioClip MusicBG_Clip{"music_home"};
    AudioClip MusicBGBuild_Clip{"music_build"};
    AudioClip MusicBGSea_Clip{"music_sea"};
    AudioClip AddCoin_Clip{"coin"};
    AudioClip AddGem_Clip{"gem"};
    AudioClip TransformColor_Clip{"transform_color"};
    AudioClip MenuEror_Clip{"menu_error"};
    AudioClip NextMap{"next_map"};
    AudioClip BuildToFight{"build_to_fight"};
    AudioClip Upgrade_Clip{"upgrade"};
    AudioClip SkinWheel_Clip{"skin_wheel"};
    AudioClip RandomUnlock_Clip{"random_unlock"};
    AudioClip SkinUnlocked_Clip{"skin_unlocked"};
    AudioClip PopupButtonPress_Clip{"button"};
    AudioClip Running_Clip{"running"};
    AudioClip Die01_Clip{"die_pop"};
    AudioClip Die02_Clip{"die_squeak"};
    AudioClip Arrow_Clip{"arrow"};
    AudioClip TowerAtk_Clip{"tower_attack"};
    AudioClip Charge_Clip{"charge"};
    AudioClip Blade_Clip{"blade"};
    AudioClip Hammer_Clip{"hammer"};
    AudioClip TrapButtonPress_Clip{"trap_button"};
    AudioClip Stair_Clip{"stair"};
    AudioClip Cheer01_Clip{"cheer"};
    AudioClip OpenChest_Clip{"open_chest"};
    AudioClip Victory_Clip{"victory"};
    AudioClip Defeat_Clip{"defeat"};
    AudioClip BossFight_Clip{"boss_fight"};
    AudioClip BossWin_Clip{"boss_win"};
    AudioClip GemPrize_Clip{"gem_prize"};
    AudioClip MineShaftTap_Clip{"mine_tap"};
    AudioClip MineShaftExplosion_Clip{"mine_explosion"};
    AudioClip Cargo_Clip{"cargo"};
    AudioClip Fall_Clip{"fall"};
    AudioClip cartoontiptoewalking{"tiptoe"};
    AudioClip KnightUpgrade_Clip{"knight_upgrade"};
    AudioClip PirateUpgrade_Clip{"pirate_upgrade"};
    AudioClip VaderUpgrade_Clip{"vader_upgrade"};
    AudioClip WarriorUpgrade_Clip{"warrior_upgrade"};

    // Others play, pause and stop these directly.
    Handle<AudioSource> audioSrc_BG;             ///< The main scene's music.
    Handle<AudioSource> audioSrc_BGBuild;        ///< The island's music.
    Handle<AudioSource> audioSrc_BGSea;          ///< The surf.
    Handle<AudioSource> audioSrc_Btn_click;      ///< Every one-shot cue.
    Handle<AudioSource> audioSrc_Running_Bg;     ///< The run's music. It has no cue: its clip is always set.
    Handle<AudioSource> audioSrc_SkinWheel;      ///< The ticking of a wheel or needle.
    Handle<AudioSource> audioSrc_Running;        ///< The crowd's feet.
    Handle<AudioSource> audioSrc_ChooseMap;      ///< The map's one-shots.
    Handle<AudioSource> audioSrc_Running_Build;  ///< The builders' feet.

    /// Plays the cue whatever the saved switches say. A loop starts over.
    void ChangeStateMusic(MusicState state);
    /// The usual way to play a cue: only while sound is on.
    void CallbackSound(MusicState state);
    /// Plays the cue while music is on; otherwise pauses the main scene's music, whichever cue was asked for.
    void CallbackMusic(MusicState state);
    /// Starts the source while music is on.
    void PlayMusic(AudioSource& audioSource);
    /// Plays the clip once while sound is on.
    void PlaySound(AudioSource& audioSource, const AudioClip& audioClip);

    void OnCreate() override;

private:
    void PlayOnce(const AudioClip& clip);
    void PlayDeath();

    bool canPlay = true;  ///< False for a moment after each Die01, however many units die.
};

}  // namespace throng
