// The skin shop: three pages of skin cards. The player wears any owned skin, buys a random locked one of page 1 or 2
// with coins (a roulette lights the page's locked cards and unlocks the last one lit), or watches an advert for free
// coins. The home screen opens it through UiManager::ShowShop; shop_layout.cpp builds it.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/skins/player_check_lock.h"

namespace throng {

using CardList = std::vector<Handle<PlayerCheckLock>>;

class PopupShop : public PopupBaseT {
public:
    static inline Handle<PopupShop> instance;
    static constexpr int kPageSize = 8;

    CardList lst_ChooseCharacter1, lst_ChooseCharacter2, lst_ChooseCharacter3;
    CardList lst_Lock1, lst_Lock2;  ///< The locked cards of pages 1 and 2.

    float time = 0;     ///< Seconds to the roulette's next step.
    float curTime = 0;  ///< Seconds between two steps.
    int index = 0;      ///< The roulette's pick, in the page's locked list.
    int dem = 0;        ///< Steps done.
    bool isTime = false;
    bool isBuy = false;     ///< A roulette has been started, ever.
    bool ischoose1 = true;  ///< Page 1 was the last page refreshed: the price shown is page 1's.
    int indexPage = 1;      ///< Only SetIndexPage writes it; nothing reads it.

    Handle<ui::Text> txt_ValueCOinbuy;
    Handle<ui::Button> btn_Buy, btn_left, btn_right, btn_Close, btn_Reward;
    Handle<ui::CanvasGroup> img_left, img_right;  ///< The arrows' looks, faded out where they lead nowhere.
    SkinList lst_SCrtbOnj;                        ///< The records whose chosen one gives the portrait.
    Handle<ui::Image> Spr_CharPlayer;             ///< Portrait of the chosen skin.
    Handle<ui::PageView> horizontalScrollSnap;
    Handle<Node> blockImage;  ///< Covers the shop while a page change runs.

    /// 0, 1 or 2: the page of skin `id`.
    static int PageOf(int id) { return id <= kPageSize ? 0 : id <= 2 * kPageSize ? 1 : 2; }
    /// Coins asked on page 1 or 2, by its unlock counter.
    static int PricePage1();
    static int PricePage2();
    /// The roulette runs: from a paid Buy to the unlock of its last step.
    bool IsRolling() const { return rollingPage >= 0; }
    /// 1, 2 or 3: the centred page.
    int IndexPage() const { return CenteredPage() + 1; }
    void SetIndexPage(int page);

    void CheckShop_1() { ShowLooks(lst_ChooseCharacter1); }
    void CheckShop_2();
    void CheckShop_3();
    void CheckAddLock1();
    void CheckAddLock2();
    void _OnlickCheckTrueFalse1();
    void _OnlickCheckTrueFalse2();
    void setTextbtnbuy();
    void SetInteractChoosePageButton(bool interactable);
    /// Buy takes presses exactly when the balance covers the price, and never while the roulette runs.
    void RefreshBuyState();

    void _onclickMusic();
    void _OnclickUpdateIndexPagePrev();
    void _OnclickUpdateIndexPageNext();
    void _onclickChoose_1(int ID) { Choose(0, ID); }
    void _onclickChoose_2(int ID) { Choose(1, ID); }
    void _onclickChoose_3(int ID) { Choose(2, ID); }
    void _OnlickBuy();
    void _OnclickRewardPlusCoin();
    void Callback(bool istrue);
    void OnclickBuyNotCoin();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    int CenteredPage() const { return horizontalScrollSnap->CenteredPage(); }
    CardList& PageCards(int page);
    CardList& LockList(int page) { return page == 0 ? lst_Lock1 : lst_Lock2; }
    void ShowLooks(CardList& cards);
    void RebuildLocks(int page);
    void ShowPrice(int price);
    void ShowPortrait(const SOPlayer& skin);
    void FadeArrows(float left, float right);
    /// Both arrows on, less the one that would leave the pages.
    void ArrowsForPage(int page);
    void OnPageSettled(int page);
    void OnPanelCentered(int page, int previous);
    void OnSnapEnd(int page);
    void Choose(int page, int ID);
    void TurnToPage(bool next);
    void RandomUnlock(int pick);
    void OpenlockRandom(int pick);

    int rollingPage = -1;  ///< The page whose locked cards the running roulette draws from.
};

}  // namespace throng
