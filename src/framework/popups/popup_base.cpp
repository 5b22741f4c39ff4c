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
    if (IsShow()) Hide();
}

}  // namespace throng
