/*
 * Ties the life of the medium-rectangle advert to that of a popup frame. Show and Hide run the
 * base popup's step first and then pass the request to WQ_Ads, while OnLateFrame asks the advert
 * card whether a rectangle is really up and matches the border to it.
 */
#include "services/ads/popup_fake_mrec.h"

#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/device.h"
#include "services/ads/wq_ads.h"

namespace throng {

void PopupFakeMrec::Show(std::any _data, float _delay, Action _actionOnStart, Action _actionOnClose) {
    isCheckShow = true;
    PopupBase::Show(std::move(_data), _delay, std::move(_actionOnStart), std::move(_actionOnClose));
    if (WQ_Ads::Current) WQ_Ads::Current->ShowMRec();
    // Counts each showing of the popup, whether or not an advert came with it.
    ++VariableSystem::FakeMrecGameIndex();
}

void PopupFakeMrec::Hide() {
    isCheckShow = false;
    PopupBase::Hide();
    if (WQ_Ads::Current) WQ_Ads::Current->DestroyMREC();
}

void PopupFakeMrec::OnLateFrame() {
    const bool filled = ads::AdvertCard::Instance().ShowsRectangle();
    // Polled every frame, but SetActive is called only on a change.
    if (border && border->IsActiveSelf() != filled) border->SetActive(filled);
}

void PopupFakeMrec::AddLinkForButton() {
    device::OpenAddress(currentLink);
}

PopupFakeMrec& BuildPopupFakeMrec(Node& canvas) {
    using namespace ads;
    auto& popup = popups::Add<PopupFakeMrec>(canvas, "PopupFakeMrec");
    const Vec2 size = kRectangleSize + Vec2(kRectangleMargin * 2);
    // Centred on the advert's own centre, so the margin added to the size above shows equally on
    // all sides.
    auto frame = kit::Box(popup.node(), "Frame", size).At(Anchor::Top, {0, -kRectangleTop - kRectangleSize.y / 2});
    auto border = kit::Patch(frame, "Border", size, palette::kInk, 30);
    kit::Patch(border, "Lip", size - Vec2(10), palette::kDarkSteel, 26);
    constexpr Vec2 kTag{150, 40};
    auto tag =
        kit::Patch(border, "Tag", kTag, palette::kGold, 14).At(Anchor::Bottom, {0, kTag.y / 2 - kRectangleTagHang});
    kit::Label(tag, "Caption", Term("ADVERT"), 24, 130);
    // Starts hidden; OnLateFrame switches it on once an advert fills the frame.
    border.node().SetActive(false);
    popup.border = border.node();
    popups::Slide(popup, frame, popups::From::Top);
    return popup;
}

}  // namespace throng
