// Quitting anywhere. The window is closed on each screen that the shots reach (mid-run, mid-race, mid-sail, on the
// map, mid-fight, under any popup), the game is started again an hour later, and play goes on from the save: the home
// screen can be reached, the level and balances are what they were or what the screen had rightly earned, and a level
// plays to its result.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "playtest/driver.h"
#include "playtest/shots.h"
#include "ways_home.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

struct Balances {
    int level = 0;
    uint64_t coins = 0, gems = 0;
};

Balances Now() {
    return {saved::currentLevel.Get(), saved::currentCoin.Get(), saved::currentGem.Get()};
}

/// What went wrong after quitting on the screen, or nothing.
std::string QuitFault(const std::string& name) {
    try {
        Driver game;
        try {
            ReachScreen(name, game);
        } catch (const Absent&) {
            return {};
        }
        game.SetBot(false);
        const Balances before = Now();
        game.Restart(3600);
        game.SetNetwork(true);  // back online, as a player who closed the game for want of it would be
        game.UntilScene(kMainScene, 15);
        if (!ToHome(game)) return "no way home after the restart";
        const Balances after = Now();
        // A screen may pay what it shows (a finished level, a chest) as it closes; nothing is ever lost.
        if (after.level < before.level || after.level > before.level + 1) {
            return fmt::format("the level went from {} to {}", before.level, after.level);
        }
        if (after.coins < before.coins || after.gems < before.gems) {
            return fmt::format("balances fell from {} coins, {} gems to {}, {}", before.coins, before.gems, after.coins,
                               after.gems);
        }
        PlayALevel(game);
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return {};
}

class Quit : public testing::TestWithParam<std::string> {};

TEST_P(Quit, TheGameGoesOnFromTheSave) {
    EXPECT_EQ(QuitFault(GetParam()), "");
}

// One test a screen, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, Quit, testing::ValuesIn(ShotNames()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace throng
