/*
 * Plays keyed clips on nodes, one clip at a time per animator. Building a clip registers a channel
 * for each node property it moves, and the animator's clips share these channels. UpdateAll
 * advances the running animators: Advance moves the time, has Pose write the channels, raises the
 * cues that were passed, and ends the clip or starts the next. Play and Stop count up a number by
 * which a cue's interruption is noticed.
 */
#include "engine/time/animator.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"

namespace throng {
namespace {

constexpr float kBeforeStart = -1;

Roster<Animator>& Running() {
    return PerRun<Roster<Animator>>();
}

auto Evaluator(Keys<Vec3> keys) {
    return [keys = std::move(keys)](float time) { return keys.Evaluate(time); };
}

}  // namespace

// A length of zero would keep the loop in Advance from ending.
Clip::Clip(Animator& animator, std::string_view name, float length) : animator(animator), name(name), length(length) {
    Require(length > 0, "a clip needs a length");
}

Clip& Clip::Looping() {
    looping = true;
    return *this;
}

// The name is looked up when this clip ends, so the next clip may be added later.
Clip& Clip::Then(std::string_view nextClip) {
    next = nextClip;
    return *this;
}

Clip& Clip::BlendIn(float seconds) {
    blendIn = seconds;
    return *this;
}

Clip& Clip::Position(Node& node, Keys<Vec3> keys) {
    tracks.push_back({animator.ChannelOf(node, Animator::Property::Position), Evaluator(std::move(keys))});
    return *this;
}

Clip& Clip::Rotation(Node& node, Keys<Vec3> keys) {
    tracks.push_back({animator.ChannelOf(node, Animator::Property::Rotation), Evaluator(std::move(keys))});
    return *this;
}

Clip& Clip::Scale(Node& node, Keys<Vec3> keys) {
    tracks.push_back({animator.ChannelOf(node, Animator::Property::Scale), Evaluator(std::move(keys))});
    return *this;
}

Clip& Clip::UniformScale(Node& node, Curve keys) {
    tracks.push_back({animator.ChannelOf(node, Animator::Property::Scale),
                      [keys = std::move(keys)](float time) { return Vec3(keys.Evaluate(time)); }});
    return *this;
}

Clip& Clip::Value(Curve keys, Callback<float> set) {
    values.push_back({std::move(keys), std::move(set)});
    return *this;
}

// Keeps the cues sorted by time; those with equal times run in the order they were added.
Clip& Clip::At(float time, Action action) {
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

Clip& Animator::AddClip(std::string_view name, float length) {
    return clips.emplace_back(*this, name, length);
}

void Animator::AddTrigger(std::string_view trigger, std::string_view clip) {
    triggers.emplace_back(trigger, clip);
}

// Tracks hold the index returned here, so channels must not be removed or reordered. The rest
// value is what the node has when a clip first names this property.
size_t Animator::ChannelOf(Node& target, Property property) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].node.Get() == &target && channels[i].property == property) return i;
    }
    const Vec3 rest = property == Property::Position   ? target.LocalPosition()
                      : property == Property::Rotation ? target.LocalEuler()
                                                       : target.LocalScale();
    channels.push_back({target, property, rest, rest, rest});
    return channels.size() - 1;
}

Clip& Animator::ClipNamed(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) Fail(fmt::format("{} has no clip \"{}\"", node().Path(), name));
    return *found;
}

void Animator::Play(std::string_view clip) {
    current = &ClipNamed(clip);
    time = sincePlay = 0;
    ++plays;
    // Blending starts from what was last shown, even halfway through another blend.
    for (Channel& channel : channels) channel.blendFrom = channel.shown;
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto entry = std::ranges::find_if(triggers, [&](const auto& pair) { return pair.first == trigger; });
    const Clip& clip = ClipNamed(entry == triggers.end() ? trigger : entry->second);
    // A looping clip that is already playing carries on; any other starts afresh.
    if (&clip != current || !clip.looping) Play(clip.name);
}

void Animator::Stop() {
    current = nullptr;
    ++plays;
}

void Animator::ResetPose() {
    Stop();
    for (Channel& channel : channels) Show(channel, channel.rest);
}

void Animator::Seek(float seconds) {
    if (!current) return;
    // Raises no cues. With a length of 1, seeking a looping clip to 2.5 gives time 0.5, while the
    // blend counts the full 2.5 seconds.
    time = current->looping ? std::fmod(seconds, current->length) : std::min(seconds, current->length);
    sincePlay = seconds;
    Pose();
}

std::string_view Animator::Playing() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::OnEnable() {
    Running().Join(*this, slot);
    if (playOnEnable && !current && !clips.empty()) Play(clips.front().name);
}

void Animator::OnDisable() {
    Running().Leave(slot);
    // Disabling just the component keeps the clip, which resumes later; an inactive node drops it,
    // so playOnEnable can start the first clip again.
    if (!node().IsActive()) Stop();
}

void Animator::UpdateAll() {
    Running().ForEach(
        [](Animator& animator) { Guarded([&] { animator.Advance(clock::Delta(animator.clock) * animator.speed); }); });
}

void Animator::Advance(float seconds) {
    if (!current || seconds <= 0) return;
    // RaiseCues leaves out its lower bound, so a fresh start needs one below zero for a cue at 0
    // to run.
    float from = sincePlay == 0 ? kBeforeStart : time;
    sincePlay += seconds;
    time += seconds;
    // With a length of 1, going from 0.9 by 0.3 raises the cues in (0.9, 1], then leaves time at
    // 0.2 and raises those from 0 to 0.2 below.
    for (; current->looping && time >= current->length; from = kBeforeStart) {
        time -= current->length;
        if (!RaiseCues(from, current->length)) return;
    }
    time = std::min(time, current->length);
    Pose();
    // A value setter called by Pose may have stopped the animator, hence the check of current.
    if (!current || !RaiseCues(from, time) || time < current->length) return;
    current->next.empty() ? Stop() : Play(current->next);
}

/// False when a cue has cut the clip short.
bool Animator::RaiseCues(float from, float to) {
    // Comparing current would miss a cue that plays the same clip again.
    const unsigned play = plays;
    for (const Clip::Cue& cue : current->cues) {
        if (cue.time <= from || cue.time > to) continue;
        cue.action();
        if (plays != play) return false;
    }
    return true;
}

void Animator::Pose() {
    const Clip& clip = *current;
    const float blend = clip.blendIn > 0 ? Clamp01(sincePlay / clip.blendIn) : 1;
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const auto track = std::ranges::find(clip.tracks, i, &Clip::Track::channel);
        const bool keyed = track != clip.tracks.end();
        // A channel that this clip does not key goes back to its rest value, blended like the
        // others.
        Vec3 value = keyed ? track->evaluate(time) : channel.rest;
        if (blend < 1) {
            Vec3 way = channel.blendFrom - value;
            // Turns the short way round on each axis: from 350 to 10 degrees, 340 becomes -20.
            if (channel.property == Property::Rotation) way -= 360.0f * glm::round(way / 360.0f);
            value += way * (1 - blend);
        }
        // An unkeyed channel already showing its value is not written, so other code can move that
        // node meanwhile.
        if (keyed || value != channel.shown) Show(channel, value);
    }
    for (const Clip::ValueTrack& track : clip.values) track.set(track.keys.Evaluate(time));
}

void Animator::Show(Channel& channel, Vec3 value) {
    channel.shown = value;
    if (!channel.node) return;
    switch (channel.property) {
        case Property::Position: channel.node->SetLocalPosition(value); break;
        case Property::Rotation: channel.node->SetLocalEuler(value); break;
        case Property::Scale: channel.node->SetLocalScale(value); break;
    }
}

}  // namespace throng
