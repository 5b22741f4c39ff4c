/*
 * Keeps the energy count and a moment in the save, and refills the count in two ways. While the
 * game runs, the routine begun by OnStart adds a unit per interval. For time away, SavePower
 * stamps the moment on pause or quit, and LoadPower turns the gap since then into units on start
 * or resume.
 */
#include "pvp/record/power_restorer.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cstdio>

#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "framework/saves/string_safe_access.h"
#include "screens/currency/popup_ingame.h"

namespace throng {
namespace {

namespace keys = StringSafeAccess;
using namespace std::chrono;

/// The moment as "12/31/2026 23:59:00", in UTC.
std::string MomentText(WallTime moment) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", floor<seconds>(moment));
}

std::optional<WallTime> ReadMoment(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // Exactly six fields must match. The closing %c catches trailing text: "12/31/2026 23:59:00x"
    // gives 7 and is refused, as is a text cut short.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &rest) != 6) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    return WallTime(sys_days(date) + hours(hour) + minutes(minute) + seconds(second));
}

}  // namespace

int PowerRestorer::Power() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_POWER, maxPower);
}

void PowerRestorer::SetPower(int value) {
    prefs::SetInt(keys::PP_PLAYER_MULTI_POWER, value);
}

void PowerRestorer::IncreasePower(int amount) {
    SetPower(Power() + amount);
}

void PowerRestorer::LoadPower() {
    // Granted energy above ten has to leave here, since the min below would cut 13 down to 10.
    if (!prefs::HasKey(keys::PP_PLAYER_MULTI_POWER) || Power() >= maxPower) return;
    const std::string stored = prefs::GetString(keys::PP_PLAYER_MULTI_LASTTIME);
    if (stored.empty()) return;
    const WallTime now = clock::Wall();
    if (const auto moment = ReadMoment(stored); moment && *moment <= now) {
        // Whole intervals only: 1500 seconds away is 2.5 intervals, so 4 energy becomes 6. The
        // 64-bit count is capped before it is narrowed to int.
        const auto periods = static_cast<int64_t>(duration<double>(now - *moment).count() / restoreInterval);
        SetPower(static_cast<int>(std::min<int64_t>(maxPower, Power() + periods)));
    }
    // What was away is now credited: a second load, such as the next scene's, adds nothing for it.
    prefs::SetString(keys::PP_PLAYER_MULTI_LASTTIME, MomentText(now));
}

void PowerRestorer::SavePower() {
    prefs::SetString(keys::PP_PLAYER_MULTI_LASTTIME, MomentText(clock::Wall()));
    prefs::Save();
}

void PowerRestorer::OnStart() {
    LoadPower();
    StartRoutine(RestorePower());
}

void PowerRestorer::OnPause(bool paused) {
    paused ? SavePower() : LoadPower();
}

Routine PowerRestorer::RestorePower() {
    for (;;) {
        // The wait runs at full energy too, so a unit spent midway comes back in less than a whole
        // interval.
        co_await Seconds(restoreInterval);
        if (Power() < maxPower) {
            IncreasePower(1);
            if (auto bar = PopupIngame::instance) bar->setDataTextEnergy();
        }
    }
}

}  // namespace throng
