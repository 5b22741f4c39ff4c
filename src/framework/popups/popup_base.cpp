/*
 * Gives popups their show and hide sequence, and keeps the newest one on top. PopupBase stores the
 * callbacks, binds the close button and leaves the motion to its controller, whose completions
 * call them. PopupLayer numbers each opening and reorders siblings; the controller calls it for
 * animated popups, its own OnEnable for simple ones.
 */
#include "framework/popups/popup_base.h"

#include "engine/ui/controls.h"
#include "framework/popups/menu_anim_control.h"

namespace throng {

Handle<MenuAnimControl> PopupBase::MenuAnim() {
    if (!menuAnim) menuAnim = node().TryGet<MenuAnimControl>();
    return menuAnim;
}

bool PopupBase::IsShow() {
    return MenuAnim() && menuAnim->IsShow();
}

void PopupBase::Show(std::any newData, float delay, Action onStart, Action onClose) {
    data = std::move(newData);
    actionOnStart = std::move(onStart);
    actionOnClose = std::move(onClose);
    // Runs after the data is stored, so an override can read what this show was given.
    Init();
    ButtonAddListener();
    if (MenuAnim()) {
        menuAnim->Changing_Show(delay, {*this, &PopupBase::OnShowCompleted});
    } else {
        actionOnStart();
    }
}

void PopupBase::OnShowCompleted() {
    actionOnStart();
}

void PopupBase::Hide() {
    ButtonRemoveListener();
    if (MenuAnim()) {
        menuAnim->Changing_Hide(0, {*this, &PopupBase::OnHideCompleted});
    } else {
        OnHideCompleted();
    }
}

void PopupBase::OnHideCompleted() {
    actionOnClose();
}

void PopupBase::ButtonAddListener() {
    if (!btnClose) return;
    btnClose->onClick.Remove(*this, &PopupBase::OnCloseClick);  // However often it is shown, a click hides it once.
    btnClose->onClick.Add(*this, &PopupBase::OnCloseClick);
}

void PopupBase::ButtonRemoveListener() {
    if (btnClose) btnClose->onClick.Remove(*this, &PopupBase::OnCloseClick);
}

void PopupBase::OnCloseClick() {
    // Ignores a click while the show's delay is still running.
    if (IsShow()) Hide();
}

namespace {

// Shared by all layers, which makes their numbers comparable; the first opening gets 1.
unsigned long openings = 0;

}  // namespace

bool PopupLayer::Animated() const {
    return node().TryGet<MenuAnimControl>() != nullptr;
}

bool PopupLayer::IsOpen() const {
    if (const auto* controller = node().TryGet<MenuAnimControl>()) return IsRunning() && controller->IsShow();
    return node().IsActive();
}

void PopupLayer::ComeToFront() {
    openedAt = ++openings;
    Node* parent = node().Parent();
    if (!parent) return;
    // Stays -1 if no other popup is open, and then nothing moves. With this one at 1 and open ones
    // at 0 and 3, it goes to 3 and the old highest drops to 2.
    int highest = -1;
    for (Node* sibling : parent->Children()) {
        const auto* layer = sibling->TryGet<PopupLayer>();
        if (sibling != &node() && layer && layer->IsOpen()) highest = std::max(highest, sibling->SiblingIndex());
    }
    // Taken out first, the popup leaves the highest one a place lower: put back there, it lies just above it.
    if (highest > node().SiblingIndex()) node().SetSiblingIndex(highest);
}

void PopupLayer::OnEnable() {
    // An animated popup's node is active while closed, so its enabling is no opening.
    if (!Animated()) ComeToFront();
}

}  // namespace throng
