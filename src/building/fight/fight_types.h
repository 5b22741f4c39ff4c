// The words the castle fight's parts share: its phases, the operations of the board's nodes, the damage interface, the
// tags and layers of its bodies, and the little that it reads of the heroes' and the nations' stored progress.
#pragma once

#include <string_view>

#include "building/map/nation_name.h"

namespace throng::fight {

/// The phases of one castle fight; the numbers are those of the state events' payloads.
enum class FightState {
    ResetRound,
    Starting,
    Idle,
    ChoosingNode,
    Run,
    UnitFight,
    UnitAttackCastle,
    HeroFight,
    Lose,
    Win,
    Retry,
};
std::string_view NameOf(FightState state);

/// What a math node does to the crowd that passes it.
enum class KindOfMath { plus, minus, multi, divide };

/// What heroes, cannons and arrows can wound.
class IDamageable {
public:
    virtual void TakeDamage(int dmg) = 0;

protected:
    ~IDamageable() = default;
};

inline constexpr std::string_view kTagFriendly = "Friendly";
inline constexpr std::string_view kTagEnemy = "Enemy";
inline constexpr std::string_view kTagHero = "Hero";
inline constexpr std::string_view kTagCastle = "Castle";
inline constexpr std::string_view kTagNode = "Node";

/// The fighters of the hero roster, by their place in the heroes' data.
inline constexpr int kKnight = 0;
inline constexpr int kVader = 2;

/// The heroes' stored progress, as the hero shop leaves it; without the heroes' holder none is bought.
bool IsHeroBought(int hero);
int HeroLevel(int hero);

/// The style of the nation now attacked on the nations map; without the map's manager, the European one.
CastleStyle CurrentCastleStyle();
/// A won fight takes the region attacked.
void ConquerRegion();

}  // namespace throng::fight
