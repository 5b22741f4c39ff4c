// Shorthands for laying popups out. Everything seen of an animated popup must lie within one of its items:
//
//     auto& popup = popups::Add<PopupRate>(canvas, "PopupRate");
//     popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer"));
//     auto dialog = kit::Dialog(popup.node(), "Dialog", {600, 500}, Term("RATE US"));
//     popup.btnClose = kit::CloseButton(dialog);
//     popups::Slide(popup, dialog, popups::From::Top);
//
// An item is stored hidden, so place and colour its node first. settings/settings_layout.cpp shows a simple popup.
#pragma once

#include <string_view>

#include "art/ui/kit.h"
#include "framework/popups/menu_anim_control.h"
#include "framework/popups/popup_base.h"

namespace throng::popups {

enum class From { Top, Bottom, Left, Right };

/// The root of a popup, which fills its parent. An animated one is active and has a controller; a simple one is
/// inactive.
Node& AddRoot(Node& parent, std::string_view name, bool animated);

/// A closed popup of either kind. Name it after its class.
template <class Popup>
Popup& Add(Node& parent, std::string_view name) {
    return AddRoot(parent, name, std::derived_from<Popup, PopupBase>).template Add<Popup>();
}

/// Flies in from beyond the screen's edge to where it is placed now, with a small overshoot, and leaves the same way.
ItemMove& Slide(PopupBase& popup, Node& item, From side, float delayShow = 0, float delayHide = 0);
/// Fades the node's own image, not its children, in to the colour it has now.
ItemImageTranformColor& Fade(PopupBase& popup, Node& item, float delayShow = 0, float delayHide = 0);
/// A dimmed screen, faded in, with a titled card that slides in from `side`. The card keeps clear of the banner
/// advert and shrinks to fit a short screen.
kit::Piece<ui::Image> DimmedCard(PopupBase& popup, Vec2 size, Words title, Tone tone, From side = From::Top);
/// Comes and goes without motion.
ItemActive& Switch(PopupBase& popup, Node& item, float delayShow = 0, float delayHide = 0);

}  // namespace throng::popups
