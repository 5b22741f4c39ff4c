// Plays any clip as music or as a sound, under the saved switches. The game's own cues go through Music.
#pragma once

#include "engine/audio/audio.h"
#include "framework/core/singleton.h"

namespace throng {

class AudioSystem : public Singleton<AudioSystem> {
public:
    Handle<AudioSource> musicSource;
    Handle<AudioSource> soundsSource;

    void PlayMusic(const AudioClip& clip);
    /// Moves the sound source to `pos` first.
    void PlaySound(const AudioClip& clip, Vec3 pos, float vol = 1);
    void PlaySound(const AudioClip& clip, float vol = 1);
};

}  // namespace throng
