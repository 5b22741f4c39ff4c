/*
 * Counts level ends in the saved values to decide when the rating prompt opens, and runs the
 * prompt from the first tap to its close. ShowRates switches the popup's node on, and OnEnable
 * then puts out the stars and turns the camera off until OnDisable gives it back. A star tap
 * lights the row and starts a delayed routine that ends in HideRate. The saved isRate flag links
 * the two halves: five stars set it, and ShowRates then keeps the popup closed.
 */
#include "services/rating/popup_rate.h"

#include "art/ui/kit.h"
#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/camera/camera_follow.h"
#include "screens/offers/skin_offer.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"
#include "services/facade/wq_interface.h"

namespace throng {
namespace {

constexpr float kTallScreenScale = 1.3f;

void PlayButtonCue() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

/// The boss-defeat or a pinball result popup is up, so the frame of the medium rectangle stands beside this one.
bool ResultWithFrameIsUp(const UiManager& ui) {
    return (ui.Bossdefeat_Pu && ui.Bossdefeat_Pu->isPopupBossdefeat) ||
           (ui.popupPinBall && ui.popupPinBall->isPopupPinball) ||
           (ui.popupPinBallGoodLuck && ui.popupPinBallGoodLuck->isPopupPinbalGoodLuck);
}

/// A skin popup follows the result and keeps the frame, and the camera off, for itself.
bool SkinPopupIsUp(const UiManager& ui) {
    return (ui.Skin_Pu && ui.Skin_Pu->isPopupSkin) || (ui.PopupCongraSkin && ui.PopupCongraSkin->isPopupCongratulation);
}

}  // namespace

// ---- The trigger.

void ShowRate::ShowRates() {
    level = VariableSystem::currentLevel.Get() - 1;
    auto facade = WQ_Interface::current;
    if (!facade || !PopupRateStar) return;
    // Once isRate is set this switches the popup off instead of on, while the callers still reset
    // their count.
    const auto openUnlessRated = [this] { PopupRateStar->SetActive(!VariableSystem::isRate.Get()); };
    if (VariableSystem::isshowrate.Get()) {
        const int count = VariableSystem::index_rate.Get() + 1;
        // The new count is saved before the early returns, so a level end given to the cross
        // promotion still counts. With indexShowRate at 6, counts 1 to 5 stay quiet and the sixth
        // opens the popup and starts again from 0.
        VariableSystem::index_rate.Set(count);
        // This level end belongs to the first cross promotion.
        if (level == facade->levelStartShowPush && !VariableSystem::_isShowFirst.Get()) return;
        if (count < facade->indexShowRate) return;
        openUnlessRated();
        VariableSystem::index_rate.Set(0);
        return;
    }
    // Until isshowrate is set, only this exact level opens the prompt; the count above starts from
    // there.
    if (level != facade->indexStartShowRate) return;
    openUnlessRated();
    VariableSystem::isshowrate.Set(true);
    VariableSystem::index_rate.Set(0);
}

// ---- The popup.

void PopupRate::OnCreate() {
    Instance = *this;
}

// The face's own image and its first child are switched in opposite directions, so a star shows
// one look at a time.
void PopupRate::Light(int star, bool chosen) {
    ui::Image& face = kit::Face(imageStar[star]->node());
    face.SetEnabled(chosen);
    face.node().Child(0).SetActive(!chosen);
}

void PopupRate::ResetStars() {
    for (int star = 0; star < kStars; ++star) Light(star, false);
}

void PopupRate::OnEnable() {
    UiManager::Instance()->isUi = true;
    ResetStars();
    if (auto ui = UiManager::Instance(); ResultWithFrameIsUp(*ui)) ui->ShowFakeMrec();
    panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
    CameraFollow::SetCameraOn(false);
}

void PopupRate::OnDisable() {
    auto ui = UiManager::Instance();
    // Without a UiManager no popup can be asked about, so only the camera is restored.
    if (!ui) return CameraFollow::SetCameraOn(true);
    ui->isUi = false;
    if (ResultWithFrameIsUp(*ui)) {
        // Leaving here keeps both the frame and the camera as they are for the skin popup; isUi is
        // already cleared by then.
        if (SkinPopupIsUp(*ui)) return;
        ui->HideFakeMrec();
    }
    CameraFollow::SetCameraOn(true);
}

// Lights the stars below `index`: 3 lights stars 0 to 2 and puts out 3 and 4. Only 5 reaches the
// last star's branch, which also saves the rating and calls the facade.
void PopupRate::btnclickStar(int index) {
    if (VariableSystem::isSound.Get()) PlayButtonCue();
    for (int star = 0; star < kStars; ++star) {
        if (star >= index) {
            Light(star, false);
        } else if (star != kStars - 1) {
            Light(star, true);
        } else {
            VariableSystem::isRate.Set(true);
            Light(star, true);
            if (WQ_Interface::current) WQ_Interface::current->RateInApp();
            StartRoutine(Rateinapp());
            log::Info("rate 5*");
        }
    }
    // Further taps within the delay change the lit stars but do not start a second closing
    // routine. Five stars have Rateinapp running beside this one.
    if (!closing.IsRunning()) closing = StartRoutine(timePopupStar());
}

void PopupRate::_OnclickMusic() {
    if (VariableSystem::isSound.Get()) PlayButtonCue();
}

Routine PopupRate::timePopupStar() {
    co_await Seconds(kCloseDelay);
    ResetStars();
    UiManager::Instance()->HideRate();
    if (WQ_Interface::current) WQ_Interface::current->DelayChangerateProgress();
}

Routine PopupRate::Rateinapp() {
    co_await Seconds(kRateCloseDelay);
    ResetStars();
    UiManager::Instance()->HideRate();
}

}  // namespace throng
