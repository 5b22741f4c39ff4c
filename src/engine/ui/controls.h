// The widgets that a finger works. A touch goes to the topmost graphic that takes taps, and from there up the tree to
// the nearest control. Active, enabled and interactable are three separate switches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace throng::ui {

class Control : public Component {
public:
    bool interactable = true;
    bool greysOut = true;  ///< Whether it is drawn grey while not interactable.
    /// Reported also while not interactable.
    Event<> onPointerDown, onPointerUp;

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine: makes its parts show its state.
    virtual void Refresh() {}

protected:
    friend class TouchRouter;

    // Points are on the screen. Only an interactable control is pressed, dragged or clicked.
    virtual void Press(Vec2 /*point*/) {}
    virtual void Drag(Vec2 /*point*/) {}
    virtual void Click() {}
    /// Once a frame, in real time.
    virtual void Advance(float /*seconds*/) {}

    bool held = false;  ///< A finger that pressed it is still on it.

private:
    RosterSlot slot;
};

/// Clicked when a touch begins and ends on it without having become a scroll view's drag.
class Button : public Control {
public:
    Event<> onClick;
    Handle<Node> squashes;  ///< Shrinks a little while pressed, on real time; not the node that game code scales.

    void OnDisable() override;

protected:
    void Click() override { onClick(); }
    void Advance(float seconds) override;

private:
    void SetSquash(float amount);

    float squash = 0;  ///< From 0 at rest to 1.
    Vec3 restScale{1};
};

/// A click flips it, except that the one that is on in a group stays on. Setting it fires the event only on a change.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    Handle<Node> checkMark;  ///< Active while it is on.
    Handle<Node> group;      ///< Of the toggles under this node that name it, one is on at most.

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void Refresh() override;

private:
    void Click() override;

    bool on = false;
};

/// A bar. It follows a finger only where one of its graphics takes taps.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Handle<Rect> fill;    ///< Spans its parent from the left up to the value; inactive at the very bottom.
    Handle<Rect> handle;  ///< Rides along its parent.
    Event<float> onValueChanged;

    float Value() const;
    /// Clamped to the range.
    void SetValue(float value);
    void Refresh() override;

private:
    void Press(Vec2 point) override { Drag(point); }
    void Drag(Vec2 point) override;

    float current = 0;
};

/// A click opens its list over everything else; a tap beside the list closes it.
class Dropdown : public Button {
public:
    Handle<Text> caption;
    Handle<Node> list;  ///< Inactive until opened.
    Event<int> onValueChanged;

    /// `row` is the button in the list that picks it; its child "Tick", if any, is active while it is the value.
    void AddOption(Words words, Button& row);
    int Value() const { return current; }
    void SetValue(int index);
    bool IsOpen() const { return open; }
    void Close();

    void OnDisable() override;
    void Refresh() override;

private:
    struct Option {
        Words words;
        Handle<Node> tick;
    };

    void Click() override;

    std::vector<Option> options;
    int current = 0;
    bool open = false;
};

/// One line of typed text, with a caret while it has the focus.
class InputField : public Control {
public:
    Handle<Text> label;
    Handle<Node> placeholder;  ///< Active while it is empty.
    int characterLimit = 0;    ///< 0 is none.
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& Value() const { return current; }
    void SetValue(std::string text);
    bool IsFocused() const { return focused; }
    /// Gives up the focus, if it has it, and reports the end of the edit.
    void EndEdit();

    void OnDisable() override;
    void Refresh() override;

private:
    void Press(Vec2 point) override;
    void Advance(float seconds) override;
    void DropFocus();
    void PlaceCaret();

    std::string current;
    bool focused = false;
    float blinkTime = 0;
    Handle<Image> caret;
};

/// Drags `content` within its own rectangle, with momentum and elastic ends; the mouse wheel scrolls it too.
class ScrollView : public Control {
public:
    Handle<Rect> content;
    bool horizontal = false;
    Event<> onBeginDrag, onEndDrag;

    void StopMovement();
    /// 0 is the top or the left, 1 the far end.
    void ScrollTo(float fraction);

    void OnDisable() override;
    void Refresh() override;

protected:
    friend class TouchRouter;

    /// How far the content is from its start, in this view's units, and how far it may go.
    virtual float Offset() const;
    virtual void SetOffset(float offset);
    virtual float Range() const;
    virtual void Wheel(float notches);
    virtual void EndDrag();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point) override;
    void Advance(float seconds) override;

    bool dragging = false;
    bool coasting = false;
    float velocity = 0;  ///< Of the offset, a second.
    float offsetAtGrab = 0;
    std::optional<float> wantedFraction = 0.0f;  ///< Applied once the content has been laid out.

private:
    float Along(Vec2 point) const;

    float grabbedAt = 0;
};

/// Lays the children of `content` side by side, each a page as wide as this view, and snaps to one. Pages out of view
/// are inactive.
class PageView : public ScrollView {
public:
    PageView() { horizontal = true; }

    int startingPage = 0;  ///< Read when it starts.
    /// The page now nearest the centre and the one before; also raised once at the start.
    Event<int, int> onPageCentered;
    /// It has come to rest on this page.
    Event<int> onSettled;

    int PageCount() const;
    int CenteredPage() const;
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(CenteredPage() + 1); }
    void PreviousPage() { GoToPage(CenteredPage() - 1); }

    void OnStart() override;
    void Refresh() override;

private:
    float Offset() const override { return position * Width(); }
    void SetOffset(float offset) override;
    float Range() const override;
    void Wheel(float notches) override;
    void EndDrag() override;
    void Advance(float seconds) override;
    float Width() const;
    int ClampPage(int page) const;
    void MoveTo(float pages);

    bool begun = false;
    float position = 0;  ///< In pages.
    int centered = 0;
    int goal = 0;
};

/// Marks a world object with a collider that the game reads taps on, so that tools can find it.
class TapTarget : public Component {
public:
    bool interactable = true;
};

/// The topmost graphic that takes taps at a screen point.
Graphic* GraphicAt(Vec2 point);
inline bool IsOverUi(Vec2 point) {
    return GraphicAt(point) != nullptr;
}

/// For the engine: turns this frame's touches and typing into events.
void ProcessInput();

}  // namespace throng::ui
