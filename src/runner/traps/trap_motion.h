// How a trap's parts move: spinning, swinging, slamming, sliding to and fro, bouncing. A part's template carries one of
// these on the node that moves; the kill sensors under it move with it. They run on game time, so that a paused game
// holds its traps, and each repeats exactly, so that a layout plays the same every time.
#pragma once

#include <optional>

#include "engine/render/particles.h"
#include "framework/audio/music.h"

namespace throng {

class PartMotion : public Component {
public:
    enum class Kind {
        Spin,     ///< Turns at `amount` degrees a second about each axis.
        Swing,    ///< A pendulum: rocks by up to `amount` degrees each way.
        Slam,     ///< Lifts slowly by `amount` degrees, then falls back at once and rests a moment.
        Shuttle,  ///< Slides by up to `amount` each way and back, smoothly.
        Bounce,   ///< Hops up by `amount` and drops back, as a ball does.
    };

    Kind kind = Kind::Spin;
    Vec3 amount{0};
    float period = 2;  ///< Seconds of one cycle.
    float phase = 0;   ///< From 0 to 1: sets neighbours out of step.

    /// Shown at each beat: where a slam or a bounce lands, or where a swing passes its lowest point.
    Handle<ParticleSystem> beatFx;
    std::optional<MusicState> beatCue;  ///< Heard at each beat while the crowd is near.

    static PartMotion& Add(Node& node, Kind kind, Vec3 amount, float period = 2, float phase = 0);

    /// Stops, back in the pose it started from.
    void Settle();

    void OnStart() override;
    void OnFrame() override;

private:
    /// Where in the motion it stands at `cycle`, from 0 to 1: -1 to 1 for the swings, 0 to 1 for the others.
    float Shape(float cycle) const;
    void Beat() const;

    Vec3 restPosition{0};
    Quat restRotation = kNoRotation;
    float time = 0;
};

}  // namespace throng
