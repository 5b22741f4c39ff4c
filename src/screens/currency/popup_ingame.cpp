/*
 * Writes the saved balances into the currency bar and moves the bar between its poses. OnStart
 * picks the runner's counters and fills all four texts, the hidden ones too; each later
 * setDataText call rewrites one text from its saved value. Which counters show and where the row
 * sits are set by separate calls, so a change of mode needs both.
 */
#include "screens/currency/popup_ingame.h"

#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/record/power_restorer.h"

namespace throng {
namespace {

constexpr Vec2 kTopRight{1, 1};

void Write(const Handle<ui::Text>& text, uint64_t value, std::string_view suffix = {}) {
    if (text) text->Set(Formatting_Number::prettyCurrency(value) + std::string(suffix));
}

}  // namespace

// A negative power counts as 0; cast without the clamp, -1 would become 18446744073709551615.
uint64_t PopupIngame::Energy() {
    return static_cast<uint64_t>(std::max(PowerRestorer::Power(), 0));
}

void PopupIngame::OnCreate() {
    instance = this;
}

void PopupIngame::OnStart() {
    LoadImageInGame();
    setDataTextCoin();
    setDataTextGem();
    setDataTextCoinPvP();
    setDataTextEnergy();
}

void PopupIngame::setDataTextCoin() {
    Write(txt_Coin, VariableSystem::currentCoin.Get());
}

void PopupIngame::setDataTextGem() {
    Write(txt_Gem, VariableSystem::currentGem.Get());
}

void PopupIngame::setDataTextCoinPvP() {
    Write(txt_CoinPvP, VariableSystem::currentCoinPvP.Get());
}

void PopupIngame::setDataTextEnergy() {
    Write(txt_Energy, Energy(), kEnergyCap);
}

void PopupIngame::LoadImageInGame() {
    img_Coin->SetActive(true);
    img_Gem->SetActive(true);
    img_CoinPvP->SetActive(false);
    img_Energy->SetActive(false);
}

void PopupIngame::LoadImageInGamePvP() {
    img_Coin->SetActive(true);
    img_CoinPvP->SetActive(true);
    img_Energy->SetActive(true);
    img_Gem->SetActive(false);
}

// Takes the maximum anchor first, while SetAnchors takes the minimum first. The z of the position
// is dropped.
void PopupIngame::ChangeGridRectTransform(Vec2 _anchorMax, Vec2 _anchorMin, Vec3 _anchorPos) {
    gridRectTransform->SetAnchors(_anchorMin, _anchorMax);
    gridRectTransform->SetAnchoredPosition({_anchorPos.x, _anchorPos.y});
}

// Without a MultiplayerManager the runner's pose is used, so BuildCurrencyBar can call this
// whether or not one exists.
void PopupIngame::ChangeIngameDefaultPose() {
    const bool racing = MultiplayerManager::Instance() && MultiplayerManager::Instance()->isOnMultiMode;
    ChangeGridRectTransform(kTopRight, kTopRight, racing ? pvpGridPos : runGridPos);
}

void PopupIngame::ChangeIngameNotEnoughPos() {
    ChangeGridRectTransform(kTopRight, kTopRight, notEnoughPos);
}

void PopupIngame::ChangeIngameToPvpLosePos() {
    ChangeGridRectTransform(kTopRight, kTopRight, losePvpGridPos);
}

void PopupIngame::ChangeIngameBonusReward() {
    ChangeGridRectTransform(kTopRight, kTopRight, bonusPos);
}

}  // namespace throng
