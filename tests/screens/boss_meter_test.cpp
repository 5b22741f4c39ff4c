// The boss's bonus meter and the sweep that it shares with the result popups' needles.
#include "engine/ui/controls.h"
#include "framework/saves/variable_system.h"
#include "platform/haptics.h"
#include "playtest/probe.h"
#include "runner/flow/game_manager.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/needle/needle.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace throng {
namespace {

TEST(SweepZones, BordersBelongToTheZoneOnTheirLeft) {
    struct Case {
        const SweepZones& zones;
        float x;
        // Empty when the position lies outside the meter.
        std::optional<int> zone;
    };
    // Both ends of a meter are inside it, and each inner border counts for the left zone. With a
    // border at -33, x = -33 gives zone 0 and x = -32.9 gives zone 1. The multiplier meter spans
    // -209 to 209 and the boss meter -200 to 200, so 201 is already outside the latter.
    for (auto c : {Case{kMultiplierZones, -209, 0},
                   {kMultiplierZones, -33, 0},
                   {kMultiplierZones, -32.9f, 1},
                   {kMultiplierZones, 119, 1},
                   {kMultiplierZones, 119.1f, 2},
                   {kMultiplierZones, 209, 2},
                   {kMultiplierZones, -209.1f, std::nullopt},
                   {kMultiplierZones, 209.1f, std::nullopt},
                   {kBossMeterZones, -200, 0},
                   {kBossMeterZones, -135, 0},
                   {kBossMeterZones, -11, 1},
                   {kBossMeterZones, -10.9f, 2},
                   {kBossMeterZones, 119, 2},
                   {kBossMeterZones, 119.1f, 3},
                   {kBossMeterZones, 200, 3},
                   {kBossMeterZones, 201, std::nullopt}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.zones.ZoneAt(c.x), c.zone);
    }
    // A zone number is the index into these values: zone 2 of the boss meter is worth 80.
    EXPECT_EQ(kBossMeterZones.values, (std::vector{10, 40, 80, 40}));
    EXPECT_EQ(kMultiplierZones.values, (std::vector{2, 5, 3}));
}

constexpr int kBossLevel = 15;  ///< A generated level that ends at the boss.

class BossMeter : public PlayTest {
protected:
    // Jumps straight to the boss state instead of playing the level. The level is saved first so
    // that the scene is built for it. Pass `again` for a second showing within one test, which
    // restarts the game rather than booting it from home.
    void OpenMeter(bool again = false) {
        VariableSystem::currentLevel.Set(kBossLevel);
        if (again) {
            game.Restart();
            game.UntilScene(1);
            game.Wait(1.2);
        } else {
            GoHome();
        }
        probe::Watch();
        GameManager::Instance()->ChangeState(GameState::EngageBoss);
        game.Frames(1);
    }
    static int Crowd() { return probe::Crowd()->count; }
    static LuckyBonusPlayer& Marker() { return *LuckyBonusPlayer::Instance; }
    /// Runs until the marker is over `zone`.
    void UntilZone(int zone) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // marker wherever it is.
        ASSERT_TRUE(game.RunUntil([&] { return Marker().index_lucky == zone; }, 3));
    }
};

TEST_F(BossMeter, ATapGrowsTheCrowdByTheZoneUnderTheMarkerOnceAndStartsTheFight) {
    for (int zone : {0, 2}) {
        SCOPED_TRACE(zone);
        // The first pass boots the game and the second, for zone 2, restarts it.
        OpenMeter(zone != 0);
        UntilZone(zone);
        const int before = Crowd();
        const int hapticsBefore = haptics::ImpactCount();
        game.Click("btnTapBonus");
        // Read right after the tap, when the marker must have stopped: zone 0 should give 10 and
        // zone 2 should give 80.
        const int bonus = Marker().value;
        EXPECT_EQ(bonus, kBossMeterZones.values[zone]);
        game.Click("btnTapBonus");  // A second tap in the same showing does nothing.
        game.Until("FightBoss", 3);
        game.Wait(1);
        EXPECT_GT(before, 0);
        // The second tap would show up here as twice the bonus.
        EXPECT_EQ(Crowd(), before + bonus);
        EXPECT_EQ(probe::TimesEntered("FightBoss"), 1);
        EXPECT_FALSE(game.Shows("btnTapBonus"));
        EXPECT_LE(haptics::ImpactCount() - hapticsBefore, 1);  // The marker stopped: no more zone changes.
    }
}

TEST_F(BossMeter, ATapAtTheVeryStartPaysTheFirstZoneAndNotNothing) {
    OpenMeter();
    const int before = Crowd();
    // Calls the handler directly, one frame after the meter opens and without waiting for the
    // marker to report a zone. The payout must still be the first zone's 10.
    PopupLuckyBonus::Instance->_OnclickBonus();
    game.Until("FightBoss", 3);
    game.Wait(1);
    EXPECT_EQ(Crowd(), before + 10);
}

TEST_F(BossMeter, TheMarkerTapsThePhoneOnceForEachZoneItEnters) {
    OpenMeter();
    // Starting the count inside zone 0 keeps the entry into that zone out of it.
    UntilZone(0);
    const int before = haptics::ImpactCount();
    // One sweep out, 0.7 s, crosses three borders.
    game.Wait(LuckyBase::kSweepSeconds - 0.05);
    EXPECT_EQ(haptics::ImpactCount() - before, 3);
    EXPECT_EQ(Marker().index_lucky, 3);
}

TEST_F(BossMeter, EveryZoneHoldsItsLabelAtOneSizeAndTheMarkerPointsIntoTheZoneItReads) {
    OpenMeter();
    game.Wait(0.5);
    const auto& labels = Marker().Lst_txt_lucky;
    ASSERT_EQ(labels.size(), kBossMeterZones.values.size());
    for (const auto& label : labels) {
        SCOPED_TRACE(label->Shown());
        EXPECT_NEAR(label->Measure().y, labels.front()->Measure().y, 0.5f) << "none squeezed smaller";
    }
    for (int zone = 0; zone < static_cast<int>(labels.size()); ++zone) {
        SCOPED_TRACE(zone);
        UntilZone(zone);
        game.Frames(1);
        // The centre of the marker's rectangle is taken as its tip, and the zone's face is the
        // rectangle of the label's parent. Both are in screen space, so they compare directly,
        // with 3 units of slack at either edge.
        const float tip = Marker().node().Get<ui::Rect>().ScreenArea().Center().x;
        const ui::Area face = labels[zone]->node().Parent()->Get<ui::Rect>().ScreenArea();
        EXPECT_GE(tip, face.min.x - 3);
        EXPECT_LE(tip, face.max.x + 3);
    }
}

class Flickers : public EngineTest {};

TEST_F(Flickers, AZoneBlinksForItsTimeThenHoldsFullyOpaque) {
    Node& root = Draft();
    auto& flicker = root.Add<FlickerComplete>();
    for (int zone = 0; zone < 3; ++zone) flicker.lst_img_bonusGem.push_back(root.AddChild("Zone").Add<ui::Image>());
    // Lasts half a second: the first check, at 0.05 s, falls inside the blink, and the second, at
    // 0.65 s, after it.
    flicker.curtime = 0.5f;
    root.SetActive(true);
    ui::Image& chosen = *flicker.lst_img_bonusGem[1];

    flicker.Blink(1);
    Wait(0.05);
    EXPECT_LT(chosen.color.a, 1);
    EXPECT_TRUE(tween::IsTweening(chosen));
    EXPECT_FALSE(tween::IsTweening(*flicker.lst_img_bonusGem[0]));
    Wait(0.6);
    EXPECT_FALSE(tween::IsTweening(chosen));
    // Alpha must end at exactly 1, or the zone would stay partly faded once the tween is gone.
    EXPECT_EQ(chosen.color.a, 1);
}

class QuarterStars : public EngineTest {};

TEST_F(QuarterStars, BlinkAtTheWholePartsOfEachQuarterAndListenOnce) {
    Node& root = Draft();
    auto& slider = root.AddChild("Bar").Add<ui::Slider>();
    slider.maxValue = 10;
    auto& stars = root.AddChild("Stars").Add<BlinkSlider>();
    std::vector<ui::Image*> filters;
    for (int k = 0; k < 4; ++k) {
        Node& star = root.AddChild(fmt::format("Star{}", k));
        auto& point = star.Add<Img_CoinPoint>();
        point.starImg = star.AddChild("Star").Add<ui::Image>();
        point.whiteFilterImg = star.AddChild("Filter").Add<ui::Image>();
        filters.push_back(point.whiteFilterImg.Get());
        // The order of this list ties a star to its quarter: the first star belongs to the first
        // quarter.
        stars.img_CoinPoints.push_back(point);
    }
    stars.slider = slider;
    root.SetActive(true);
    // Shown and hidden again: still one listener.
    stars.node().SetActive(false);
    stars.node().SetActive(true);

    const auto blinking = [&] {
        std::vector<bool> lit;
        lit.reserve(filters.size());
        for (auto* filter : filters) lit.push_back(tween::IsTweening(*filter));
        return lit;
    };
    // With a maximum of 10, the quarters are 2.5, 5, 7.5 and 10, and their whole parts 2, 5, 7 and
    // 10. The exact quarters 2.5 and 7.5 therefore light nothing, while 2 lights the first star
    // and 7 the third.
    for (float value : {2.5f, 7.5f, 3.0f}) slider.SetValue(value);
    Frames(1);
    EXPECT_EQ(blinking(), (std::vector{false, false, false, false}));
    for (float value : {2.0f, 7.0f}) slider.SetValue(value);
    Frames(1);
    EXPECT_EQ(blinking(), (std::vector{true, false, true, false}));
}

}  // namespace
}  // namespace throng
