// How the island sells and grants gems: the two store packs (bought through the main store, whose result popups the
// island builds too), the two half-price offers that open when a plot or a hero costs more than the player has, and
// the gem shop. IapBuild also keeps the build panel and the plots' price marks in step with the balance.
#pragma once

#include <cstdint>

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/popups/popup_base.h"

namespace throng {

class LandManager;
class IapManager;

class IapBuild : public Singleton<IapBuild> {
public:
    Handle<Node> Succees_Build, Error_build;
    Handle<IapManager> store;  ///< The island's own: the services buy through it and show its two results.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Counts the built plots: the packs' stage.
    void CheckDataBuild();
    /// The build panel's price or advert label, for the plot on offer.
    void CheckDataCanvasIap();
    /// Ends every plot's tutorial highlight.
    void CheckTutorial();
    void purchass1();
    void purchass2();
    /// Gems of pack 1 or 2 at the current stage.
    int PackGems(int pack) const;

private:
    uint64_t shownGems = 0;  ///< The balance the panel and the plots last showed.
};

/// The half-price offer. The plot offer and the hero offer differ only as their Kind says.
class GemOffer : public PopupBaseT {
public:
    Handle<ui::Text> txt_ValueGem;
    Handle<ui::Button> btn_RewardGem, btn_Nothank, btn_ShopNow;

    void OnEnable() override;
    void OnDisable() override;

    void _OnclickbtnRewardGem();
    void _Onclick_ShopNow();
    void _OnlclickNothank();
    void Callback(bool earned);

protected:
    explicit GemOffer(bool forHero) : forHero(forHero) {}

private:
    float Amount() const;
    void Dismiss();

    bool forHero;
};

class NotEnoughGems : public GemOffer {
public:
    NotEnoughGems() : GemOffer(false) {}
};

class NotEnoughGemsHeroes : public GemOffer {
public:
    NotEnoughGemsHeroes() : GemOffer(true) {}
};

class ShopGemBuild : public PopupBaseT {
public:
    Handle<ui::Text> txt_ValueGem1, txt_ValueGem2;

    void OnEnable() override;
    void OnDisable() override;
    void SetTextGem();
    void _OnclickMusic();
};

namespace BuildingMode::Build {
using ::throng::IapBuild;
using ::throng::NotEnoughGems;
}  // namespace BuildingMode::Build

/// Hands the bought plots' flags to a store, whose packs grow with the houses bought.
void LinkBuildRecords(IapManager& store);

}  // namespace throng
