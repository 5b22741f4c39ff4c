// Anchored rectangles and the canvases they lie on. A UI object is an ordinary node with a Rect: x is right, y is up,
// and the node's position, rotation and scale are the pivot's, so tweens and animators work on it as on any other.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace throng {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float size) { return {size, size, size, size}; }
    bool operator==(const Insets&) const = default;
};

namespace ui {

inline constexpr Vec2 kReferenceSize{720, 1280};

struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// Starts centred in its parent. It follows its anchors when the parent is resized; after a change of parent it stays
/// where the node is. A node without a Rect hands on the size of the rectangle above it.
class Rect : public Component {
public:
    /// Ties it to a point of the parent, with its pivot `offset` from there.
    Rect& At(Anchor anchor, Vec2 offset = {});
    /// Fills the parent, less the insets.
    Rect& Stretch(Insets insets = {});
    /// Fractions of the parent. Along an axis on which they differ it stretches, and SetSize adds to that.
    Rect& SetAnchors(Vec2 min, Vec2 max);
    /// A fraction of its own size; the centre unless set.
    Rect& SetPivot(Vec2 pivot);
    Rect& SetSize(Vec2 size);
    Rect& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return area.Size(); }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const;
    /// In the node's own space.
    Area LocalArea() const { return area; }
    /// The box round it on the screen, in pixels from the bottom left; under a world canvas, as its camera sees it.
    Area ScreenArea() const;

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine: takes the measure of a new parent.
    void NoticeParent();

private:
    friend class LayoutGroup;

    Vec2 AnchorPoint(const Area& parentArea) const;
    void Place(Vec2 anchoredPosition);
    void Resize(const Area& parentArea);
    static void CarryChildren(const Node& parent, const Area& before, const Area& after);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 ownSize{100};  ///< Beyond what the anchors span.
    Area area{Vec2(-50), Vec2(50)};
    const Node* knownParent = nullptr;  ///< Only ever compared.
    RosterSlot slot;
};

/// Adds a child that has a Rect.
Rect& AddRect(Node& parent, std::string_view name, Vec2 size = {100, 100});

/// The root of a UI tree; later children lie over earlier ones. Its node needs a Rect.
class Canvas : public Component {
public:
    enum class Space {
        Screen,  ///< Covers the screen, and places its node so that world positions under it are pixels.
        World,   ///< A flat thing in the scene, read from its -z side, bent with the world, on its node's layer.
    };

    explicit Canvas(Space space = Space::Screen, int order = 100);

    Space space;
    int order;                 ///< Among cameras and screen canvases. A canvas within another is lifted to its own.
    bool alwaysOnTop = false;  ///< A world canvas that nothing in the scene hides.
    bool facesCamera = false;  ///< A world canvas that turns to the main camera every frame.
    /// A world canvas drawn no larger than this many reference pixels to one of its units, however near its camera
    /// comes; 0 for no limit.
    float largestOnScreen = 0;
    /// A world canvas moved across its camera's view, as little as it takes, to lie whole on the screen and clear of
    /// every KeepOut and of the other canvases that keep to the screen. While what it labels, the node that it hangs
    /// from, is further off the screen than half the label's size, it is out of view: brought onto the screen it would
    /// seem to label whatever lies there.
    bool keepsToScreen = false;

    /// A world canvas that keeps to the screen, whose labelled node is far off it: drawn nowhere and tapped nowhere.
    bool OutOfView() const { return outOfView; }
    /// The outermost canvas that it lies in, or itself. A world canvas is always its own.
    const Canvas& Root() const;
    /// For the engine: fits an outermost screen canvas to the screen, and turns one that faces the camera.
    void Fit();

    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepToScreen();

    struct Pose {
        Vec3 position, scale;
    };
    std::optional<Pose> built;  ///< Where a canvas that keeps to the screen was put, before it was moved.
    bool coversScreen = false;
    bool outOfView = false;
    RosterSlot slot;
};

/// A rectangle of a screen canvas, such as a button or a bar of the heads-up display, that the world canvases which
/// keep to the screen stay clear of.
class KeepOut : public Component {
public:
    /// The box on the screen round its rectangle and every graphic drawn under it; empty when nothing is seen.
    Area Covered() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot slot;
};

/// Scales a screen canvas so that layouts are written once, for the reference size.
class CanvasScaler : public Component {
public:
    Vec2 referenceSize = kReferenceSize;
    float matchWidthOrHeight = 0;      ///< 0 keeps the reference width, 1 the height.
    bool keepsReferenceInView = true;  ///< Whatever the match, never shows less than the reference size.
};

/// Screen pixels to a unit of a screen canvas with the default scaler, on a screen of this size: the whole reference
/// size fits on it both ways.
float ReferenceScale(Vec2 screenSize);

/// Fades and switches a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
    /// While set, taps on the subtree are taken and reach no handler: a popup on its way out.
    bool swallowsTaps = false;
};

/// Clips the subtree to this rectangle, for drawing and for taps.
class Mask : public Component {};

/// Lines its active children up by their own sizes, every frame.
class LayoutGroup : public Component {
public:
    enum class Flow { Row, Column, Grid };

    explicit LayoutGroup(Flow flow = Flow::Row, float gap = 0);

    Flow flow;
    Vec2 spacing;
    int columns = 3;  ///< Of a grid, whose cells have the size of its first child.
    Anchor alignment = Anchor::Center;
    Insets padding;
    bool fitsContent = false;  ///< Resizes this rectangle to just hold the children.

    /// Lines them up now, for code that needs the places in this frame.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot slot;
};

/// For the engine: sizes the canvases and applies the layout groups, before input and before drawing.
void Layout();

}  // namespace ui
}  // namespace throng
