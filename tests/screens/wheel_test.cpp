// The colour wheel: where a spin lands, what it recolours, and when it asks for an advert.
#include "engine/ui/canvas_tree.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/home/popup_home.h"
#include "screens/ui_manager.h"
#include "screens/wheel/spin_lucky.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

// Every test starts at level 2 on the home screen with the colour button ready, so the first spin
// can be started at once.
class Wheel : public PlayTest {
protected:
    void SetUp() override {
        saved::currentLevel.Set(2);
        GoHome();
        game.UntilTappable("btn_Color");
    }
    SpinLucky& Spinner() { return *scenes::Find<SpinLucky>(true); }
    /// Long enough for a spin that lands where the last one did, and so turns again.
    void Spin() {
        game.Click("btn_Color");
        game.Wait(8);
    }
};

// Ten sections of 36 degrees each: 324 / 36 is section 9, and 360 wraps round to section 0. Angles
// of 18 and 342 fall halfway between two boundaries and give no section.
TEST_F(Wheel, SectionsLieOnTheBoundariesAndAFullTurnIsTheFirst) {
    struct Case {
        int degrees;
        std::optional<int> section;
    };
    for (const Case& c : {Case{0, 0}, {36, 1}, {288, 8}, {324, 9}, {360, 0}, {18, std::nullopt}, {342, std::nullopt}}) {
        EXPECT_EQ(Spinner().SectionAt(c.degrees), c.section) << c.degrees;
    }
}

TEST_F(Wheel, ASpinLocksHomeThenColoursTheCrowdWhereItLands) {
    // Before any spin the wheel rests at 288 degrees, which is section 8.
    EXPECT_NEAR(Spinner().Angle(), 288, 0.01);
    game.Click("btn_Color");
    game.Frames(3);
    EXPECT_TRUE(PopupHome::instance->isRunLuckySpine);
    EXPECT_FALSE(game.CanTap("btn_Setting"));
    // The press on Play during the spin is made on purpose: the state must stay at Starting.
    game.ClickWhenReady("Play");
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Starting) << "play waits for the wheel";
    game.Wait(4);

    const int landed = RoundToInt(Spinner().Angle());
    EXPECT_EQ(landed % 36, 0);
    // The remainder by 360 comes first because a full turn means section 0. An angle of 324 gives
    // 9 and 360 gives 0, not 10.
    EXPECT_EQ(saved::CurrentColor.Get(), (landed % 360) / 36);
    EXPECT_FALSE(PopupHome::instance->isRunLuckySpine);
    EXPECT_TRUE(game.CanTap("btn_Setting"));
    EXPECT_EQ(saved::indexDemAdsColor.Get(), 1);
}

TEST_F(Wheel, ASpinIsWatchedInColourToItsLitSectionAndEachUnitBurstsInTheNewColour) {
    const auto wheelIsGrey = [] {
        for (const ui::Placed& placed : ui::CollectAll()) {
            if (placed.graphic->node().name == "Wheel") return placed.grey;
        }
        // If no graphic of that name is drawn, the answer is grey, so a missing wheel fails the
        // check below.
        return true;
    };
    SpinLucky& wheel = Spinner();
    game.Click("btn_Color");
    game.Wait(0.4);
    EXPECT_GT(wheel.stage->LocalScale().x, 1.3f) << "brought forward while it turns";
    EXPECT_FALSE(wheelIsGrey()) << "locked, but in its colours";
    // Waiting for the landing itself, up to 5 s, matters because the bursts checked next are short
    // and a longer fixed wait could miss them.
    ASSERT_TRUE(game.RunUntil([] { return !PopupHome::instance->isRunLuckySpine; }, 5));
    game.Frames(2);
    EXPECT_TRUE(wheel.img_Landed->node().IsActive());

    // The saved section number is also the index of the prize material, whose colour each burst
    // must take.
    const Color landed = PlayerManager::Instance()->PrizeMaterial.at(saved::CurrentColor.Get())->color;
    const Node& crowd = PlayerManager::Instance()->heroGroup->node();
    // Without units the loops below would check nothing, so an empty crowd stops the test here.
    ASSERT_GT(crowd.ChildCount(), 0);
    for (const Node* unit : crowd.Children()) {
        const ParticleSystem& burst = *unit->Get<HeroUnitBase>().recolourFX;
        EXPECT_TRUE(burst.IsPlaying());
        EXPECT_EQ(burst.tint, landed);
    }
    game.Wait(1.5);
    for (const Node* unit : crowd.Children()) {
        EXPECT_FALSE(unit->Get<HeroUnitBase>().recolourFX->IsPlaying()) << "a short burst, not a lasting twinkle";
    }
    // The lit section and the enlarged stage belong to the spin alone. Both are back to normal 1.5
    // s later.
    EXPECT_FALSE(wheel.img_Landed->node().IsActive());
    EXPECT_FLOAT_EQ(wheel.stage->LocalScale().x, 1);
}

TEST_F(Wheel, TwoSpinsAreFreeAndTheThirdIsAnAdverts) {
    Spin();
    Spin();
    // Each free spin raises the count by one, and at 2 the button shows its advert mark.
    EXPECT_EQ(saved::indexDemAdsColor.Get(), 2);
    EXPECT_TRUE(Spinner().img_AdsColor->node().IsActive());

    ads::SetPlaceholderMode(ads::PlaceholderMode::Skip);
    const float before = SpinLucky::FinalAngelSpin();
    Spin();
    // The target angle is the same as before, so the early close did not even choose a new landing
    // place.
    EXPECT_EQ(SpinLucky::FinalAngelSpin(), before) << "an advert closed early spins nothing";

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    game.Click("btn_Color");
    // The wait covers the advert's countdown and then the same 8 s that Spin allows.
    game.Wait(ads::AdvertCard::kCountdown + 8);
    // The paid spin sets the count back to 0, which makes the next spins free again. Only the
    // advert watched to its end is added to the reward count.
    EXPECT_EQ(saved::indexDemAdsColor.Get(), 0);
    EXPECT_FALSE(Spinner().img_AdsColor->node().IsActive());
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 1);
}

TEST_F(Wheel, ASpinCutShortByHidingHomeLandsAndUnlocksHome) {
    game.Click("btn_Color");
    // Ten frames leave the wheel still turning when home is hidden.
    game.Frames(10);
    UiManager::Instance()->HideHome();
    game.Wait(1);
    const int landed = RoundToInt(Spinner().Angle());
    // Even cut short, the wheel must rest on a whole section and the saved colour must agree with
    // it.
    EXPECT_EQ(landed % 36, 0);
    EXPECT_EQ(saved::CurrentColor.Get(), (landed % 360) / 36);
    UiManager::Instance()->ShowHome();
    game.UntilTappable("btn_Setting");
    EXPECT_TRUE(game.CanTap("btn_Color"));
    game.Wait(0.5);
    game.ClickWhenReady("Play");
    // During a spin Play is held back. The change to Run shows that the lock went with the cut
    // spin.
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Run);
}

}  // namespace
}  // namespace throng
