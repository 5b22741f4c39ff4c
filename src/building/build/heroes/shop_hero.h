// The hero shop of the island: a grid of the four heroes and the chosen one's level, skill and buttons. Heroes are
// bought strictly in order, by gems (the first one free) or a rewarded advert, then upgraded to level 10, the
// upgrades alternating between gems and adverts. A locked cell explains which hero comes first.
#pragma once

#include <array>

#include "building/build/heroes/heroes_build_manager.h"
#include "engine/render/visuals.h"
#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// A hero's figure in the shop: it dances when told.
class ShopFigure : public Component {
public:
    void SetTrigger(std::string_view trigger);

private:
    Tween dance;
};

/// One cell of the grid.
class HeroCheckLock : public Component {
public:
    const DataHeroesBuildObject* dataHero = nullptr;  ///< Found by `index` when the cell is first refreshed.
    int index = 0;
    // Copies, refreshed from the asset and the save.
    int ID = 0;
    std::string heroesName, typeName, describeSkill, sprSkill, skillName;
    float heroesAtk = 0, heroesHp = 0;
    int levelHero = 1;
    Handle<Node> imgLockBg, imgFrameUnlock, imgFrameLock, imgLock, imgChooseLock, imgNotification;
    Handle<ui::Text> txtLevel;

    void SetDataHero();
    void SetunlockHero();
    void SetNotification();
    void _OnclickChooseHero(int heroIndex);
};

class ShopHero : public PopupBaseT {
public:
    static inline Handle<ShopHero> Instance;

    std::vector<Handle<HeroCheckLock>> lst_ChildGridHero;
    std::vector<Handle<ShopFigure>> lst_AnimatorHeroes;
    Handle<ui::Text> txtNameHero, txtValuelvHero, txtNameSkill, txtValuelvSkill, txtDescribeSkill, txtNameType,
        txtNameAtk, txtNameHp;
    Handle<ui::Slider> sliderLevelHero, sliderLevelSkill;
    Handle<ui::Image> imgIconSkill;
    Handle<Node> AtkRoot, HpRoot;
    Handle<ui::Button> btnUnlockReward, btnUnlockGem, btnUnlockGemFree;
    Handle<ui::Text> txtvalueGemUnlock, txtUnlockGem;
    Handle<ui::Button> btnUpgradeReward, btnUpgradeGem, btnUpgradeGemMax;
    Handle<ui::Text> txtvalueGemUpgrade, txtUpgradeGem;
    Handle<Node> AnimheroesKnight, AnimheroesWarrior, AnimheroesVader, AnimheroesCaptain;
    Handle<Node> heroesWarrior, heroesCaptain;
    Handle<Node> imgHandTutorial, imgBgTutorial;
    Handle<Node> Fx_upgradeGem, Fx_upgradeReward;

    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void SetDatalst_ChildGridHero();
    void SetDataShopHero(int index);
    void SetChooseHero(int index);
    void SetbuttonFirstUnlock();
    void SetbuttonUpgrade();
    void SetbuttonUnLock();
    void SetEnaleAnimHero(int index);
    void SetbutonMaxUpgrade();
    void SetTutorialFirstUnlock();
    void SetEnableObjHero();
    void SetAnimatorHeroes(int index);
    void SetTextPopupOOPhero(int index);
    /// What a choice, or a gem grant from the offer, redraws.
    void Refresh();

    void _OnclickUnlockGem();
    void _OnclickUnlockReward();
    void _OnclickUpgradeGem();
    void _OnclickUpgradeReward();
    void CallbackUnlock(bool earned);
    void CallbackUpgrade(bool earned);

private:
    void Unlocked(int hero, bool paid);
    void Upgrade(int hero, bool paid);
    void AfterHeroChange(int hero);
    std::array<Handle<Node>, kHeroCount> ShopFigures() const;
};

class PopupOOPHero : public PopupBaseT {
public:
    static inline Handle<PopupOOPHero> Instance;
    Handle<ui::Image> imgFrameCharacterLock;
    std::string before = "Recruit", after = "first";
    Handle<ui::Text> txtTitle1;
    std::vector<Sprite> portraits;  ///< Of the heroes, by index.

    void OnCreate() override { Instance = this; }
};

/// On the Warrior's figure of the island: a tap on it opens the hero shop.
class HeroCLick : public Component {
public:
    Handle<Camera> cam;

    void OnFrame() override;

private:
    bool began = false;
};

/// The hero's upgrade price after one more upgrade: x1.7, rounded up.
float NextUpgradePrice(float price);

}  // namespace throng
