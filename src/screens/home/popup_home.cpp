/*
 * Opens the home screen from the saved progress: Open decides what is locked, marked and
 * affordable, and writes that into widgets connected beforehand. A tap then buys a coin-bonus
 * level, with coins or an advert, or leaves for the run, the shop, the settings, the race or the
 * building scene. Both upgrade cards and the skin mark depend on one coin balance, so a change to
 * it has to refresh all three. The start-unit card keeps its own rules and reports back through
 * OnStartUnitsChanged. Several widgets are used without a null check, so they must be connected
 * before Open runs.
 */
#include "screens/home/popup_home.h"

#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"

#include "art/ui/kit.h"
#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "framework/loading/load_scene.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "framework/time/time_keepers.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/gem_rules.h"
#include "screens/results/result_steps.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"
#include "services/logger/log_manager.h"
#include "services/promotion/wq_push_more_games.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

constexpr int kAdvertAfterPurchases = StartUnitUpgrade::kAdvertAfterPurchases;  ///< Both upgrades alike.
constexpr int kPriceStep = StartUnitUpgrade::kPriceStep;
constexpr float kCoinBonusStep = 2;
constexpr float kEffectSeconds = 0.5f;
constexpr int kLevelsInCycle = 6;
constexpr int kBuildModeLevel = 7;
constexpr int kPvpHandLevel = 10;
constexpr float kBuildReadySeconds = 22.5f;
constexpr float kBuildReadyUnits = 3;
constexpr float kMusicVolumeHome = 0.7f;
constexpr float kMusicVolumeRun = 0.3f;
constexpr float kLevelOneDelay = 0.001f;
constexpr float kUnclaimedDelay = 0.8f;  ///< Once the loading overlay has gone, so that the grant is seen flying.

// The balance, as every home screen rule compares it with a price.
uint64_t Coins() {
    return saved::currentCoin.Get();
}

// A balance equal to the price is enough. The cast keeps the comparison unsigned on both sides; a
// negative price would turn into a huge one and count as too dear.
bool CanPay(int price) {
    return Coins() >= static_cast<uint64_t>(price);
}

// Null handles are skipped, so a widget that was not built needs no check at the call. Handles to
// widgets take the template below, which switches the widget's whole node and not just the
// component.
void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class Widget>
void SetShown(const Handle<Widget>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

/// One upgrade's saved values and widgets: the two follow one pattern.
struct Upgrade {
    // References, not copies: WriteTexts reads the values when it is called, so calling it after a
    // purchase shows the new level and price.
    const SavedNumber<int>& purchases;
    const SavedNumber<int>& price;
    const SavedNumber<int>& level;
    Handle<ui::Text> levelText;
    Handle<ui::Text> priceText;

    // Counts the purchases since the last advert, because CallbackCoin sets the count back to 0.
    bool PaidByAdvert() const { return purchases.Get() >= kAdvertAfterPurchases; }
    void WriteTexts() const {
        levelText->SetNumber(level.Get());
        priceText->SetNumber(price.Get());
    }
};

}  // namespace

void PopupHome::OnCreate() {
    instance = this;
}

// ---- Opening and closing.

void PopupHome::Open() {
    PopupBase::Show();
    OnRandomMoregames();

    // The race stays locked while this index is below 1, whatever the level. After that, level 9
    // still finds it locked, while level 10 unlocks it and shows the hand. Once the button has
    // been pressed, the level no longer matters and the hand stays away.
    if (saved::indexFirstBuildHomeStart.Get() < 1) {
        SetShown(imgHandTutorialPvP, false);
        pvpButton->interactable = false;
    } else if (saved::isFirstClickPvP.Get()) {
        SetShown(imgHandTutorialPvP, false);
        pvpButton->interactable = true;
    } else {
        const bool handUp = saved::currentLevel.Get() >= kPvpHandLevel;
        pvpButton->interactable = handUp;
        SetShown(imgHandTutorialPvP, handUp);
    }

    // Undoes what _onclickBuild did to the sound: the home track returns at its louder volume and
    // the two building tracks pause.
    if (auto music = Music::Instance()) {
        music->audioSrc_BG->volume = kMusicVolumeHome;
        music->CallbackMusic(MusicState::MusicBg);
        music->audioSrc_BGBuild->Pause();
        music->audioSrc_BGSea->Pause();
    }
    isRunLuckySpine = false;

    // The comparison is "at least", so a player already past that level still gets the gems. The
    // saved flag then stops a second grant at the next opening.
    if (saved::currentLevel.Get() >= CampaignGems().firstGemLevel && !saved::isFirstPlusGem.Get()) {
        saved::PlusGem(CampaignGems().firstGems);
        saved::isFirstPlusGem.Set(true);
    }

    SetShown(btn_build, true);
    // Three stages: below level 7 the button is dead; from level 7 with the index at 0 it is lit
    // by the backdrop and the hand; after that the tutorial is off and the marks are brought up to
    // date. The marks are touched only in the last stage.
    if (saved::currentLevel.Get() < kBuildModeLevel) {
        btn_build->interactable = false;
    } else if (saved::indexFirstBuildHomeStart.Get() == 0) {
        btn_build->interactable = true;
        img_BgTutorial->SetEnabled(true);
        SetShown(img_Hand, true);
    } else {
        btn_build->interactable = true;
        img_BgTutorial->SetEnabled(false);
        SetShown(img_Hand, false);
        SetShown(img_Attack, saved::isClickAttack.Get());
        SetShown(img_Notifical_build,
                 TimeConfig::timerConfig.Get() >= kBuildReadySeconds || saved::UnitHomeScene.Get() >= kBuildReadyUnits);
        CheckImageBua();
    }

    UiManager& ui = *UiManager::Instance();
    ui.ShowInternet();
    CheckSkinMarkOnOpening();
    ui.isPopupHome = true;
    ui.Coinbonus = saved::ValueBonusCoin.Get();
    // Wraps the saved place in the cycle, so 7 becomes 1. The dots do not use it:
    // CheckListProgress works from the level itself.
    if (saved::index_Progress.Get() > kLevelsInCycle) saved::index_Progress.Set(1);

    txt_CurLevel->Set(Term("LEVEL {0}", saved::currentLevel.Get()));
    startUnits->WriteTexts();
    txt_LevelUpdateCoin->SetNumber(saved::LevelBonusCoin.Get());
    txt_valueCoinUpdateCoin->SetNumber(saved::ValueCoinUpdateCoin.Get());
    CheckListProgress();
    startUnits->CheckDataUpdatePlayer();
    CheckDataUpdateBonusCoin();
    // Runs after this method has shown the building button, so on level 1 the button is hidden
    // again together with the others.
    After(kLevelOneDelay, [this] { CheckLevel1(); });
    After(kUnclaimedDelay, [this] {
        results::PayUnclaimed(&txt_CurLevel->node());
        CheckPoupNotCoin();  // What it paid may buy an upgrade now.
    });
}

// Lowers the home track for what follows instead of stopping it; Open raises it again.
void PopupHome::Close() {
    if (auto music = Music::Instance()) music->audioSrc_BG->volume = kMusicVolumeRun;
    UiManager::Instance()->isPopupHome = false;
    PopupBase::Hide();
}

// ---- Where the buttons lead.

void PopupHome::_OnclickEvenTaptoStart() {
    // The area under the buttons starts the run, so a stray tap while the wheel turns has to be
    // ignored here.
    if (isRunLuckySpine) return;
    UiManager& ui = *UiManager::Instance();
    LogManager::LogLevel(saved::currentLevel.Get(), LevelDifficulty::Easy, ui.timeLogLine, PassLevelStatus::Start,
                         "StartLevel_Main");
    Music::Cue(MusicState::PopupButtonPress);
    GameManager::Instance()->ChangeState(GameState::Run);
    Close();
    ui.isTime = true;
}

void PopupHome::_OnclickbtnSkin() {
    if (isRunLuckySpine) return;
    Music::Cue(MusicState::PopupButtonPress);
    UiManager::Instance()->ShowShop();
    UiManager::Instance()->HideHome();
}

void PopupHome::_OnclickSetting() {
    if (isRunLuckySpine) return;
    Music::Cue(MusicState::PopupButtonPress);
    UiManager::Instance()->HideHome();
    UiManager::Instance()->ShowSetting();
}

void PopupHome::OnClickPVPButton() {
    Music::Cue(MusicState::PopupButtonPress);
    // Saved before leaving, so that the next opening takes the branch without the hand.
    saved::isFirstClickPvP.Set(true);
    if (auto bar = PopupIngame::instance) bar->LoadImageInGamePvP();
    UiManager::Instance()->HideHome();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
}

void PopupHome::_onclickBuild() {
    img_BgTutorial->SetEnabled(false);
    SetShown(img_Hand, false);
    Music::Cue(MusicState::PopupButtonPress);
    if (auto music = Music::Instance()) {
        music->CallbackMusic(MusicState::MusicBgBuild);
        music->CallbackMusic(MusicState::MusicBgSea);
        music->audioSrc_BG->Pause();
    }
    _OnclickLoadScene(kBuildScene);
    // Moves the index on only from 1. A first visit made at 0 leaves it at 0 here.
    if (saved::indexFirstBuildHomeStart.Get() == 1) saved::indexFirstBuildHomeStart.Set(2);
}

void PopupHome::_OnclickLoadScene(int _index) {
    // With a loader present the method ends here; the warning is reached only without one.
    if (auto loader = LoadSceneBuild::Instance()) return loader->StartLoad(_index);
    log::Warn("No scene loader in this scene: scene {} stays unloaded", _index);
}

void PopupHome::OnRandomMoregames() {
    // Until a level has been passed, the button keeps the picture it was built with.
    if (!saved::isPassAtLeatOneLevel()) return;
    if (auto more = WQ_PushMoreGames::current) {
        more->LoadDataMoreGames();
        more->RandomIconMoregame(imgMoregames);
    }
}

void PopupHome::_OnClickMoregames() {
    Music::Cue(MusicState::PopupButtonPress);
    if (auto more = WQ_PushMoreGames::current) more->OnClickMoreGame();
}

void PopupHome::_OnclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

// ---- The upgrades.

void PopupHome::_onclickUpdateCoin() {
    Music::Cue(MusicState::PopupButtonPress);
    Upgrade upgrade{saved::indexUpdateAdsCoin, saved::ValueCoinUpdateCoin, saved::LevelBonusCoin, txt_LevelUpdateCoin,
                    txt_valueCoinUpdateCoin};
    if (upgrade.PaidByAdvert()) {
        // Nothing is gained yet: the level comes in CallbackCoin, and only if that is called with
        // true.
        ShowRewardAds(saved::currentLevel.Get(), {*this, &PopupHome::CallbackCoin});
    } else if (!CanPay(upgrade.price.Get())) {
        UiManager::Instance()->ShowPopupNotCoinsUpdate();
    } else {
        ShowEffect(Fx_upgradeCoin);
        Music::Cue(MusicState::Upgrade);
        upgrade.purchases.Add(1);
        // Paid before the price rises, so the player is charged the amount the card showed.
        saved::MinusCoin(upgrade.price.Get());
        upgrade.level.Add(1);
        upgrade.price.Add(kPriceStep);
        upgrade.WriteTexts();
        // The level already built keeps its reward base; the new bonus counts from the next opening.
        saved::ValueBonusCoin.Set(saved::ValueBonusCoin.Get() + kCoinBonusStep);
    }
    // Runs after each of the three outcomes. The other card and the skin mark are refreshed too,
    // because the coins spent here may have been enough for them before.
    CheckDataUpdateBonusCoin();
    startUnits->CheckDataUpdatePlayer();
    CheckSkinMarkAfterUpgrade();
}

void PopupHome::CallbackCoin(bool istrue) {
    if (!istrue) return;
    OnRewardEarned("getRewardPlusCoin", saved::currentLevel.Get());
    ShowEffect(Fx_upgradeCoin);
    Music::Cue(MusicState::Upgrade);
    // Starts the count again, so the card goes back to asking for coins. The price is not raised,
    // as no coins were paid.
    saved::indexUpdateAdsCoin.Set(0);
    saved::LevelBonusCoin.Add(1);
    saved::ValueBonusCoin.Set(saved::ValueBonusCoin.Get() + kCoinBonusStep);
    // Open also fills this copy of the bonus; a level earned by advert updates it at once.
    UiManager::Instance()->Coinbonus = saved::ValueBonusCoin.Get();
    txt_LevelUpdateCoin->SetNumber(saved::LevelBonusCoin.Get());
    CheckDataUpdateBonusCoin();
    startUnits->CheckDataUpdatePlayer();
}

void PopupHome::ShowEffect(Handle<Node> effect) {
    if (!effect) return;
    effect->SetActive(true);
    // The lambda holds its own handle and tests it again, since the effect may be gone when the
    // half second is over.
    After(kEffectSeconds, [effect] {
        if (effect) effect->SetActive(false);
    });
}

// Redraws the card from the saved values alone, so it can be called at any time and as often as
// needed. The advert pair and the coin pair are exclusive, and a card paid by advert is lit
// whatever the balance.
void PopupHome::CheckDataUpdateBonusCoin() {
    const bool byAdvert = saved::indexUpdateAdsCoin.Get() >= kAdvertAfterPurchases;
    SetShown(txt_FreebtnCoin, byAdvert);
    SetShown(img_Ads_btnCoin, byAdvert);
    SetShown(img_CoinUpdateCoin, !byAdvert);
    SetShown(txt_valueCoinUpdateCoin, !byAdvert);
    const bool lit = byAdvert || CanPay(saved::ValueCoinUpdateCoin.Get());
    kit::Face(btn_UpdateBonusCoin->node()).sprite = lit ? spr_btnUpdateCoinOn : spr_btnUpdateCoinOff;
    if (!byAdvert) img_CoinUpdateCoin->sprite = lit ? spr_imgCoinON : spr_imgCoinOFF;
    for (auto& icon : Lst_img_UpdateIconCoin) icon->color = lit ? kWhite : icon->color.WithAlpha(0);
    ShowUpgradeFace(img_FaceCoin, lit);
    if (!lit) txt_TitlelevelCoin->color = kWhite;
}

void PopupHome::OnStartUnitsChanged() {
    // The start-unit card has already redrawn itself before it reports, so only the coin card and
    // the skin mark are left.
    CheckDataUpdateBonusCoin();
    CheckSkinMarkAfterUpgrade();
}

void PopupHome::CheckPoupNotCoin() {
    CheckDataUpdateBonusCoin();
    startUnits->CheckDataUpdatePlayer();
    CheckSkinMarkAfterUpgrade();
}

// ---- Marks.

void PopupHome::ComputePagePrices() {
    // With a multiplier of 1 and a counter of 3, page one costs 500 + (750 - 250) * 1 = 1000. With
    // a multiplier of 2 and a counter of 3, page two costs 1000 + 3 * 2 * 250 = 2500.
    ValueCoinPage1 = indexpage1 * 500 + (saved::IndexDemOpenSkinPage1.Get() * 250 - 250) * indexpage1;
    ValueCoinPage2 = indexpage2 * 500 + saved::IndexDemOpenSkinPage2.Get() * indexpage2 * 250;
}

void PopupHome::CheckSkinMarkOnOpening() {
    lst_SoDataCheckNotifical.clear();
    const int page1 = saved::IndexDemOpenSkinPage1.Get(), page2 = saved::IndexDemOpenSkinPage2.Get();
    if (page1 <= 7 || page2 <= 7) {
        ComputePagePrices();
        // A page counts only while its counter is below 8. With page one at 8 and page two at 3,
        // the mark needs 2500 coins, however cheap page one would be.
        SetShown(img_notifical, (CanPay(ValueCoinPage1) && page1 < 8) || (CanPay(ValueCoinPage2) && page2 <= 7));
    } else {
        SetShown(img_notifical, false);
    }
    lst_SoDataCheckNotifical = UiManager::Instance()->LockedSkins();
    // Has the last word: with no locked skin left, the mark goes even if a price could be paid.
    if (lst_SoDataCheckNotifical.empty()) SetShown(img_notifical, false);
}

void PopupHome::CheckSkinMarkAfterUpgrade() {
    if (saved::IndexDemOpenSkinPage1.Get() <= 8 || saved::IndexDemOpenSkinPage2.Get() <= 8) {
        ComputePagePrices();
        SetShown(img_notifical, CanPay(ValueCoinPage1) || CanPay(ValueCoinPage2));
    } else {
        SetShown(img_notifical, false);
    }
    // Relies on the list gathered at the last opening and does not ask for it again.
    if (lst_SoDataCheckNotifical.empty()) SetShown(img_notifical, false);
}

void PopupHome::CheckListProgress() {
    // Levels count from 1, so level 8 gives (8 - 1) % 6 = 1: dot 0 is passed, dot 1 is current and
    // dots 2 to 5 lie ahead.
    const int current = (saved::currentLevel.Get() - 1) % kLevelsInCycle;
    for (int i = 0; i < static_cast<int>(lst_progressImgRoot.size()); ++i) {
        Node& dot = *lst_progressImgRoot[i];
        const int look = i == current ? 2 : i < current ? 1 : 0;
        // The look is the index of the child to show, so the order in which a dot's three children
        // are built must not change.
        for (int child = 0; child < dot.ChildCount(); ++child) dot.Child(child).SetActive(child == look);
    }
}

void PopupHome::CheckLevel1() {
    const bool firstLevel = saved::currentLevel.Get() == 1;
    SetShown(Img_ArrowLv1Open, firstLevel);
    SetShown(Img_ArrowAfterLv1, !firstLevel);
    // The race and settings buttons are not in this list, so level 1 does not hide them.
    for (const Handle<ui::Button>& button : {btn_build, btn_Skin, btn_UpdateBonusCoin, startUnits->btn_UpdatePlayer,
                                             btn_MoreGame, btn_Color, btn_ShopGems}) {
        SetShown(button, !firstLevel);
    }
}

void PopupHome::CheckImageBua() {
    auto ui = UiManager::Instance();
    if (!ui || !img_bua) return;
    const auto& plots = ui->lst_HomeDataBuildObjects;
    const auto next = static_cast<size_t>(Variabletest::indexOpenHome.Get());
    // Past the last plot there is no next cost, so the mark stays as it was. The cast sends a
    // negative index here too, as a huge number.
    if (next >= plots.size()) return;
    img_bua->SetActive(static_cast<float>(saved::currentGem.Get()) > plots[next]->requirement.CostWith);
}

void PopupHome::OnFrame() {
    if (saved::indexFirstBuildHomeStart.Get() <= 0 || !img_Notifical_build) return;
    const bool ready =
        TimeConfig::timerConfig.Get() >= kBuildReadySeconds || saved::UnitHomeScene.Get() >= kBuildReadyUnits;
    // Only ever switches the mark on, so that it appears while home stays open; Open is what
    // clears it. Testing the state first avoids switching it again each frame.
    if (ready && !img_Notifical_build->IsActiveSelf()) img_Notifical_build->SetActive(true);
}

}  // namespace throng
