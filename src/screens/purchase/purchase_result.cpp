/*
 * Shows the outcome of a store purchase and restores the surroundings when the popup goes. A
 * constructor picks the Kind, and the shared OnEnable, Close and OnDisable branch on it. The
 * services must set the pack flag and the amount before they switch a popup on, because OnEnable
 * reads both once. What OnEnable changes outside the popup, the camera and the advert's frame,
 * OnDisable puts back.
 */
#include "screens/purchase/purchase_result.h"

#include <fmt/format.h>

#include "building/build/hud/ui_build_manager.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

int GemsBought() {
    return IapManager::Instance() ? IapManager::Instance()->indexIapGem : 0;
}

int PvpCoinsBought() {
    return IapManager::Instance() ? IapManager::Instance()->indexIapCoinPvP : 0;
}

// Either manager may be absent, so both are checked; the building scene's frame is moved only for
// a kind that asks for it.
void FrameAdvert(bool shown, bool inBuildingScene) {
    if (UiManager* ui = UiManager::Instance().Get()) shown ? ui->ShowFakeMrec() : ui->HideFakeMrec();
    if (auto build = UIBuildManager::Instance(); build && inBuildingScene) {
        shown ? build->ShowFakeMrec() : build->HideFakeMrec();
    }
}

}  // namespace

// A failure passes nullptr as its amount, which holds because OnEnable calls amount() in the
// success branch alone.
PurchasesuccessGem::PurchasesuccessGem()
    : PurchaseResultOf({true, &VariableSystem::isIapMountain, &GemsBought, false}) {}
PurchaseSuccesCoinPvP::PurchaseSuccesCoinPvP()
    : PurchaseResultOf({true, &VariableSystem::isIapCoinPvP, &PvpCoinsBought, false}) {}
PurchasefailGems::PurchasefailGems() : PurchaseResultOf({false, &VariableSystem::isIapMountain, nullptr, true}) {}
PurchaseFailCoinPvP::PurchaseFailCoinPvP() : PurchaseResultOf({false, &VariableSystem::isIapCoinPvP, nullptr, false}) {}

void PurchaseResult::OnEnable() {
    const bool mountain = kind.secondPack->Get();
    txt_nameBucket->node().SetActive(!mountain);
    txt_nameMount->node().SetActive(mountain);
    if (kind.success) {
        // Off and on again, since a banner that is already on would not replay its entrance.
        for (const Handle<Node>& banner : lst_Skeleton) banner->SetActive(false), banner->SetActive(true);
        for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(true);
        // The effects end after 3 s; OnDisable also stops them, for a popup closed sooner.
        After(kEffectsTime, [this] {
            for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
        });
        img_Bucket->node().SetActive(!mountain);
        img_MountTain->node().SetActive(mountain);
        Music::Cue(MusicState::Victory);
        txt_Value->Set(fmt::format("+{}", kind.amount()));
    } else {
        FrameAdvert(true, kind.buildFrame);
        Music::Cue(MusicState::Defeat);
    }
    CameraFollow::SetCameraOn(false);
}

void PurchaseResult::Close() {
    Music::Cue(MusicState::PopupButtonPress);
    if (kind.success) Music::Cue(MusicState::AddGem);  // Also for PvP coins: the pack's own cue is the gem's.
    PopupBaseT::Close();
}

void PurchaseResult::OnDisable() {
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
    if (!kind.success) FrameAdvert(false, kind.buildFrame);
    CameraFollow::SetCameraOn(true);
}

}  // namespace throng
