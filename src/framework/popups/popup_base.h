// The two bases of every popup and full-screen panel. Nothing keeps a stack of them: whoever opens one closes it. Each
// popup's root also carries a PopupLayer, which puts a popup that opens over those already open beside it.
// popup_layout.h has the builders.
#pragma once

#include <any>

#include "engine/scene/node.h"

namespace throng {

class MenuAnimControl;
namespace ui {
class Button;
}

/// An animated popup. Its own node stays active; what is seen of it are the items of its controller.
class PopupBase : public Component {
public:
    Handle<ui::Button> btnClose;       ///< Optional. It hides the popup; no binding is needed.
    Handle<MenuAnimControl> menuAnim;  ///< If unset, the one on this node.

    Handle<MenuAnimControl> MenuAnim();
    /// Follows Show and Hide a frame later at the earliest. Until then the opposite request is refused.
    bool IsShow();

    /// The callbacks come when the show animation, and later the hide animation, has ended.
    virtual void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {});
    virtual void OnShowCompleted();
    virtual void Hide();
    virtual void OnHideCompleted();
    /// Before every show.
    virtual void Init() {}
    virtual void ButtonAddListener();
    virtual void ButtonRemoveListener();
    virtual void OnCloseClick();

protected:
    // As given to the latest Show.
    Action actionOnStart;
    Action actionOnClose;
    std::any data;
};

/// A simple popup: it is open exactly while its node is active.
class PopupBaseT : public Component {
public:
    virtual void Open() { node().SetActive(true); }
    virtual void Close() { node().SetActive(false); }
};

/// On the root of every popup of either kind. A popup that opens comes to stand just above the highest popup already
/// open among its siblings, so that the newest one is the one seen and tapped, whatever order the builders laid them
/// in; one that is above them all already stays where it is. Closing moves nothing, so the top goes back to the
/// popup opened before. A simple popup opens when its node comes on, an animated one when its controller sets out to
/// show its items.
class PopupLayer : public Component {
public:
    /// A simple popup while its node is active; an animated one while its controller is shown.
    bool IsOpen() const;
    /// Rises with every opening of any popup: the later opened of two has the greater. Zero until it first opens.
    unsigned long OpenedAt() const { return openedAt; }
    /// Takes the next opening's number and comes over the open popups beside it.
    void ComeToFront();

    void OnEnable() override;

private:
    bool Animated() const;

    unsigned long openedAt = 0;
};

}  // namespace throng
