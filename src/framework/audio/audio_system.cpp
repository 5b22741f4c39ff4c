/*
 * Reads the saved switch at the moment of the call, then plays on one source for music or another
 * for sounds.
 */
#include "framework/audio/audio_system.h"

#include "framework/saves/variable_system.h"

namespace throng {

void AudioSystem::PlayMusic(const AudioClip& clip) {
    if (!VariableSystem::isMusic.Get()) return;
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioSystem::PlaySound(const AudioClip& clip, Vec3 pos, float vol) {
    if (!VariableSystem::isSound.Get()) return;
    soundsSource->node().SetPosition(pos);
    PlaySound(clip, vol);
}

// The sound comes from wherever the last positioned one left the source.
void AudioSystem::PlaySound(const AudioClip& clip, float vol) {
    if (VariableSystem::isSound.Get()) soundsSource->PlayOneShot(clip, vol);
}

}  // namespace throng
