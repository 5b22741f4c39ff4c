/*
 * Creates popup roots and turns laid-out nodes into items of a popup's controller. Each helper
 * reads the node's present position or colour as the shown state, derives the hidden one, and
 * hands the item to Enlist. The popup needs its controller by then, as AddRoot gives an animated
 * one.
 */
#include "framework/popups/popup_layout.h"

#include "engine/ui/graphics.h"

namespace throng::popups {
namespace {

constexpr float kOvershoot = 36;
constexpr Vec2 kOffScreen{1000, 1600};

// Top gives (0, 1600) and Left gives (-1000, 0).
Vec2 OffsetTo(From side) {
    const float sign = side == From::Top || side == From::Right ? 1 : -1;
    return side == From::Top || side == From::Bottom ? Vec2(0, sign * kOffScreen.y) : Vec2(sign * kOffScreen.x, 0);
}

template <class Item>
Item& Enlist(PopupBase& popup, Item& item, float delayShow, float delayHide) {
    popup.MenuAnim()->items.push_back({item, delayShow, delayHide});
    // Hiding overwrites the position or colour, so the shown state must have been read before.
    item.Set_Hide();
    return item;
}

}  // namespace

Node& AddRoot(Node& parent, std::string_view name, bool animated) {
    Node& root = ui::AddRect(parent, name).Stretch().node();
    if (!animated) {
        root.Add<PopupLayer>();
        return root.SetActive(false);
    }
    // The controller swallows taps through this group. It goes on before the layer, which tells an
    // animated popup by it.
    root.Add<ui::CanvasGroup>();
    root.Add<MenuAnimControl>();
    root.Add<PopupLayer>();
    return root;
}

ItemMove& Slide(PopupBase& popup, Node& item, From side, float delayShow, float delayHide) {
    auto& move = item.Add<ItemMove>();
    move.showPos = item.Get<ui::Rect>().AnchoredPosition();
    move.hidePos = move.showPos + OffsetTo(side);
    // Only the way in overshoots; hideType stays None.
    move.showType = ItemMove::MoveType::PingPong;
    move.showForcePingPong = kOvershoot;
    return Enlist(popup, move, delayShow, delayHide);
}

ItemImageTranformColor& Fade(PopupBase& popup, Node& item, float delayShow, float delayHide) {
    auto& fade = item.Add<ItemImageTranformColor>();
    fade.showColor = item.Get<ui::Image>().color;
    // Only the alpha differs, so the fade passes through no other tint.
    fade.hideColor = fade.showColor.WithAlpha(0);
    return Enlist(popup, fade, delayShow, delayHide);
}

kit::Piece<ui::Image> DimmedCard(PopupBase& popup, Vec2 size, Words title, Tone tone, From side) {
    // The fitting keeps room above the card for its title ribbon.
    Fade(popup, kit::Dimmer(popup.node(), "Dimmer"));
    auto area = kit::FitBox(kit::AdvertSafeArea(popup.node()), "Area", size);
    auto card = kit::Dialog(area, "Dialog", size, std::move(title), tone);
    Slide(popup, card, side);
    return card;
}

ItemActive& Switch(PopupBase& popup, Node& item, float delayShow, float delayHide) {
    return Enlist(popup, item.Add<ItemActive>(), delayShow, delayHide);
}

}  // namespace throng::popups
