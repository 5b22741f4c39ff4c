// Small endless motions that keep a scene or a screen alive. They run on real time, for as long as they are enabled.
#pragma once

#include "engine/scene/node.h"
#include "engine/time/ease.h"

namespace throng {

/// Turns about the node's own axes.
class Spin : public Component {
public:
    explicit Spin(Vec3 degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}
    void OnFrame() override;

    Vec3 degreesPerSecond;
};

/// Swings one part of the transform about the value it had when the node was created, and puts that back when disabled.
class Oscillation : public Component {
public:
    float period;     ///< Seconds.
    float phase = 0;  ///< From 0 to 1; sets neighbours out of step.

    void OnCreate() override { rest = Read(); }
    void OnFrame() override;
    void OnDisable() override { Write(rest); }

protected:
    Oscillation(Vec3 reach, float period, float phase) : period(period), phase(phase), reach(reach) {}

private:
    virtual Vec3 Read() const = 0;
    virtual void Write(Vec3 value) = 0;

    Vec3 reach;
    Vec3 rest{0};
};

/// Grows and shrinks by `amount`.
class Pulse : public Oscillation {
public:
    explicit Pulse(float amount = 0.06f, float period = 1, float phase = 0)
        : Oscillation(Vec3(amount), period, phase) {}

private:
    Vec3 Read() const override { return node().LocalScale(); }
    void Write(Vec3 value) override { node().SetLocalScale(value); }
};

/// Floats to and fro by `reach`. In the UI, put it on a piece that is anchored to its parent's centre.
class Bob : public Oscillation {
public:
    explicit Bob(Vec3 reach, float period = 2, float phase = 0) : Oscillation(reach, period, phase) {}

private:
    Vec3 Read() const override { return node().LocalPosition(); }
    void Write(Vec3 value) override { node().SetLocalPosition(value); }
};

/// Rocks by `degrees`.
class Sway : public Oscillation {
public:
    explicit Sway(Vec3 degrees, float period = 2, float phase = 0) : Oscillation(degrees, period, phase) {}

private:
    Vec3 Read() const override { return node().LocalEuler(); }
    void Write(Vec3 value) override { node().SetLocalEuler(value); }
};

/// Springs up to full size each time its node comes on: how a simple popup, or a late button, makes its entrance.
class PopIn : public Component {
public:
    explicit PopIn(float delay = 0, float seconds = 0.3f) : delay(delay), seconds(seconds) {}
    void OnEnable() override;

private:
    Routine Spring();

    float delay;
    float seconds;
};

}  // namespace throng
