/*
 * Keeps a list of voices whose positions advance by the frame's time alone, so that playing,
 * looping and ending work without a device. Play, PlayOneShot, Pause and Stop edit the list;
 * Update then moves the voices on, drops those that are over, and has Sound bring the device in
 * line. A source has at most one voice for its clip, with one-shots beside it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace throng::audio {
namespace {

constexpr size_t kRemembered = 512;
// At a pitch of 0 a voice would never reach its end, and below 0 it would run backwards.
constexpr float kLowestPitch = 0.01f;

std::filesystem::path FileOf(const AudioClip& clip) {
    return assets::Root() / "sounds" / (clip.Name() + ".wav");
}

float PitchOf(const AudioSource& source) {
    return std::max(source.pitch, kLowestPitch);
}

}  // namespace

void Mixer::OpenDevice() {
    if (!device) device = Device::Open();
    if (!device) log::Warn("No sound device: the game runs silent");
}

void Mixer::Update(float seconds) {
    if (paused) return;
    for (Voice& voice : voices) {
        // A voice whose handle has gone empty is dropped with its channel, which cuts the sound;
        // one that reached its end rings out.
        if (!voice.source || Advance(voice, seconds)) continue;
        voice.source = nullptr;
        if (voice.channel) voice.channel->RingOut();
    }
    // From here on each voice has a source, which Sound relies on when it dereferences the handle.
    std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
    if (!device) return;
    for (Voice& voice : voices) Sound(voice);
}

void Mixer::SetPaused(bool value) {
    paused = value;
    if (device) device->SetPaused(value);
}

void Mixer::Play(AudioSource& source) {
    // Where the leader is, copied: the voices may move as one is added.
    std::optional<Lead> leader;
    if (const Voice* found = source.inTimeWith ? LoopOf(*source.inTimeWith) : nullptr; found && !found->paused) {
        leader = Lead{found->position, found->fresh};
    }
    // Only a paused voice with the same clip resumes. Otherwise the old voice goes, its channel
    // with it, and the clip starts afresh; with an empty clip nothing takes its place.
    const auto old = std::ranges::find_if(voices, [&](const Voice& v) { return !v.oneShot && v.Belongs(source); });
    if (old != voices.end()) {
        if (old->paused && old->clip == source.clip) {
            old->paused = false;
            old->fresh = true;
            // The leader went on while this one was held.
            if (leader) TakeTimeOf(*leader, *old);
            return;
        }
        voices.erase(old);
    }
    if (!source.clip) return;
    voices.push_back({source, source.clip, LengthOf(source.clip)});
    if (leader) TakeTimeOf(*leader, voices.back());
    Remember(source.clip);
}

void Mixer::PlayOneShot(AudioSource& source, const AudioClip& clip, float gain) {
    const double length = LengthOf(clip);
    // Noted before the check below, so a copy that is dropped there still shows in TakePlayed.
    Remember(clip);
    // Copies that begin together would add up sample for sample into one very loud sound.
    if (std::ranges::any_of(voices, [&](const Voice& v) { return v.oneShot && v.fresh && v.clip == clip; })) return;
    MakeRoomFor(clip);
    voices.push_back({.source = source, .clip = clip, .length = length, .oneShot = true, .gain = gain});
}

void Mixer::Pause(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.oneShot && voice.Belongs(source); });
    for (Voice& voice : voices) {
        if (!voice.Belongs(source)) continue;
        voice.paused = true;
        // Giving the channel back stops the sound. The position stays, and after a resume Sound
        // asks for a new channel from that point.
        voice.channel.reset();
    }
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.Belongs(source); });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& v) { return !v.oneShot && !v.paused && v.Belongs(source); });
}

std::vector<Sounding> Mixer::SoundingLoops() const {
    std::vector<Sounding> heard;
    for (const Voice& voice : voices) {
        const AudioSource* source = voice.source.Get();
        if (!source || !voice.Loops() || voice.paused || source->mute || source->volume <= 0) continue;
        heard.push_back({voice.clip.Name(), voice.position});
    }
    return heard;
}

const Mixer::Voice* Mixer::LoopOf(const AudioSource& source) const {
    const auto found = std::ranges::find_if(voices, [&](const Voice& v) { return !v.oneShot && v.Belongs(source); });
    return found == voices.end() ? nullptr : &*found;
}

std::vector<std::string> Mixer::TakePlayed() {
    const auto taken = std::exchange(played, {});
    return {taken.begin(), taken.end()};
}

double Mixer::LengthOf(const AudioClip& clip) {
    if (const auto known = lengths.find(clip.Name()); known != lengths.end()) return known->second;
    try {
        return lengths.emplace(clip.Name(), wav::Length(FileOf(clip))).first->second;
    } catch (const std::runtime_error& failure) {
        Fail(fmt::format("no audio clip '{}': {}", clip.Name(), failure.what()));
    }
}

void Mixer::Remember(const AudioClip& clip) {
    if (played.size() == kRemembered) played.pop_front();
    played.push_back(clip.Name());
}

void Mixer::MakeRoomFor(const AudioClip& clip) {
    // The oldest gives way: it is the one that has died down most.
    const auto keepBelow = [this](int most, auto counts) {
        // Removes at most one, which is enough as each call makes room for a single voice. With
        // four copies of a clip playing, the oldest goes and the newcomer makes four again.
        if (std::ranges::count_if(voices, counts) >= most) voices.erase(std::ranges::find_if(voices, counts));
    };
    keepBelow(kMostOfOneClip, [&](const Voice& voice) { return voice.oneShot && voice.clip == clip; });
    keepBelow(kMostOneShots, [](const Voice& voice) { return voice.oneShot; });
}

void Mixer::TakeTimeOf(const Lead& leader, Voice& voice) {
    // A leader 5 s into its loop puts a 2 s clip at 1 s.
    voice.position = std::fmod(leader.position, voice.length);
    // The leader's frame is this one's too: both reach the device at the same point.
    voice.fresh = leader.fresh;
}

bool Mixer::Advance(Voice& voice, float seconds) {
    // Position counts seconds of the clip, so pitch 2 moves it twice as fast. From 1.9 s in a 2 s
    // clip, a 0.2 s frame at pitch 1 gives 2.1 s: a loop wraps to 0.1 s, any other voice is over.
    if (std::exchange(voice.fresh, false) || voice.paused) return true;
    voice.position += seconds * PitchOf(*voice.source);
    if (voice.Loops()) voice.position = std::fmod(voice.position, voice.length);
    return voice.position < voice.length;
}

float Mixer::NearnessOf(const AudioSource& source) const {
    if (source.heardWithin <= 0) return 1;
    // At 5 m of 10 the gain is 0.5 squared, or 0.25; from 10 m on the clamp holds it at 0.
    const float distance = glm::distance(source.node().Position(), listener);
    // Squared, so that it fades the way loudness is heard rather than in a straight line.
    const float near = std::clamp(1 - distance / source.heardWithin, 0.0f, 1.0f);
    return near * near;
}

void Mixer::Sound(Voice& voice) {
    if (voice.paused) return;
    const AudioSource& source = *voice.source;
    const float nearness = NearnessOf(source);
    const Playback playback{.gain = source.mute ? 0 : std::clamp(source.volume * voice.gain * nearness, 0.0f, 1.0f),
                            .pitch = PitchOf(source),
                            .loop = voice.Loops()};
    if (voice.channel) {
        voice.channel->Set(playback);
    } else {
        // While the file loads or the channels are all busy this stays empty, and the next Update
        // tries again from the position reached by then, so a late loop still keeps its beat.
        voice.channel = device->Start(FileOf(voice.clip), voice.position, playback);
    }
}

}  // namespace throng::audio
