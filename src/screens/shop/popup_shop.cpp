/*
 * Runs the skin shop: three pages of cards, of which the first two sell a random locked skin for
 * coins. A purchase takes the price, freezes the page controls and sets rollingPage; OnFrame then
 * lights random cards until OpenlockRandom unlocks the last one and frees the controls. The lock
 * lists, the shown price and the buy button follow the centred page and are refreshed whenever a
 * page settles. ShowPrice also stores the price that RefreshBuyState compares with the balance, so
 * it has to run first.
 */
#include "screens/shop/popup_shop.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/effects/move_coin.h"
#include "screens/rewarded_advert.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr Color kUnlit = kWhite;
constexpr Color kLit{1, 0.92156863f, 0.015686275f, 1};  ///< The roulette's pick.

void Fade(ui::CanvasGroup& look, float alpha) {
    look.alpha = alpha;
}

/// Grants the coins, and flies them from `source` to the coin counter.
void FlyCoins(Node& source, int coins) {
    MoveCoin* fly = MoveCoin::Instance().Get();
    if (fly) {
        // The counter starts from this balance, so it is read before PlusCoin. With no effect in
        // the scene the coins are still granted.
        fly->ValueCoinFake = VariableSystem::currentCoin.Get();
        fly->parent = source;
        fly->_amountCoin = coins;
    }
    Music::Cue(MusicState::AddCoin);
    VariableSystem::PlusCoin(coins);
    if (fly) fly->Onclcick();
}

}  // namespace

// The price follows the number of skins already unlocked on this page, which OpenlockRandom
// raises; the two pages count separately.
int PopupShop::PricePage1() {
    return SkinTuning::Get().page1.For(VariableSystem::IndexDemOpenSkinPage1.Get());
}

int PopupShop::PricePage2() {
    return SkinTuning::Get().page2.For(VariableSystem::IndexDemOpenSkinPage2.Get());
}

CardList& PopupShop::PageCards(int page) {
    return page == 0 ? lst_ChooseCharacter1 : page == 1 ? lst_ChooseCharacter2 : lst_ChooseCharacter3;
}

// Redraws the cards and moves the portrait only for one that is both unlocked and chosen, so a
// page without the chosen skin leaves the portrait alone.
void PopupShop::ShowLooks(CardList& cards) {
    for (const Handle<PlayerCheckLock>& card : cards) {
        card->ShowLook();
        if (!card->isCheckLock && card->isCheckClickChoose) ShowPortrait(*card->so_Player);
    }
}

void PopupShop::CheckShop_2() {
    ShowLooks(lst_ChooseCharacter2);
    log::Info("CheckShop2");
}

void PopupShop::CheckShop_3() {
    ShowLooks(lst_ChooseCharacter3);
    log::Info("CheckShop3");
}

// Refills the page's list in card order from the cards' own lock flags. The roulette's picks are
// indexes into this list, so it must not be rebuilt while one runs.
void PopupShop::RebuildLocks(int page) {
    CardList& locks = LockList(page);
    locks.clear();
    for (const Handle<PlayerCheckLock>& card : PageCards(page)) {
        if (card->isCheckLock) locks.push_back(card);
    }
    btn_Buy->node().SetActive(!locks.empty());
}

void PopupShop::CheckAddLock1() {
    // Never while the roulette runs: it owns its page's list until the unlock.
    const int page = CenteredPage();
    if (page < 2 && !IsRolling()) RebuildLocks(page);
}

void PopupShop::CheckAddLock2() {
    if (CenteredPage() != 1 || IsRolling()) return;
    log::Info("CheckAddlock2");
    RebuildLocks(1);
}

void PopupShop::ShowPrice(int price) {
    txt_ValueCOinbuy->SetNumber(price);
    // RefreshBuyState and _OnlickBuy read the price from here, not from the label.
    VariableSystem::ValueCoinBuySkin.Set(price);
}

void PopupShop::RefreshBuyState() {
    // A balance equal to the price is enough: 500 coins can buy at 500.
    btn_Buy->interactable = !IsRolling() && VariableSystem::currentCoin.Get() >=
                                                static_cast<uint64_t>(VariableSystem::ValueCoinBuySkin.Get());
}

// The third page sells nothing, so it returns early and leaves the last price in place.
void PopupShop::_OnlickCheckTrueFalse1() {
    const int page = CenteredPage();
    if (page == 2) return;
    ischoose1 = page == 0;
    ShowPrice(page == 0 ? PricePage1() : PricePage2());
    RefreshBuyState();
}

void PopupShop::_OnlickCheckTrueFalse2() {
    if (CenteredPage() != 1) return;
    ischoose1 = false;
    ShowPrice(PricePage2());
    RefreshBuyState();
}

void PopupShop::setTextbtnbuy() {
    const int page = CenteredPage();
    if (page == 2) return;
    if (LockList(page).empty()) btn_Buy->node().SetActive(false);
    ShowPrice(page == 0 ? PricePage1() : PricePage2());
}

void PopupShop::SetInteractChoosePageButton(bool interactable) {
    btn_left->interactable = interactable;
    btn_right->interactable = interactable;
}

// Page 0 allows only the right arrow, page 1 both, page 2 only the left.
void PopupShop::ArrowsForPage(int page) {
    btn_left->interactable = page > 0;
    btn_right->interactable = page < 2;
}

void PopupShop::FadeArrows(float left, float right) {
    Fade(*img_left, left);
    Fade(*img_right, right);
}

void PopupShop::ShowPortrait(const SOPlayer& skin) {
    Spr_CharPlayer->sprite = skin.spr_FillSlider;
}

void PopupShop::_onclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

void PopupShop::OnCreate() {
    instance = this;
    // Must be above zero: OnFrame skips a countdown that starts at zero, and the roulette would
    // never end.
    curTime = SkinTuning::Get().rouletteStep;
}

void PopupShop::OnDestroy() {
    // Clears the shared handle only if it still points here, so another shop that has since
    // registered itself keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void PopupShop::OnEnable() {
    for (const SOPlayer* skin : lst_SCrtbOnj) {
        if (skin->IsOwned() && skin->isCheckClickChoose.Get()) ShowPortrait(*skin);
    }
    btn_Close->interactable = true;
    UiManager::Instance()->isPopupShop = true;
    RefreshBuyState();
    switch (CenteredPage()) {
        case 0:
            btn_Buy->node().SetActive(!lst_Lock1.empty());
            CheckShop_1();
            CheckAddLock1();
            ShowPrice(PricePage1());
            _OnlickCheckTrueFalse1();
            break;
        case 1:
            btn_Buy->node().SetActive(!lst_Lock2.empty());
            CheckShop_2();
            CheckAddLock2();
            ShowPrice(PricePage2());
            _OnlickCheckTrueFalse2();
            break;
        default:
            CheckShop_3();
            btn_Buy->node().SetActive(false);
            break;
    }
    // Paired with the removal in OnDisable, so a closed shop no longer reacts to settling pages.
    horizontalScrollSnap->onSettled.Add(*this, &PopupShop::OnPageSettled);
    // Called directly so that the arrows, cards and blocker match the current page without waiting
    // for a page to settle.
    OnPanelCentered(CenteredPage(), CenteredPage());
    CameraFollow::SetCameraOn(false);
}

void PopupShop::OnDisable() {
    if (UiManager::Instance()) UiManager::Instance()->isPopupShop = false;
    horizontalScrollSnap->onSettled.Remove(*this, &PopupShop::OnPageSettled);
    CameraFollow::SetCameraOn(true);
}

void PopupShop::OnPageSettled(int page) {
    OnPanelCentered(page, page);
}

void PopupShop::OnPanelCentered(int page, int /*previous*/) {
    // Provisional: RefreshBuyState below decides by the balance, and OnSnapEnd narrows the arrows
    // to those the page allows.
    btn_Buy->interactable = true;
    SetInteractChoosePageButton(true);
    switch (page) {
        case 2:
            btn_Buy->node().SetActive(false);
            FadeArrows(1, 0);
            CheckShop_3();
            _OnlickCheckTrueFalse2();
            break;
        case 1:
            btn_Buy->node().SetActive(!lst_Lock2.empty());
            FadeArrows(1, 1);
            CheckShop_2();
            _OnlickCheckTrueFalse2();
            CheckAddLock2();
            break;
        default:
            btn_Buy->node().SetActive(!lst_Lock1.empty());
            FadeArrows(0, 1);
            CheckShop_1();
            _OnlickCheckTrueFalse1();
            break;
    }
    RefreshBuyState();
    OnSnapEnd(page);
}

void PopupShop::SetIndexPage(int page) {
    indexPage = page;
    log::Info("Shop Index Page: {}", page);
}

void PopupShop::OnSnapEnd(int page) {
    // Lowers the blocker that TurnToPage raised; this is reached through OnPageSettled once the
    // page has arrived.
    blockImage->SetActive(false);
    log::Info("{}", page + 1);
    ArrowsForPage(page);
}

void PopupShop::TurnToPage(bool next) {
    const int page = CenteredPage();
    if (IsRolling() || (next ? page >= 2 : page <= 0)) return;  // An arrow past the end would leave the blocker up.
    blockImage->SetActive(true);
    horizontalScrollSnap->GoToPage(page + (next ? 1 : -1));
    log::Info("{}", next ? "On Click Next Page Button" : "On Click Pre Page Button");
    if (VariableSystem::isVibration.Get()) Vibration::Instance()->PlayerVibration();
    _onclickMusic();
    // Buying waits until the new page settles, when OnPanelCentered refreshes the price and the
    // button.
    btn_Buy->interactable = false;
}

void PopupShop::_OnclickUpdateIndexPagePrev() {
    TurnToPage(false);
}

void PopupShop::_OnclickUpdateIndexPageNext() {
    TurnToPage(true);
}

// Selects an unlocked card of `page` and deselects the cards with other IDs on all three pages, on
// the card and on its skin alike. An unknown ID, a locked card or a running roulette changes
// nothing beyond the click sound and log.
void PopupShop::Choose(int page, int ID) {
    Music::Cue(MusicState::PopupButtonPress);
    if (page == 1) log::Info("OnclickChoose2");
    if (page == 2) log::Info("OnclickChoose3");
    CardList& cards = PageCards(page);
    const auto card = std::ranges::find_if(cards, [ID](const Handle<PlayerCheckLock>& c) { return c->ID == ID; });
    if (card == cards.end() || (*card)->isCheckLock || IsRolling()) return;
    for (int other = 0; other < 3; ++other) {
        for (const Handle<PlayerCheckLock>& each : PageCards(other)) {
            each->isCheckClickChoose = each->ID == ID;
            each->so_Player->isCheckClickChoose.Set(each->ID == ID);
        }
        ShowLooks(PageCards(other));
    }
    UiManager::Instance()->ChangeSkin(std::to_string(ID));
    UiManager::Instance()->CheckDataSkinID();
    if (page == 2) {
        VariableSystem::IDItemShopFakeTab3.Set(ID - 2);
        VariableSystem::IDItemShopPvP.Set(ID - 2);
    }
}

void PopupShop::_OnlickBuy() {
    const int page = CenteredPage();
    if (IsRolling() || page > 1) return;
    // The centred page's locked cards as they are now, and its own price: cards of another page may have refreshed
    // the lists or the price since.
    RebuildLocks(page);
    ShowPrice(page == 0 ? PricePage1() : PricePage2());
    ischoose1 = page == 0;
    const int price = VariableSystem::ValueCoinBuySkin.Get();
    // Leaves before anything is frozen or charged.
    if (LockList(page).empty() || VariableSystem::currentCoin.Get() < static_cast<uint64_t>(price)) return;

    FadeArrows(0, 0);
    SetInteractChoosePageButton(false);
    btn_Close->interactable = false;
    horizontalScrollSnap->interactable = false;  // No drag may change the page under the roulette.
    // Fixes which list the roulette works on; OnFrame and OpenlockRandom use this page instead of
    // asking for the centred one.
    rollingPage = page;
    btn_Buy->interactable = false;
    isBuy = true;
    dem = 0;
    time = curTime;
    // The price is paid at the start. The page's unlock counter rises only at the end, so the
    // label keeps this price while the roulette runs.
    VariableSystem::MinusCoin(price);
    setTextbtnbuy();
}

// Takes one step each time the countdown runs out, with as many steps as there are locked cards.
// With 3 locked, steps 1 and 2 light a card and restart the countdown; step 3 lights one and
// unlocks it. The countdown is not restarted then, so `time` stays at or below zero and the first
// check stops further steps, even though isBuy remains set.
void PopupShop::OnFrame() {
    if (!isBuy || time <= 0 || !IsRolling()) return;
    const int count = static_cast<int>(LockList(rollingPage).size());
    time -= clock::Delta();
    if (time <= 0) {
        ++dem;
        isTime = true;
        // Drawn afresh at each step, so a card may light up twice; only the last draw decides the
        // prize. It must be a valid index, since `at` throws on any other.
        index = rng::Int(0, count);
    }
    if (!isTime) return;
    isTime = false;
    if (dem < count) time = curTime;
    RandomUnlock(index);
    if (dem >= count) OpenlockRandom(index);
}

void PopupShop::RandomUnlock(int pick) {
    log::Info("RandomUnlock");
    Music::Cue(MusicState::RandomUnlock);
    CardList& locks = LockList(rollingPage);
    // The whole list is reset first, because the previous step left one card lit.
    for (const Handle<PlayerCheckLock>& card : locks) card->highlight->color = kUnlit;
    locks.at(pick)->highlight->color = kLit;
}

// Ends the roulette: unlocks the picked card, makes it the chosen skin and gives the controls
// back.
void PopupShop::OpenlockRandom(int pick) {
    // Reset to -1 before the refreshes below, because RefreshBuyState keeps the button off while a
    // roulette runs.
    const int page = std::exchange(rollingPage, -1);
    CardList& locks = LockList(page);
    horizontalScrollSnap->interactable = true;
    if (locks.empty()) return;
    log::Info("OpenlockRandom");
    Music::Cue(MusicState::SkinUnlocked);
    // Clears the choice on all pages, since the skin chosen until now may be on a different page
    // from the prize.
    for (int each = 0; each < 3; ++each) {
        for (const Handle<PlayerCheckLock>& card : PageCards(each)) {
            card->isCheckClickChoose = false;
            card->so_Player->isCheckClickChoose.Set(false);
        }
    }
    // A copy of the handle, not a reference: the erase below shifts the list, and a reference
    // would then name the next card or none.
    const Handle<PlayerCheckLock> won = locks.at(pick);
    won->highlight->color = kUnlit;
    won->isCheckLock = false;
    won->so_Player->isCheckLockPlayer.Set(false);
    won->so_Player->isProgress.Set(true);
    won->isCheckClickChoose = true;
    won->so_Player->isCheckClickChoose.Set(true);
    UiManager::Instance()->ChangeSkin(std::to_string(won->ID));

    locks.erase(locks.begin() + pick);
    for (int each = 0; each < 3; ++each) ShowLooks(PageCards(each));
    (page == 0 ? VariableSystem::IndexDemOpenSkinPage1 : VariableSystem::IndexDemOpenSkinPage2).Add(1);

    RefreshBuyState();
    if (locks.empty()) {
        btn_Buy->node().SetActive(false);
    } else {
        RefreshBuyState();
    }
    FadeArrows(page == 0 ? 0 : 1, 1);
    ArrowsForPage(page);  // Not both: on page 1 the left arrow is unseen, and a press would leave the blocker up.
    btn_Close->interactable = true;

    UiManager::Instance()->CheckDataSkinID();
    setTextbtnbuy();
    // Repeated after setTextbtnbuy, which has just stored the new price; the earlier check
    // compared the balance with the old one.
    RefreshBuyState();
}

void PopupShop::_OnclickRewardPlusCoin() {
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupShop::Callback});
}

// An advert that was not earned pays nothing. The button is refreshed after the grant, as the
// added coins may now cover the price.
void PopupShop::Callback(bool istrue) {
    if (istrue) {
        OnRewardEarned("getPlusCoinShop", VariableSystem::currentLevel.Get());
        FlyCoins(btn_Reward->node(), SkinTuning::Get().advertCoins);
    }
    RefreshBuyState();
}

void PopupShop::OnclickBuyNotCoin() {
    const int page = CenteredPage();
    if (page > 1 || IsRolling()) return;
    const auto price = static_cast<uint64_t>(page == 0 ? PricePage1() : PricePage2());
    // The offer is only for a player who is short of coins; one holding exactly the price does not
    // see it.
    if (VariableSystem::currentCoin.Get() >= price) return;
    Music::Cue(MusicState::MenuEror);
    UiManager::Instance()->ShowPopupNotCoins();
}

}  // namespace throng
