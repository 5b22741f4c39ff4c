// The no-internet popup: a dialog with a crossed-out signal, a button that checks again, one that reloads the
// cross promotion, and a cross that closes it.
#include "screens/network/network_layout.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/network/popup_nointernet.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildPopupNointernet(Node& canvas, UiManager& ui) {
    canvas.Add<ShowInternet>();
    auto& popup = popups::Add<PopupNointernet>(canvas, "PopupNointernet");
    kit::Dimmer(popup.node(), "Dimmer");
    const auto area = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", {600, 700});
    const auto dialog = kit::Dialog(area, "Dialog", {600, 640}, Term("NO INTERNET"), Tone::Blue).With<PopIn>();
    kit::Picture(dialog, "Signal", kit::Icon("no_signal"), {150, 150}).At({0, 140}).With<Pulse>(0.05f, 1.4f);
    kit::Prose(dialog, "Check", Term("Check your connection and try again."), 34, {500, 110}).At({0, -10});
    kit::Button(dialog, "btnAccept", Term("TRY AGAIN"), Tone::Green, {360, 110})
        .At(Anchor::Bottom, {0, 168})  // clear of the reload's tap area below
        .OnClick(popup, &PopupNointernet::_onlickMusic)
        .OnClick(popup, &PopupNointernet::_Onclick_Accept);
    kit::TextButton(dialog, "btnReload", Term("Reload offers"))
        .At(Anchor::Bottom, {0, 46})
        .OnClick(popup, &PopupNointernet::_onlickMusic)
        .OnClick(popup, &PopupNointernet::_Onclicktragin);
    // However long the network stays away, the player can go on offline.
    kit::CloseButton(dialog).OnClick(popup, &PopupNointernet::_onlickMusic).OnClick(ui, &UiManager::HideInternet);
    ui.Popup_internet = popup;
}

}  // namespace throng
