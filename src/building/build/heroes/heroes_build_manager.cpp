/*
 * Loads the four heroes from the data file and gives access to their saved progress. A getter goes
 * to the save each time and falls back to the designer value or a fixed start, so nothing is
 * cached and a written value is seen by the next read. Numbers are checked when read, not when
 * written. The manager fills its list once, and other code then addresses the heroes by position,
 * so the file's order has to match the index constants.
 */
#include "building/build/heroes/heroes_build_manager.h"

#include "engine/core/data.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/saved_value.h"

namespace throng {
namespace {

// What a damaged save may not feed the shop, the houses and the ship: the stored numbers are read within these, and
// give the hero's default outside them. No upgrade comes near the bounds.
constexpr float kMostStat = 1e6f, kMostGems = 1e9f;
constexpr ValidRange<float> kStatRange{0, kMostStat}, kGemRange{0, kMostGems};
/// A percentage skill at 100 would make a house take no time, and the ship sail with no one.
constexpr ValidRange<float> kSkillRange{0, 100, [](float skill) { return skill < 100; }};
// The upgrade counter and the level both run from 1 to 10, so a stored 0 or 11 reads as 1.
constexpr ValidRange<float> kUpgradeRange{1, kHeroMaxLevel};
constexpr ValidRange<int> kLevelRange{1, kHeroMaxLevel};

float Stored(const std::string& key, float fallback, ValidRange<float> range) {
    // The setters write to the same key without this range, so a value outside it is stored as
    // given but reads back as the fallback.
    return SavedNumber<float>{key, fallback, range}.Get();
}

}  // namespace

// Until the first upgrade writes this key, the hero follows the designer value, so a change in the
// data file reaches such heroes only. After that the stored total counts. Health, skill and
// upgrade price work the same way.
float DataHeroesBuildObject::heroesAtk() const {
    return Stored(Key("heroesAtk"), heroesAtkDefault, kStatRange);
}
void DataHeroesBuildObject::heroesAtk(float value) const {
    JRPlayerPrefs::SetFloat(Key("heroesAtk"), value);
}
float DataHeroesBuildObject::heroesHp() const {
    return Stored(Key("heroesHp"), heroesHpDefault, kStatRange);
}
void DataHeroesBuildObject::heroesHp(float value) const {
    JRPlayerPrefs::SetFloat(Key("heroesHp"), value);
}
int DataHeroesBuildObject::levelHero() const {
    return SavedNumber<int>{Key("levelHero"), 1, kLevelRange}.Get();
}
void DataHeroesBuildObject::levelHero(int value) const {
    JRPlayerPrefs::SetInt(Key("levelHero"), value);
}
float DataHeroesBuildObject::ValueGemUnlockHero() const {
    return Stored(Key("ValueGemUnlockHero"), ValueGemUnlockHeroDefault, kGemRange);
}
void DataHeroesBuildObject::ValueGemUnlockHero(float value) const {
    JRPlayerPrefs::SetFloat(Key("ValueGemUnlockHero"), value);
}
float DataHeroesBuildObject::ValueGemUpgradeHero() const {
    return Stored(Key("ValueGemUpgradeHero"), ValueGemUpgradeHeroDefault, kGemRange);
}
void DataHeroesBuildObject::ValueGemUpgradeHero(float value) const {
    JRPlayerPrefs::SetFloat(Key("ValueGemUpgradeHero"), value);
}
// The range applies to each hero, not just those with a percentage: 99.5 is read as stored, while
// 100 gives the designer value.
float DataHeroesBuildObject::ValueSkill() const {
    return Stored(Key("ValueSkill"), ValueSkillDefault, kSkillRange);
}
void DataHeroesBuildObject::ValueSkill(float value) const {
    JRPlayerPrefs::SetFloat(Key("ValueSkill"), value);
}
float DataHeroesBuildObject::NumberindexUpgrade() const {
    return Stored(Key("NumberindexUpgrade"), 1, kUpgradeRange);
}
void DataHeroesBuildObject::NumberindexUpgrade(float value) const {
    JRPlayerPrefs::SetFloat(Key("NumberindexUpgrade"), value);
}
// True by default, so a hero's first upgrade is paid with gems; ShopHero::Upgrade then flips it
// after each one.
bool DataHeroesBuildObject::isUpgradeGem() const {
    return JRPlayerPrefs::GetBool(Key("isUpgradeGem"), true);
}
void DataHeroesBuildObject::isUpgradeGem(bool value) const {
    JRPlayerPrefs::SetBool(Key("isUpgradeGem"), value);
}
bool DataHeroesBuildObject::isChoose() const {
    return JRPlayerPrefs::GetBool(Key("isChoose"), false);
}
void DataHeroesBuildObject::isChoose(bool value) const {
    JRPlayerPrefs::SetBool(Key("isChoose"), value);
}
// Owned, as opposed to isUnLock, which only puts the hero on sale. The shop needs isUnLock to be
// true and isBuy false before it sells one.
bool DataHeroesBuildObject::isBuy() const {
    return JRPlayerPrefs::GetBool(Key("isBuy"), false);
}
void DataHeroesBuildObject::isBuy(bool value) const {
    JRPlayerPrefs::SetBool(Key("isBuy"), value);
}
// False for each hero in a fresh save, even the free first one, so that hero too has to be
// unlocked before the shop can sell it.
bool DataHeroesBuildObject::isUnLock() const {
    return JRPlayerPrefs::GetBool(Key("isUnLock"), false);
}
void DataHeroesBuildObject::isUnLock(bool value) const {
    JRPlayerPrefs::SetBool(Key("isUnLock"), value);
}

std::vector<DataHeroesBuildObject> LoadHeroAssets() {
    const Data file = Data::Load("building/build/heroes");
    std::vector<DataHeroesBuildObject> heroes;
    int id = 0;
    for (const Data& item : file["heroes"].Items(kHeroCount)) {
        DataHeroesBuildObject hero;
        // The ID equals the position in the list, which is also what the index constants and the
        // shop's cells use.
        hero.ID = id++;
        hero.heroesName = item["name"].Text();
        // The name ends each stored key of the hero, so two nameless heroes would share one set of
        // progress. For the same reason, renaming a hero in the file cuts it off from its saved
        // progress.
        item["name"].Check(!hero.heroesName.empty(), "must name the hero");
        hero.sprHero = item["portrait"].Text();
        hero.sprSkill = item["skillIcon"].Text();
        hero.typeName = item["type"].Text();
        hero.skillName = item["skill"].Text();
        hero.beforeDescribeSkill = item["before"].Text();
        hero.afterDescribeSkill = item["after"].Text();
        hero.describeSkill = hero.beforeDescribeSkill;
        hero.heroesAtkDefault = item["attack"].Float();
        hero.heroesHpDefault = item["health"].Float();
        hero.indexUpgradeAtk = item["attackStep"].Int();
        hero.indexUpgradeHp = item["healthStep"].Int();
        hero.ValueSkillDefault = item["skillValue"].Float();
        hero.indexUpgradeSkill = item["skillStep"].Int();
        hero.ValueGemUnlockHeroDefault = item["unlockGems"].Float();
        hero.ValueGemUpgradeHeroDefault = item["upgradeGems"].Float();
        item["unlockGems"].Check(hero.ValueGemUnlockHeroDefault >= 0, "must not be negative");
        // Later prices are multiples of this one, so a price of 0 would stay 0 through all the
        // upgrades.
        item["upgradeGems"].Check(hero.ValueGemUpgradeHeroDefault > 0, "must be positive");
        // Attack 0 with no attack step marks a percentage skill. Level 1 to 10 takes nine
        // upgrades: a skill of 10 with step 5 ends at 55 and passes, while step 10 ends at 100 and
        // is refused.
        const bool percent = hero.heroesAtkDefault == 0 && hero.indexUpgradeAtk == 0;
        if (percent) {
            // A percentage skill: it must stay below 100 at level 10, or a house would take no time at all.
            item["skillStep"].Check(hero.ValueSkillDefault + 9 * hero.indexUpgradeSkill < 100,
                                    "must keep the skill under 100% at level 10");
        }
        heroes.push_back(std::move(hero));
    }
    // The shop shows a free button in place of the price until a first hero is bought, so this
    // price has to be 0.
    file["heroes"][0]["unlockGems"].Check(heroes[0].ValueGemUnlockHeroDefault == 0, "the first hero is free");
    // The shop shows the percent sign when attack reads 0, so the step has to be 0 too, or the
    // first upgrade would end that.
    for (int i : {kHeroWarrior, kHeroCaptain}) {
        file["heroes"][i]["attack"].Check(heroes[i].heroesAtkDefault == 0 && heroes[i].indexUpgradeAtk == 0,
                                          "this hero's skill is a percentage: attack stays 0");
    }
    return heroes;
}

void HeroesBuildManager::OnCreate() {
    Singleton::OnCreate();
    // An extra manager that did not become the instance loads nothing. The shop's cells keep
    // pointers into this list, so it must not be refilled or resized later.
    if (IsInstance() && lst_HeroesScrObject.empty()) lst_HeroesScrObject = LoadHeroAssets();
}

// An index outside the list is ignored, and unlocking a hero twice changes nothing.
void HeroesBuildManager::setUnlockHeroes(int index) {
    if (index >= 0 && index < static_cast<int>(lst_HeroesScrObject.size())) lst_HeroesScrObject[index].isUnLock(true);
}

void AddHeroesBuildManager(Node& sceneRoot) {
    if (HeroesBuildManager::Instance()) return;
    sceneRoot.AddChild("HeroesBuildManager").Add<HeroesBuildManager>();
}

}  // namespace throng
