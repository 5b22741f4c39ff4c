/*
 * Runs a board of three chests: the first tap opens one for free, and later taps ask for an advert
 * whose answer comes back through Callback. indexClickBox counts the opened chests and decides
 * which path a tap takes, while indexFake remembers the chest an advert was asked for. Both paths
 * end in SwitchRankFirst, which picks the amounts by league, and SwitchPercentBonusFirst, which
 * draws the prize, shows it and pays it. OnEnable has to run before each use, as it closes the
 * chests and restores the weights.
 */
#include "pvp/boards/board_best_reward.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/items/grants.h"
#include "pvp/match/multiplayer_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"
#include "services/ads/show_ads.h"

namespace throng {

// Each inner row of amounts is one league, and its columns follow the Outcome enum, which
// SwitchRankFirst uses to index them.
const BoardKind BoardBestReward::kKind{"getBestRewardWinPvP",
                                       true,
                                       0.9f,
                                       1.0f,
                                       {{{4, 6, 200}, {8, 10, 300}, {12, 14, 400}, {16, 18, 500}, {20, 22, 600}}}};
const BoardKind BoardBestRewardDrawPvP::kKind{
    "getBestRewardDrawPvP", false, 0.8f, 0.9f, {{{1, 2, 100}, {2, 4, 150}, {4, 6, 200}, {6, 8, 300}, {8, 10, 400}}}};

namespace {

void Press() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

// The two overloads let ShowAt take lists of nodes and lists of components alike.
Node& NodeOf(Node& node) {
    return node;
}
Node& NodeOf(Component& component) {
    return component.node();
}

void ShowAt(const auto& list, int index, bool shown) {
    NodeOf(*list[index]).SetActive(shown);
}

void ShowAll(const auto& list, bool shown) {
    for (int i = 0; i < std::ssize(list); ++i) ShowAt(list, i, shown);
}

}  // namespace

template <class Self>
void RewardBoard<Self>::OnEnable() {
    btnNext->node().SetActive(false);
    // The draw sets used weights in Array to 0, so a fresh copy is needed here; arrPercent itself
    // stays untouched.
    Array = arrPercent;
    Resetlist();
    // Killed before the scale is set, or a pulse left from the last showing would go on changing
    // it.
    pulse.Kill();
    btnNext->node().SetLocalScale(Self::kKind.nextScale);
}

template <class Self>
void RewardBoard<Self>::Resetlist() {
    ShowAll(lstTxtValueCoinPvP, false);
    ShowAll(lstRoundPartCoins, false);
    ShowAll(lstImgCoins, false);
    ShowAll(lstbtnOpens, false);
    ShowAll(lstImgTickIocns, false);
    ShowAll(lstGiftBox, true);
    ShowAll(lst_Fxbox, true);
    indexClickBox = 0;
    indexFake = -1;
}

template <class Self>
void RewardBoard<Self>::_OnlickBox(int index) {
    // Once the free chest is open, a tap on a chest does the same as its advert button.
    if (indexClickBox > 0) return _OnclickbtnOpen(index);
    Press();
    btnNext->node().SetActive(true);
    Uncover(index);
    for (int i = 0; i < kChests; ++i) ShowAt(lstbtnOpens, i, i != index);
    indexfirst = index;
    indexClickBox = 1;
    SwitchRankFirst(index);
}

template <class Self>
void RewardBoard<Self>::_OnclickbtnOpen(int index) {
    // An opened chest asks for nothing: each chest pays once.
    if (!lstGiftBox[index]->IsActiveSelf()) return;
    Press();
    indexFake = index;
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &RewardBoard::Callback});
}

template <class Self>
void RewardBoard<Self>::Callback(bool rewarded) {
    // A chest that has opened meanwhile pays no second time.
    const bool stillClosed = indexFake >= 0 && lstGiftBox[indexFake]->IsActiveSelf();
    // Resetlist puts indexFake back to -1, so an advert that answers after the board was reset,
    // with no new request, pays nothing.
    if (rewarded && stillClosed && indexClickBox < kChests) {
        const int level = VariableSystem::currentLevel.Get();
        OnRewardEarned(Self::kKind.placement, level, false);
        ShowAt(lstGiftBox, indexFake, false);
        ShowAt(lst_Fxbox, indexFake, false);
        ShowAt(lstRoundPartCoins, indexFake, true);
        ShowAt(lstImgCoins, indexFake, true);
        // One chest open so far means this is the second, so one button stays. With chest 0 opened
        // free and chest 2 by advert, chest 1 keeps its button; the next advert opens the last
        // chest and hides them all.
        if (indexClickBox == 1) {
            for (int i = 0; i < kChests; ++i) ShowAt(lstbtnOpens, i, i != indexFake && i != indexfirst);
        } else {
            ShowAll(lstbtnOpens, false);
        }
        ShowAt(lstImgTickIocns, indexFake, true);
        ShowAt(lstTxtValueCoinPvP, indexFake, true);
        indexClickBox += 1;
        if (Self::kKind.countsAdverts) {
            VariableSystem::IndexOpenRewardTrue.Add(1);
            ShowAds::Instance()->CheckResetTimeOpenReward();
        }
        SwitchRankFirst(indexFake);
    }
    // Runs after a refused advert too, so Next is locked for kNextLock seconds whatever the
    // answer.
    this->StartRoutine(DelayTimeButton());
}

template <class Self>
void RewardBoard<Self>::Uncover(int index) {
    ShowAt(lstGiftBox, index, false);
    ShowAt(lst_Fxbox, index, false);
    ShowAt(lstRoundPartCoins, index, true);
    ShowAt(lstImgCoins, index, true);
    ShowAt(lstImgTickIocns, index, true);
    ShowAt(lstTxtValueCoinPvP, index, true);
}

template <class Self>
void RewardBoard<Self>::SwitchRankFirst(int index) {
    // Without user data the lowest league's amounts apply.
    int league = 0;
    if (auto manager = MultiplayerManager::Instance(); manager->userData) {
        league = static_cast<int>(manager->userData->CurrentLeague());
    }
    // League 2 on the win board gives 12 small, 14 big or 400 coins; leagues outside 0 to 4 use
    // the nearest row.
    const auto& row = Self::kKind.amounts[std::clamp(league, 0, 4)];
    SwitchPercentBonusFirst(index, row[SmallCoinPvP], row[BigCoinPvP], row[Coins]);
}

template <class Self>
void RewardBoard<Self>::SwitchPercentBonusFirst(int index, int small, int big, int coins) {
    // Weights start at 20, 10 and 70. Once coins are drawn their weight is 0, leaving 20 to 10, so
    // the small amount is then twice as likely as the big one.
    const int k = Helpers::RandomByWeight(Array);
    Node& icon = lstImgCoins[index]->node();
    if (k == Coins) {
        lstTxtValueCoinPvP[index]->Set(std::to_string(coins));
        if (auto bar = PopupIngame::instance) bar->setDataTextCoin();
        Array[Coins] = 0;
        lstImgCoins[index]->sprite = sprCoin;
        GrantCoin(icon, coins);
        return;
    }
    const int amount = k == BigCoinPvP ? big : small;
    lstTxtValueCoinPvP[index]->Set(std::to_string(amount));
    Array[k] = 0;
    lstImgCoins[index]->sprite = sprCoinPvP;
    GrantCoinPvP(icon, amount);
}

template <class Self>
Routine RewardBoard<Self>::DelayTimeButton() {
    btnNext->interactable = false;
    co_await Seconds(kNextLock);
    // The count is read after the wait, and the IsActive test keeps a second pulse from starting
    // over a running one.
    if (indexClickBox > 2 && !pulse.IsActive()) {
        pulse = tween::Scale(btnNext->node(), Self::kKind.nextPulse, 0.5f).Loops(kForever, Loop::Yoyo);
    }
    btnNext->interactable = true;
}

template <class Board>
void GiftBox<Board>::_OnclickBox() {
    if (UiManager::Instance()->isUi) return;
    if (auto board = Board::Instance()) board->_OnlickBox(index);
}

// The template bodies live in this source file, so a new kind of board must be instantiated here
// as well, or its users fail to link.
template class RewardBoard<BoardBestReward>;
template class RewardBoard<BoardBestRewardDrawPvP>;
template class GiftBox<BoardBestReward>;
template class GiftBox<BoardBestRewardDrawPvP>;

}  // namespace throng
