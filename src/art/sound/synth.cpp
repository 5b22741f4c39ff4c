#include "art/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "art/sound/voice.h"

namespace throng::sound {
namespace {

using Channel = std::vector<float>;

constexpr float kRoomSeconds = 1.3f;  ///< Until the reverberation is 60 dB down.
constexpr float kInaudible = 0.004f;  ///< Of the peak; a sound that plays once is cut where it stays below this.
constexpr float kFadeSeconds = 0.02f;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

void MixInto(Channel& channel, size_t start, const Channel& samples, float gain) {
    channel.resize(std::max(channel.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) channel[start + i] += samples[i] * gain;
}

/// Four delay lines that feed each other. Each output channel listens to its own pair, which gives the room width.
void AddRoom(Channel send, std::vector<Channel>& channels) {
    constexpr std::array<size_t, 4> kDelays{1123, 1559, 1907, 2381};  // Primes, so the echoes never line up.
    constexpr float kBrightness = 0.45f;
    constexpr float kHair = 1e-12f;  // Keeps the tail out of the slow denormal range.
    std::array<Channel, 4> lines;
    std::array<float, 4> keep{}, heard{};
    for (size_t n = 0; n < lines.size(); ++n) {
        lines[n].resize(kDelays[n]);
        keep[n] = std::pow(0.001f, kDelays[n] / (kRoomSeconds * kSampleRate));
    }
    send.resize(send.size() + Frames(kRoomSeconds));
    for (Channel& channel : channels) channel.resize(send.size());
    for (size_t i = 0; i < send.size(); ++i) {
        for (size_t n = 0; n < lines.size(); ++n) {
            heard[n] += kBrightness * (lines[n][i % kDelays[n]] * keep[n] - heard[n]);
        }
        const auto [a, b, c, d] = heard;
        const std::array mixed{a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
        for (size_t n = 0; n < lines.size(); ++n) lines[n][i % kDelays[n]] = mixed[n] / 2 + send[i] + kHair;
        for (size_t n = 0; n < channels.size(); ++n) channels[n][i] += (heard[n] - heard[n + 2]) / 2;
    }
}

std::vector<Channel> MixNotes(const Score& score) {
    std::vector<Channel> channels(score.stereo ? 2 : 1);
    Channel send;
    std::map<std::tuple<std::string, float, float, float>, Channel> rendered;  // Music repeats most of its notes.
    for (const Note& note : score.notes) {
        Channel& samples = rendered[{note.instrument, note.pitch, note.endPitch, note.length}];
        if (samples.empty()) samples = RenderNote(score.instruments.at(note.instrument), note);
        const float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
        const size_t start = Frames(note.start);
        MixInto(channels.front(), start, samples, note.gain * std::cos(angle));
        if (score.stereo) MixInto(channels.back(), start, samples, note.gain * std::sin(angle));
        MixInto(send, start, samples, note.gain * note.reverb);
    }
    AddRoom(std::move(send), channels);
    return channels;
}

/// Takes out any offset and the rumble below hearing, which would only use up headroom.
void RemoveRumble(Channel& channel) {
    constexpr double kFollow = 2 * std::numbers::pi * 25 / kSampleRate;
    double drift = 0;
    for (float& sample : channel) {
        drift += kFollow * (sample - drift);
        sample -= static_cast<float>(drift);
    }
}

/// What rings on past the end is heard at the start, just as if the loop had already been playing.
void WrapAround(Channel& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

void TrimTail(std::vector<Channel>& channels, float threshold) {
    size_t length = channels.front().size();
    const auto quiet = [&](const Channel& channel) { return std::abs(channel[length - 1]) < threshold; };
    while (std::ranges::all_of(channels, quiet)) --length;
    const size_t fade = std::min(Frames(kFadeSeconds), length);
    for (Channel& channel : channels) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

float Peak(const std::vector<Channel>& channels) {
    float peak = 0;
    for (const Channel& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace

wav::Sound Render(const Score& score) {
    if (score.notes.empty()) throw std::runtime_error("the score has no notes");
    std::vector<Channel> channels = MixNotes(score);
    for (Channel& channel : channels) {
        RemoveRumble(channel);
        if (score.loopLength > 0) WrapAround(channel, Frames(score.loopLength));
    }
    const float peak = Peak(channels);
    if (peak < kInaudible) throw std::runtime_error("the score is silent");
    if (score.loopLength == 0) TrimTail(channels, peak * kInaudible);

    const float scale = INT16_MAX * std::pow(10.0f, score.peak / 20) / peak;
    wav::Sound sound{kSampleRate, static_cast<int>(channels.size())};
    sound.samples.reserve(channels.size() * channels.front().size());
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Channel& channel : channels) sound.samples.push_back(std::lrint(channel[i] * scale));
    }
    return sound;
}

}  // namespace throng::sound
