// The four heroes of the building mode, addressed by index: 0 Knight, 1 Warrior, 2 Vader, 3 Captain. Each asset holds
// the designer values from assets/data/building/build/heroes.json; its progress lives in the save, under keys that
// end with the hero's name. HeroesBuildManager outlives scene loads, so the island, the map and the castle fight all
// read the same heroes through it:
//
//     auto& knight = HeroesBuildManager::Instance()->lst_HeroesScrObject[0];
//     if (knight.isBuy()) bonus = knight.levelHero();
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace throng {

inline constexpr int kHeroKnight = 0, kHeroWarrior = 1, kHeroVader = 2, kHeroCaptain = 3;
inline constexpr int kHeroCount = 4;
inline constexpr int kHeroMaxLevel = 10;

struct DataHeroesBuildObject {
    // Designer values, fixed at load.
    int ID = 0;
    std::string sprHero;        ///< Portrait icon under assets/svg/icons/.
    std::string heroesName;     ///< Shown as it is, and the end of every stored key of the hero.
    std::string typeName;       ///< Term of the type line.
    std::string describeSkill;  ///< Copied into the shop cell only.
    std::string sprSkill;       ///< Skill icon.
    int indexUpgradeAtk = 0, indexUpgradeHp = 0, indexUpgradeSkill = 0;  ///< What one upgrade adds.
    float heroesAtkDefault = 0, heroesHpDefault = 0;
    std::string skillName;  ///< Term.
    float ValueGemUnlockHeroDefault = 0, ValueGemUpgradeHeroDefault = 0, ValueSkillDefault = 0;
    std::string beforeDescribeSkill, afterDescribeSkill;  ///< Terms around the skill value.

    // Stored progress: read from the save on every access, the default applied when missing or out of bounds.
    float heroesAtk() const;
    void heroesAtk(float value) const;
    float heroesHp() const;
    void heroesHp(float value) const;
    int levelHero() const;  ///< 1 to 10.
    void levelHero(int value) const;
    float ValueGemUnlockHero() const;
    void ValueGemUnlockHero(float value) const;
    float ValueGemUpgradeHero() const;  ///< Gems for the next upgrade.
    void ValueGemUpgradeHero(float value) const;
    float ValueSkill() const;  ///< A percentage for the Warrior and the Captain.
    void ValueSkill(float value) const;
    float NumberindexUpgrade() const;  ///< From 1; upgrading stops at 10.
    void NumberindexUpgrade(float value) const;
    bool isUpgradeGem() const;  ///< The next upgrade is paid with gems, else watched.
    void isUpgradeGem(bool value) const;
    bool isChoose() const;
    void isChoose(bool value) const;
    bool isBuy() const;
    void isBuy(bool value) const;
    bool isUnLock() const;  ///< May be bought, or already is.
    void isUnLock(bool value) const;

private:
    std::string Key(const char* literal) const { return literal + heroesName; }
};

/// The four hero assets, loaded and checked once, in index order.
std::vector<DataHeroesBuildObject> LoadHeroAssets();

class HeroesBuildManager : public Singleton<HeroesBuildManager> {
public:
    std::vector<DataHeroesBuildObject> lst_HeroesScrObject;  ///< Index 0 to 3.

    HeroesBuildManager() { IsPersistentAcrossScenes = true; }
    void OnCreate() override;

    void setUnlockHeroes(int index);
};

/// Gives the scene the holder of the heroes unless one already lives; every building scene calls it.
void AddHeroesBuildManager(Node& sceneRoot);

}  // namespace throng
