// The main scene's store packs: the buttons that buy the two gem packs and the two PvP-coin packs, the grants once
// the store has said yes, and the overlay and result popups around a purchase. The facade runs the purchase itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/graphics.h"
#include "framework/core/singleton.h"

namespace throng {

enum class IAP_Product : uint8_t;

class IapManager : public Singleton<IapManager> {
public:
    static constexpr int kStages = 12;  ///< Entries of each gem list.

    Handle<Node> loadding;  ///< Over everything while a purchase runs: it takes every tap.
    Handle<Node> Succees_BuyGem, Error_BuyGem, Succees_BuyCoinPvP, Error_BuyCoinPvP;
    std::vector<int> lst_GemIap1, lst_GemIap2;
    /// Whether each building record of the building mode is built; each built one is a stage further.
    std::vector<std::function<bool()>> lst_DataBuild;
    /// The PvP coins of pack 1 or 2, as the PvP coin offer shows them.
    std::function<float(int pack)> valueCoinPvP = [](int) { return 0.0f; };
    int indexIapGem = 0;
    int indexIapCoinPvP = 0;

    IapManager();
    void OnEnable() override;
    void OnStart() override;

    void purchass1();
    void purchass2();
    void purchaseCoinPvP1();
    void purchaseCoinPvP2();
    void PurChaseSuccess1();
    void PurChaseSuccess2();
    void PurChaseSuccessCoinPvP1();
    void PurChaseSuccessCoinPvP2();
    void CheckDataBuild();

    /// The gems of a list at the current stage, capped at its last entry.
    int GemAmount(const std::vector<int>& list) const;

    /// For the facade.
    void ShowLoading(bool shown);
    void OnPurchaseResult(IAP_Product product, bool succeeded);

    /// Redraws the gem and PvP-coin counters; the screens set them.
    std::function<void()> refreshGems = [] {};
    std::function<void()> refreshCoinPvP = [] {};

private:
    void BuyGems(IAP_Product product, const std::vector<int>& list);
    void BuyCoinPvP(IAP_Product product, int pack);
    static void Show(Handle<Node>& popup, bool shown);
};

}  // namespace throng
