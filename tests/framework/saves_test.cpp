/*
 * Checks what the saved values look like in storage and how damaged or extreme ones are read back.
 * The first tests write raw text or numbers under a key and read them through the typed accessors,
 * or the other way round, which pins the stored format. The cooldown tests go through a booted
 * game, since a timer lives partly in a widget and partly in a saved finish time that outlasts it.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "framework/time/cool_down.h"
#include "framework/time/time_keepers.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace throng {
namespace {

using namespace std::chrono_literals;
namespace saved = VariableSystem;

using Saves = EngineTest;

TEST_F(Saves, AValueThatIsNotValidReadsAsItsDefault) {
    // The last text is 2^64, one more than the 64-bit counter can hold; it falls back to 40 like
    // the others instead of wrapping to 0.
    for (const char* text : {"", "abc", "-5", "12x", "18446744073709551616"}) {
        prefs::SetString("currentGem", text);
        EXPECT_EQ(saved::currentGem.Get(), 40u) << text;
    }
    struct Case {
        const SavedNumber<int>& value;
        int stored, read;
    };
    // Quality 3 is refused while 5 is accepted, so that check is not a plain upper limit.
    for (const auto& [value, stored, read] : {Case{saved::currentLevel, 0, 1},
                                              {saved::currentLevel, -3, 1},
                                              {saved::IDCurrentSkin, 21, 1},
                                              {saved::CurrentColor, 10, 8},
                                              {saved::CurrentQuality, 3, 1},
                                              {saved::CurrentQuality, 5, 5}}) {
        prefs::SetInt(value.key, stored);
        EXPECT_EQ(value.Get(), read) << value.key << " " << stored;
    }
    prefs::SetFloat("ValueBonusCoin", std::nanf(""));
    EXPECT_EQ(saved::ValueBonusCoin.Get(), 28);
    prefs::SetInt("isSound", 2);
    EXPECT_FALSE(saved::isSound.Get());
}

TEST_F(Saves, NumbersStopAtTheirEnds) {
    // The gems start at their default of 40, so taking 41 would wrap an unsigned number to a huge
    // balance; it stops at 0.
    saved::MinusGem(41);
    EXPECT_EQ(prefs::GetString("currentGem"), "0");
    // Six below the largest 64-bit number, so adding 100 must stop at that number.
    prefs::SetString("currentCoin", "18446744073709551609");
    saved::PlusCoin(100);
    EXPECT_EQ(prefs::GetString("currentCoin"), "18446744073709551615");
    saved::currentLevel.Set(1);
    EXPECT_FALSE(saved::isPassAtLeatOneLevel());
    // The sum 1 + 2147483647 does not fit an int, so the limit has to be applied without
    // overflowing on the way.
    saved::currentLevel.Add(std::numeric_limits<int>::max());
    EXPECT_EQ(saved::currentLevel.Get(), saved::kMaxLevel);
    EXPECT_TRUE(saved::isPassAtLeatOneLevel());
}

TEST_F(Saves, AMomentIsPackedUtcTicks) {
    const WallTime unixEpoch;
    clock::InjectWall(unixEpoch, 3h);
    CustomPlayerPrefs::SetDateTime("t", unixEpoch);
    // The format is that of .NET's DateTime.ToBinary: ticks of 100 ns since year 1, with the top
    // two bits for the kind of time. The Unix epoch is 621355968000000000 ticks, and the mark for
    // local time takes 2^63 off it, which gives this negative number.
    EXPECT_EQ(prefs::GetString("t"), "-8602016068854775808");

    // One second off the epoch, so that a fallback cannot be mistaken for a value that was read.
    const WallTime fallback = unixEpoch + 1s;
    for (const auto& [text, moment] : {std::pair{"-8602016068854775808", unixEpoch},
                                       {"5233041986427387904", unixEpoch},      // Marked as UTC.
                                       {"621355968000000000", unixEpoch - 3h},  // No zone: the device's.
                                       {"9223372036854775807", fallback},
                                       {"noon", fallback}}) {
        prefs::SetString("t", text);
        EXPECT_EQ(JRPlayerPrefs::GetDateTime("t", fallback), moment) << text;
    }
}

TEST_F(Saves, DoublesEnumsAndObjectsAreText) {
    // Seventeen significant digits are enough to bring any double back exactly, hence the long
    // text for 0.1.
    for (const auto& [value, text] : {std::pair{0.1, "0.10000000000000001"}, {1e17, "1E+17"}, {250.0, "250"}}) {
        CustomPlayerPrefs::SetDouble("d", value);
        EXPECT_EQ(prefs::GetString("d"), text);
        EXPECT_EQ(CustomPlayerPrefs::GetDouble("d"), value);
    }
    enum class Land { North, South };
    constexpr std::string_view kLands[] = {"North", "South"};
    // A name must match in case, and a number is taken as an index if it is in range: "1" is
    // South, while "south" and "7" give the default.
    for (const auto& [text, land] :
         {std::pair{"South", Land::South}, {"1", Land::South}, {"south", Land::North}, {"7", Land::North}}) {
        prefs::SetString("e", text);
        EXPECT_EQ(CustomPlayerPrefs::GetEnumValue("e", kLands, Land::North), land) << text;
    }
    CustomPlayerPrefs::SetObjectValue("o", std::optional(std::vector{1, 2}));
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<std::vector<int>>("o"), std::vector({1, 2}));
    // The key still holds "250" from the loop above. That is valid JSON but no list, so the result
    // is empty.
    EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<std::vector<int>>("d"));
}

class CoolDowns : public PlayTest {
protected:
    static constexpr auto kKey = COOL_DOWN_KEY::Increase_Unit_01;
    static constexpr char kFinishKey[] = "CoolDownIncrease_Unit_01_finish_time";

    CoolDowns() { game.Boot(); }
    static CoolDown& NewWidget() { return scenes::NewRoot("Widget").Add<CoolDown>(); }
    Action Count(const Object& owner) {
        return {owner, [this] { ++completions; }};
    }

    int completions = 0;
};

TEST_F(CoolDowns, RunOnWhileTheGameIsClosed) {
    auto& before = NewWidget();
    before.StartCoolDown(kKey, 1, TimeType::Minutes, Count(before));
    game.Restart(100);
    // With no widget to claim it, the expired finish time must stay in storage. The widget from
    // before the restart must not be touched any more.
    game.Frames(5);
    ASSERT_TRUE(prefs::HasKey(kFinishKey));
    auto& after = NewWidget();
    after.Init(kKey, Count(after));
    EXPECT_EQ(completions, 0);
    // The completion does not come from inside Init but in the frames after it, and then the key
    // is removed.
    game.Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(after.IsHasKey());
}

TEST_F(CoolDowns, NoEarlierTimerTakesTheCompletion) {
    auto& gone = NewWidget();
    gone.StartCoolDown(kKey, 0.2f, TimeType::Seconds, {});
    DestroyNow(gone.node());
    auto& widget = NewWidget();
    widget.Init(kKey, {});
    // The second Init replaces the first one's empty action. Neither that nor the destroyed
    // widget's timer may use up the completion.
    widget.Init(kKey, Count(widget));
    game.Wait(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(CoolDowns, ACompletionMayStartTheNext) {
    auto& widget = NewWidget();
    const auto again = [&] { widget.StartCoolDown(kKey, 0.2f, TimeType::Seconds, Count(widget)); };
    // The zero-length run ends at once and starts the next from its own completion. Clearing the
    // old timer after the callback would wipe out the new one, and the count would stay 0.
    widget.StartCoolDown(kKey, 0, TimeType::Seconds, {widget, again});
    game.Wait(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(CoolDowns, ADamagedFinishDoesNotLockItForEver) {
    auto& widget = NewWidget();
    widget.StartCoolDown(kKey, 1, TimeType::Hours, Count(widget));
    prefs::SetString(kFinishKey, "garbage");
    // An hour should remain, but the unreadable finish counts as reached, so the timer ends within
    // two frames.
    game.Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayTest, TheBuildingBadgeCountsTheTimeAway) {
    saved::TimeOffHomeScene.Set(clock::Wall() - 1h);
    game.Boot();
    game.Wait(1);
    // One hour away is 3600 s, and the second waited after the boot makes 3601.
    EXPECT_NEAR(TimeConfig::timerConfig.Get(), 3601, 0.1);
    EXPECT_EQ(saved::LastTimeLogin.Get(), "01/01/2026 12:00:00");
}

}  // namespace
}  // namespace throng
