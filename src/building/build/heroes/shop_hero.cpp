/*
 * Runs the hero shop: it shows the chosen hero, sells the next one and upgrades those already
 * bought, for gems or for an advert. Two saved indexes steer it: one is the hero on display, which
 * upgrades apply to, the other the hero the unlock buttons buy. Both ways of paying end in the
 * same Unlocked or Upgrade step, which writes the save, redraws the shop and tells the island
 * about a changed skill. The button methods build on one another, so their order decides what is
 * visible. HeroCLick opens the shop from a figure on the island.
 */
#include "building/build/heroes/shop_hero.h"

#include <fmt/format.h>
#include <cmath>

#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/economy/build_adverts.h"
#include "building/build/economy/iap_build.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/build/ship/battleship.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/locale.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"

namespace throng {

namespace saved = VariableSystem;

namespace {

std::vector<DataHeroesBuildObject>* Heroes() {
    // Null without a manager, which the callers have to check; the list belongs to the manager and
    // outlives the shop.
    auto manager = HeroesBuildManager::Instance();
    return manager ? &manager->lst_HeroesScrObject : nullptr;
}

std::string Number(float value) {
    return fmt::format("{}", value);
}

/// An empty term is an empty text: a skill line may end at its value.
std::string Translate(std::string_view term) {
    return term.empty() ? std::string() : Words(term, {}).Resolve();
}

PopupBuildHome* Hud() {
    auto ui = UIBuildManager::Instance();
    return ui ? ui->popup_buildhome.Get() : nullptr;
}

void PayGems(float price) {
    // A fraction is not charged: a price of 17.5 takes 17 gems. A negative price takes nothing.
    saved::MinusGem(static_cast<uint64_t>(std::max(0.0f, price)));
    if (auto* hud = Hud()) {
        hud->SetTextCoin();
        hud->SetTextGem();
    }
}

int Chosen() {
    return Variabletest::indexChooseHerosShop.Get();
}

}  // namespace

float NextUpgradePrice(float price) {
    // Rounding up keeps the price in whole gems: 15 gives 25.5 and so 26, and the next step gives
    // 44.2 and so 45.
    return std::ceil(price * 1.7f);
}

// ---- A figure.

void ShopFigure::SetTrigger(std::string_view trigger) {
    if (trigger != "isDance") return;
    // A dance still running is stopped and the figure set upright first, or a quick second trigger
    // would start from a half-turned pose and end tilted.
    dance.Kill();
    node().SetLocalEuler({0, 0, 0});
    dance = tween::RotateBy(node(), {0, 0, 360}, 0.6f).SetEase(Ease::OutBack);
}

// ---- A cell.

void HeroCheckLock::SetDataHero() {
    // The hero is looked up once and the pointer kept. The values below are copied again on each
    // call, so a cell shows an upgrade only after another call.
    if (!dataHero) {
        auto* heroes = Heroes();
        if (!heroes || index < 0 || index >= static_cast<int>(heroes->size())) return;
        dataHero = &(*heroes)[index];
    }
    ID = dataHero->ID;
    heroesName = dataHero->heroesName;
    typeName = dataHero->typeName;
    describeSkill = dataHero->describeSkill;
    sprSkill = dataHero->sprSkill;
    heroesAtk = dataHero->heroesAtk();
    heroesHp = dataHero->heroesHp();
    skillName = dataHero->skillName;
    levelHero = dataHero->levelHero();
    // A hero not yet bought has its level text cleared.
    if (txtLevel) txtLevel->Set(dataHero->isBuy() ? Term("Lv.{0}", levelHero) : Words());
}

void HeroCheckLock::SetunlockHero() {
    if (!dataHero) return;
    const bool owned = dataHero->isUnLock() && dataHero->isBuy();
    SetShown(imgFrameUnlock, owned);
    for (const Handle<Node>& piece : {imgLockBg, imgFrameLock, imgLock}) SetShown(piece, !owned);
}

void HeroCheckLock::SetNotification() {
    // The mark stands for a hero that can be bought now: unlocked but not yet owned.
    if (dataHero) SetShown(imgNotification, dataHero->isUnLock() && !dataHero->isBuy());
}

void HeroCheckLock::_OnclickChooseHero(int heroIndex) {
    auto shop = ShopHero::Instance;
    auto* heroes = Heroes();
    if (!shop || !heroes || heroIndex < 0 || heroIndex >= kHeroCount) return;
    // Being unlocked is enough to be chosen, so the shop can display a hero that is still for
    // sale.
    if ((*heroes)[heroIndex].isUnLock()) {
        Variabletest::indexChooseHerosShop.Set(heroIndex);
        shop->Refresh();
        if (auto* hud = Hud()) hud->_OnclickStopMusicUpgrade();
    } else {
        // The popup is opened before its text is set, because SetTextPopupOOPhero does nothing
        // while there is no PopupOOPHero instance.
        if (auto ui = UIBuildManager::Instance()) ui->ShowpopupOOpHero();
        shop->SetTextPopupOOPhero(heroIndex);
    }
}

// ---- The shop.

std::array<Handle<Node>, kHeroCount> ShopHero::ShopFigures() const {
    return {AnimheroesKnight, AnimheroesWarrior, AnimheroesVader, AnimheroesCaptain};
}

// The order matters. SetDataShopHero turns on both buttons of a kind, SetbuttonUpgrade then leaves
// one upgrade button, and SetbutonMaxUpgrade hides both at the cap. The first-unlock steps come
// last, to swap in the free button and hide the advert button again.
void ShopHero::OnEnable() {
    const int chosen = Chosen();
    SetDatalst_ChildGridHero();
    SetDataShopHero(chosen);
    SetChooseHero(chosen);
    SetbuttonUpgrade();
    SetEnableObjHero();
    SetbuttonUnLock();
    SetEnaleAnimHero(chosen);
    SetbutonMaxUpgrade();
    SetbuttonFirstUnlock();
    SetTutorialFirstUnlock();
}

// The same order as in OnEnable, without redrawing the cells' data or the figures on the island.
void ShopHero::Refresh() {
    const int chosen = Chosen();
    SetDataShopHero(chosen);
    SetChooseHero(chosen);
    SetbuttonFirstUnlock();
    SetbuttonUpgrade();
    SetbuttonUnLock();
    SetEnaleAnimHero(chosen);
    SetbutonMaxUpgrade();
    SetTutorialFirstUnlock();
}

void ShopHero::SetDatalst_ChildGridHero() {
    for (const Handle<HeroCheckLock>& cell : lst_ChildGridHero) {
        if (!cell) continue;
        cell->SetDataHero();
        cell->SetunlockHero();
        cell->SetNotification();
    }
}

void ShopHero::SetDataShopHero(int index) {
    auto* heroes = Heroes();
    if (!heroes || index < 0 || index >= kHeroCount) return;
    const DataHeroesBuildObject& hero = (*heroes)[index];
    const int level = hero.levelHero();
    if (txtNameHero) txtNameHero->Set(hero.heroesName);
    for (const Handle<ui::Slider>& slider : {sliderLevelHero, sliderLevelSkill}) {
        if (slider) slider->SetValue(static_cast<float>(level));
    }
    for (const Handle<ui::Text>& text : {txtValuelvHero, txtValuelvSkill}) {
        if (text) text->Set(fmt::format("{}/10", level));
    }
    if (imgIconSkill) imgIconSkill->sprite = Sprite::Svg("skills/" + hero.sprSkill);
    if (txtNameSkill) txtNameSkill->Set(Term(hero.skillName));
    if (txtNameType) txtNameType->Set(Term(hero.typeName));
    const float attack = hero.heroesAtk(), health = hero.heroesHp();
    // A hero with no attack or no health has a percentage skill: its value gets a percent sign,
    // and the attack and health rows are hidden.
    const bool percent = attack == 0 || health == 0;
    if (txtDescribeSkill) {
        txtDescribeSkill->Set(fmt::format("- {} <color=#ff0000ff>{}{}{}", Translate(hero.beforeDescribeSkill),
                                          Number(hero.ValueSkill()), percent ? "%</color> " : "</color> ",
                                          Translate(hero.afterDescribeSkill)));
    }
    SetShown(AtkRoot, !percent);
    SetShown(HpRoot, !percent);
    if (!percent) {
        if (txtNameAtk) {
            txtNameAtk->Set(fmt::format("<color=#ff0000ff>{}</color> {}/s", Number(attack), Translate("Soldier unit")));
        }
        if (txtNameHp) txtNameHp->Set(fmt::format("<color=#ff0000ff>{}</color>", Number(health)));
    }
    // This only separates bought from unbought. Both upgrade buttons come on here, so a caller has
    // to run SetbuttonUpgrade and SetbutonMaxUpgrade afterwards to leave the right one.
    if (hero.isBuy()) {
        for (const Handle<ui::Button>& button : {btnUnlockGem, btnUnlockReward, btnUnlockGemFree})
            SetShown(button, false);
        SetShown(btnUpgradeGem, true);
        SetShown(btnUpgradeReward, true);
        if (txtvalueGemUpgrade) txtvalueGemUpgrade->Set(Number(hero.ValueGemUpgradeHero()));
    } else {
        SetShown(btnUnlockGem, true);
        SetShown(btnUnlockReward, true);
        SetShown(btnUpgradeGem, false);
        SetShown(btnUpgradeReward, false);
        if (txtvalueGemUnlock) txtvalueGemUnlock->Set(Number(hero.ValueGemUnlockHero()));
        SetbuttonUnLock();
    }
}

void ShopHero::SetbuttonUnLock() {
    auto* heroes = Heroes();
    if (!heroes || !btnUnlockGem) return;
    btnUnlockGem->interactable = HasGems((*heroes)[Chosen()].ValueGemUnlockHero());
}

void ShopHero::SetbuttonFirstUnlock() {
    auto* heroes = Heroes();
    // A bought hero has no unlock buttons to choose between, and SetDataShopHero has already
    // hidden them.
    if (!heroes || (*heroes)[Chosen()].isBuy()) return;
    const bool first = !Variabletest::isfirstUnLockHero.Get();
    SetShown(btnUnlockGem, !first);
    SetShown(btnUnlockGemFree, first);
}

void ShopHero::SetTutorialFirstUnlock() {
    const bool first = !Variabletest::isfirstUnLockHero.Get();
    SetShown(imgHandTutorial, first);
    SetShown(imgBgTutorial, first);
    // Until the first hero is bought the advert is no option. SetDataShopHero shows that button
    // again, so this has to run after it.
    if (first) SetShown(btnUnlockReward, false);
}

void ShopHero::SetbuttonUpgrade() {
    auto* heroes = Heroes();
    if (!heroes) return;
    const DataHeroesBuildObject& hero = (*heroes)[Chosen()];
    // At the cap the buttons are left as they are, and SetbutonMaxUpgrade has to hide them.
    if (!hero.isBuy() || hero.NumberindexUpgrade() >= kHeroMaxLevel) return;
    const bool byGems = hero.isUpgradeGem();
    SetShown(btnUpgradeGem, byGems);
    SetShown(btnUpgradeReward, !byGems);
    if (byGems && btnUpgradeGem) {
        btnUpgradeGem->interactable = HasGems(hero.ValueGemUpgradeHero());
        if (txtvalueGemUpgrade) txtvalueGemUpgrade->Set(Number(hero.ValueGemUpgradeHero()));
    }
}

void ShopHero::SetbutonMaxUpgrade() {
    auto* heroes = Heroes();
    if (!heroes) return;
    // The counter starts at 1, so nine upgrades bring it to 10 and put the max button in place of
    // the other two.
    const bool capped = (*heroes)[Chosen()].NumberindexUpgrade() >= kHeroMaxLevel;
    if (capped) {
        SetShown(btnUpgradeGem, false);
        SetShown(btnUpgradeReward, false);
    }
    SetShown(btnUpgradeGemMax, capped);
}

void ShopHero::SetEnaleAnimHero(int index) {
    const auto figures = ShopFigures();
    // An index outside 0 to 3 hides all four figures.
    for (int i = 0; i < kHeroCount; ++i) SetShown(figures[i], i == index);
}

void ShopHero::SetChooseHero(int index) {
    auto* heroes = Heroes();
    if (!heroes) return;
    for (int i = 0; i < static_cast<int>(lst_ChildGridHero.size()); ++i) {
        const Handle<HeroCheckLock>& cell = lst_ChildGridHero[i];
        // A hero that is still locked is never marked, even when its index is chosen. The result
        // also goes to the save, so the other heroes lose their mark in the same pass.
        const bool marked = i == index && (*heroes)[i].isUnLock();
        if (cell) SetShown(cell->imgChooseLock, marked);
        (*heroes)[i].isChoose(marked);
    }
}

void ShopHero::SetEnableObjHero() {
    auto* heroes = Heroes();
    if (!heroes) return;
    // Figures are only ever switched on here, as a bought hero stays bought.
    if ((*heroes)[kHeroWarrior].isBuy() && heroesWarrior) heroesWarrior->SetActive(true);
    if ((*heroes)[kHeroCaptain].isBuy() && heroesCaptain) heroesCaptain->SetActive(true);
}

void ShopHero::SetAnimatorHeroes(int index) {
    if (index >= 0 && index < static_cast<int>(lst_AnimatorHeroes.size()) && lst_AnimatorHeroes[index]) {
        lst_AnimatorHeroes[index]->SetTrigger("isDance");
    }
}

void ShopHero::SetTextPopupOOPhero(int index) {
    auto popup = PopupOOPHero::Instance;
    auto* heroes = Heroes();
    // The popup names the hero that has to be bought first: tapping hero 2 names hero 1. Hero 0
    // has no predecessor, so it is refused.
    if (!popup || !heroes || index < 1 || index >= kHeroCount) return;
    const DataHeroesBuildObject& first = (*heroes)[index - 1];
    if (popup->txtTitle1) {
        popup->txtTitle1->upperCase = true;
        popup->txtTitle1->Set(fmt::format("{} <color=#ffff00ff>{}</color> {}!", Translate(popup->before),
                                          first.heroesName, Translate(popup->after)));
    }
    if (popup->imgFrameCharacterLock && index - 1 < static_cast<int>(popup->portraits.size())) {
        popup->imgFrameCharacterLock->sprite = popup->portraits[index - 1];
    }
}

// The Warrior's skill sets the houses' production time and the Captain's affects the ship, so this
// has to run after the new state is in the save.
void ShopHero::AfterHeroChange(int hero) {
    if (hero == kHeroWarrior) {
        if (auto build = BuildManager::Instance()) build->SetMaxTimeSpawnUnit();
    }
    if (hero == kHeroCaptain) {
        if (auto ship = battleship::Instance()) ship->SetMAxValueSlider();
    }
}

void ShopHero::Unlocked(int hero, bool paid) {
    auto* heroes = Heroes();
    DataHeroesBuildObject& bought = (*heroes)[hero];
    const int chosen = Chosen();
    SetAnimatorHeroes(hero);
    // The flag is set before SetTutorialFirstUnlock runs below, which reads it to take away the
    // hand and the backdrop.
    if (!Variabletest::isfirstUnLockHero.Get()) Variabletest::isfirstUnLockHero.Set(true);
    if (auto* hud = Hud()) hud->_onclickMusicUpdagrade(hero);
    SetTutorialFirstUnlock();
    // An advert passes false and costs no gems; the rest of the purchase is the same.
    if (paid) PayGems(bought.ValueGemUnlockHero());
    bought.isBuy(true);
    SetDataShopHero(hero);
    AfterHeroChange(hero);
    SetEnaleAnimHero(chosen);
    SetChooseHero(hero);
    SetDataShopHero(hero);
    // The next hero goes on offer; after the last one nothing does.
    const int next = std::min(hero + 1, kHeroCount - 1);
    // After hero 1 this offers hero 2. After hero 3 it stays at 3, which is already bought, so
    // both unlock handlers turn back.
    Variabletest::indexUnlockHero.Set(next);
    (*heroes)[next].isUnLock(true);
    // After a gem purchase the mark returns to the hero on display; after an advert it stays on
    // the one just bought.
    if (paid) SetChooseHero(chosen);
    // The cells are redrawn only now, when the next hero is unlocked, so that its notification
    // appears at once.
    SetDatalst_ChildGridHero();
    SetEnableObjHero();
    SetbuttonUpgrade();
    if (auto iap = IapBuild::Instance()) {
        iap->CheckDataCanvasIap();
        iap->CheckTutorial();
    }
}

void ShopHero::_OnclickUnlockGem() {
    auto* heroes = Heroes();
    if (!heroes) return;
    const int hero = Variabletest::indexUnlockHero.Get();
    const DataHeroesBuildObject& offered = (*heroes)[hero];
    // Checked before the price, so a repeated press after the purchase neither charges again nor
    // opens an offer.
    if (!offered.isUnLock() || offered.isBuy()) return;
    if (HasGems(offered.ValueGemUnlockHero())) return Unlocked(hero, true);
    if (auto ui = UIBuildManager::Instance()) {
        // Half the price in whole gems: 25 gives 12. It is set before the offer opens, because the
        // offer reads it for its label.
        ui->ValueGemRewardHeroes = static_cast<float>(static_cast<int>(offered.ValueGemUnlockHero()) / 2);
        ui->ShowNotGemHeroes();
    }
    // The figures would otherwise stay visible with the offer; GemOffer::OnDisable brings the
    // chosen one back.
    for (const Handle<Node>& figure : ShopFigures()) SetShown(figure, false);
}

void ShopHero::_OnclickUnlockReward() {
    auto* heroes = Heroes();
    if (!heroes) return;
    const DataHeroesBuildObject& offered = (*heroes)[Variabletest::indexUnlockHero.Get()];
    if (offered.isUnLock() && !offered.isBuy()) AskBuildRewardAds({*this, &ShopHero::CallbackUnlock});
}

void ShopHero::CallbackUnlock(bool earned) {
    if (!earned) return;
    OnBuildRewardEarned("getUnlockHeroes", false);
    auto* heroes = Heroes();
    const int hero = Variabletest::indexUnlockHero.Get();
    // A second advert can end after the hero was bought: it buys nothing more.
    if (!heroes || (*heroes)[hero].isBuy()) return;
    Unlocked(hero, false);
}

// The callers make sure that the heroes exist and that the counter is below the cap; neither is
// tested again here.
void ShopHero::Upgrade(int hero, bool paid) {
    DataHeroesBuildObject& data = (*Heroes())[hero];
    if (auto* hud = Hud()) hud->_onclickMusicUpdagrade(hero);
    SetAnimatorHeroes(hero);
    const Handle<Node>& effect = paid ? Fx_upgradeGem : Fx_upgradeReward;
    SetShown(effect, true);
    // Both effects are switched off after half a second, whichever of them was shown.
    After(0.5f, [this] {
        SetShown(Fx_upgradeGem, false);
        SetShown(Fx_upgradeReward, false);
    });
    data.NumberindexUpgrade(data.NumberindexUpgrade() + 1);
    // The payment uses the price before it is raised further down: an upgrade at 15 takes 15 gems
    // and leaves 26 as the next price.
    if (paid) PayGems(data.ValueGemUpgradeHero());
    const int level = data.levelHero() + 1;
    data.levelHero(level);
    // The sum is written back as the new total, so the first upgrade stores the designer value
    // plus one step.
    data.heroesAtk(data.heroesAtk() + static_cast<float>(data.indexUpgradeAtk));
    data.heroesHp(data.heroesHp() + static_cast<float>(data.indexUpgradeHp));
    // Vader's skill is his cannons, which come at levels 5 and 10 only.
    if (hero != kHeroVader || level == 5 || level == 10) {
        data.ValueSkill(data.ValueSkill() + static_cast<float>(data.indexUpgradeSkill));
    }
    SetDatalst_ChildGridHero();
    SetDataShopHero(hero);
    // The price rises after an advert upgrade too. SetDataShopHero above has just written the old
    // price into the label, so the label is set again below.
    data.ValueGemUpgradeHero(NextUpgradePrice(data.ValueGemUpgradeHero()));
    if (txtvalueGemUpgrade) txtvalueGemUpgrade->Set(Number(data.ValueGemUpgradeHero()));
    // Payment alternates: an upgrade for gems makes the next one an advert, and an advert makes
    // the next one cost gems. SetbuttonUpgrade then shows the matching button.
    data.isUpgradeGem(!paid);
    SetbuttonUpgrade();
    AfterHeroChange(hero);
    // Runs after the other button steps, so that at the tenth level the max button replaces
    // whatever they left visible.
    SetbutonMaxUpgrade();
    if (auto iap = IapBuild::Instance()) {
        iap->CheckDataCanvasIap();
        iap->CheckTutorial();
    }
}

void ShopHero::_OnclickUpgradeGem() {
    log::Warn("========_OnclickUpgradeGem = false ========");
    auto* heroes = Heroes();
    if (!heroes) return;
    const int hero = Chosen();
    const DataHeroesBuildObject& data = (*heroes)[hero];
    // The cap is tested before the gems, so a hero at the cap never opens the half-price offer.
    if (data.NumberindexUpgrade() >= kHeroMaxLevel) {
        log::Warn("========data.dataHero.NumberindexUpgrade >= 10========");
        return;
    }
    if (!data.isBuy()) return;
    if (!HasGems(data.ValueGemUpgradeHero())) {
        if (auto ui = UIBuildManager::Instance()) {
            // Half of the upgrade price this time, halved and handed over as in _OnclickUnlockGem.
            ui->ValueGemRewardHeroes = static_cast<float>(static_cast<int>(data.ValueGemUpgradeHero()) / 2);
            ui->ShowNotGemHeroes();
        }
        for (const Handle<Node>& figure : ShopFigures()) SetShown(figure, false);
        return;
    }
    log::Warn("========_OnclickUpgradeGem = true ========");
    Upgrade(hero, true);
}

void ShopHero::_OnclickUpgradeReward() {
    auto* heroes = Heroes();
    if (!heroes) return;
    const DataHeroesBuildObject& data = (*heroes)[Chosen()];
    if (data.isBuy() && data.NumberindexUpgrade() < kHeroMaxLevel)
        AskBuildRewardAds({*this, &ShopHero::CallbackUpgrade});
}

void ShopHero::CallbackUpgrade(bool earned) {
    if (!earned) return;
    OnBuildRewardEarned("getUpGradeHeroes", false);
    auto* heroes = Heroes();
    // The cap is tested again, because another upgrade may have been made between the request and
    // the reward.
    if (!heroes || (*heroes)[Chosen()].NumberindexUpgrade() >= kHeroMaxLevel) return;
    Upgrade(Chosen(), false);
}

// ---- The figure on the island.

void HeroCLick::OnFrame() {
    const auto touches = input::Touches();
    if (touches.empty() || !cam) return;
    // With several fingers down only the last touch in the list counts.
    const Touch& touch = touches.back();
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) return;
    const auto hit = physics::Raycast(cam->ScreenPointToRay(touch.position), MaskOf(kPlotLayer));
    // The hit collider may sit on this figure's node or below it. If the ray meets something else
    // first, the tap is not for this figure.
    const bool mine = hit && hit->collider && hit->collider->node().IsWithin(node());
    if (touch.phase == TouchPhase::Began) {
        // The check for controls over the figure is made at the press alone; the release needs
        // only to hit the figure.
        began = mine && !MouseHoverUI::IsPointerOverUIElement();
        return;
    }
    // The press is forgotten on release even when the finger has left the figure, so the shop
    // opens only if one tap both starts and ends on it.
    if (std::exchange(began, false) && mine) {
        if (auto ui = UIBuildManager::Instance()) ui->ShowShopHero();
    }
}

}  // namespace throng
