// Everything that is sounding, kept on the engine's real clock, and once a frame made true on the device if there is
// one. Private to the audio module: the game goes through AudioSource.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"

namespace throng::audio {

class Mixer {
public:
    static constexpr int kMostOneShots = 24;
    static constexpr int kMostOfOneClip = 4;

    void OpenDevice();
    void Update(float seconds);
    void SetPaused(bool value);

    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float gain);
    void Pause(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    std::vector<Sounding> SoundingLoops() const;

    Vec3 listener{};

    int VoiceCount() const { return static_cast<int>(voices.size()); }
    std::vector<std::string> TakePlayed();

private:
    struct Voice {
        Handle<AudioSource> source;
        AudioClip clip;
        double length = 0;
        bool oneShot = false;
        float gain = 1;
        double position = 0;  ///< Seconds into the clip.
        bool fresh = true;    ///< Began in this frame, so the frame's time was not its own.
        bool paused = false;
        std::optional<Channel> channel;  ///< While the device plays it.

        bool Belongs(const AudioSource& owner) const { return source.Get() == &owner; }
        bool Loops() const { return !oneShot && source->loop; }
    };

    const Voice* LoopOf(const AudioSource& source) const;
    struct Lead {
        double position = 0;
        bool fresh = false;
    };
    static void TakeTimeOf(const Lead& leader, Voice& voice);
    float NearnessOf(const AudioSource& source) const;
    double LengthOf(const AudioClip& clip);
    void Remember(const AudioClip& clip);
    void MakeRoomFor(const AudioClip& clip);
    /// False once the voice is over.
    static bool Advance(Voice& voice, float seconds);
    void Sound(Voice& voice);

    std::unique_ptr<Device> device;  ///< Outlives the voices' channels.
    std::vector<Voice> voices;       ///< Oldest first.
    std::map<std::string, double> lengths;
    std::deque<std::string> played;
    bool paused = false;
};

}  // namespace throng::audio
