// The upgrade of one more starting unit. The home screen and the race's lobby each show a card of it, and both cards
// read and write the same saved values, so a level bought in one place shows in the other and raises the crowd in
// both modes. Its first levels are paid in coins at a rising price; every third purchase is paid by an advert.
#pragma once

#include <vector>

#include "art/ui/kit.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"

namespace throng {

class StartUnitUpgrade : public Component {
public:
    static constexpr int kAdvertAfterPurchases = 3;  ///< Coin purchases before the next level asks for an advert.
    static constexpr int kPriceStep = 100;           ///< Coins added to the price by each coin purchase.
    static constexpr float kEffectSeconds = 0.5f;

    Handle<ui::Button> btn_UpdatePlayer;
    Handle<ui::Text> txt_levelUpdatePlayer;
    Handle<ui::Text> txt_TitlelevelPlayer;
    Handle<ui::Text> txt_valueCoinUpdatePlayer;
    Handle<ui::Text> txt_FreebtnPlayer;  ///< Instead of the price, when the next level is paid by an advert.
    std::vector<Handle<ui::Image>> Lst_img_UpdateIconPlayer;  ///< Opaque only while the upgrade can be bought.
    Handle<ui::Image> img_FacePlayer;  ///< The card's picture: always shown, dimmed with the card.
    Handle<ui::Image> img_CoinUpdatePlayer;
    Handle<ui::Image> img_Ads_btnPlayer;
    Sprite spr_btnUpdatePlayerOn, spr_btnUpdatePlayerOff;
    Sprite spr_imgCoinON, spr_imgCoinOFF;
    Handle<Node> Fx_upgradeUnit;  ///< Shown for a moment after each level.

    /// After every press and every advert's reward, once the card is redrawn: the host redraws what depends on coins.
    Event<> onChanged;

    bool PaidByAdvert() const;
    /// Writes the level and the price from the save.
    void WriteTexts();
    /// The card's look: advert or coins, and whether the coins suffice.
    void CheckDataUpdatePlayer();

    void _onclickUpdatePlayer();
    void CallbackPlayer(bool istrue);

private:
    void GainLevel();
    void ShowEffect();
};

/// The look of an upgrade card, shared by the home screen's two and the lobby's one.
struct UpgradeLook {
    std::string_view name;
    Words title;
    Tone tone;
    std::string_view icon;
};

struct UpgradeWidgets {
    Handle<ui::Button> button;
    Handle<ui::Text> title, level, price, free;
    Handle<ui::Image> coin, advert, decoration;
    Sprite on, off;
};

inline constexpr Vec2 kUpgradeCardSize{262, 206};

/// A big face with its title, a picture and its level, and a dark pill with the price or the advert. Place it after.
UpgradeWidgets AddUpgradeCard(Node& parent, const UpgradeLook& look);
/// The card's picture in full colour while it can be bought, dimmed with the grey card otherwise; never hidden, so
/// that a card that cannot be bought yet still says what it sells.
void ShowUpgradeFace(const Handle<ui::Image>& face, bool lit);
/// The start-unit card with its upgrade, whose press the host binds. Place the button after.
StartUnitUpgrade& AddStartUnitCard(Node& parent);

}  // namespace throng
