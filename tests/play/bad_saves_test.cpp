// Damaged saves. With saved keys holding garbage, a value of the other type, a negative, a huge or an infinite number,
// or an index one past its end, the game starts with no fault, every scene opens and the home screen can be reached.
//
// The keys are those that a fresh game reads while it starts and opens every scene, and those it has written by then,
// so a new saved value is covered as soon as the game reads it. Each quick test damages every key at once in one way;
// a read that fails on its own value shows there, unless another damaged key hides its path. DISABLED_EachKeyInTurn
// damages one key at a time in every way (about a second a start): run it with --gtest_also_run_disabled_tests, or
// with --gtest_filter=*EachKeyInTurn* to find which key a quick test trips over.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <set>

#include "building/map/nation_manager.h"
#include "building/map/nation_name.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/loading/scene_index.h"
#include "playtest/driver.h"
#include "playtest/probe.h"
#include "playtest/shots.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/skins/so_player.h"
#include "ways_home.h"

namespace throng {
namespace {

enum class Damage { Garbage, OtherType, Negative, Huge, Lowest, NotFinite, PastEnd };

constexpr Damage kEveryDamage[] = {Damage::Garbage, Damage::OtherType, Damage::Negative, Damage::Huge,
                                   Damage::Lowest,  Damage::NotFinite, Damage::PastEnd};

std::string_view NameOf(Damage damage) {
    switch (damage) {
        case Damage::Garbage: return "Garbage";
        case Damage::OtherType: return "OtherType";
        case Damage::Negative: return "Negative";
        case Damage::Huge: return "Huge";
        case Damage::Lowest: return "Lowest";
        case Damage::NotFinite: return "NotFinite";
        case Damage::PastEnd: return "PastEnd";
    }
    return "?";
}

/// The saved indexes, each with the first value past its end. Names and enums are stored as text.
const std::map<std::string, prefs::Value, std::less<>>& PastEnd() {
    static const std::map<std::string, prefs::Value, std::less<>> kPastEnd{
        {"IDCurrentSkin", kSkinCount + 1},
        {"CurrentColor", 10},
        {"CurrentQuality", 6},
        {"IndexRank", UserMultiplayerData::kLeagueCount},
        {"IDItemShopPvP", 19},
        {"IDItemShopFakeTab3", 19},
        {"IDItemFindingOpponent", 1001},
        {"IndexWin", 7},
        {"indexProgressBonusGem", 11},
        {"index_Progress", 7},
        {"PP_NATION_PROGESS", ChooseMap::kRegionsPerNation + 1},
        {"PP_NATION_UNLOCK_PROGESS", kNationCount + 1},
        {"PP_CURRENT_NATION", std::to_string(kNationCount)},
        {"PP_PLAYER_MULTI_PRE_LEAGUE", std::to_string(UserMultiplayerData::kLeagueCount)},
        {"PP_PLAYER_MULTI_AVAID", 1000},
        {"PP_PLAYER_MULTI_CTRID", 1000},
    };
    return kPastEnd;
}

/// What `damage` makes of a key that is read as `asRead`; nothing where that damage does not apply.
std::optional<prefs::Value> Damaged(std::string_view key, const prefs::Value& asRead, Damage damage) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    const bool isInt = std::holds_alternative<int>(asRead);
    const bool isFloat = std::holds_alternative<float>(asRead);
    switch (damage) {
        case Damage::Garbage: return std::string("\xff\xfe{\"[ 1e999 -- \0 \xe2\x82", 18);
        case Damage::OtherType:
            if (isInt) return 2.5f;
            if (isFloat) return "3";
            return 7;
        case Damage::Negative:
            if (isInt) return -1;
            if (isFloat) return -1.0f;
            return "-1";
        case Damage::Huge:
            if (isInt) return Int::max();
            if (isFloat) return Float::max();
            return "99999999999999999999999999999";
        case Damage::Lowest:
            if (isInt) return Int::min();
            if (isFloat) return Float::lowest();
            return "-9223372036854775808";
        case Damage::NotFinite:
            if (isFloat) return Float::infinity();
            if (!isInt) return "nan";
            return std::nullopt;
        case Damage::PastEnd:
            if (const auto found = PastEnd().find(key); found != PastEnd().end()) return found->second;
            return std::nullopt;
    }
    return std::nullopt;
}

/// Starts at the loading screen, opens every scene in turn, comes back to the home screen and plays a level.
void OpenEveryScene(Driver& game) {
    game.Boot();
    game.UntilScene(kMainScene, 15);
    for (const int scene : {kBuildScene, kMapScene, kFightScene, kLoadingScene}) {
        if (!scenes::IsRegistered(scene)) continue;
        Driver::LoadScene(scene);
        game.UntilScene(scene);
        game.Wait(1);
    }
    game.UntilScene(kMainScene, 15);
    game.UntilTappable("Play", 15);
    PlayALevel(game);
}

using Values = std::map<std::string, prefs::Value, std::less<>>;

/// Where a damaged save starts from: a fresh game, or one far on, with every plot built, so that the houses' timers,
/// the race and the later home buttons are read too.
enum class Stage { Fresh, FarOn };

const Values& SavedAt(Stage stage) {
    static const Values kFarOn = [] {
        Values values{{"currentLevel", 30},    {"CurrentLevelMulti", 6},          {"IndexWin", 3},
                      {"isFirstClickPvP", 1},  {"PP_PLAYER_MULTI_PVPPOINT", 130}, {"currentGem", "5000"},
                      {"currentCoin", "90000"}};
        for (int plot = 0; plot < 12; ++plot) values.emplace(fmt::format("Status{:02}", plot), 1);
        return values;
    }();
    static const Values kFresh;
    return stage == Stage::FarOn ? kFarOn : kFresh;
}

void Write(const Values& values) {
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int>(&value)) prefs::SetInt(key, *number);
        if (const auto* number = std::get_if<float>(&value)) prefs::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) prefs::SetString(key, *text);
    }
}

/// Every key that the game reads or writes on its way through every scene from that stage, as it reads it.
const Values& SavedKeys(Stage stage) {
    static std::map<Stage, Values> surveyed;
    if (const auto found = surveyed.find(stage); found != surveyed.end()) return found->second;
    Driver game;
    Write(SavedAt(stage));
    prefs::TraceReads();
    OpenEveryScene(game);
    Values keys = prefs::Reads();
    for (const auto& [key, value] : prefs::All()) keys.try_emplace(key, value);
    return surveyed[stage] = std::move(keys);
}

/// Starts the game on the damaged values and goes through every scene; what went wrong, or nothing.
std::string Fault(Stage stage, const Values& damaged) {
    try {
        Driver game;
        Write(SavedAt(stage));
        Write(damaged);
        OpenEveryScene(game);
        return {};
    } catch (const std::exception& fault) {
        return fault.what();
    }
}

TEST(BadSaves, TheSurveyFindsTheSavedValuesOfEveryMode) {
    const Values& fresh = SavedKeys(Stage::Fresh);
    for (const char* key :
         {"currentLevel", "currentCoin", "IDCurrentSkin", "LocaleLanguage", "PP_CURRENT_NATION", "PP_KEY_CASTLE_HEALTH",
          "PP_PLAYER_MULTI_POWER", "isCheckLockPlayer1", "Status11", "isBuyWarrior"}) {
        EXPECT_TRUE(fresh.contains(key)) << key;
    }
    const Values& farOn = SavedKeys(Stage::FarOn);
    EXPECT_GT(farOn.size(), fresh.size());
    EXPECT_TRUE(farOn.contains("TimeOff11"));
}

class EveryKeyAtOnce : public testing::TestWithParam<std::tuple<Stage, Damage>> {};

TEST_P(EveryKeyAtOnce, TheGameStartsAndEverySceneOpens) {
    const auto [stage, damage] = GetParam();
    Values damaged;
    for (const auto& [key, asRead] : SavedKeys(stage)) {
        if (const auto value = Damaged(key, asRead, damage)) damaged.emplace(key, *value);
    }
    ASSERT_FALSE(damaged.empty());
    EXPECT_EQ(Fault(stage, damaged), "") << damaged.size() << " keys damaged";
}

INSTANTIATE_TEST_SUITE_P(BadSaves, EveryKeyAtOnce,
                         testing::Combine(testing::Values(Stage::Fresh, Stage::FarOn), testing::ValuesIn(kEveryDamage)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param) == Stage::Fresh ? "Fresh" : "FarOn",
                                                NameOf(std::get<1>(info.param)));
                         });

/// Every key read or written on the way to each screen that the shots reach, popups and their pages included.
const Values& KeysOfEveryScreen() {
    static const Values kKeys = [] {
        Values keys;
        for (const std::string& name : ShotNames()) {
            try {
                Driver game;
                ReachScreen(name, game, [] { prefs::TraceReads(); });
                for (const auto& [key, value] : prefs::Reads()) keys.try_emplace(key, value);
                for (const auto& [key, value] : prefs::All()) keys.try_emplace(key, value);
            } catch (const Absent&) {
            }
        }
        return keys;
    }();
    return kKeys;
}

/// Reaches the screen with every surveyed key damaged, apart from those that the screen's own way sets. A damaged
/// value may close the way (no energy left for a race, every skin unlocked, every region taken): then the home screen
/// must still be reachable. A fault in the game, or no way home, is returned.
std::string ScreenFault(const std::string& name, Damage damage) {
    const Values& keys = KeysOfEveryScreen();  // before this run's driver: the survey runs drivers of its own
    const auto fault = [&](std::string_view what) { return fmt::format("{} with {}: {}", name, NameOf(damage), what); };
    try {
        Driver game;
        try {
            ReachScreen(name, game, [&] {
                const auto& own = prefs::All();
                Values damaged;
                for (const auto& [key, asRead] : keys) {
                    if (own.contains(key)) continue;
                    if (const auto value = Damaged(key, asRead, damage)) damaged.emplace(key, *value);
                }
                Write(damaged);
            });
        } catch (const Absent&) {
        } catch (const DriverError& closed) {
            if (std::string_view(closed.what()).starts_with("fault:")) throw;
            std::cout << fault(closed.what()) << "; going home instead\n";
            game.SetBot(false);
            Driver::LoadScene(kMainScene);
            game.UntilScene(kMainScene, 15);
            if (!ToHome(game)) return fault("no way home; the state is " + probe::State().value_or("none"));
        }
    } catch (const std::exception& what) {
        return fault(what.what());
    }
    return {};
}

// Popups read keys of their own (the race's shop and profile, the cooldowns of offers, the trap index...): each
// screen is reached once on a save damaged in one way, the ways taken in turn.
TEST(BadSaves, EveryScreenOpensOnADamagedSave) {
    EXPECT_GT(KeysOfEveryScreen().size(), SavedKeys(Stage::Fresh).size());
    std::vector<std::string> faults;
    size_t turn = 0;
    for (const std::string& name : ShotNames()) {
        if (auto fault = ScreenFault(name, kEveryDamage[turn++ % std::size(kEveryDamage)]); !fault.empty()) {
            faults.push_back(std::move(fault));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(BadSaves, DISABLED_EveryScreenInEveryDamage) {
    for (const std::string& name : ShotNames()) {
        for (const Damage damage : kEveryDamage) EXPECT_EQ(ScreenFault(name, damage), "");
    }
}

TEST(BadSaves, DISABLED_EachKeyInTurn) {
    for (const Stage stage : {Stage::Fresh, Stage::FarOn}) {
        for (const auto& [key, asRead] : SavedKeys(stage)) {
            for (const Damage damage : kEveryDamage) {
                if (const auto value = Damaged(key, asRead, damage)) {
                    EXPECT_EQ(Fault(stage, {{key, *value}}), "") << key << " " << NameOf(damage);
                }
            }
        }
    }
}

}  // namespace
}  // namespace throng
