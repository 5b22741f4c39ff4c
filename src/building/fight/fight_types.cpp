#include "building/fight/fight_types.h"

#include <array>
#include <string>

#include "framework/saves/player_prefs.h"

namespace throng::fight {
namespace {

// The heroes' names end every key of their stored progress.
constexpr std::array<std::string_view, 4> kHeroNames{"Knight", "Warrior", "Vader", "Captain"};

constexpr std::string_view kNationKey = "PP_CURRENT_NATION";
constexpr std::string_view kRegionKey = "PP_NATION_PROGESS";

std::string HeroKey(std::string_view field, int hero) {
    return std::string(field) + std::string(kHeroNames.at(static_cast<size_t>(hero)));
}

}  // namespace

std::string_view NameOf(FightState state) {
    static constexpr std::array<std::string_view, 11> kNames{
        "ResetRound",       "Starting",  "Idle", "ChoosingNode", "Run",  "UnitFight",
        "UnitAttackCastle", "HeroFight", "Lose", "Win",          "Retry"};
    return kNames.at(static_cast<size_t>(state));
}

bool IsHeroBought(int hero) {
    return JRPlayerPrefs::GetBool(HeroKey("isBuy", hero), false);
}

int HeroLevel(int hero) {
    return JRPlayerPrefs::GetInt(HeroKey("levelHero", hero), 1);
}

CastleStyle CastleStyleOf(std::string_view nation) {
    if (nation == "CHINA" || nation == "JAV") return CastleStyle::Asian;
    if (nation == "EGYPT") return CastleStyle::Egypt;
    if (nation == "INDIA") return CastleStyle::India;
    if (nation == "RUSSIA") return CastleStyle::Russia;
    return CastleStyle::Europe;  // GERMANY, USA, NONE
}

CastleStyle CurrentCastleStyle() {
    return CastleStyleOf(JRPlayerPrefs::GetString(kNationKey, "CHINA"));
}

void ConquerRegion() {
    JRPlayerPrefs::SetInt(kRegionKey, JRPlayerPrefs::GetInt(kRegionKey, 0) + 1);
}

}  // namespace throng::fight
