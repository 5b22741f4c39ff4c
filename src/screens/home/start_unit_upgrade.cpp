/*
 * Sells one more starting unit per level, for coins or, after a set number of purchases, for an
 * advert. A tap goes through _onclickUpdatePlayer, and an advert's reward arrives later in
 * CallbackPlayer; both end in GainLevel, redraw the card and then raise onChanged for the screen
 * that hosts it. The card's building code is shared with the coin bonus, which keeps its own logic
 * elsewhere.
 */
#include "screens/home/start_unit_upgrade.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

bool CanPay(int price) {
    return saved::currentCoin.Get() >= static_cast<uint64_t>(price);
}

template <class Widget>
void SetShown(const Handle<Widget>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

}  // namespace

bool StartUnitUpgrade::PaidByAdvert() const {
    return saved::indexUpdateAdsPlayer.Get() >= kAdvertAfterPurchases;
}

// Writes the numbers only; which of them is visible, and whether the card is lit, is up to
// CheckDataUpdatePlayer.
void StartUnitUpgrade::WriteTexts() {
    txt_levelUpdatePlayer->SetNumber(saved::LevelBonusPlayer.Get());
    txt_valueCoinUpdatePlayer->SetNumber(saved::ValueCoinUpdatePlayer.Get());
}

void StartUnitUpgrade::_onclickUpdatePlayer() {
    Music::Cue(MusicState::PopupButtonPress);
    if (PaidByAdvert()) {
        // The purchase count, price and level stay untouched until CallbackPlayer reports success.
        ShowRewardAds(saved::currentLevel.Get(), {*this, &StartUnitUpgrade::CallbackPlayer});
    } else if (!CanPay(saved::ValueCoinUpdatePlayer.Get())) {
        UiManager::Instance()->ShowPopupNotCoinsUpdate();
    } else {
        ShowEffect();
        Music::Cue(MusicState::Upgrade);
        saved::indexUpdateAdsPlayer.Add(1);
        // The old price is taken first and raised afterwards. GainLevel comes last because it
        // writes the texts, which must show the new price.
        saved::MinusCoin(saved::ValueCoinUpdatePlayer.Get());
        saved::ValueCoinUpdatePlayer.Add(kPriceStep);
        GainLevel();
    }
    // The card redraws itself before it tells its listeners, so they need only refresh their own
    // widgets.
    CheckDataUpdatePlayer();
    onChanged();
}

void StartUnitUpgrade::CallbackPlayer(bool istrue) {
    if (!istrue) return;
    OnRewardEarned("getRewardPlusHero", saved::currentLevel.Get());
    ShowEffect();
    Music::Cue(MusicState::Upgrade);
    // Only an advert watched to its reward resets the count; a refusal has already returned, and
    // the card keeps asking for an advert.
    saved::indexUpdateAdsPlayer.Set(0);
    GainLevel();
    CheckDataUpdatePlayer();
    onChanged();
}

/// The price is the caller's: an advert leaves it as it was.
void StartUnitUpgrade::GainLevel() {
    saved::LevelBonusPlayer.Add(1);
    saved::index_Start_Player.Add(1);
    WriteTexts();
    // The saved numbers serve later levels; this adds the unit to the hero group that is already
    // there, so the player manager must exist by now.
    PlayerManager::Instance()->heroGroup->PlusCharacter(1);
}

void StartUnitUpgrade::ShowEffect() {
    if (!Fx_upgradeUnit) return;
    Fx_upgradeUnit->SetActive(true);
    // Captures a copy of the handle, not the card, and checks it again when the time is up.
    After(kEffectSeconds, [effect = Fx_upgradeUnit] {
        if (effect) effect->SetActive(false);
    });
}

// Works from the saved values only, so it must be called after any change to the coins, the price
// or the count, including changes made by the other card.
void StartUnitUpgrade::CheckDataUpdatePlayer() {
    const bool byAdvert = PaidByAdvert();
    SetShown(txt_FreebtnPlayer, byAdvert);
    SetShown(img_Ads_btnPlayer, byAdvert);
    SetShown(img_CoinUpdatePlayer, !byAdvert);
    SetShown(txt_valueCoinUpdatePlayer, !byAdvert);
    for (auto& icon : Lst_img_UpdateIconPlayer) icon->color = kWhite;
    // An advert costs no coins, so the card is lit even at a balance of 0.
    const bool lit = byAdvert || CanPay(saved::ValueCoinUpdatePlayer.Get());
    kit::Face(btn_UpdatePlayer->node()).sprite = lit ? spr_btnUpdatePlayerOn : spr_btnUpdatePlayerOff;
    img_CoinUpdatePlayer->sprite = lit ? spr_imgCoinON : spr_imgCoinOFF;
    ShowUpgradeFace(img_FacePlayer, lit);
    if (lit) return;
    txt_TitlelevelPlayer->color = kWhite;
    for (auto& icon : Lst_img_UpdateIconPlayer) icon->color = icon->color.WithAlpha(0);
}

// ---- The cards.

void ShowUpgradeFace(const Handle<ui::Image>& face, bool lit) {
    if (face) face->color = lit ? kWhite : palette::kGrey;
}

// Builds the widgets and returns their handles, but attaches no behaviour: the caller connects the
// click and keeps the handles. The level "1" and the price "100" are placeholders until the saved
// values are written.
UpgradeWidgets AddUpgradeCard(Node& parent, const UpgradeLook& look) {
    UpgradeWidgets w;
    auto button = kit::BlankButton(parent, look.name, look.tone, kUpgradeCardSize);
    w.button = button;
    w.on = kit::FaceSprite(look.tone);
    // Both looks are prepared here, so that lighting or dimming the card later only swaps a
    // sprite.
    w.off = kit::FaceSprite(Tone::Grey);
    Node& face = kit::Face(button).node();
    w.title = kit::Label(face, "Title", look.title, 30, kUpgradeCardSize.x - 36).At(Anchor::Top, {0, -34});
    w.decoration = kit::Picture(face, "Icon", kit::Icon(look.icon), {70, 70}).At({-58, 12});
    kit::Label(face, "Lv", Term("Lv"), 36, 60).At({8, 10}).Aligned(ui::Align::Right);
    w.level = kit::Label(face, "Level", "1", 40, 80).At({82, 10}).Aligned(ui::Align::Left);

    auto pill = kit::Patch(face, "Price", {kUpgradeCardSize.x - 50, 58}, palette::kInk.WithAlpha(0.42f), 29)
                    .At(Anchor::Bottom, {0, 44});
    w.coin = kit::Picture(pill, "Coin", kit::Icon("coin"), {46, 46}).At(Anchor::Left, {34, 0});
    w.price = kit::Label(pill, "Value", "100", 34, 130).At({20, 0});
    // Shares the pill's left end with the coin, as the word below shares the middle with the
    // price. Both start hidden, so a new card shows its coin look until the first check.
    w.advert = kit::Picture(pill, "Advert", kit::Icon("video"), {50, 50}).At(Anchor::Left, {36, 0}).Hidden();
    w.free = kit::Label(pill, "Free", Term("FREE"), 34, 130).At({20, 0}).Hidden();
    return w;
}

StartUnitUpgrade& AddStartUnitCard(Node& parent) {
    const UpgradeWidgets w = AddUpgradeCard(parent, {"btn_UpdatePlayer", Term("START UNITS"), Tone::Blue, "person"});
    // The component sits on the button's own node. The click and onChanged are left unconnected,
    // so each screen that adds the card has to connect them.
    auto& upgrade = w.button->node().Add<StartUnitUpgrade>();
    upgrade.btn_UpdatePlayer = w.button;
    upgrade.txt_TitlelevelPlayer = w.title;
    upgrade.txt_levelUpdatePlayer = w.level;
    upgrade.txt_valueCoinUpdatePlayer = w.price;
    upgrade.txt_FreebtnPlayer = w.free;
    upgrade.img_CoinUpdatePlayer = w.coin;
    upgrade.img_Ads_btnPlayer = w.advert;
    upgrade.img_FacePlayer = w.decoration;
    upgrade.spr_btnUpdatePlayerOn = w.on;
    upgrade.spr_btnUpdatePlayerOff = w.off;
    upgrade.spr_imgCoinON = kit::Icon("coin");
    upgrade.spr_imgCoinOFF = kit::Icon("coin_off");
    upgrade.Fx_upgradeUnit = kit::Sparkles(w.button->node(), "Fx_upgradeUnit", kUpgradeCardSize).Hidden();
    return upgrade;
}

}  // namespace throng
