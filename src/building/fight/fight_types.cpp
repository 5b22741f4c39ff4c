/*
 * Gives the fight a text name for each state and reads the heroes' and nations' stored progress
 * through their managers. Each query has a fallback for a manager that does not exist, so callers
 * need no check of their own.
 */
#include "building/fight/fight_types.h"

#include <array>

#include "building/build/heroes/heroes_build_manager.h"
#include "building/map/nation_manager.h"

namespace throng::fight {
namespace {

// Null stands for a missing manager or an index outside the roster: index 2 needs at least three
// entries. The pointer goes into the manager's own list, so use it at once and don't store it.
const DataHeroesBuildObject* HeroData(int hero) {
    const auto heroes = HeroesBuildManager::Instance();
    if (!heroes || hero < 0 || hero >= std::ssize(heroes->lst_HeroesScrObject)) return nullptr;
    return &heroes->lst_HeroesScrObject[static_cast<size_t>(hero)];
}

}  // namespace

std::string_view NameOf(FightState state) {
    // Indexed by the enum's value, so keep both in the same order; Run is 4 and finds the fifth
    // name.
    static constexpr std::array<std::string_view, 11> kNames{
        "ResetRound",       "Starting",  "Idle", "ChoosingNode", "Run",  "UnitFight",
        "UnitAttackCastle", "HeroFight", "Lose", "Win",          "Retry"};
    return kNames.at(static_cast<size_t>(state));
}

bool IsHeroBought(int hero) {
    const DataHeroesBuildObject* data = HeroData(hero);
    return data && data->isBuy();
}

int HeroLevel(int hero) {
    const DataHeroesBuildObject* data = HeroData(hero);
    return data ? data->levelHero() : 1;
}

CastleStyle CurrentCastleStyle() {
    const auto nations = ChooseMap::NationManager::Instance();
    return StyleOf(nations ? nations->CurrentNationName() : NationName::NONE);
}

void ConquerRegion() {
    if (const auto nations = ChooseMap::NationManager::Instance())
        nations->SetCurrentRegion(nations->CurrentRegion() + 1);
}

}  // namespace throng::fight
