// Sound. Sources keep their state with or without a device, so the game behaves the same when it runs silent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace throng {

/// A sound by name: AudioClip("coin") is what the build synthesised from assets/sounds/coin.score.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view name) : name(name) {}

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name;
};

/// Plays one clip, and any number of one-shots over it. Disabling it stops them all. It ignores the time scale.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// A loop laid over another: while that one plays, Play starts this clip at the same point of its own loop, so
    /// that both keep one beat. Clips of equal length, or of lengths that divide each other, stay together.
    Handle<AudioSource> inTimeWith;
    /// Metres from the listener (the main camera) past which it is silent, fading in as it comes nearer; 0: heard
    /// wherever it is, as music and the screens' cues are. For what stands in the world, such as a trap's burst.
    float heardWithin = 0;

    /// From the start, or from where it was paused. A clip that does not exist is a fault; an empty one is silence.
    void Play();
    /// Holds the clip where it is, and ends the one-shots.
    void Pause();
    void Stop();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// Of the clip; one-shots do not count.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const { return IsEnabled() && node().IsActive(); }
};

namespace audio {

struct Sounding {
    std::string clip;
    double position = 0;  ///< Seconds into the clip.
};

/// The loops that can be heard now, oldest first: playing, not muted, above silence, one-shots apart.
std::vector<Sounding> SoundingLoops();

/// Opens the sound device. Without this call, or without a device, the game runs silent.
void OpenDevice();
/// The names of the clips started since the last call, oldest first; only the latest few hundred are kept.
std::vector<std::string> TakePlayed();
/// For the engine: where the ear is (the main camera), then the frame's mixing.
void SetListener(Vec3 position);
void Update();
void SetPaused(bool paused);

}  // namespace audio
}  // namespace throng
