/*
 * Sells gem and PvP-coin packs through the facade and grants them when the result comes back. A
 * button method works out the amount, hides old result popups and asks for the purchase;
 * OnPurchaseResult later takes down the overlay, shows the outcome and, on success, adds the
 * balance and redraws the counter. Gem amounts depend on the saved building stage, which
 * CheckDataBuild must have written before they are read.
 */
#include "services/store/iap_manager.h"

#include "engine/core/data.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "services/facade/wq_interface.h"

namespace throng {

IapManager::IapManager() {
    const Data data = Data::Load("services/store");
    lst_GemIap1 = data["gemPack1"].Ints(kStages);
    lst_GemIap2 = data["gemPack2"].Ints(kStages);
}

void IapManager::OnEnable() {
    CheckDataBuild();
}

// Counted again so that building records added since OnEnable are included.
void IapManager::OnStart() {
    CheckDataBuild();
}

// The stage is the number of built records, whichever they are: the first and third built give
// stage 2, and an empty list gives 0.
void IapManager::CheckDataBuild() {
    const auto built = std::ranges::count_if(lst_DataBuild, [](const auto& isBuilt) { return isBuilt(); });
    VariableSystem::indexGemRewardHome.Set(static_cast<int>(built));
}

// Needs a list of at least kStages entries. With 12 entries, stages 0 to 10 pick their own entry,
// and 11 or more take the last, list[11].
int IapManager::GemAmount(const std::vector<int>& list) const {
    const int stage = VariableSystem::indexGemRewardHome.Get();
    const int count = static_cast<int>(list.size());
    return stage < count - 1 ? list[stage] : list[kStages - 1];
}

// Popups that a scene has not set are skipped.
void IapManager::Show(Handle<Node>& popup, bool shown) {
    if (popup) popup->SetActive(shown);
}

void IapManager::ShowLoading(bool shown) {
    Show(loadding, shown);
}

// Hides both result popups so that an earlier outcome does not stand beside the new one.
// indexIapGem only records the amount; the grant works it out again from the list.
void IapManager::BuyGems(IAP_Product product, const std::vector<int>& list) {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
    indexIapGem = GemAmount(list);
    Show(Succees_BuyGem, false);
    Show(Error_BuyGem, false);
    if (WQ_Interface::current) WQ_Interface::current->PurchaseItem(product);
}

void IapManager::BuyCoinPvP(IAP_Product product, int pack) {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
    Show(Succees_BuyCoinPvP, false);
    Show(Error_BuyCoinPvP, false);
    indexIapCoinPvP = static_cast<int>(valueCoinPvP(pack));
    if (WQ_Interface::current) WQ_Interface::current->PurchaseItem(product);
}

void IapManager::purchass1() {
    BuyGems(IAP_Product::vr5m_gempack1, lst_GemIap1);
}
void IapManager::purchass2() {
    BuyGems(IAP_Product::vr5m_gempack2, lst_GemIap2);
}
void IapManager::purchaseCoinPvP1() {
    BuyCoinPvP(IAP_Product::vr5m_pvppack1, 1);
}
void IapManager::purchaseCoinPvP2() {
    BuyCoinPvP(IAP_Product::vr5m_pvppack2, 2);
}

void IapManager::PurChaseSuccess1() {
    // The amount follows the stage at the moment of the grant, not at the tap.
    VariableSystem::PlusGem(GemAmount(lst_GemIap1));
    refreshGems();
}
void IapManager::PurChaseSuccess2() {
    VariableSystem::PlusGem(GemAmount(lst_GemIap2));
    refreshGems();
}
void IapManager::PurChaseSuccessCoinPvP1() {
    // Clamped before the cast, since converting a negative float to an unsigned integer is
    // undefined. The default valueCoinPvP gives 0 and so adds nothing.
    VariableSystem::PlusCoinPvP(static_cast<uint64_t>(std::max(0.0f, valueCoinPvP(1))));
    refreshCoinPvP();
}
void IapManager::PurChaseSuccessCoinPvP2() {
    VariableSystem::PlusCoinPvP(static_cast<uint64_t>(std::max(0.0f, valueCoinPvP(2))));
    refreshCoinPvP();
}

// Products other than the four packs return before any flag, overlay or popup is touched.
void IapManager::OnPurchaseResult(IAP_Product product, bool succeeded) {
    const bool gems = product == IAP_Product::vr5m_gempack1 || product == IAP_Product::vr5m_gempack2;
    const bool coins = product == IAP_Product::vr5m_pvppack1 || product == IAP_Product::vr5m_pvppack2;
    if (!gems && !coins) return;
    // The result popups name the pack by these flags, so they are written first.
    if (gems) VariableSystem::isIapMountain.Set(product == IAP_Product::vr5m_gempack2);
    if (coins) VariableSystem::isIapCoinPvP.Set(product == IAP_Product::vr5m_pvppack2);
    // Taken down on failure as well, or the overlay would go on swallowing taps.
    ShowLoading(false);
    if (gems) Show(succeeded ? Succees_BuyGem : Error_BuyGem, true);
    if (coins) Show(succeeded ? Succees_BuyCoinPvP : Error_BuyCoinPvP, true);
    if (!succeeded) return;
    switch (product) {
        case IAP_Product::vr5m_gempack1: PurChaseSuccess1(); break;
        case IAP_Product::vr5m_gempack2: PurChaseSuccess2(); break;
        case IAP_Product::vr5m_pvppack1: PurChaseSuccessCoinPvP1(); break;
        case IAP_Product::vr5m_pvppack2: PurChaseSuccessCoinPvP2(); break;
        case IAP_Product::None: break;
    }
}

}  // namespace throng
