#include "screens/purchase/purchase_result.h"

#include <fmt/format.h>

#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"

namespace throng {
namespace {

void Cue(MusicState cue) {
    Music::Instance()->CallbackSound(cue);
}

void SetCamera(bool on) {
    if (CameraFollow::Instance()) CameraFollow::Instance()->SetEnableCameraComponent(on);
}

int GemsBought() {
    return 0;  // TODO(screens-skins): IapManager's indexIapGem.
}

int PvpCoinsBought() {
    return 0;  // TODO(screens-skins): IapManager's indexIapCoinPvP.
}

}  // namespace

PurchasesuccessGem::PurchasesuccessGem() : PurchaseResult({true, &VariableSystem::isIapMountain, &GemsBought, false}) {}
PurchaseSuccesCoinPvP::PurchaseSuccesCoinPvP()
    : PurchaseResult({true, &VariableSystem::isIapCoinPvP, &PvpCoinsBought, false}) {}
PurchasefailGems::PurchasefailGems() : PurchaseResult({false, &VariableSystem::isIapMountain, nullptr, true}) {}
PurchaseFailCoinPvP::PurchaseFailCoinPvP() : PurchaseResult({false, &VariableSystem::isIapCoinPvP, nullptr, false}) {}

void PurchaseResult::OnEnable() {
    const bool mountain = kind.secondPack->Get();
    txt_nameBucket->node().SetActive(!mountain);
    txt_nameMount->node().SetActive(mountain);
    if (kind.success) {
        for (const Handle<Node>& banner : lst_Skeleton) banner->SetActive(false), banner->SetActive(true);
        for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(true);
        After(kEffectsTime, [this] {
            for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
        });
        img_Bucket->node().SetActive(!mountain);
        img_MountTain->node().SetActive(mountain);
        Cue(MusicState::Victory);
        txt_Value->Set(fmt::format("+{}", kind.amount()));
    } else {
        // TODO(screens-skins): the advert frame, through UiManager and, when buildFrame, the building scene's manager.
        Cue(MusicState::Defeat);
    }
    SetCamera(false);
}

void PurchaseResult::Close() {
    Cue(MusicState::PopupButtonPress);
    if (kind.success) Cue(MusicState::AddGem);  // Also for PvP coins: the pack's own cue is the gem's.
    PopupBaseT::Close();
}

void PurchaseResult::OnDisable() {
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
    // TODO(screens-skins): failures hide the advert frame.
    SetCamera(true);
}

}  // namespace throng
