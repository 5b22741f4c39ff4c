/*
 * Keeps the island's prices in step with the gem balance and runs the popups that sell or give
 * gems. IapBuild compares the saved balance with the last one shown on each frame and redraws the
 * panel and the plots when they differ, so code that changes the balance need not notify it. The
 * two half-price offers share one class, whose flag picks the amount, the refresh and the popup to
 * hide. An earned advert pays at once, and the offer closes after a delay.
 */
#include "building/build/economy/iap_build.h"

#include <fmt/format.h>

#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/economy/build_adverts.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/build/plots/land_manager.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "screens/effects/move_coin.h"
#include "services/store/iap_manager.h"

namespace throng {

namespace saved = VariableSystem;

namespace {

void Vibrate() {
    if (auto haptics = Vibration::Instance()) haptics->CallbackVibration();
}

void RefreshPlots() {
    auto build = BuildManager::Instance();
    if (!build) return;
    for (const Handle<LandManager>& land : build->lst_LandManager) {
        if (!land || !land->spawnhome) continue;
        land->spawnhome->SetTextImageSpawnHome();
        land->spawnhome->CheckSpriteTutorial();
    }
}

void SetTouchCamera(bool on) {
    if (auto rig = CameraFollowT::Instance()) on ? rig->OpenScriptCam() : rig->CloseScriptCam();
}

}  // namespace

void LinkBuildRecords(IapManager& store) {
    // A store that already has its records is left alone, so a repeated call cannot count a house
    // twice.
    if (!store.lst_DataBuild.empty()) return;
    // The houses bought: "00" stands from the start and is not counted, so a fresh island is at stage 0.
    const auto& plots = BuildPlotAssets();
    for (size_t i = 1; i < plots.size(); ++i) {
        // Each record holds a reference to the plot and asks the save when it is called, so a
        // house bought later counts without linking again.
        store.lst_DataBuild.push_back([&plot = plots[i]] { return plot.Status(); });
    }
}

void IapBuild::OnCreate() {
    Singleton::OnCreate();
    if (!store) return;
    LinkBuildRecords(*store);
    store->Succees_BuyGem = Succees_Build;
    store->Error_BuyGem = Error_build;
}

void IapBuild::OnStart() {
    CheckDataBuild();
    // Taking the balance before the first drawing keeps OnFrame idle until the gems really change.
    shownGems = saved::currentGem.Get();
    CheckDataCanvasIap();
}

void IapBuild::OnFrame() {
    // Gems come from the store, the offers and the effects alike: whatever changed the balance, the panel follows.
    const uint64_t gems = saved::currentGem.Get();
    if (gems == shownGems) return;
    // Stored before the redraw, so one change of balance leads to one refresh.
    shownGems = gems;
    if (auto ui = UIBuildManager::Instance(); ui && ui->popup_buildhome) {
        ui->popup_buildhome->SetTextGem();
        ui->popup_buildhome->SetTextCoin();
    }
    CheckDataCanvasIap();
    RefreshPlots();
}

void IapBuild::CheckDataBuild() {
    if (store) store->CheckDataBuild();
}

int IapBuild::PackGems(int pack) const {
    if (!store) return 0;
    // Any number other than 1 gives the amount of the second pack.
    return store->GemAmount(pack == 1 ? store->lst_GemIap1 : store->lst_GemIap2);
}

void IapBuild::CheckDataCanvasIap() {
    auto build = BuildManager::Instance();
    if (!build) return;
    const auto& plots = build->lst_databuild;
    for (size_t i = 1; i < plots.size(); ++i) {
        // A plot is on offer when its predecessor is built, it is not, and the tutorial is over.
        // With "00" to "02" built, i = 3 passes and the land at position 2 is asked, because the
        // lands begin with plot "01".
        const bool offered = plots[i]->requirement.Name == plots[i - 1]->Name && plots[i - 1]->Status() &&
                             !plots[i]->Status() && Variabletest::indexTutorial.Get() >= 3;
        if (!offered || i - 1 >= build->lst_LandManager.size()) continue;
        if (auto& land = build->lst_LandManager[i - 1]; land && land->spawnhome) land->spawnhome->CheckBtnBuild();
    }
}

void IapBuild::CheckTutorial() {
    auto build = BuildManager::Instance();
    if (!build) return;
    for (const Handle<LandManager>& land : build->lst_LandManager) {
        if (!land) continue;
        land->CheckTutorial();
        land->spawnhome->CheckDataList();
        land->spawnhome->SetTextImageSpawnHome();
    }
}

void IapBuild::purchass1() {
    if (store) store->purchass1();
    Vibrate();
}

void IapBuild::purchass2() {
    if (store) store->purchass2();
    Vibrate();
}

// ---- The offers.

float GemOffer::Amount() const {
    // The amount is read when needed, not kept, so whoever opens an offer must set it in the UI
    // manager first, as ShopHero does for heroes.
    auto ui = UIBuildManager::Instance();
    if (!ui) return 0;
    return forHero ? ui->ValueGemRewardHeroes : ui->ValueGemReward;
}

void GemOffer::OnEnable() {
    if (auto ui = UIBuildManager::Instance()) ui->ShowFakeMrec();
    if (btn_RewardGem) btn_RewardGem->interactable = true;
    if (btn_Nothank) btn_Nothank->interactable = false;
    // The refusal button stays locked for the first 0.4 s that the offer is open.
    After(0.4f, [this] {
        if (btn_Nothank) btn_Nothank->interactable = true;
    });
    SetTouchCamera(false);
    // A negative amount becomes 0 before the cast, since a negative float has no defined value as
    // an unsigned integer. A fraction is dropped: 12.5 shows as +12, and Callback grants the same
    // 12.
    const auto whole = static_cast<uint64_t>(std::max(0.0f, Amount()));
    if (txt_ValueGem) txt_ValueGem->Set("+" + Formatting_Number::prettyCurrency(whole));
}

void GemOffer::OnDisable() {
    if (auto ui = UIBuildManager::Instance()) {
        ui->HideFakeMrec();
        if (ui->popupCurrencyInfor) ui->popupCurrencyInfor->SetDefautPanelPos();
    }
    // ShopHero hides its figures when it opens this offer, so the chosen one is brought back here,
    // whichever way the offer closes.
    if (forHero) {
        if (auto shop = ShopHero::Instance) shop->SetEnaleAnimHero(Variabletest::indexChooseHerosShop.Get());
    }
    SetTouchCamera(true);
}

void GemOffer::_OnclickbtnRewardGem() {
    Music::Cue(MusicState::PopupButtonPress);
    Vibrate();
    // The button stays usable while the request is pending, so the player can press again if no
    // advert was ready.
    AskBuildRewardAds({*this, &GemOffer::Callback});
}

void GemOffer::Callback(bool earned) {
    if (!earned) return;
    OnBuildRewardEarned("getPlusBuilRewardGem", true);
    const auto whole = static_cast<int>(std::max(0.0f, Amount()));
    auto fly = MoveGem::Instance();
    // The balance has to be read before PlusGem, so that the flying gems get the amount from
    // before the grant.
    if (fly) fly->ValueGemfake = saved::currentGem.Get();
    saved::PlusGem(static_cast<uint64_t>(whole));
    // Both buttons are locked until the offer closes 2.5 s later, so the player can neither ask
    // for another advert nor dismiss it early.
    if (btn_RewardGem) btn_RewardGem->interactable = false;
    if (btn_Nothank) btn_Nothank->interactable = false;
    Vibrate();
    if (fly) {
        fly->parent = btn_RewardGem ? Handle<Node>(btn_RewardGem->node()) : Handle<Node>(node());
        fly->_amountCoin = whole;
        fly->Onclcick();
    }
    Music::Cue(MusicState::AddGem);
    // The hero shop is refreshed at once with the new balance, while the plot offer leaves its own
    // refresh to the delayed step.
    if (forHero) {
        if (auto iap = IapBuild::Instance()) {
            iap->CheckDataCanvasIap();
            iap->CheckTutorial();
        }
        if (auto shop = ShopHero::Instance) shop->Refresh();
    }
    After(2.5f, [this] {
        if (!forHero) RefreshPlots();
        if (auto iap = IapBuild::Instance()) iap->CheckDataCanvasIap();
        Dismiss();
    });
}

void GemOffer::_Onclick_ShopNow() {
    Music::Cue(MusicState::PopupButtonPress);
    Vibrate();
    auto ui = UIBuildManager::Instance();
    if (!ui) return;
    ui->ShowShopGem();
    Dismiss();
    // The hero offer was opened from the hero shop, which has to go as well; the plot offer has no
    // such popup behind it.
    if (forHero) ui->HideShopHero();
}

void GemOffer::_OnlclickNothank() {
    Music::Cue(MusicState::PopupButtonPress);
    After(0.1f, [this] {
        Vibrate();
        Dismiss();
    });
}

// Closing goes through the UI manager, which hides the offer that matches the flag; the popup
// closes itself only when there is no manager.
void GemOffer::Dismiss() {
    auto ui = UIBuildManager::Instance();
    if (!ui) return Close();
    forHero ? ui->HideNotGemHeroes() : ui->HideNotGem();
}

// ---- The gem shop.

void ShopGemBuild::OnEnable() {
    SetTouchCamera(false);
    SetTextGem();
}

void ShopGemBuild::OnDisable() {
    SetTouchCamera(true);
}

void ShopGemBuild::SetTextGem() {
    auto iap = IapBuild::Instance();
    if (!iap) return;
    // The houses are counted first, because the amounts of both packs depend on that stage.
    iap->CheckDataBuild();
    if (txt_ValueGem1) txt_ValueGem1->Set(fmt::format("+{}", iap->PackGems(1)));
    if (txt_ValueGem2) txt_ValueGem2->Set(fmt::format("+{}", iap->PackGems(2)));
}

void ShopGemBuild::_OnclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
