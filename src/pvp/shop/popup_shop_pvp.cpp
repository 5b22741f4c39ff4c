/*
 * Sells items for PvP coins on swiped pages, and gives one away by a roulette that a rewarded
 * advert starts. IDItemShopPvP is the shared selection: writing it makes the cells run CheckInfor,
 * and the chosen one puts its price, picture and buy state into the shop. The roulette goes from
 * Callback through UpdateTIme, which flashes the cells, to OpenSwitchPlusTrap, which hands over
 * the prize. While isBuyReward is set and time is above zero it is running, and purchases are
 * refused.
 */
#include "pvp/shop/popup_shop_pvp.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/items/grants.h"
#include "pvp/offer/time_cool_down.h"
#include "runner/camera/camera_follow.h"
#include "screens/rewarded_advert.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr std::string_view kFromEnergyShortage = "IsShowShopPvP";
constexpr int kFirstSkinItem = 15;
constexpr int kLastSkinItem = 18;
constexpr int kSkinPage = 2;
constexpr Color kUnlit = kWhite;
constexpr Color kLit{1, 235 / 255.0f, 4 / 255.0f, 1};  ///< The roulette's flash.
constexpr float kFloatingTextSeconds = 0.5f;

bool IsSkin(int id) {
    return id >= kFirstSkinItem && id <= kLastSkinItem;
}

uint64_t Balance() {
    return VariableSystem::currentCoinPvP.Get();
}

PopupShopPvP* Shop() {
    auto ui = UiManager::Instance();
    return ui && ui->shopPvP ? ui->shopPvP.Get() : nullptr;
}

/// Skin item k is the record at position k + 1: it is unlocked and worn, and no other record is chosen.
void WearSkinOf(int item) {
    UiManager& ui = *UiManager::Instance();
    const int position = item + 1;
    // Item 15 takes record 16. If the list is too short, the call ends before any record changes
    // and the present skin stays on.
    if (position >= std::ssize(ui.lst_SoPlayer)) return;
    for (int i = 0; i < std::ssize(ui.lst_SoPlayer); ++i) {
        const SOPlayer& record = *ui.lst_SoPlayer[i];
        if (i == position) {
            record.isCheckLockPlayer.Set(false);
            record.isProgress.Set(true);
            record.isCheckClickChoose.Set(true);
            ui.CheckDataSkinID();
        } else {
            record.isCheckClickChoose.Set(false);
        }
    }
    // What is worn and saved is the record's own ID, which need not equal its position.
    const int skin = ui.lst_SoPlayer[position]->ID;
    ui.ChangeSkin(std::to_string(skin));
    VariableSystem::IDCurrentSkin.Set(skin);
}

}  // namespace

// ---- A cell.

int ItemShopPvp::ID() const {
    return databoostertrap ? databoostertrap->ID : -1;
}

void ItemShopPvp::OnEnable() {
    if (button) button->onClick.Add(*this, &ItemShopPvp::OnItemShopPvPClick);
    EventDispatcher::Instance().AddListener(EventName::OnChangeItemShop, *this, &ItemShopPvp::CheckInfor);
    // Called by hand because the selection may have been made before this cell began to listen.
    // The empty payload does no harm, as CheckInfor reads the saved ID and ignores its arguments.
    CheckInfor(EventName::OnChangeItemShop, {});
    WriteCount();
}

void ItemShopPvp::OnDisable() {
    if (button) button->onClick.Remove(*this, &ItemShopPvp::OnItemShopPvPClick);
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeItemShop, *this, &ItemShopPvp::CheckInfor);
}

void ItemShopPvp::OnStart() {
    CheckInfor(EventName::OnChangeItemShop, {});
}

void ItemShopPvp::OnItemShopPvPClick() {
    Music::Cue(MusicState::PopupButtonPress);
    if (databoostertrap) VariableSystem::IDItemShopPvP.Set(databoostertrap->ID);
}

void ItemShopPvp::ShowChosen(bool chosen) {
    imgBgChoose->SetActive(chosen);
    // The white count gives way only where a green one exists to take over.
    if (txtNumberGreen && txtNumberWhite) txtNumberWhite->node().Parent()->SetActive(!chosen);
}

void ItemShopPvp::CheckInfor(EventName, const std::any&) {
    PopupShopPvP* shop = Shop();
    if (!databoostertrap || !shop) return;
    if (ID() != VariableSystem::IDItemShopPvP.Get()) {
        ShowChosen(false);
        return;
    }
    ShowChosen(true);
    shop->txtBtnBuy->Set(fmt::format("{}", databoostertrap->Price));
    // Must be written before updateClickPlayerPvP, which compares the balance with it.
    shop->ValueBuy = static_cast<int>(databoostertrap->Price);
    updateClickPlayerPvP();
    WriteCount();
    if (sprIcon) shop->imgIcon->sprite = sprIcon->sprite;
}

// Needs an item and a live shop, which CheckInfor has tested. For skins, selecting an owned one is
// what puts it on, so the buy button goes away; an unowned one brings the button back.
void ItemShopPvp::updateClickPlayerPvP() {
    PopupShopPvP& shop = *Shop();
    const int id = ID();
    const bool affordable = Balance() >= static_cast<uint64_t>(shop.ValueBuy);
    if (!IsSkin(id)) {
        shop.btnBuy->interactable = affordable;
        return;
    }
    // Remembered so that ShowPage can select this skin again on the skin page.
    VariableSystem::IDItemShopFakeTab3.Set(id);
    if (!databoostertrap->isIBuyPlayer()) {
        shop.btnBuy->node().SetActive(true);
        shop.btnBuy->interactable = affordable;
        return;
    }
    shop.btnBuy->node().SetActive(false);
    WearSkinOf(id);
}

void ItemShopPvp::updateBuyPlayerPvP() {
    if (!databoostertrap || !IsSkin(ID())) return;
    // Ownership is set first, as WriteCount reads it to take the price tag down.
    databoostertrap->SetIsIBuyPlayer(true);
    WearSkinOf(ID());
    WriteCount();
}

void ItemShopPvp::MoveTextBuy() {
    if (!txtValue) return;
    Node& copy = Instantiate(txtValue, &node());
    // The text shows the cell's own numberValuePlusEnergy, not the amount passed to GrantEnergy,
    // so the two have to be kept in step.
    if (auto* text = copy.TryGet<ui::Text>()) text->Set(fmt::format("+{}", numberValuePlusEnergy));
    Destroy(copy, kFloatingTextSeconds);
}

void ItemShopPvp::AddOne() {
    databoostertrap->SetIndexNumberTrap(databoostertrap->IndexNumberTrap() + 1);
    WriteCount();
}

void ItemShopPvp::WriteCount() {
    if (!databoostertrap) return;
    const std::string count = std::to_string(databoostertrap->IndexNumberTrap());
    if (txtNumberWhite) txtNumberWhite->Set(count);
    if (txtNumberGreen) txtNumberGreen->Set(count);
    if (priceTag) priceTag->SetActive(!IsSkin(ID()) || !databoostertrap->isIBuyPlayer());
}

// ---- The shop.

void PopupShopPvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    timecooldownreward->Init();
    timecooldownreward->OnStartCoolDown();
    // Each showing opens on the page asked for, and selects its item.
    const int page = std::clamp(std::exchange(startingPage, 0), 0, kPages - 1);
    snap->GoToPage(page, false);
    ShowPage(page);
    CheckBtnBtnBuy();
    btnBack->interactable = true;
    UpdateButonReward();
    CameraFollow::SetCameraOn(false);
}

void PopupShopPvP::Hide() {
    if (indexTab == 1) CustomPlayerPrefs::SetBool(kFromEnergyShortage, false);  // page 2 goes out of view
    PopupBase::Hide();
    CameraFollow::SetCameraOn(true);
}

void PopupShopPvP::ButtonAddListener() {
    // Removing first leaves one registration even if this runs twice, so one press does not pay
    // twice.
    ButtonRemoveListener();
    PopupBase::ButtonAddListener();
    btnBuy->onClick.Add(*this, &PopupShopPvP::_OnclickBuy);
}

void PopupShopPvP::ButtonRemoveListener() {
    PopupBase::ButtonRemoveListener();
    btnBuy->onClick.Remove(*this, &PopupShopPvP::_OnclickBuy);
}

void PopupShopPvP::UpdateButonReward() {
    const bool locked = VariableSystem::isTimeRewardShopPvP.Get();
    btnAdsReward->interactable = !locked;
    imgFrameTimeReward->SetActive(locked);
}

void PopupShopPvP::CheckBtnBtnBuy() {
    btnBuy->interactable = Balance() >= static_cast<uint64_t>(ValueBuy);
}

void PopupShopPvP::OnPageCentered(int page, int previous) {
    // Leaving page 1 ends the energy shortage case: the first visit selected item 12, and a later
    // return selects item 8.
    if (previous == 1 && page != 1) CustomPlayerPrefs::SetBool(kFromEnergyShortage, false);
    ShowPage(page);
}

void PopupShopPvP::ShowPage(int page) {
    const bool roulette = page != kSkinPage;
    // Comes before the selection is written. Selecting an owned skin hides the button again
    // through updateClickPlayerPvP, and showing it afterwards would undo that.
    btnBuy->node().SetActive(true);
    btnAdsReward->node().SetActive(roulette);
    int selected = 0;
    if (page == 1) selected = CustomPlayerPrefs::GetBool(kFromEnergyShortage, false) ? 12 : 8;
    if (page == kSkinPage) selected = VariableSystem::IDItemShopFakeTab3.Get();
    // The ID first: the cells of the new page select while indexTab still names the page before.
    VariableSystem::IDItemShopPvP.Set(selected);
    indexTab = page;
    imgbtnPrev->alpha = page == 0 ? 0.0f : 1.0f;
    imgbtnNext->alpha = page == kPages - 1 ? 0.0f : 1.0f;
    // The skin page stops here, which leaves the buy button as the selected skin's cell has set
    // it.
    if (!roulette) {
        btnAdsReward->interactable = false;
        return;
    }
    UpdateButonReward();
    CheckBtnBtnBuy();
}

// Gives null when the selected ID belongs to none of the current cells, which _OnclickBuy takes as
// nothing to buy.
ItemShopPvp* PopupShopPvP::SelectedCell() {
    for (const Handle<ItemShopPvp>& cell : Cells()) {
        if (cell && cell->ID() == VariableSystem::IDItemShopPvP.Get()) return cell.Get();
    }
    return nullptr;
}

void PopupShopPvP::_OnclickBuy() {
    // Only an item of the centred page is paid for, and only at its own price.
    ItemShopPvp* cell = SelectedCell();
    if (!cell || (isBuyReward && time > 0)) return;
    ValueBuy = static_cast<int>(cell->databoostertrap->Price);
    // Tested before any coins are taken: a price of 300 against 200 coins ends here. The next line
    // refuses an owned skin, which would otherwise be charged for again.
    if (Balance() < static_cast<uint64_t>(ValueBuy)) return;
    if (IsSkin(cell->ID()) && cell->databoostertrap->isIBuyPlayer()) return;
    VariableSystem::MinusCoinPvP(static_cast<uint64_t>(ValueBuy));
    const int energy = cell->databoostertrap->energy;
    // Energy is credited at once and leaves the item's count alone; other purchases, skins among
    // them, raise the count by one.
    if (indexTab == 1 && energy > 0) {
        GrantEnergy(energy);
        cell->MoveTextBuy();
    } else {
        cell->AddOne();
    }
    if (indexTab == kSkinPage) {
        cell->updateBuyPlayerPvP();
        if (cell->databoostertrap->isIBuyPlayer()) btnBuy->node().SetActive(false);
        return;
    }
    // The price is the same but the balance has fallen: 500 coins less 300 leaves 200, so the
    // button goes dead for a second purchase.
    CheckBtnBtnBuy();
}

void PopupShopPvP::_OnclickReward() {
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupShopPvP::Callback});
}

void PopupShopPvP::Callback(bool rewarded) {
    // One roulette at a time: an answer while one runs starts nothing.
    if (!rewarded || (isBuyReward && time > 0)) return;
    OnRewardEarned("getRandomShopPvP", VariableSystem::currentLevel.Get(), false);
    btnBack->interactable = false;
    btnBuy->interactable = false;
    imgFrameTimeReward->SetActive(true);
    timecooldownreward->Init();
    timecooldownreward->OnStartCoolDown();
    // The selection's frame is taken off so that the flash alone marks a cell.
    if (indexTab != kSkinPage) {
        for (const Handle<ItemShopPvp>& cell : Cells()) cell->ShowChosen(false);
    }
    isBuyReward = true;
    time = curTime;
    dem = 0;
    btnAdsReward->interactable = false;
    VariableSystem::isTimeRewardShopPvP.Set(true);
    // Swiping and the arrows stay locked until UpdateTIme finishes. The roulette reads Cells() and
    // indexTab at every step, and a change of page would switch its cells and weights midway.
    snap->interactable = false;
    SetArrows(false);
}

void PopupShopPvP::SetArrows(bool usable) {
    btnPrev->interactable = usable;
    btnNext->interactable = usable;
}

// Flashes one random cell whenever curTime runs out, as many times as the page has cells. With
// seven cells, flashes 1 to 6 restart the timer; the seventh leaves it at or below zero, which
// ends the run and draws the prize.
void PopupShopPvP::UpdateTIme() {
    if (!isBuyReward || time <= 0 || indexTab == kSkinPage) return;
    const int n = std::ssize(Cells());
    time -= clock::Delta();
    if (time <= 0) {
        isTimeRandom = true;
        dem += 1;
        indexRandom = rng::Int(0, n);
    }
    if (!isTimeRandom) return;
    isTimeRandom = false;
    if (dem < n) time = curTime;
    RandomReward(indexRandom);
    if (dem < n) return;
    Cells()[indexRandom]->imgRandomReward->color = kUnlit;
    const std::vector<float>& weights = indexTab == 0 ? arrPercentTab1 : arrPercentTab2;
    // The prize is a separate draw, so the last cell flashed has no say in it. The result indexes
    // Cells() directly, so a weight list must not be longer than its page.
    indexRandom = Helpers::RandomByWeight(weights);
    OpenSwitchPlusTrap(indexRandom);
    snap->interactable = true;
    SetArrows(true);
}

void PopupShopPvP::RandomReward(int index) {
    Music::Cue(MusicState::RandomUnlock);
    // Repainting the whole page clears the last flash without having to remember where it was.
    for (int i = 0; i < std::ssize(Cells()); ++i) Cells()[i]->imgRandomReward->color = i == index ? kLit : kUnlit;
}

void PopupShopPvP::OpenSwitchPlusTrap(int index) {
    Music::Cue(MusicState::SkinUnlocked);
    btnBack->interactable = true;
    ItemShopPvp& cell = *Cells()[index];
    cell.ShowChosen(true);
    if (indexTab == 1 && index >= 4) {
        // Energy by the roulette follows the position: +1, +2, +10.
        constexpr std::array kEnergyAt{1, 2, 10};
        // Position 5 reads kEnergyAt[1] and grants 2. A position above 6 would run past the array,
        // so this page can hold seven cells at most.
        GrantEnergy(kEnergyAt[index - 4]);
        cell.MoveTextBuy();
    } else {
        cell.AddOne();
    }
    _ID = cell.ID();
    // Selecting the prize makes its cell put its price into ValueBuy, which CheckBtnBtnBuy below
    // then compares with the balance.
    VariableSystem::IDItemShopPvP.Set(_ID);
    UpdateButonReward();
    CheckBtnBtnBuy();
}

// Answers a press when the coins fall short of ValueBuy, the same case in which CheckBtnBtnBuy
// makes btnBuy unusable.
void PopupShopPvP::_OnclickEvenTriggerEnoughCOinPvP() {
    if (Balance() < static_cast<uint64_t>(ValueBuy)) UiManager::Instance()->ShowEnnoughCoinPvP();
}

void PopupShopPvP::_onclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

void PopupShopPvP::AfterCoinsGranted() {
    CheckBtnBtnBuy();
    if (indexTab != kSkinPage) return;
    // New coins may bring the selected skin within reach. Going through its cell also keeps the
    // button hidden if that skin is already owned.
    if (ItemShopPvp* cell = SelectedCell()) cell->updateClickPlayerPvP();
}

}  // namespace throng
