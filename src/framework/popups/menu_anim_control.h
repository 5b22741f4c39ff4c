// Brings a popup's items in and out, each with its own delay. A PopupBase drives it; its node stays active throughout.
#pragma once

#include <vector>

#include "framework/popups/menu_items.h"

namespace throng {

struct MenuItemData {
    Handle<MenuItem> item;
    float delayShow = 0;
    float delayHide = 0;
};

class MenuAnimControl : public Component {
public:
    bool unScaleTime = false;  ///< The items run on real time; a request's own delay is game time regardless.
    std::vector<MenuItemData> items;

    /// Changes only when a request's delay has passed, which is never in the request's own frame.
    bool IsShow() const { return isShow; }
    /// An item is still on its way in or out.
    bool IsChanging() const;

    /// Refused, with no completion, while IsShow is already as asked. The completion comes once no item is changing.
    void Changing_Show(float delay, Action onComplete = {});
    void Changing_Hide(float delay, Action onComplete = {});
    /// As Changing_Show, with `onStart` called 0.3 s before the items set out.
    void Changing_Show(float delay, Action onStart, Action onComplete);

    /// At once, with every item: for a layout that starts in that state.
    void Set_Show();
    void Set_Hide();

    virtual void RemoveItem(MenuItem& item);
    virtual void AddItem(MenuItem& item);

private:
    Routine Change(bool show, float delay, Action onComplete);
    Routine AnnounceAndShow(float delay, Action onStart, Action onComplete);
    void SwallowTaps(bool swallow);

    bool isShow = false;
    bool tagetShow = false;  ///< The latest request.
};

}  // namespace throng
