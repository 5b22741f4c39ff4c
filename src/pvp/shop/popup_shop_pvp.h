// The race's shop, where race coins are spent: three pages of items in a snap-scrolling pager (boosters and traps;
// more of them and energy; the four race skins), a Buy button for the selected item, and on the first two pages a
// roulette paid by a rewarded advert, which flashes over the page's cells and grants one of them by weight. The lobby,
// the energy shortage popup and UiManager open it; a Buy that cannot be afforded opens the race-coin shortage popup.
//
// The selection follows the page that is centred: each page selects its item when it becomes the centred one, and Buy
// only pays for an item of the centred page.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/controls.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"

namespace throng {

struct DataBoosterTrap;
class TimeCoolDownReward;

/// One item cell.
class ItemShopPvp : public Component {
public:
    Handle<ui::Image> sprIcon;  ///< Shown large while selected; the cell's own picture.
    Handle<ui::Button> button;
    const DataBoosterTrap* databoostertrap = nullptr;
    Handle<ui::Image> imgRandomReward;  ///< Tinted by the roulette.
    Handle<Node> imgBgChoose;           ///< The selection frame.
    int numberValuePlusEnergy = 0;      ///< The floating text of an energy grant.
    Prefab txtValue;                    ///< That text, which rises over the cell.
    Handle<ui::Text> txtNumberWhite;
    Handle<ui::Text> txtNumberGreen;
    Handle<Node> priceTag;  ///< Hidden once a skin is bought.

    int ID() const;
    /// Shows or hides the selection; while it shows, its green count stands in for the plain one.
    void ShowChosen(bool chosen);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnItemShopPvPClick();
    void CheckInfor(EventName key, const std::any& data);
    void updateClickPlayerPvP();
    void updateBuyPlayerPvP();
    void MoveTextBuy();
    /// Adds one and shows the count.
    void AddOne();
    void WriteCount();
};

class PopupShopPvP : public PopupBase {
public:
    static constexpr int kPages = 3;
    static constexpr std::array<int, kPages> kItemsOnPage{8, 7, 4};

    Handle<ui::Button> btnBack;
    Handle<ui::Image> imgIcon;
    Handle<TimeCoolDownReward> timecooldownreward;
    Handle<Node> imgFrameTimeReward;
    Handle<ui::Text> txtBtnBuy;
    int ValueBuy = 0;
    Handle<ui::Button> btnBuy, btnAdsReward;
    std::array<std::vector<Handle<ItemShopPvp>>, kPages> lstObjectTab;
    std::vector<float> arrPercentTab1{7, 3.5f, 5.5f, 7, 7, 7, 7, 7};
    std::vector<float> arrPercentTab2{7, 11, 9.5f, 7, 9.5f, 4.5f, 0.5f};
    int indexTab = 0;
    int startingPage = 0;  ///< Of the next showing; it goes back to 0 then.
    bool isBuyReward = false;
    bool isTimeRandom = false;
    int indexRandom = 0;
    float time = 0;        ///< Seconds to the next flash.
    float curTime = 0.2f;  ///< Seconds between flashes; above 0, or the roulette never ends.
    int dem = 0;           ///< Flashes done.
    int _ID = 0;           ///< The last prize.
    /// The pages; drag scrolling is switched off while the roulette runs.
    Handle<ui::PageView> snap;
    Handle<ui::Button> btnPrev, btnNext;
    Handle<ui::CanvasGroup> imgbtnPrev, imgbtnNext;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void ButtonAddListener() override;
    void ButtonRemoveListener() override;
    void OnFrame() override { UpdateTIme(); }

    void UpdateButonReward();
    void CheckBtnBtnBuy();
    void _OnclickBuy();
    void _OnclickReward();
    void Callback(bool rewarded);
    void UpdateTIme();
    void RandomReward(int index);
    void OpenSwitchPlusTrap(int index);
    void _OnclickEvenTriggerEnoughCOinPvP();
    void _onclickMusic();

    /// The pager has centred `page`; the page before was `previous`.
    void OnPageCentered(int page, int previous);
    /// After race coins were granted over the shop: Buy follows the new balance.
    void AfterCoinsGranted();
    /// The selected cell of the centred page, if it holds the selected item.
    ItemShopPvp* SelectedCell();

private:
    void ShowPage(int page);
    std::vector<Handle<ItemShopPvp>>& Cells() { return lstObjectTab[indexTab]; }
    void SetArrows(bool usable);
};

}  // namespace throng
