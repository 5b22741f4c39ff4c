// The pinball stage, played by touch: the bot's win, a shot into a corner, a crowd of one, the pinata's health, and
// random touches around the cannon's loading that must never leave the volley waiting.
#include <random>

#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "framework/saves/variable_system.h"
#include "playtest/probe.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "runner/flow/game_manager.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

constexpr int kPinballLevel = 5;
constexpr double kVerdictToPopup = 4 + 2.5;

class Pinball : public PlayTest {
protected:
    /// Runs the level's road with the bot steering, up to the stage. Without `botAims` the bot lets go there.
    void RunToStage(bool botAims = true, const std::function<void()>& onTheWay = {}) {
        VariableSystem::currentLevel.Set(kPinballLevel);
        GoHome();
        game.SetBot(true);
        game.Click("Play");
        if (onTheWay) onTheWay();
        game.Until("EngagePinball", 90);
        if (!botAims) game.SetBot(false);
    }
    void UntilLoaded() {
        ASSERT_TRUE(game.RunUntil([this] { return Zone().cannonControl->availableToMove; }, 5));
        game.Wait(1.5);  // The camera settles.
    }
    PinballZone& Zone() { return *PinballZone::Instance(); }
    static GameState State() { return GameManager::Instance()->State(); }
    Pinata& ThePinata() { return *Zone().pinata; }
    /// Where a point of the table is on the screen, for the driver's finger.
    static Vec2 OnScreen(Vec3 local) {
        const Vec3 world = PinballZone::Instance()->node().ToWorld(local);
        return Driver::Flip(Vec2(Camera::Main()->WorldToScreen(world)));
    }
};

TEST_F(Pinball, TheBotBreaksThePinataWhichPaysThreeTimesItsHealth) {
    RunToStage();
    const int crowd = PlayerManager::Instance()->heroGroup->Count();
    const int balls = crowd * 80 / 100;
    EXPECT_EQ(Zone().cannon->bulletNumber, balls);
    EXPECT_GE(ThePinata().startHealth, balls * 66 / 100);
    EXPECT_LE(ThePinata().startHealth, balls);
    game.Wait(1);  // The count-up ends before the last unit is in the cannon.
    EXPECT_EQ(game.TextOf("SliderPinball/.../BallCount/Value"), std::to_string(balls));
    const float reward = UiManager::Instance()->Coinbonus;
    audio::TakePlayed();

    game.Until("WinGame4Pinball", 20);
    EXPECT_THAT(audio::TakePlayed(), testing::IsSupersetOf({"cannon_shot", "pinata_hit", "pinata_pop", "pinata_shard",
                                                            "pinata_die", "pinball_wall"}));
    EXPECT_LE(ThePinata().currentHealth, 0);
    EXPECT_LT(ThePinata().limbs.size(), 2u);
    EXPECT_FLOAT_EQ(SliderPinball::Instance->slider_Ball->maxValue, ThePinata().startHealth);
    game.Wait(kVerdictToPopup + 0.1);
    EXPECT_FLOAT_EQ(UiManager::Instance()->Coinbonus, reward + 3 * ThePinata().startHealth);
    EXPECT_FALSE(Zone().node().IsActive());
    EXPECT_FALSE(game.Shows("SliderPinball/.../BallCount/Value"));
}

TEST_F(Pinball, OnlyATouchThatBeginsOnTheTableFires_EvenBesideARestingThumb_AndAShotIntoACornerLoses) {
    RunToStage(false);
    UntilLoaded();
    const Node& target = *Zone().cannonControl->cannonTarget;

    game.Down(OnScreen({0, 0, -4}));  // On the road, in front of the table.
    game.Move(OnScreen({-2, pinball::kBallHeight, 6}));
    game.Frames(2);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::EngagePinball);
    EXPECT_NEAR(Zone().node().ToLocal(target.Position()).x, -2, 0.1f);
    game.Up();

    // A thumb resting on the road does not keep the finger that comes down on the table from firing.
    constexpr int kThumb = 7;
    input::FingerDown(kThumb, Driver::Flip(OnScreen({0, 0, -4})));
    game.Frames(2);
    game.Down(OnScreen({-pinball::kTableHalfWidth + 0.5f, pinball::kBallHeight, 1}));
    game.Frames(2);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::ShootPinball);
    game.Up();
    input::FingerUp(kThumb, Driver::Flip(OnScreen({0, 0, -4})));
    const float reward = UiManager::Instance()->Coinbonus;
    const Vec2 table = OnScreen({0, pinball::kBallHeight, 3});  // The camera is off behind the result popup.
    game.Until("LoseGame4Pinball", 20);
    EXPECT_GT(ThePinata().currentHealth, 0);
    game.Wait(kVerdictToPopup + 0.1);
    EXPECT_FLOAT_EQ(UiManager::Instance()->Coinbonus, reward + 2 * ThePinata().GetLoseHealth());
    EXPECT_TRUE(Zone().node().IsActive());

    // A tap on its popup, over the table that the cannon still aims at, does not reopen the stage.
    ASSERT_TRUE(UiManager::Instance()->popupPinBallGoodLuck->node().IsActive());
    game.Tap(table);
    game.Wait(0.5);
    EXPECT_EQ(probe::TimesEntered("ShootPinball"), 1);
    EXPECT_NE(State(), GameState::ShootPinball);
}

TEST_F(Pinball, ACrowdOfOneHasNoBallAndStillWins) {
    RunToStage(true, [this] {
        game.RunUntil([] { return probe::Crowd()->z > 100; }, 60);
        HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
        crowd.MinusCharacter(crowd.Count() - 1);
    });
    EXPECT_EQ(Zone().cannon->bulletNumber, 0);
    EXPECT_EQ(ThePinata().startHealth, 0);
    game.Until("ShootPinball", 5);
    game.Until("WinGame4Pinball", Cannon::kVerdictDelay + 0.2);
    EXPECT_EQ(Zone().node().Find("Balls")->ChildCount(), 0);
}

// Each of the four limbs stands for a quarter of the health and goes once that quarter is spent; the last goes only
// below 0. Balls still in flight go on hitting a broken pinata, with no limb left to lose.
TEST_F(Pinball, LimbsAndShardsGoAsTheHealthFalls_AndHitsAfterDeathAreHarmless) {
    RunToStage(false);
    Pinata& pinata = ThePinata();
    pinata.SetPinataHealth(40);
    Node& ball = Zone().node().AddChild("Ball");
    ball.layer = kPinballBulletLayer;

    std::vector<float> lostAt;
    for (int hit = 0; hit < 60; ++hit) {
        const size_t before = pinata.limbs.size();
        pinata.CalculateDamage(ball);
        if (pinata.limbs.size() < before) lostAt.push_back(pinata.currentHealth);
        if (pinata.limbs.size() == 1) {
            EXPECT_TRUE(pinata.threeStarFX->IsActiveSelf());
        }
    }
    EXPECT_THAT(lostAt, testing::ElementsAre(29, 19, 9, -1));
    EXPECT_EQ(pinata.currentHealth, -20);
    EXPECT_EQ(pinata.GetLoseHealth(), 60);
    EXPECT_EQ(pinata.bodyShardTransform->ChildCount(), 0);
    EXPECT_TRUE(pinata.bodyShardPool->bodyShards.empty());
    EXPECT_FALSE(pinata.bodyShardPool->bodyMeshRenderer->IsEnabled());
    EXPECT_EQ(Zone().cannon->bulletNumber, 0);

    Node& stranger = Zone().node().AddChild("Stranger");
    pinata.CalculateDamage(stranger);
    EXPECT_EQ(pinata.currentHealth, -20);
    game.Wait(3);
}

// A soak of the moments around the loading of the cannon: random taps, double taps and drags, on the table and off
// it, with a thumb that comes down and lifts at random beside them and the bot's finger coming and going. Afterwards a
// tap on the table must start the volley, whatever fingers are still resting on the screen.
TEST_F(Pinball, RandomTouchesAroundTheLoadingNeverHoldUpTheVolley) {
    constexpr uint64_t kSeeds = 30;
    constexpr int kThumb = 7;
    VariableSystem::index_Start_Player.Set(25);
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937_64 random(seed);
        const auto uniform = [&](float from, float to) {
            return std::uniform_real_distribution<float>(from, to)(random);
        };
        const auto somewhere = [&] {
            if (uniform(0, 1) < 0.5f) return Vec2(uniform(0, screen::Size().x - 1), uniform(0, screen::Size().y - 1));
            return OnScreen({uniform(-pinball::kTableHalfWidth, pinball::kTableHalfWidth), pinball::kBallHeight,
                             uniform(0, pinball::kTableLength)});
        };

        if (seed == 1) {
            VariableSystem::currentLevel.Set(kPinballLevel);
            GoHome();
        } else {
            game.Restart();
            game.UntilScene(1);
            game.Wait(1.2);
        }
        game.SetBot(true);
        game.Click("Play");
        const float stageZ = Zone().node().Position().z;
        ASSERT_TRUE(game.RunUntil([&] { return probe::Crowd()->z > stageZ - 16; }, 90));

        bool bot = true;
        std::optional<Vec2> thumb;
        const double started = game.Played();
        double loadedFor = 0;
        while (State() == GameState::Run || (State() == GameState::EngagePinball && loadedFor < 2)) {
            const double before = game.Played();
            const float roll = uniform(0, 100);
            if (roll < 30) {
                game.Tap(somewhere());
            } else if (roll < 45) {
                const Vec2 point = somewhere();
                game.Tap(point);
                game.Tap(point);
            } else if (roll < 65) {
                game.Drag(somewhere(), somewhere(), uniform(0.05f, 1.2f));
            } else if (roll < 80) {
                game.Wait(uniform(0.02f, 0.5f));
            } else if (roll < 90) {
                if (thumb) {
                    input::FingerUp(kThumb, *std::exchange(thumb, std::nullopt));
                } else {
                    input::FingerDown(kThumb, *(thumb = Driver::Flip(somewhere())));
                }
                game.Frames();
            } else {
                game.SetBot(bot = !bot);
            }
            if (Zone().cannonControl->availableToMove) loadedFor += game.Played() - before;
            ASSERT_LT(game.Played() - started, 60) << "the stage was never reached";
        }
        if (State() == GameState::EngagePinball) {
            // The player taps the middle of the table now and then; the bot, if on, goes on with its own finger.
            const bool fired = game.RunUntil(
                [&, frame = 0]() mutable {
                    if (++frame % 20 == 0) game.Tap(OnScreen({0, pinball::kBallHeight, pinball::kTableLength / 2}));
                    return State() != GameState::EngagePinball;
                },
                3);
            EXPECT_TRUE(fired) << "the volley waits with " << input::Touches().size() << " finger(s) down, bot "
                               << (bot ? "on" : "off");
        }
        if (thumb) input::FingerUp(kThumb, *thumb);
        game.SetBot(false);
    }
}

}  // namespace
}  // namespace throng
