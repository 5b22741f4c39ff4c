/*
 * Builds the nodes for sound and haptics, giving each AudioSource a child node of its own and
 * storing it in the handle through which its component plays it. Music is added before its
 * sources, as most loops take their clips from its members. Nothing here calls Play.
 */
#include "framework/audio/audio_prefab.h"

#include "framework/audio/audio_system.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"

namespace throng {
namespace {

constexpr float kHomeMusicVolume = 0.7f;
constexpr float kMusicVolume = 0.5f;

AudioSource& AddSource(Node& owner, std::string_view name) {
    return owner.AddChild(name).Add<AudioSource>();
}

// Sets a source up to loop without starting it; a later Play finds the clip and volume in place.
AudioSource& AddLoop(Node& owner, std::string_view name, const AudioClip& clip, float volume = 1) {
    auto& source = AddSource(owner, name);
    source.clip = clip;
    source.volume = volume;
    source.loop = true;
    return source;
}

void BuildMusic(Node& node) {
    auto& music = node.Add<Music>();
    music.audioSrc_BG = AddLoop(node, "BG", music.MusicBG_Clip, kHomeMusicVolume);
    music.audioSrc_BGBuild = AddLoop(node, "BGBuild", music.MusicBGBuild_Clip, kMusicVolume);
    music.audioSrc_BGSea = AddLoop(node, "BGSea", music.MusicBGSea_Clip, kMusicVolume);
    music.audioSrc_Running_Bg = AddLoop(node, "Running_Bg", AudioClip("music_run"), kMusicVolume);
    // The run's clip is a layer over home's song, which plays on under it.
    music.audioSrc_Running_Bg->inTimeWith = music.audioSrc_BG;
    music.audioSrc_SkinWheel = AddLoop(node, "SkinWheel", music.SkinWheel_Clip);
    music.audioSrc_Running = AddLoop(node, "Running", music.Running_Clip);
    music.audioSrc_Running_Build = AddLoop(node, "Running_Build", music.cartoontiptoewalking);
    // These two get no clip and no loop: a one-shot brings its clip with the call.
    music.audioSrc_Btn_click = AddSource(node, "Btn_click");
    music.audioSrc_ChooseMap = AddSource(node, "ChooseMap");
}

void BuildAudioSystem(Node& node) {
    auto& system = node.Add<AudioSystem>();
    // The clip starts empty; AudioSystem::PlayMusic sets one before it plays.
    system.musicSource = AddLoop(node, "MusicSource", {}, kMusicVolume);
    system.soundsSource = AddSource(node, "SoundsSource");
}

}  // namespace

void BuildAudio(Node& scene) {
    BuildMusic(scene.AddChild("Music"));
    scene.AddChild("Vibration").Add<Vibration>();
    BuildAudioSystem(scene.AddChild("AudioSystem"));
}

}  // namespace throng
