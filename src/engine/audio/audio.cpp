/*
 * Passes what sources and the engine ask for on to the Mixer that PerRun hands out, which keeps
 * all that is playing; a source itself holds only its settings. Play and PlayOneShot first ask
 * whether the source is active, while Pause and Stop go through regardless.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace throng {

using audio::Mixer;

void AudioSource::Play() {
    // A source that is disabled, or whose node is inactive, ignores the call; nothing is queued
    // for later.
    if (CanPlay()) PerRun<Mixer>().Play(*this);
}

void AudioSource::Pause() {
    PerRun<Mixer>().Pause(*this);
}

void AudioSource::Stop() {
    PerRun<Mixer>().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (CanPlay() && sound) PerRun<Mixer>().PlayOneShot(*this, sound, volumeScale);
}

bool AudioSource::IsPlaying() const {
    return PerRun<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

namespace audio {

void OpenDevice() {
    PerRun<Mixer>().OpenDevice();
}

std::vector<Sounding> SoundingLoops() {
    return PerRun<Mixer>().SoundingLoops();
}

std::vector<std::string> TakePlayed() {
    return PerRun<Mixer>().TakePlayed();
}

void SetListener(Vec3 position) {
    PerRun<Mixer>().listener = position;
}

void Update() {
    PerRun<Mixer>().Update(clock::Delta(Clock::Real));
}

void SetPaused(bool paused) {
    PerRun<Mixer>().SetPaused(paused);
}

}  // namespace audio
}  // namespace throng
