// The castle fight, played by touch from its own scene, and the rules of its board, crowds, heroes and castle.
#include <gtest/gtest.h>

#include <set>

#include "building/fight/castle.h"
#include "building/fight/fight_manager.h"
#include "building/fight/fight_ui.h"
#include "building/fight/heroes.h"
#include "building/fight/math_node.h"
#include "building/fight/traps.h"
#include "building/fight/troops.h"
#include "building/map/map_tuning.h"
#include "building/map/nation_manager.h"
#include "engine/render/visuals.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspect.h"
#include "engine/ui/locale.h"
#include "framework/events/event_dispatcher.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/settings.h"
#include "playtest/fight_pilot.h"
#include "playtest/probe.h"
#include "services/ads/popup_fake_mrec.h"
#include "support/play_test.h"

namespace throng {
namespace {

using fight::FightState;
using fight::KindOfMath;

// Tests write the castle's health under this key to make it nearly unbeatable or about to fall,
// and read it to see that damage was stored.
constexpr std::string_view kCastleHealthKey = "PP_KEY_CASTLE_HEALTH";

/// A fight scene reached from the main scene, as the nations map would open it.
class Fight : public PlayTest {
protected:
    /// `heroes` holds the levels of the Knight and of Vader; 0 leaves one unbought.
    void Open(int knight = 0, int vader = 0, int fightLevel = 0) {
        // The purchase and the level go together, and the comma keeps both under the one
        // condition. They are written before the scene is loaded, so that the fight starts with
        // them in place.
        if (knight > 0) prefs::SetInt("isBuyKnight", 1), prefs::SetInt("levelHeroKnight", knight);
        if (vader > 0) prefs::SetInt("isBuyVader", 1), prefs::SetInt("levelHeroVader", vader);
        prefs::SetInt("PP_FIGHT_CURRENT_LEVEL", fightLevel);
        GoHome();
        Driver::LoadScene(kFightScene);
        game.UntilScene(kFightScene);
        // Tests start from Idle, the state in which the board takes a path.
        game.Until("Idle", 2);
    }

    /// Leaves the fight for a fresh one.
    void Reload() {
        // The scene has the same name before and after, so waiting for the name could return at
        // once with the old fight. The handle turns empty when the old manager is gone, and only
        // then is the new one accepted.
        const Handle<fight::FightManager> old = fight::FightManager::Instance();
        Driver::LoadScene(kFightScene);
        ASSERT_TRUE(game.RunUntil([&] { return !old && fight::FightManager::Instance(); }, 5));
        game.Until("Idle", 2);
    }

    // The accessors look up the instance at each call, so they stay right across a reload. They
    // dereference it unchecked and may be used only while a fight scene is open.
    static fight::FightManager& Manager() { return *fight::FightManager::Instance(); }
    static FightState State() { return Manager().State(); }
    static fight::MathNodeManager& Board() { return *fight::MathNodeManager::Instance(); }
    static fight::MathNode& NodeAt(int row, int column) {
        return *Board().rowMathNodes[static_cast<size_t>(row)]->mathNodes[static_cast<size_t>(column)];
    }
    static int Friendly() { return fight::PlayerManager::Instance()->numberFrienly(); }
    static int Enemies() { return fight::EnemyManager::Instance()->NumberEnemy(); }
    // Sends the choice as an event, which skips the touch handling and lets a test pick nodes in
    // an order that a finger could not.
    static void Choose(fight::MathNode& node) { EventDispatcher::Instance().Dispatch(EventName::OnChooseNode, &node); }
    static int ChosenCount() {
        return static_cast<int>(
            std::ranges::count_if(Board().chosenNodes, [](const auto& entry) { return bool(entry); }));
    }
    // Hands the units straight back to the pool. Taking them away through ChangeUnitNumber could
    // end the attempt, as the test of the minus node shows.
    static void RecycleAll(Node& group) {
        for (Node* unit : group.Children()) pool::Recycle(*unit);
    }

    /// Drags the finger from the crowd through the best node of each row, as a player does.
    void DragBestPath() {
        std::vector<Vec2> points;
        for (const fight::MathNode* node : BestPath(Friendly())) {
            // A node's place is in the world while the finger moves on the screen, so it is
            // projected by the main camera and then flipped into the coordinates that touches use.
            points.push_back(Driver::Flip(Vec2(Camera::Main()->WorldToScreen(node->node().Position()))));
        }
        ASSERT_EQ(points.size(), 3u);
        game.Down(points[0]);
        // The finger goes down on the first node itself and then moves in six steps to each of the
        // next ones. The sixth step has the factor 1 and so ends exactly on the node.
        for (size_t i = 1; i < points.size(); ++i) {
            for (int step = 1; step <= 6; ++step)
                game.Move(points[i - 1] + (points[i] - points[i - 1]) * (step / 6.0f));
        }
        // Lifting the finger is what submits the path; the tests expect the state to be Run right
        // after it.
        game.Up();
    }
};

TEST_F(Fight, TheFirstFightIsWonByTouchAndPaysItsGems) {
    Open();
    EXPECT_EQ(Friendly(), 30);
    EXPECT_GT(Enemies(), 0);
    const uint64_t gems = VariableSystem::currentGem.Get();
    // A fight allows two attempts. The loop ends early if the first one wins, and a return to Idle
    // means that the second may be played.
    for (int attempt = 0; attempt < 2 && State() == FightState::Idle; ++attempt) {
        DragBestPath();
        EXPECT_EQ(State(), FightState::Run);
        game.RunUntil(
            [] { return State() == FightState::Idle || State() == FightState::Win || State() == FightState::Lose; },
            40);
    }
    ASSERT_EQ(State(), FightState::Win);
    EXPECT_EQ(VariableSystem::IndexWinFight.Get(), 1);
    EXPECT_EQ(VariableSystem::CurrentFightLevel.Get(), 1);
    // The button comes up some time after the win, so the click waits for it. The gems are
    // compared with the amount read before the fight, in the store and in the text on screen.
    game.ClickWhenReady("UIWin/.../btn_next", 6);
    game.Wait(2);
    EXPECT_EQ(VariableSystem::currentGem.Get(), gems + 20);
    EXPECT_EQ(game.TextOf("UIFight/Gems/Value"), std::to_string(gems + 20));
}

TEST_F(Fight, TwoLostAttemptsLoseAndAnAdvertBuysAFreshStartAgainstTheSameDamage) {
    // With this much health the castle outlasts both attempts, so the bot is certain to lose. It
    // must be stored before the scene opens and reads it.
    prefs::SetFloat(kCastleHealthKey, 100000);
    Open();
    // Adverts are replaced by a placeholder that grants its reward, so the retry button leads to a
    // retry without a real advert.
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    fight::Castle::Instance()->TakeDamage(40);
    game.SetBot(true);
    game.Until("ResetRound", 60);
    EXPECT_EQ(Manager().currentRoundNumber, 2);
    game.Until("Lose", 60);
    game.SetBot(false);
    const float left = fight::Castle::Instance()->CurrentHealth();
    // The 40 dealt by hand is the least that must be missing; what the bot's two attempts took
    // comes on top.
    EXPECT_LE(left, 100000 - 40);
    EXPECT_FALSE(Driver::Shows("UILose/.../btnRetry"));
    game.ClickWhenReady("UILose/.../btnRetry", 4);
    game.Until("Retry", 8);
    EXPECT_EQ(State(), FightState::Idle);
    // The retry restores the attempts and the crowd but not the castle, so the damage adds up from
    // one retry to the next.
    EXPECT_EQ(Manager().currentRoundNumber, 1);
    EXPECT_EQ(Friendly(), 30);
    EXPECT_FLOAT_EQ(fight::Castle::Instance()->CurrentHealth(), left) << "the retry fights the damaged castle";
    game.Wait(1);
    EXPECT_FALSE(Driver::Shows("UILose/.../btnRetry"));
    EXPECT_EQ(VariableSystem::IndexOpenRewardTrue.Get(), 1);

    // Giving up leaves the damage too: the next fight finds the castle as it was left.
    game.SetBot(true);
    // Two more attempts have to be lost before this state returns, hence twice the time allowed
    // above.
    game.Until("Lose", 120);
    game.SetBot(false);
    const float afterRetry = fight::Castle::Instance()->CurrentHealth();
    game.ClickWhenReady("UILose/.../btnExit", 4);
    game.UntilScene(kBuildScene, 4);
    Driver::LoadScene(kFightScene);
    game.UntilScene(kFightScene);
    game.Until("Idle", 2);
    EXPECT_FLOAT_EQ(fight::Castle::Instance()->CurrentHealth(), afterRetry);
}

TEST_F(Fight, EachResultPopupBringsTheAdvertFrameAndTakesItAway) {
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::Rectangle};
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    Open();
    fight::UIManager& ui = *fight::UIManager::Instance();
    const auto& card = ads::AdvertCard::Instance();
    // The advert and its frame are separate objects that must appear and vanish together. Both
    // conditions are spelled out, as one without the other is neither framed nor bare and fails
    // either check.
    const auto framed = [&] { return card.ShowsRectangle() && ui.popupFakeMrec->IsShow(); };
    const auto bare = [&] { return !card.ShowsRectangle() && !ui.popupFakeMrec->IsShow(); };
    ASSERT_TRUE(bare());

    ui.UILoseShow();
    game.Wait(1);
    EXPECT_TRUE(framed());
    // The card makes room: all of it lies under the advert.
    const float advertBottom = card.node().Find("AdvertCanvas/AdvertRectangle")->Get<ui::Rect>().ScreenArea().min.y;
    int below = 0;
    for (const auto& widget : ui::VisibleWidgets()) {
        if (!widget.path.starts_with("FightCanvas/UILose/")) continue;
        // Screen y grows upward here, so a widget's top edge has to be lower than the advert's
        // bottom edge.
        EXPECT_LT(widget.area.max.y, advertBottom) << widget.path;
        ++below;
    }
    // Guards the loop above: if the popup's path changed, nothing would match and its checks would
    // pass unseen.
    EXPECT_GE(below, 3);
    ui.UILoseHide();
    game.Wait(1);
    EXPECT_TRUE(bare());

    // A retry watched to its end closes the popup and the advert with it.
    ui.UILoseShow();
    game.ClickWhenReady("UILose/.../btnRetry", 4);
    game.Until("Retry", 8);
    game.Wait(1);
    EXPECT_TRUE(bare());

    ui.UIWinShow();
    game.Wait(1);
    EXPECT_TRUE(framed());
    ui.UIWinHide();
    game.Wait(1);
    EXPECT_TRUE(bare());

    // Leaving the scene with the win popup up takes the advert away too.
    ui.UIWinShow();
    game.Wait(1);
    ASSERT_TRUE(card.ShowsRectangle());
    // The card is looked up once and outlives the scene, while the UI manager belongs to the
    // scene, so only the card is asked after this.
    Reload();
    EXPECT_FALSE(card.ShowsRectangle());
}

TEST_F(Fight, ItsScreensFitInEveryLanguage) {
    Open();
    fight::UIManager& ui = *fight::UIManager::Instance();
    // These are shown together to check several screens in one pass through the languages. The
    // lose popup is put away before the win popup gets a pass of its own.
    ui.UITutorialShow();
    ui.UINextAttempShow();
    ui.UILoseShow();
    game.Wait(1);
    for (const auto& language : locale::Languages()) {
        locale::SetLanguage(language.name);
        // A change of language alters the texts, and the layout needs a moment to follow before
        // overflow can be measured.
        game.Frames(2);
        EXPECT_THAT(game.Overflowing(), testing::IsEmpty()) << language.name;
    }
    ui.UILoseHide();
    ui.UIWinShow();
    game.Wait(1);
    for (const auto& language : locale::Languages()) {
        locale::SetLanguage(language.name);
        game.Frames(2);
        EXPECT_THAT(game.Overflowing(), testing::IsEmpty()) << language.name;
    }
}

TEST_F(Fight, QuittingMidFightKeepsTheCastlesDamage) {
    Open(2, 5);
    DragBestPath();
    // Long enough for the fight to be under way and short enough for it not to be over, which the
    // next line makes sure of.
    game.Wait(3);
    ASSERT_EQ(State(), FightState::Run);
    fight::Castle::Instance()->TakeDamage(7);
    const float left = fight::Castle::Instance()->CurrentHealth();
    // The castle's health has to be in the store by now, since nothing else of the fight outlives
    // the restart.
    game.Restart();
    game.UntilScene(kMainScene);
    EXPECT_FLOAT_EQ(prefs::GetFloat(kCastleHealthKey, 0), left);
    Driver::LoadScene(kFightScene);
    game.UntilScene(kFightScene);
    game.Until("Idle", 2);
    EXPECT_FLOAT_EQ(fight::Castle::Instance()->CurrentHealth(), left);
    // The damage is kept but the attempts are not: the player returns with the first of two.
    EXPECT_EQ(Manager().currentRoundNumber, 1);

    // And the fight goes on from there, to its end.
    DragBestPath();
    EXPECT_EQ(State(), FightState::Run);
    game.SetBot(true);
    EXPECT_TRUE(game.RunUntil([] { return State() == FightState::Win || State() == FightState::Lose; }, 120));
    game.SetBot(false);
    EXPECT_LT(fight::Castle::Instance()->CurrentHealth(), left);
}

TEST_F(Fight, TheBoardGrowsThePathOneRowAtATime) {
    Open();
    Choose(NodeAt(1, 0));
    EXPECT_EQ(ChosenCount(), 0) << "a row beyond the next is ignored";
    // Rows must follow one another, but columns are free: the path goes from the middle to the
    // last and then to the first.
    Choose(NodeAt(0, 1));
    Choose(NodeAt(1, 2));
    Choose(NodeAt(2, 0));
    EXPECT_EQ(ChosenCount(), 3);
    Choose(NodeAt(0, 0));
    EXPECT_EQ(ChosenCount(), 1) << "going back to the first row cuts the path";
    EXPECT_EQ(Board().chosenNodes[0].Get(), &NodeAt(0, 0));

    // A path of one node is not enough to start. It is dropped, and the fight stays ready for
    // another try.
    Board().CheckLegitChooseNode();
    EXPECT_EQ(State(), FightState::Idle);
    EXPECT_EQ(ChosenCount(), 0);
}

TEST_F(Fight, TheGeneratorKeepsItsRanges) {
    Open();
    auto& generator = *Board().mathNodeGenerator;
    // The board is random, so one draw proves little. Three hundred make a value outside its range
    // likely to show up.
    for (int draw = 0; draw < 300; ++draw) {
        generator.MathNodeGenerate();
        int afterTwo = 30;
        for (int row = 0; row < 3; ++row) {
            int minus = 0;
            for (int column = 0; column < 3; ++column) {
                const fight::MathNode& node = NodeAt(row, column);
                ASSERT_NE(node.kindOfMath, KindOfMath::divide);
                // Limits depend on the row. A plus is a multiple of ten, from 20 to 70 in the
                // first two rows and 40 to 90 in the last, while the top factor falls from 6 to 3
                // to 2 as the crowd grows.
                switch (node.kindOfMath) {
                    case KindOfMath::plus:
                        EXPECT_EQ(node.value % 10, 0);
                        EXPECT_GE(node.value, row == 2 ? 40 : 20);
                        EXPECT_LE(node.value, row == 2 ? 90 : 70);
                        break;
                    case KindOfMath::multi:
                        EXPECT_TRUE(node.value >= 2 && node.value <= (row == 0 ? 6 : row == 1 ? 3 : 2));
                        break;
                    case KindOfMath::minus:
                        ++minus;
                        EXPECT_TRUE(node.value >= 10 && node.value <= 40);
                        break;
                    default: break;
                }
            }
            // The first row has no minus, and each later row has exactly one among its three
            // nodes, so there is a way around it.
            EXPECT_EQ(minus, row == 0 ? 0 : 1) << "row " << row;
            if (row < 2 && Board().biggestPossibleNode[static_cast<size_t>(row)]) afterTwo = generator.predictUnit;
        }
        if (generator.predictUnit > 100 && afterTwo > 100) {
            for (int column = 0; column < 3; ++column) EXPECT_NE(NodeAt(2, column).kindOfMath, KindOfMath::multi);
        }
    }
}

TEST_F(Fight, NodesChangeTheCrowd) {
    Open();
    auto& group = *fight::PlayerManager::Instance()->groupFriendlyUnit;
    struct Case {
        int start;
        KindOfMath kind;
        int value;
        int expected;
    };
    // The cases include multiplying an empty crowd, which stays empty, and an odd division, 25 /
    // 2, which rounds down to 12.
    for (const Case c : {Case{40, KindOfMath::multi, 3, 120},
                         {0, KindOfMath::multi, 3, 0},
                         {25, KindOfMath::divide, 2, 12},
                         {20, KindOfMath::plus, 30, 50},
                         {20, KindOfMath::minus, 5, 15}}) {
        RecycleAll(group.node());
        // Naming the base class calls its version of the function directly, even where the group's
        // own class overrides it.
        group.GroupUnit::SpawnInGroup(c.start, {});
        group.ChangeUnitNumber(c.kind, c.value, nullptr);
        game.Frames(3);
        EXPECT_EQ(Friendly(), c.expected) << c.start << " " << static_cast<int>(c.kind) << " " << c.value;
    }

    // A large add comes in batches of a hundred, 0.05 s apart.
    RecycleAll(group.node());
    group.GroupUnit::SpawnInGroup(50, {});
    // 50 times 6 is 300, so 250 are to be added: 100 at once makes 150, the next batch 250, and
    // the last 50 complete it. Each wait is just longer than the gap between batches.
    group.ChangeUnitNumber(KindOfMath::multi, 6, nullptr);
    EXPECT_EQ(Friendly(), 150);
    game.Wait(0.06);
    EXPECT_EQ(Friendly(), 250);
    game.Wait(0.06);
    EXPECT_EQ(Friendly(), 300);
}

TEST_F(Fight, AMinusNodeThatEmptiesTheCrowdEndsTheAttemptOnlyWithoutHeroes) {
    Open();
    auto& group = *fight::PlayerManager::Instance()->groupFriendlyUnit;
    // Taking 100 from 30 leaves nobody, and no hero was bought, so the attempt is over at once.
    // The second begins within the same call, which is why nothing is waited for.
    group.ChangeUnitNumber(KindOfMath::minus, 100, nullptr);
    EXPECT_EQ(Friendly(), 30) << "a new attempt brings a fresh crowd";
    EXPECT_EQ(Manager().currentRoundNumber, 2);
    EXPECT_EQ(State(), FightState::Idle);
}

TEST_F(Fight, BothSidesFallingTogetherWithAHeroStandingGoesForTheCastle) {
    Open(3);
    ASSERT_TRUE(fight::HeroesManager::Instance()->IsThereAnyHeroLeft());
    // The state is set by hand and both crowds are emptied before the check is called, so the
    // outcome rests on the Knight alone.
    Manager().SetState(FightState::UnitFight);
    RecycleAll(fight::PlayerManager::Instance()->groupFriendlyUnit->node());
    RecycleAll(fight::EnemyManager::Instance()->groupEnemyUnit->node());
    fight::FriendlyUnit::CheckLoseWin();
    EXPECT_EQ(State(), FightState::UnitAttackCastle);
}

TEST_F(Fight, ThePathsEndGoesForTheCastleWhenTheEnemyIsGoneAndLeavesAWinAlone) {
    Open();
    // The enemies are removed before the path is drawn, so the crowd reaches the end of it with
    // nobody left to fight.
    RecycleAll(fight::EnemyManager::Instance()->groupEnemyUnit->node());
    DragBestPath();
    game.Until("UnitAttackCastle", 10);
    EXPECT_EQ(fight::PlayerManager::Instance()->numberFrienly() > 0 || State() != FightState::UnitFight, true);
    // The log of entered states shows that the fight between crowds was skipped, even for a
    // moment, which the current state could not tell.
    EXPECT_EQ(probe::TimesEntered("UnitFight"), 0);

    // A castle that falls while the crowd still walks keeps its win.
    Reload();
    DragBestPath();
    // The stored health is changed in the middle of the fight, and the next hit works from that
    // value: 1 - 1 leaves nothing, and the castle falls while the crowd is walking.
    prefs::SetFloat(kCastleHealthKey, 1);
    fight::Castle::Instance()->TakeDamage(1);
    EXPECT_EQ(State(), FightState::Win);
    // Time for the crowd to finish its path. Arriving must not replace the win with an attack.
    game.Wait(7);
    EXPECT_EQ(State(), FightState::Win);
}

TEST_F(Fight, FailuresThePartsPassOverDoNotCrash) {
    Open(2, 5);
    RecycleAll(fight::EnemyManager::Instance()->groupEnemyUnit->node());
    auto& heroes = *fight::HeroesManager::Instance();
    // At level 5 Vader brings two cannons, so each kind of hero gets its turn in the loop below.
    ASSERT_EQ(heroes.aliveHeroes.size(), 4u) << "Knight, Vader and two cannons";
    for (auto& hero : heroes.aliveHeroes) {
        // Set again for each hero, so that each one strikes in the same state. With no enemies
        // left there is nothing for the area to hit.
        Manager().SetState(FightState::HeroFight);
        hero->AreaDamage();
    }
    EXPECT_EQ(State(), FightState::HeroFight);
    EXPECT_EQ(heroes.GetHeroWithIndex(99), nullptr);

    // A board whose best path has empty entries still shows its hint.
    Manager().SetState(FightState::Starting);
    // The entries are emptied while the fight is starting, before the hint reads them. Reaching
    // Idle shows that the start was not held up.
    for (auto& entry : Board().biggestPossibleNode) entry = {};
    game.Wait(5);
    EXPECT_EQ(State(), FightState::Idle);
}

TEST_F(Fight, VadersLevelSetsHisCannons) {
    // The pairs sit on either side of the steps: the second cannon comes at level 5 and the third
    // at level 10.
    for (const auto& [level, cannons] : {std::pair{4, 1}, {5, 2}, {9, 2}, {10, 3}}) {
        EXPECT_EQ(fight::HeroesManager::CannonsFor(level), cannons) << level;
    }
    Open(0, 10);
    const auto& roster = fight::HeroesManager::Instance()->aliveHeroes;
    // Vader and three cannons, as no Knight was bought. The cannons follow him in the list and
    // take over his level.
    ASSERT_EQ(roster.size(), 4u);
    EXPECT_EQ(roster[0]->node().name, "Vader");
    for (size_t i = 1; i < roster.size(); ++i) EXPECT_EQ(roster[i]->level, 10);
}

TEST_F(Fight, TheCastleKeepsItsDamageAndItsFallWins) {
    prefs::SetFloat(kCastleHealthKey, 3);
    Open();
    auto& castle = *fight::Castle::Instance();
    EXPECT_FLOAT_EQ(castle.CurrentHealth(), 3);
    castle.TakeDamage(2);
    // Damage is stored with the hit itself, not at the end of the fight, so quitting at this point
    // keeps it.
    EXPECT_FLOAT_EQ(prefs::GetFloat(kCastleHealthKey, 0), 1);
    EXPECT_NE(State(), FightState::Win);
    castle.TakeDamage(5);
    EXPECT_EQ(State(), FightState::Win);
    // Hitting a castle that has already fallen must not count a second win, which is checked two
    // lines on.
    castle.TakeDamage(5);
    EXPECT_LE(castle.CurrentHealth(), 0);
    EXPECT_EQ(VariableSystem::IndexWinFight.Get(), 1);
    // The button is still hidden 2.5 s after the win and is there at 3.5 s.
    game.Wait(2.5);
    EXPECT_FALSE(Driver::Shows("UIWin/.../btn_next"));
    game.Wait(1);
    EXPECT_TRUE(Driver::Shows("UIWin/.../btn_next"));
}

TEST_F(Fight, EnemyCountsAndTrapsFollowTheFightLevel) {
    Open();
    const auto& enemy = *fight::EnemyManager::Instance()->groupEnemyUnit;
    // Levels beyond the table scale its last entry, by 1.06 at level 25 and by 1.18 at level 95,
    // with fractions cut off.
    const auto last = enemy.fist10LevelEnemyNumber.back();
    struct Case {
        int level;
        int min, max;
    };
    for (const Case c : {Case{0, enemy.fist10LevelEnemyNumber[0].min, enemy.fist10LevelEnemyNumber[0].max},
                         {25, int(1.06f * last.min), int(1.06f * last.max)},
                         {95, int(1.18f * last.min), int(1.18f * last.max)}}) {
        for (int draw = 0; draw < 40; ++draw) {
            // The upper limit is exclusive, and the count is random within the range, so each
            // level is drawn forty times.
            const int count = enemy.CalculateEnemy(c.level);
            EXPECT_TRUE(count >= c.min && count < c.max) << c.level << ": " << count;
        }
    }
    const auto& traps = *fight::TrapManager::Instance();
    const int lastTrap = static_cast<int>(traps.trapList.size()) - 1;
    // The first two levels get the last entry of the list. From level 2 on the choice is random,
    // and sixty draws are expected to bring up each entry at least once.
    EXPECT_EQ(traps.ChooseTrap(0), lastTrap);
    EXPECT_EQ(traps.ChooseTrap(1), lastTrap);
    std::set<int> drawn;
    for (int draw = 0; draw < 60; ++draw) drawn.insert(traps.ChooseTrap(2));
    EXPECT_EQ(std::ssize(drawn), lastTrap + 1);
}

TEST_F(Fight, TenCastlesTakenFinishANationWhoseRewardPaysOnceAndOpensTheNext) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    GoHome();
    // Looks up the manager at each call, because the map is loaded anew for each region and an
    // earlier reference would be stale.
    const auto progress = [] { return ChooseMap::NationManager::Instance()->CurrentRegion(); };
    for (int region = 0; region < ChooseMap::kRegionsPerNation; ++region) {
        VariableSystem::isClickAttack.Set(true);  // The ship has sailed.
        Driver::LoadScene(kMapScene);
        game.UntilScene(kMapScene);
        ASSERT_EQ(progress(), region);
        // The tutorial covers the map on the first visit only; waiting for it later would fail.
        if (region == 0) game.ClickWhenReady("UITutotial/.../btnOk", 4);
        game.ClickWhenReady(fmt::format("Region{}/.../attackImage", region), 5);
        game.UntilScene(kFightScene);
        game.SetBot(true);
        // A loss is answered with a retry, which keeps the castle's damage, so a fight too hard
        // for one go is worn down over up to four.
        for (int attempt = 0; attempt < 4 && State() != FightState::Win; ++attempt) {
            game.RunUntil([] { return State() == FightState::Win || State() == FightState::Lose; }, 120);
            if (State() == FightState::Lose) game.ClickWhenReady("UILose/.../btnRetry", 4), game.Until("Retry", 8);
        }
        game.SetBot(false);
        ASSERT_EQ(State(), FightState::Win) << "region " << region;
        game.ClickWhenReady("UIWin/.../btn_next", 6);
        game.UntilScene(kBuildScene, 5);
    }
    EXPECT_EQ(VariableSystem::CurrentFightLevel.Get(), 10);

    VariableSystem::isClickAttack.Set(true);
    Driver::LoadScene(kMapScene);
    game.UntilScene(kMapScene);
    const uint64_t gems = VariableSystem::currentGem.Get();
    game.UntilTappable("getButton", 4);
    game.Wait(1);  // Until the popup has come to rest.
    // The spot is worked out before the first tap, because the button may be gone after it. Both
    // taps land on the same place, and the reward must be paid once.
    const Vec2 claim = game.Flip(game.Find("getButton").front().area.Center());
    game.Tap(claim);
    game.Tap(claim);
    EXPECT_EQ(VariableSystem::currentGem.Get(), gems + ChooseMap::Tuning().rewards[0]);
    EXPECT_EQ(ChooseMap::NationManager::Instance()->CurrentNationName(), NationName::EGYPT);
    // The new nation starts from its first region, and the castle there takes the style of that
    // nation.
    EXPECT_EQ(progress(), 0);
    game.ClickWhenReady("btnContinue", 4);
    game.ClickWhenReady("Region0/.../attackImage", 5);
    game.UntilScene(kFightScene);
    EXPECT_EQ(fight::CurrentCastleStyle(), CastleStyle::Egypt);
}

TEST_F(Fight, TheBotReachesAnEndAcrossLevelsAndHeroes) {
    struct Case {
        int knight, vader, level;
    };
    // The first fight only brings up the scene. Each case then changes the stored heroes and level
    // and reloads, which is quicker than going through the main scene again.
    Open();
    for (const Case c : {Case{0, 0, 0}, {3, 0, 4}, {0, 6, 9}, {10, 10, 30}, {1, 1, 61}}) {
        prefs::SetInt("isBuyKnight", c.knight > 0);
        // The level is kept at 1 or more even for a hero who isn't bought; whether he takes part
        // is decided by the purchase alone.
        prefs::SetInt("levelHeroKnight", std::max(c.knight, 1));
        prefs::SetInt("isBuyVader", c.vader > 0);
        prefs::SetInt("levelHeroVader", std::max(c.vader, 1));
        VariableSystem::CurrentFightLevel.Set(c.level);
        Reload();
        game.SetBot(true);
        // Either result will do. The test is about a fight that gets stuck, and the message names
        // the state it stopped in.
        const bool ended = game.RunUntil([] { return State() == FightState::Win || State() == FightState::Lose; }, 120);
        game.SetBot(false);
        EXPECT_TRUE(ended) << c.knight << " " << c.vader << " " << c.level << ": " << fight::NameOf(State());
    }
}

// Two hundred fights, about half a minute: run on demand with --gtest_also_run_disabled_tests.
TEST_F(Fight, DISABLED_TwoHundredFightsAcrossLevelsAndLineUpsEachReachAnEnd) {
    Open();
    for (int i = 0; i < 200; ++i) {
        // The steps share no factor with 11, so each hero goes through the levels 0 to 10 in a
        // different order, and 13 does the same for the 70 fight levels. The second fight has a
        // Knight of 7, a Vader of 5 and level 13. A failure can be repeated from its number.
        const int knight = (i * 7) % 11, vader = (i * 5) % 11;
        prefs::SetInt("isBuyKnight", knight > 0);
        prefs::SetInt("levelHeroKnight", std::max(knight, 1));
        prefs::SetInt("isBuyVader", vader > 0);
        prefs::SetInt("levelHeroVader", std::max(vader, 1));
        VariableSystem::CurrentFightLevel.Set((i * 13) % 70);
        Reload();
        game.SetBot(true);
        const bool ended = game.RunUntil([] { return State() == FightState::Win || State() == FightState::Lose; }, 150);
        game.SetBot(false);
        EXPECT_TRUE(ended) << i << ": " << fight::NameOf(State());
    }
}

}  // namespace
}  // namespace throng
