/*
 * Connects the lobby's buttons to the screens and game states they lead to, and fills in the rank
 * bar. Show refreshes the title, the currency bar and the upgrade card, then raises isHomePvP,
 * which Hide lowers again. Click handlers are added in OnEnable and removed in OnDisable, so a new
 * button needs a line in both. The rank bar works apart from the lobby: it fills itself from the
 * saved points and rank index whenever it is enabled.
 */
#include "pvp/lobby/home_pvp.h"

#include <fmt/format.h>

#include "engine/ui/locale.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "pvp/leaderboard/popup_leaderboard.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/race_pictures.h"
#include "runner/flow/game_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/home/start_unit_upgrade.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

// Ranks 0 to 3 have a next league to aim for; from 4 on the bar gives way to the top badge.
constexpr int kLastRankWithTarget = 3;

// Switches the widget's whole node, and skips a handle that is not set.
template <class Widget>
void SetShown(const Handle<Widget>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

// Pulls an index outside the list to its nearest end: with five entries, 7 reads entry 4 and -1
// reads entry 0. The list must hold at least one entry, as the upper bound is its size minus one.
template <class T>
const T& Clamped(const std::vector<T>& list, int index) {
    return list.at(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
}

}  // namespace

// ---- The lobby.

void HomePvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    // Every opening unlocks the way back, whatever lock an earlier showing left on it.
    btnBack->interactable = true;
    SwitchTextRank();
    if (auto bar = PopupIngame::instance) bar->LoadImageInGamePvP();
    CheckDataUpdatePlayer();
    startUnits->WriteTexts();
    isHomePvP = true;
}

void HomePvP::Hide() {
    PopupBase::Hide();
    isHomePvP = false;
}

void HomePvP::SwitchTextRank() {
    const auto league = MultiplayerManager::Instance()->userData->CurrentLeague();
    // The two words are translated separately, so the league's name comes first in every language.
    txtTitle->Set(locale::ToUpper(Term(std::string(NameOf(league))).Resolve() + " " + Term("LEAGUE").Resolve()));
}

void HomePvP::CheckDataUpdatePlayer() {
    startUnits->CheckDataUpdatePlayer();
}

void HomePvP::OnEnable() {
    lookingOpponentButton->onClick.Add(*this, &HomePvP::OnClickLookingOpponent);
    btnBack->onClick.Add(*this, &HomePvP::_OnclickBtnBack);
    btnPvPShop->onClick.Add(*this, &HomePvP::_OnclickBtnPvPSHop);
    btnCoinPvP->onClick.Add(*this, &HomePvP::_OnclickBtnCoinPvP);
    btnLeaderBoard->onClick.Add(*this, &HomePvP::_OnclickBtnLeaderBoard);
    btnPlayerInfor->onClick.Add(*this, &HomePvP::_OnclickBtnPlayerInfor);
    startUnits->btn_UpdatePlayer->onClick.Add(*this, &HomePvP::_OnclickBtnUpdatePlayer);
}

void HomePvP::OnDisable() {
    lookingOpponentButton->onClick.Remove(*this, &HomePvP::OnClickLookingOpponent);
    btnBack->onClick.Remove(*this, &HomePvP::_OnclickBtnBack);
    btnPvPShop->onClick.Remove(*this, &HomePvP::_OnclickBtnPvPSHop);
    btnCoinPvP->onClick.Remove(*this, &HomePvP::_OnclickBtnCoinPvP);
    btnLeaderBoard->onClick.Remove(*this, &HomePvP::_OnclickBtnLeaderBoard);
    btnPlayerInfor->onClick.Remove(*this, &HomePvP::_OnclickBtnPlayerInfor);
    startUnits->btn_UpdatePlayer->onClick.Remove(*this, &HomePvP::_OnclickBtnUpdatePlayer);
}

// A second tap before the lobby has gone would start a second search and take a second energy: the search starts only
// from the state that prepares a match, and leaves it.
void HomePvP::OnClickLookingOpponent() {
    Music::Cue(MusicState::PopupButtonPress);
    GameManager& game = *GameManager::Instance();
    if (game.State() != GameState::StartingMulti) return;
    // Without energy the state stays at StartingMulti, so the button works again once the player
    // has gained some.
    if (PowerRestorer::Power() <= 0) return UiManager::Instance()->ShowNotEnoughPower();
    game.ChangeState(GameState::FindingOpponent);
    // Paid only after both checks have passed and the state has moved on; the bar is refreshed
    // last, when the new amount is stored.
    PowerRestorer::SetPower(PowerRestorer::Power() - 1);
    if (auto bar = PopupIngame::instance) bar->setDataTextEnergy();
}

void HomePvP::_OnclickBtnBack() {
    Music::Cue(MusicState::PopupButtonPress);
    GameManager::Instance()->ChangeState(GameState::Starting);
    UiManager& ui = *UiManager::Instance();
    ui.HideHomePvp();
    ui.HidePopupReadyToRun();
    ui.ShowHome();
    // Counterpart of the LoadImageInGamePvP call in Show.
    if (auto bar = PopupIngame::instance) bar->LoadImageInGame();
}

void HomePvP::_OnclickBtnPvPSHop() {
    Music::Cue(MusicState::PopupButtonPress);
    UiManager::Instance()->ShowShopPvP();
}

void HomePvP::_OnclickBtnCoinPvP() {
    Music::Cue(MusicState::PopupButtonPress);
    UiManager::Instance()->ShowCoinIapPvP();
}

void HomePvP::_OnclickBtnLeaderBoard() {
    Music::Cue(MusicState::PopupButtonPress);
    if (auto board = UiManager::Instance()->popupLeaderBoard) board->Show();
}

void HomePvP::_OnclickBtnPlayerInfor() {
    Music::Cue(MusicState::PopupButtonPress);
    UiManager::Instance()->ShowFrorile();
}

void HomePvP::_OnclickBtnUpdatePlayer() {
    // Cues no sound here, unlike the other handlers; the card's own method does all the work.
    startUnits->_onclickUpdatePlayer();
}

// ---- The rank bar.

void TopTitleSliderRank::OnEnable() {
    const int points = UserMultiplayerData::PvpPoint();
    // Keeps the saved copy of the points in step with the player's record.
    saved::valuePvpPoint.Set(static_cast<float>(points));
    valuePoint = points;
    const int rank = saved::IndexRank.Get();
    valuePointMax = Clamped(PvPpointUpRank, rank);
    const bool hasTarget = rank <= kLastRankWithTarget;
    // With 120 points and a target of 200 this reads 120/200, the target in green; past the last
    // target it is just 120.
    txtValueRank->Set(hasTarget ? fmt::format("{}/<color=#00ff00ff>{}</color>", valuePoint, valuePointMax)
                                : std::to_string(valuePoint));
    // At least 1, so that a target of 0 cannot give the slider an empty range.
    sliderRank->maxValue = static_cast<float>(std::max(1, valuePointMax));
    sliderRank->SetValue(static_cast<float>(valuePoint));
    SetShown(imgRankMax, !hasTarget);
    SetShown(imgRankLeft, hasTarget);
    SetShown(imgRankRight, hasTarget);
    SetShown(sliderRank, hasTarget);
    // Both side badges are hidden by now, so their sprites need no update.
    if (!hasTarget) return;
    imgRankLeft->sprite = Clamped(RankSprites, rank);
    // At rank 3 this asks for entry 4, the last of five; a shorter list repeats its last badge.
    imgRankRight->sprite = Clamped(RankSprites, rank + 1);
}

}  // namespace throng
