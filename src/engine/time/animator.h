// Keyframed clips and the animator that plays them: bosses and traps in the world, banners and timelines in the UI.
//
//     auto& animator = root.Add<Animator>();
//     animator.AddClip("Idle", 2).Looping().Rotation(arm, {{0, {}}, {1, {10, 0, 0}}, {2, {}}});
//     animator.AddClip("Attack", 1).Then("Idle").Rotation(arm, ...).At(0.4f, {boss, &Boss::Strike});
//
// Whatever the playing clip does not key rests in the pose it had when it was first keyed.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace throng {

class Animator;

class Clip {
public:
    Clip(Animator& animator, std::string_view name, float length);

    Clip& Looping();
    /// The clip to go on with; without one, the last pose holds.
    Clip& Then(std::string_view nextClip);
    /// Seconds over which it fades in from the pose before. Events of the clip before stop at once.
    Clip& BlendIn(float seconds);

    /// Local position, local angles in degrees, local scale.
    Clip& Position(Node& node, Keys<Vec3> keys);
    Clip& Rotation(Node& node, Keys<Vec3> keys);
    Clip& Scale(Node& node, Keys<Vec3> keys);
    Clip& UniformScale(Node& node, Curve keys);
    /// Any other number: an alpha, a fill amount.
    Clip& Value(Curve keys, Callback<float> set);
    /// An event, raised on every pass, also when a long frame jumps over it.
    Clip& At(float time, Action action);

private:
    friend class Animator;
    struct Track {
        size_t channel;
        std::function<Vec3(float)> evaluate;
    };
    struct ValueTrack {
        Curve keys;
        Callback<float> set;
    };
    struct Cue {
        float time;
        Action action;
    };

    Animator& animator;
    std::string name;
    float length;
    bool looping = false;
    std::string next;
    float blendIn = 0;
    std::vector<Track> tracks;
    std::vector<ValueTrack> values;
    std::vector<Cue> cues;
};

/// Disabling it freezes the pose; deactivating its node starts it afresh next time.
class Animator : public Component {
public:
    float speed = 1;
    Clock clock = Clock::Game;
    bool playOnEnable = true;  ///< Starts the first clip when the node comes on.

    Clip& AddClip(std::string_view name, float length);
    /// Lets SetTrigger(trigger) play `clip`. A trigger that is a clip's own name needs no entry.
    void AddTrigger(std::string_view trigger, std::string_view clip);

    /// From its start, cutting whatever plays.
    void Play(std::string_view clip);
    /// As Play, but a looping clip that already plays goes on undisturbed.
    void SetTrigger(std::string_view trigger);
    /// Holds the present pose.
    void Stop();
    /// Stops and returns to the rest pose.
    void ResetPose();
    /// Jumps within the playing clip, raising no event; sets copies of one prefab out of step.
    void Seek(float seconds);

    /// Empty when nothing plays.
    std::string_view Playing() const;
    float Time() const { return time; }

    void OnEnable() override;
    void OnDisable() override;

    /// For the engine.
    static void UpdateAll();

private:
    friend class Clip;
    enum class Property { Position, Rotation, Scale };
    struct Channel {
        Handle<Node> node;
        Property property;
        Vec3 rest;
        Vec3 shown;
        Vec3 blendFrom;
    };

    size_t ChannelOf(Node& target, Property property);
    Clip& ClipNamed(std::string_view name);
    void Advance(float seconds);
    bool RaiseCues(float from, float to);
    void Pose();
    static void Show(Channel& channel, Vec3 value);

    std::deque<Clip> clips;
    std::vector<std::pair<std::string, std::string>> triggers;
    std::vector<Channel> channels;
    Clip* current = nullptr;
    float time = 0;
    float sincePlay = 0;
    unsigned plays = 0;
    RosterSlot slot;
};

}  // namespace throng
