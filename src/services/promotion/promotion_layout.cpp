// The push popup: the promoted game's icon and name on a card, and a download button that pays coins.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "services/promotion/popup_push_game.h"

namespace throng {
namespace {

constexpr Vec2 kCardSize{620, 760};
constexpr Vec2 kIconSize{260, 260};

}  // namespace

PopupPushGame& BuildPopupPushGame(Node& canvas) {
    auto& popup = popups::Add<PopupPushGame>(canvas, "PopupPushGame");
    kit::Dimmer(popup.node(), "Dimmer");
    // The fitted box is 620 by 880, which is 120 taller than the card.
    auto area = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", kCardSize + Vec2(0, 120));
    auto card = kit::Dialog(area, "Card", kCardSize, Term("NEW GAME!"), Tone::Violet).At({0, -40}).With<PopIn>();
    kit::Rays(card, "Rays", 420).At(Anchor::Top, {0, -250});
    // The well measures 284 by 284, 24 more than the icon each way.
    auto well = kit::Patch(card, "IconWell", kIconSize + Vec2(24), palette::kInk, 48).At(Anchor::Top, {0, -250});
    popup.imgIconPush = kit::Picture(well, "imgIconPush", kit::Icon("gift"), kIconSize).With<Pulse>(0.03f, 1.6f);
    popup.txtNameGame = kit::Label(card, "txtNameGame", Term("Try our new game"), 40, 540).At(Anchor::Top, {0, -430});
    // Formatted from the constant that the download handler pays, so the label and the payment
    // can't drift apart.
    kit::Amount(card, "Reward", kit::Icon("coin"), fmt::format("+{}", PopupPushGame::kReward), 44)
        .At(Anchor::Bottom, {0, 230});
    kit::Button(card, "btnDownload", Term("DOWNLOAD"), Tone::Green, {420, 116}, kit::Icon("arrow_right"))
        .At(Anchor::Bottom, {0, 110})
        .OnClick(popup, &PopupPushGame::_OnClickDownloadGame);
    // Closing plays the button sound and pays nothing.
    kit::CloseButton(card).OnClick(popup, &PopupPushGame::_OnclickMusic).OnClick(popup, &PopupPushGame::Close);
    // The decider sits on its own node under the canvas, not inside the popup, which starts
    // closed.
    canvas.AddChild("ShowPush").Add<ShowPush>();
    return popup;
}

}  // namespace throng
