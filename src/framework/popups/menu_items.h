// The parts of a popup that come and go with it: switched, faded or moved. Their MenuAnimControl drives them, and hosts
// their routines, so that these run while an item's own node is inactive.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class MenuItem : public Component {
public:
    /// Where it is, or is going.
    bool IsShow() const { return isShow; }
    bool IsChanging() const { return isChanging; }

    /// At once.
    void Set_Show() { Set(true); }
    void Set_Hide() { Set(false); }
    /// From wherever it is. A newer routine takes over from an older one.
    Routine Changing_Show(float delay, bool unScaleTime) { return Change(true, delay, unScaleTime); }
    Routine Changing_Hide(float delay, bool unScaleTime) { return Change(false, delay, unScaleTime); }

protected:
    /// Takes the look of the state that IsShow names.
    virtual void Snap() {}
    /// Sets out for that state; the delay is still to come.
    virtual void Begin() {}
    /// True on arrival.
    virtual bool Advance(float /*seconds*/) { return true; }

private:
    void Set(bool show);
    Routine Change(bool show, float delay, bool unScaleTime);

    bool isShow = false;
    bool isChanging = false;
    unsigned changes = 0;
};

/// Switches its node once its delay has passed.
class ItemActive : public MenuItem {};

/// Fades the image on its node. A time of 0 counts as 1 s.
class ItemImageTranformColor : public MenuItem {
public:
    Color hideColor = kClear;
    float hideTime = 0.3f;
    Color showColor = kWhite;
    float showTime = 0.3f;

private:
    void Snap() override;
    void Begin() override;
    bool Advance(float seconds) override;
    Color Target() const { return IsShow() ? showColor : hideColor; }

    Color start;
    float progress = 0;
};

/// Moves its rectangle between two anchored positions. A time is for the whole way; 0 counts as 1 s.
class ItemMove : public MenuItem {
public:
    enum class MoveType {
        None,
        PingPong,  ///< Overshoots by its force, then comes back.
    };

    Vec2 hidePos{0};
    float hideTime = 0.3f;
    MoveType hideType = MoveType::None;
    float hideForcePingPong = 0;
    Vec2 showPos{0};
    float showTime = 0.3f;
    MoveType showType = MoveType::None;
    float showForcePingPong = 0;

private:
    void Snap() override;
    void Begin() override;
    bool Advance(float seconds) override;
    Vec2 Target() const { return IsShow() ? showPos : hidePos; }

    Vec2 goal{0};  ///< The overshoot point first, then the target.
    float speed = 0;
};

}  // namespace throng
