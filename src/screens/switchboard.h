// What the switchboard's operations (UiManager's Show... and Hide...) do to their popup: nothing when the scene did not
// build it, so that a scene without some popup can still call every operation.
#pragma once

#include "engine/scene/handle.h"

namespace throng::switchboard {

template <class Popup>
void Open(const Handle<Popup>& popup) {
    if (popup) popup->Open();
}
template <class Popup>
void Close(const Handle<Popup>& popup) {
    if (popup) popup->Close();
}
template <class Popup>
void Show(const Handle<Popup>& popup) {
    if (popup) popup->Show();
}
/// After `delay` seconds.
template <class Popup>
void Show(const Handle<Popup>& popup, float delay) {
    if (popup) popup->Show({}, delay);
}
template <class Popup>
void Hide(const Handle<Popup>& popup) {
    if (popup) popup->Hide();
}

}  // namespace throng::switchboard
