#include "player.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "building/map/nation_manager.h"
#include "engine/scene/scenes.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "playtest/probe.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/skins/skin_tuning.h"
#include "screens/skins/so_player.h"
#include "ways_home.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

constexpr double kLongestLevel = 150;  ///< Seconds of game time.
constexpr double kLongestFight = 90;
constexpr int kSendable = 3;  ///< A plot sends from this many units.

bool IsResult(std::string_view state) {
    constexpr std::array kResults{
        "WinGame1MineShaft", "WinGame2Stair", "WinGame2Tresure", "WinGame3Boss", "WinGame4Pinball",
        "LoseGame4Pinball",  "Lose"};
    return std::ranges::find(kResults, state) != kResults.end();
}

/// The plain way out of a fight's result: collect the win's gems, or decline the advert's fresh start.
std::string WayOut(FightEnd end) {
    return end == FightEnd::Won ? "UIWin/.../btn_next" : "UILose/.../btnExit";
}

bool BossLost() {
    return Driver::Shows("PopupBossLose/.../btn_Tryagin");
}

float Stock(const DataBuildObject& plot) {
    return JRPlayerPrefs::GetFloat(PlotKey("indexUnit", plot.Name));
}

}  // namespace

Player::Player(DriverOptions options) : PlayTest(std::move(options)) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
}

Player::~Player() {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
}

bool Player::ToHome() {
    return throng::ToHome(game);
}

std::string Player::PlayOneLevel(Steering steering) {
    EXPECT_TRUE(ToHome()) << "no way home before the level; tappable: " << Tappable();
    LookAtTexts();
    game.ClickWhenReady("Play");
    game.SetBot(true, steering);
    EXPECT_TRUE(game.RunUntil([] { return IsResult(probe::State().value_or("")) || BossLost(); }, kLongestLevel))
        << "no result; the state is " << probe::State().value_or("none");
    std::string result = BossLost() ? "BossLose" : probe::State().value_or("");
    game.SetBot(false);
    game.Wait(1.5);  // The result's popup comes in.
    LookAtTexts();
    EXPECT_TRUE(ToHome()) << "stuck after " << result << "; tappable: " << Tappable();
    return result;
}

int Player::Spend() {
    // Every few levels a look in the skin shop comes first, so that a skin is bought when the coins cover it.
    constexpr int kLevelsBetweenLooks = 3;
    const int skins = saved::currentLevel.Get() % kLevelsBetweenLooks == 0 ? BuySkin() : 0;

    // The cheaper upgrade first, as a player who wants both keeps them level.
    struct Upgrade {
        const char* button;
        const SavedNumber<int>* price;
    };
    std::array upgrades{Upgrade{"btn_UpdatePlayer", &saved::ValueCoinUpdatePlayer},
                        Upgrade{"btn_UpdateBonusCoin", &saved::ValueCoinUpdateCoin}};
    std::ranges::sort(upgrades, {}, [](const Upgrade& upgrade) { return upgrade.price->Get(); });
    for (const auto& [button, price] : upgrades) {
        if (Driver::CanTap(button) && saved::currentCoin.Get() >= static_cast<uint64_t>(price->Get())) {
            game.Click(button);
            game.Wait(0.6);
        }
    }
    return skins;
}

int Player::BuySkin() {
    if (!Driver::CanTap("btn_Skin")) return 0;
    const auto owned = [] {
        std::set<int> ids;
        for (const SOPlayer& skin : SkinRecords()) {
            if (skin.IsOwned()) ids.insert(skin.ID);
        }
        return ids;
    };
    const std::set<int> before = owned();
    game.ClickWhenReady("btn_Skin");
    game.Wait(1);
    int bought = 0;
    // The button is live only when the coins cover the price that the shop shows; the shop's advert adds coins.
    const uint64_t price = static_cast<uint64_t>(saved::ValueCoinBuySkin.Get());
    if (!Driver::CanTap("btn_Buy") && Driver::CanTap("btn_Reward") &&
        saved::currentCoin.Get() + static_cast<uint64_t>(SkinTuning::Get().advertCoins) >= price) {
        game.Click("btn_Reward");
        game.RunUntil([] { return Driver::CanTap("btn_Buy"); }, 8);
    }
    if (Driver::CanTap("btn_Buy")) {
        game.Click("btn_Buy");
        game.Wait(6);  // The roulette lights the cards in turn before it stops on the new one.
        for (int id : owned()) {
            if (before.contains(id)) continue;
            ++bought;
            game.ClickWhenReady("Card" + std::to_string(id));
            game.Wait(0.5);
            EXPECT_EQ(saved::IDCurrentSkin.Get(), id) << "the new skin is worn";
        }
    }
    game.ClickWhenReady("btn_Close");
    game.Wait(1);
    return bought;
}

void Player::Reopen(double away) {
    game.Restart(away);
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);  // Each run of the game starts with its own.
    game.UntilScene(kMainScene);
    game.Wait(1.2);
}

void Player::OpenIsland() {
    ASSERT_TRUE(ToHome()) << Tappable();
    game.ClickWhenReady("btn_build");
    game.UntilScene(kBuildScene);
    game.Wait(1);
    LookAtTexts();
    // Offline after the first attack, or a no-internet popup left from before: it closes once online.
    if (Driver::CanTap("btnAccept")) game.Click("btnAccept");
}

int Player::BuyPlots() {
    int bought = 0;
    const auto& plots = BuildPlotAssets();
    for (size_t i = 1; i < plots.size(); ++i) {
        const DataBuildObject& plot = plots[i];
        if (plot.Status()) continue;
        // Only the next plot is on offer, and before the first attack only the tutorial's.
        const bool offered = plots[i - 1].Status() && (i == 1 || UIBuildFlags::isFirstAttack.Get());
        if (!offered || saved::currentGem.Get() < static_cast<uint64_t>(plot.requirement.CostWith)) break;
        game.Wait(1.2);  // The camera glides to the plot on offer.
        if (!Driver::CanTap("Plot" + plot.Name)) break;
        game.Click("Plot" + plot.Name);
        game.Wait(0.6);
        if (!plot.Status()) break;
        ++bought;
    }
    return bought;
}

bool Player::FillShip() {
    for (bool sent = true; sent && !saved::isClickAttack.Get();) {
        sent = false;
        const auto& plots = BuildPlotAssets();
        for (const DataBuildObject& plot : plots) {
            if (saved::isClickAttack.Get()) break;
            if (!plot.Status() || Stock(plot) < kSendable || !Driver::CanTap("Plot" + plot.Name)) continue;
            const int before = saved::LastindexBattleShip.Get();
            game.Click("Plot" + plot.Name);
            game.Wait(0.8);  // The camera may glide home after a send.
            sent = sent || saved::LastindexBattleShip.Get() > before;
        }
        // Units reach the ship a walk after they leave it; the ship is full only on their arrival.
        game.RunUntil([] { return saved::isClickAttack.Get(); }, 4);
    }
    return saved::isClickAttack.Get();
}

void Player::Sail() {
    game.ClickWhenReady("popup_buildhome/btn_Attack");
    game.UntilScene(kMapScene, 15);
    game.Wait(1);
}

FightEnd Player::TakeRegion() {
    const FightEnd end = FightRegion();
    LeaveFight(end);
    return end;
}

FightEnd Player::FightRegion() {
    // The map's tutorial the first time, a finished nation's reward and the next nation's unlocking, then the attack.
    const bool reached = game.RunUntil(
        [&, frame = 0]() mutable {
            if (scenes::Current() == kFightScene) return true;
            if (++frame % 10 != 0) return false;  // Popups come in; a player looks before tapping.
            const auto manager = ChooseMap::NationManager::Instance();
            const std::string attack = fmt::format("Region{}/.../attackImage", manager ? manager->CurrentRegion() : 0);
            for (const std::string& step :
                 {std::string("UITutotial/.../btnOk"), std::string("getButton"), std::string("btnContinue"), attack}) {
                if (Driver::CanTap(step)) {
                    game.Click(step);
                    break;
                }
            }
            return false;
        },
        20);
    EXPECT_TRUE(reached) << "no attack from the map; tappable: " << Tappable();
    if (!reached) return FightEnd::Lost;
    game.Until("Idle", 10);
    LookAtTexts();
    game.SetBot(true);
    const bool ended = game.RunUntil(
        [] {
            const auto state = probe::State();
            return state == "Win" || state == "Lose";
        },
        kLongestFight);
    game.SetBot(false);
    EXPECT_TRUE(ended) << "the fight stands in " << probe::State().value_or("none");
    const FightEnd end = probe::State() == "Win" ? FightEnd::Won : FightEnd::Lost;
    game.UntilTappable(WayOut(end), 10);
    LookAtTexts();
    return end;
}

void Player::LeaveFight(FightEnd end) {
    game.ClickWhenReady(WayOut(end), 10);
    game.UntilScene(kBuildScene, 15);
    game.Wait(1);
}

void Player::IslandToHome() {
    game.ClickWhenReady("popup_buildhome/btn_Back");
    game.UntilScene(kMainScene);
    game.Wait(1.2);
}

int Player::RaceToPromotion(int races) {
    EXPECT_TRUE(ToHome()) << Tappable();
    using Record = UserMultiplayerData;
    const int promotions = saved::IndexRank.Get(), won = Record::WinMatch();
    const auto played = [] { return Record::WinMatch() + Record::DrawMatch() + Record::LoseMatch(); };
    const int first = played();
    game.ClickWhenReady("pvpButton");
    game.SetBot(true);  // Between races it presses the race's own buttons: search, name, chests, next.
    game.RunUntil([&] { return saved::IndexRank.Get() > promotions || played() - first >= races; }, races * 200.0);
    // Back in the lobby, with the promotion's popup claimed, before the bot starts another search.
    game.RunUntil([] { return probe::State() == "StartingMulti" && Driver::CanTap("HomePvP/.../btnBack"); }, 120);
    game.SetBot(false);
    game.ClickWhenReady("HomePvP/.../btnBack");
    EXPECT_TRUE(ToHome()) << Tappable();
    return Record::WinMatch() - won;
}

void Player::LookAtTexts() {
    for (const std::string& path : Driver::Overflowing()) {
        overflowing.insert(fmt::format("{} in scene {}", path, scenes::Current()));
    }
}

std::string Player::Tappable() {
    std::string paths;
    for (const auto& widget : ui::VisibleWidgets()) {
        if (widget.tappable) paths += widget.path + " ";
    }
    return paths;
}

}  // namespace throng
