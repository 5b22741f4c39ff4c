// The two bases of every popup and full-screen panel. Nothing keeps a stack of them: whoever opens one closes it.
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

}  // namespace throng
