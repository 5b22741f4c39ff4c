/*
 * Shows a promotion's reward and pays it at most once per showing. Show clears the claimed flag,
 * reads the player's league and fills the rows. Claim pays the single gift through Grant, while
 * the doubled claim goes by way of an advert and ends in Callback, which pays twice, rewrites the
 * rows and closes after a short wait. The league read in Show is kept for the whole showing, so
 * the counts shown and granted come from the same table entry.
 */
#include "pvp/promotion/popup_congratulation_pvp.h"

#include "framework/saves/variable_system.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/items/grants.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/camera/camera_follow.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// A marker in place of a catalogue index. It has to be tested before the catalogue is indexed, as
// -1 is no valid position.
constexpr int kEnergy = -1;
constexpr int kEnergyCount = 10;

// By the new league: Amateur, Pro, Master, God.
constexpr std::array<PopupCongratulationPvP::Gift, 4> kGifts{{
    {{0, 2, 11}, 1, 20},
    {{5, 8, 1}, 2, 40},
    {{7, 4, 1}, 3, 70},
    {{4, 1, kEnergy}, 3, 120},
}};

/// The energy row gives 10 where the item rows give `count`.
int RowCount(const PopupCongratulationPvP::Gift& gift, int row) {
    // League 4 has a count of 3 and energy in its last row, so its rows give 3, 3 and 10.
    return gift.item[row] == kEnergy ? kEnergyCount : gift.count;
}

}  // namespace

// The table starts at league 1, so league 4 reads kGifts[3]. League 0 and anything above 4 give
// null, which each caller here tests.
const PopupCongratulationPvP::Gift* PopupCongratulationPvP::GiftFor(int league) {
    return league >= 1 && league <= 4 ? &kGifts[league - 1] : nullptr;
}

void PopupCongratulationPvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    claimed = false;
    SwitchUpRank();
    // Callback switches both buttons off after a doubled claim, so a new showing has to switch
    // them on again.
    btnClaim->interactable = true;
    btnClaimx2->interactable = true;
    for (const Handle<Node>& banner : lst_Skeleton) {
        banner->SetActive(false);
        banner->SetActive(true);  // its entrance plays again
    }
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(true);
    StartRoutine(DelaytimeFxWin());
    CameraFollow::SetCameraOn(false);
}

void PopupCongratulationPvP::Hide() {
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
    PopupBase::Hide();
    CameraFollow::SetCameraOn(true);
}

void PopupCongratulationPvP::ButtonAddListener() {
    // Removing first keeps a repeated call from registering a handler twice.
    ButtonRemoveListener();
    // Before the close control's own listener, which is the same button: the grant comes first, then the close.
    btnClaim->onClick.Add(*this, &PopupCongratulationPvP::_OnclickClaim);
    PopupBase::ButtonAddListener();
    btnClaimx2->onClick.Add(*this, &PopupCongratulationPvP::_OnclickClaimX2);
}

void PopupCongratulationPvP::ButtonRemoveListener() {
    PopupBase::ButtonRemoveListener();
    btnClaim->onClick.Remove(*this, &PopupCongratulationPvP::_OnclickClaim);
    btnClaimx2->onClick.Remove(*this, &PopupCongratulationPvP::_OnclickClaimX2);
}

void PopupCongratulationPvP::SwitchUpRank() {
    auto manager = MultiplayerManager::Instance();
    // Without a manager or a player record the league counts as 0: badges and rows stay as they
    // were and Grant pays nothing.
    league = manager && manager->userData ? static_cast<int>(manager->userData->CurrentLeague()) : 0;
    if (!GiftFor(league)) return;
    // rankSprites starts at league 0, one earlier than the gifts. Reaching league 2 shows sprite 1
    // (Amateur) turning into sprite 2 (Pro).
    imgRankBefore->sprite = rankSprites[league - 1];
    imgRankAfter->sprite = rankSprites[league];
    WriteRows(1);
}

void PopupCongratulationPvP::WriteRows(int times) {
    const Gift* gift = GiftFor(league);
    if (!gift) return;
    const auto& items = BoosterTrapCatalogue();
    for (int row = 0; row < 3; ++row) {
        ItemCongratulationPvP& line = *lstItemCOngratulation[row];
        const int id = gift->item[row];
        line.imgBoosterTrap->sprite = id == kEnergy ? sprEnergy : items[id].sprite;
        // For league 2 doubled, each item row reads 2 * 2 = 4 and the coin row 40 * 2 = 80.
        line.txtValueNumer->Set(std::to_string(RowCount(*gift, row) * times));
    }
    ItemCongratulationPvP& coins = *lstItemCOngratulation[3];
    coins.imgBoosterTrap->sprite = sprCoinPvP;
    coins.txtValueNumer->Set(std::to_string(gift->coinPvP * times));
}

void PopupCongratulationPvP::Grant(int times) {
    // The null test comes before the exchange, so a showing without a gift is not marked as
    // claimed. std::exchange sets the flag and returns its old value, which turns a second call
    // away.
    const Gift* gift = GiftFor(league);
    // One grant per showing, whichever button, however often pressed.
    if (!gift || std::exchange(claimed, true)) return;
    const auto& items = BoosterTrapCatalogue();
    for (int row = 0; row < 3; ++row) {
        const int id = gift->item[row];
        const int count = RowCount(*gift, row) * times;
        if (id == kEnergy) {
            GrantEnergy(count);
        } else {
            items[id].SetIndexNumberTrap(items[id].IndexNumberTrap() + count);
        }
    }
    // The race-coin counter is left as it stands until the next grant redraws it.
    VariableSystem::PlusCoinPvP(static_cast<uint64_t>(gift->coinPvP) * static_cast<uint64_t>(times));
}

void PopupCongratulationPvP::_OnclickClaim() {
    Grant(1);
}

void PopupCongratulationPvP::_OnclickClaimX2() {
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupCongratulationPvP::Callback});
}

void PopupCongratulationPvP::Callback(bool rewarded) {
    // No reward earned: the buttons come back, unless the gift was taken in the meantime.
    if (!rewarded) {
        btnClaim->interactable = !claimed;
        btnClaimx2->interactable = !claimed;
        return;
    }
    // The plain claim may have paid before the advert's answer came; the doubled one is then
    // dropped.
    if (claimed) return;
    OnRewardEarned("getClaimX2PopupCongratulationPvP", VariableSystem::currentLevel.Get(), false);
    // The popup stays open until DelayTime ends, so the buttons are shut for that half second.
    btnClaim->interactable = false;
    btnClaimx2->interactable = false;
    Grant(2);
    WriteRows(2);
    StartRoutine(DelayTime());
}

Routine PopupCongratulationPvP::DelayTime() {
    co_await Seconds(kCloseDelay);
    UiManager::Instance()->HideCongratulationPvP();
}

Routine PopupCongratulationPvP::DelaytimeFxWin() {
    co_await Seconds(kEffectSeconds);
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
}

}  // namespace throng
