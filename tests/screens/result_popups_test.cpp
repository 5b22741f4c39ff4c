// The result popups by touch: whatever the order and speed of the taps, a showing pays once, raises the level once and
// returns to Starting.
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/haptics.h"
#include "playtest/probe.h"
#include "screens/needle/needle.h"
#include "screens/offers/skin_offer.h"
#include "screens/results/result_popup.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using ads::PlaceholderMode;

/// A popup as a player meets it: how it is opened and what it pays, in coins and gems, for a multiplier.
struct Result {
    const char* name;
    void (UiManager::*show)();
    ResultPopup* (*popup)();
    uint64_t (*coins)(int multiplier);
    uint64_t (*gems)(int multiplier);
};

constexpr float kCoinBonus = 37.6f;  ///< Shown 113 at x3, paid 112.

// At level 1 the pinball's gems are 1 / 6 + 10.
const Result kResults[] = {
    {"PopupLevelComplete", &UiManager::ShowLevelComplete,
     []() -> ResultPopup* { return PopupLevelComplete::Instance.Get(); },
     [](int m) { return uint64_t(kCoinBonus * m); }, [](int) { return uint64_t{0}; }},
    {"PopupBossDefeat", &UiManager::ShowBossDefeat, []() -> ResultPopup* { return PopupBossDefeat::Instance.Get(); },
     [](int) { return uint64_t{0}; }, [](int m) { return uint64_t{20} * m; }},
    {"PopupPinball", &UiManager::ShowPopupPinball, []() -> ResultPopup* { return PopupPinball::Instance.Get(); },
     [](int m) { return uint64_t(kCoinBonus * m); }, [](int m) { return uint64_t{10} * m; }},
    {"PopupPinballGoodLuck", &UiManager::ShowPinGoodluck,
     []() -> ResultPopup* { return PopupPinballGoodLuck::Instance.Get(); },
     [](int m) { return uint64_t(kCoinBonus * m); }, [](int) { return uint64_t{0}; }},
};

enum class Tap {
    Plain,          ///< The plain claim, once it shows.
    PlainTwice,     ///< Two quick taps on it.
    Advert,         ///< The advert claim.
    AdvertAgain,    ///< The advert claim, at once again.
    CloseAdvert,    ///< The placeholder's own close button, before its reward.
    WaitForAdvert,  ///< Until a card would have paid and gone.
};

struct Order {
    const char* name;
    PlaceholderMode adverts;
    std::vector<Tap> taps;
    bool multiplied;  ///< Pays the needle's multiple, else the plain reward.
};

const Order kOrders[] = {
    {"plain", PlaceholderMode::Earn, {Tap::Plain}, false},
    {"plain twice", PlaceholderMode::Earn, {Tap::PlainTwice}, false},
    {"advert watched", PlaceholderMode::Earn, {Tap::Advert, Tap::WaitForAdvert, Tap::Advert}, true},
    {"advert pressed twice", PlaceholderMode::Earn, {Tap::Advert, Tap::AdvertAgain, Tap::WaitForAdvert}, true},
    {"advert closed early, then plain", PlaceholderMode::Manual, {Tap::Advert, Tap::CloseAdvert, Tap::Plain}, false},
    {"no advert ready, then plain", PlaceholderMode::None, {Tap::Advert, Tap::AdvertAgain, Tap::Plain}, false},
    {"plain, then advert", PlaceholderMode::Earn, {Tap::PlainTwice, Tap::Advert, Tap::WaitForAdvert}, false},
};

class ResultPopups : public testing::Test {
protected:
    ~ResultPopups() override { ads::SetPlaceholderMode(PlaceholderMode::Manual); }

    /// A fresh game at home, with the level's coin reward set.
    static void GoHome(Driver& game) {
        VariableSystem::ValueBonusCoin.Set(kCoinBonus);
        VariableSystem::currentGem.Set(0);
        game.Boot();
        game.UntilScene(1);
        game.Wait(1.2);
        probe::Watch();
    }

    /// Plays the taps; returns the multiplier that the needle held when the first claim was pressed.
    static int Play(Driver& game, const Result& result, const std::vector<Tap>& taps) {
        ResultPopup& popup = *result.popup();
        int multiplier = 0;
        const auto press = [&](std::string_view button) {
            if (!Driver::CanTap(button)) return;
            game.Click(button);
            if (!multiplier) multiplier = popup.needle->value;
        };
        for (Tap tap : taps) {
            switch (tap) {
                case Tap::Plain:
                    game.UntilTappable(std::string(result.name) + "/.../btn_NextLevel", 5);
                    [[fallthrough]];
                case Tap::AdvertAgain:
                case Tap::Advert: press(tap == Tap::Plain ? "btn_NextLevel" : "btn_Claim"); break;
                case Tap::PlainTwice:
                    game.UntilTappable(std::string(result.name) + "/.../btn_NextLevel", 5);
                    press("btn_NextLevel");
                    press("btn_NextLevel");
                    break;
                case Tap::CloseAdvert:
                    game.UntilTappable("btnSkipAdvert", 2);
                    game.Click("btnSkipAdvert");
                    break;
                case Tap::WaitForAdvert: game.Wait(ads::AdvertCard::kCountdown + 0.5); break;
            }
            game.Frames(2);
        }
        return multiplier;
    }
};

TEST_F(ResultPopups, EachPaysOnceWhateverTheTapsRaisesTheLevelOnceAndReturnsToStarting) {
    for (const Result& result : kResults) {
        for (const Order& order : kOrders) {
            SCOPED_TRACE(fmt::format("{}, {}", result.name, order.name));
            ads::SetPlaceholderMode(order.adverts);
            Driver game;
            GoHome(game);
            const int startings = probe::TimesEntered("Starting");
            (UiManager::Instance().Get()->*result.show)();
            game.UntilTappable("btn_Claim", 2);
            EXPECT_EQ(VariableSystem::currentLevel.Get(), 2);

            const int multiplier = Play(game, result, order.taps);
            game.Wait(3);
            const int paid = order.multiplied ? multiplier : 1;
            EXPECT_THAT(multiplier, testing::AnyOf(2, 5, 3));
            EXPECT_EQ(VariableSystem::currentCoin.Get(), result.coins(paid));
            EXPECT_EQ(VariableSystem::currentGem.Get(), result.gems(paid));
            EXPECT_EQ(VariableSystem::currentLevel.Get(), 2);
            EXPECT_EQ(VariableSystem::unclaimedCoins.Get() + VariableSystem::unclaimedGems.Get(), 0);  // nothing owed
            EXPECT_EQ(probe::TimesEntered("Starting"), startings + 1);
            EXPECT_FALSE(game.Shows(result.name + std::string("/.../btn_Claim")));
        }
    }
}

// The level rises as the popup opens, so its plain reward is owed from then: a game closed on it pays it on the next
// start, flown to the counter over home, and once.
TEST_F(ResultPopups, AGameClosedOnOneWithoutAClaimPaysItsPlainRewardOnTheNextStart) {
    for (const Result& result : kResults) {
        SCOPED_TRACE(result.name);
        Driver game;
        GoHome(game);
        (UiManager::Instance().Get()->*result.show)();
        game.UntilTappable("btn_Claim", 2);
        game.Restart();
        game.UntilScene(1);
        game.UntilTappable("Play", 5);
        game.TakeLog();
        game.Wait(1);
        EXPECT_THAT(game.TakeLog(), testing::Contains(testing::HasSubstr("Paid what a closed result left")));
        EXPECT_EQ(VariableSystem::currentCoin.Get(), result.coins(1));
        EXPECT_EQ(VariableSystem::currentGem.Get(), result.gems(1));
        EXPECT_EQ(VariableSystem::currentLevel.Get(), 2);
        game.Restart();
        game.UntilScene(1);
        game.Wait(2);
        EXPECT_EQ(VariableSystem::currentCoin.Get(), result.coins(1));
        EXPECT_EQ(VariableSystem::currentGem.Get(), result.gems(1));
    }
}

class ResultJourney : public PlayTest {};

TEST_F(ResultJourney, AWonLevelEndsInItsPopupWhoseClaimFliesHomeAndStartsTheNextLevel) {
    ads::SetPlaceholderMode(PlaceholderMode::Earn);
    GoHome();
    game.ClickWhenReady("Play");
    game.SetBot(true);
    game.Until("WinGame2Stair", 90);
    game.UntilTappable("PopupLevelComplete/.../btn_NextLevel", 12);
    const uint64_t reward = static_cast<uint64_t>(UiManager::Instance()->Coinbonus);
    EXPECT_GT(reward, 28u);  // The stairs multiplied it.
    game.Click("btn_NextLevel");
    game.Until("Starting", 3);
    game.UntilTappable("Play", 3);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), reward);
    EXPECT_EQ(VariableSystem::currentLevel.Get(), 2);
    ads::SetPlaceholderMode(PlaceholderMode::Manual);
}

class ResultPopupRules : public PlayTest {
protected:
    template <class Popup>
    Popup& Open(void (UiManager::*show)()) {
        GoHome();
        (UiManager::Instance().Get()->*show)();
        game.Frames(2);
        return *Popup::Instance;
    }
};

TEST_F(ResultPopupRules, TheBossPopupThatRaisesTheLevelToSevenTopsUpTheGemsAndPaysItsFreeClaim) {
    struct Case {
        uint64_t gems, topped;
    };
    for (auto c : {Case{5, 25}, {30, 30}}) {
        SCOPED_TRACE(c.gems);
        VariableSystem::currentLevel.Set(6);
        VariableSystem::currentGem.Set(c.gems);
        VariableSystem::isFirstPlusGem.Set(false);
        Driver game;
        game.Boot();
        game.UntilScene(1);
        game.Wait(1.2);
        UiManager::Instance()->ShowBossDefeat();
        game.Frames(2);
        EXPECT_EQ(VariableSystem::currentGem.Get(), c.topped);
        EXPECT_FALSE(Driver::Shows("PopupBossDefeat/.../btn_Claim"));
        EXPECT_TRUE(PopupBossDefeat::Instance->img_HandTutorial->IsActive());
        game.Wait(2);
        EXPECT_FALSE(Driver::Shows("PopupBossDefeat/.../btn_NextLevel"));  // The free claim is the way on.
        game.Click("btn_rewardFirst");
        const int multiplier = PopupBossDefeat::Instance->needle->value;
        game.Wait(3);
        EXPECT_EQ(VariableSystem::currentGem.Get(), c.topped + 20u * multiplier);
        EXPECT_TRUE(VariableSystem::isFirstPlusGem.Get());
    }
}

TEST_F(ResultPopupRules, TheTenthBossDefeatPaysTwoGemsMore) {
    VariableSystem::indexProgressBonusGem.Set(9);
    VariableSystem::currentGem.Set(0);
    auto& popup = Open<PopupBossDefeat>(&UiManager::ShowBossDefeat);
    EXPECT_EQ(popup.txt_ValueCoin->Shown(), "+22");
    game.ClickWhenReady("PopupBossDefeat/.../btn_NextLevel");
    game.Wait(3);
    EXPECT_EQ(VariableSystem::currentGem.Get(), 22u);
    EXPECT_EQ(VariableSystem::indexProgressBonusGem.Get(), 0);
}

TEST_F(ResultPopupRules, TheNeedleShowsTheMultipleRoundedAndTapsThePhoneAtEachZoneUnlessHushed) {
    VariableSystem::ValueBonusCoin.Set(kCoinBonus);
    auto& popup = Open<PopupLevelComplete>(&UiManager::ShowLevelComplete);
    ASSERT_TRUE(game.RunUntil([&] { return popup.needle->index_lucky == 2; }, 2));
    EXPECT_EQ(popup.txt_ValueCoinReward->Shown(), "+113");

    const auto pulsesOverASweep = [&] {
        const int before = haptics::ImpactCount();
        game.Wait(2 * LuckyBase::kSweepSeconds);
        return haptics::ImpactCount() - before;
    };
    EXPECT_EQ(pulsesOverASweep(), 4);  // Back over two borders and out again over two.
    UiManager::Instance()->isCloseVibration = true;
    EXPECT_EQ(pulsesOverASweep(), 0);
}

// The trophy stands for every skin won: it never shows while a skin is being earned, not even in the moment before the
// card springs in, and it takes the card's place once none is left.
TEST_F(ResultPopups, TheTrophyShowsOnlyWhereNoSkinCardIs) {
    for (const bool everySkinWon : {false, true}) {
        for (const Result& result : kResults) {
            SCOPED_TRACE(fmt::format("{}, every skin won: {}", result.name, everySkinWon));
            Driver game;
            GoHome(game);
            if (everySkinWon) {
                for (const SOPlayer& skin : SkinRecords()) skin.isProgress.Set(true);
            }
            (UiManager::Instance().Get()->*result.show)();
            const ResultPopup& popup = *result.popup();
            int framesWithTrophy = 0;
            for (int frame = 0; frame < 90; ++frame) {
                game.Frames(1);
                const bool trophy = popup.trophy->node().IsActive();
                const bool card = popup.ShadowChar->node().IsActive();
                EXPECT_NE(trophy, card) << "frame " << frame;
                framesWithTrophy += trophy ? 1 : 0;
            }
            EXPECT_EQ(framesWithTrophy, everySkinWon ? 90 : 0);
        }
    }
}

TEST_F(ResultPopupRules, ASkinThatFilledItsBarLastTimeIsOfferedNow) {
    // The last popup reached 100 and closed before its count-up marked the skin.
    VariableSystem::valueProgress.Set(100);
    const SOPlayer& skin = SkinRecords()[1];
    skin.isRunLevelComplete.Set(true);
    Open<PopupLevelComplete>(&UiManager::ShowLevelComplete);
    EXPECT_TRUE(skin.isProgress.Get());
    EXPECT_TRUE(skin.isSkin.Get());
    EXPECT_TRUE(UiManager::Instance()->Skin_Pu->node().IsActive());
    EXPECT_FLOAT_EQ(VariableSystem::valueProgress.Get(), 34);  // The next skin has begun.
}

}  // namespace
}  // namespace throng
