// The widgets that a finger works. A touch goes to the topmost graphic that takes taps, and from there up the tree to
// the nearest control. Active, enabled and interactable are three separate switches.
#pragma once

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
};

/// Clicked when a touch begins and ends on it without having become a scroll view's drag.
class Button : public Control {
public:
    Event<> onClick;
    Handle<Node> squashes;  ///< Shrinks a little while pressed, on real time; not the node that game code scales.
};

/// A click flips it, except that the one that is on in a group stays on. Setting it fires the event only on a change.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    Handle<Node> checkMark;  ///< Active while it is on.
    Handle<Node> group;      ///< Of the toggles under this node that name it, one is on at most.

    bool IsOn() const;
    void SetOn(bool value);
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
};

/// A click opens its list over everything else; a tap beside the list closes it.
class Dropdown : public Button {
public:
    Handle<Text> caption;
    Handle<Node> list;  ///< Inactive until opened.
    Event<int> onValueChanged;

    /// `row` is the button in the list that picks it; its child "Tick", if any, is active while it is the value.
    void AddOption(Words words, Button& row);
    int Value() const;
    void SetValue(int index);
};

/// One line of typed text, with a caret while it has the focus.
class InputField : public Control {
public:
    Handle<Text> label;
    Handle<Node> placeholder;  ///< Active while it is empty.
    int characterLimit = 0;    ///< 0 is none.
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& Value() const;
    void SetValue(std::string text);
    bool IsFocused() const;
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
};

/// Lays the children of `content` side by side, each a page as wide as this view, and snaps to one. Pages out of view
/// are inactive.
class PageView : public ScrollView {
public:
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
