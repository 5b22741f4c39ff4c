/*
 * Converts between units of time, between local and Unix time, and from times to texts. Units meet
 * in milliseconds, except for the pairs that have a calendar factor. Local times are UTC shifted
 * by the clock's zone offset, which is added on the way in and subtracted on the way out. The
 * clock-style texts all pass through ToDDHHMMSS.
 */
#include "framework/util/time_utils.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "engine/core/fault.h"
#include "framework/core/parse.h"

namespace throng::JRUtils {
namespace {

using namespace std::chrono;

constexpr double kMillisecondsPerDay = 86'400'000;

std::optional<double> MillisecondsIn(TimeType unit) {
    switch (unit) {
        case TimeType::Year: return DayOnYear() * kMillisecondsPerDay;
        case TimeType::Month: return 30 * kMillisecondsPerDay;
        case TimeType::Week: return 7 * kMillisecondsPerDay;
        case TimeType::Day: return kMillisecondsPerDay;
        case TimeType::Hours: return 3'600'000;
        case TimeType::Minutes: return 60'000;
        case TimeType::Seconds: return 1000;
        case TimeType::Miniseconds: return 1;
        default: return std::nullopt;
    }
}

/// How many of `small` make one `large` by the calendar rather than by their lengths; 0 for any other pair.
int CalendarFactor(TimeType large, TimeType small) {
    if (large == TimeType::Year && small == TimeType::Month) return 12;
    return large == TimeType::Month && small == TimeType::Week ? 4 : 0;
}

LocalTime ToLocal(WallTime moment) {
    return LocalTime(moment.time_since_epoch() + clock::ZoneOffset());
}

}  // namespace

double Convert(double time, TimeType type, TimeType convertType) {
    const auto from = MillisecondsIn(type);
    const auto to = MillisecondsIn(convertType);
    // Must come before the lengths are read below: TimeType::None has none.
    if (!from || !to) return -1;
    // The calendar factors go first, in either direction: 2 years are 24 months, and 8 weeks are 2
    // months. By their lengths, 2 years of 365 days would be 24.33 months.
    if (const int factor = CalendarFactor(type, convertType)) return time * factor;
    if (const int factor = CalendarFactor(convertType, type)) return time / factor;
    // 36 hours are 36 * 3,600,000 / 86,400,000 = 1.5 days.
    return time * *from / *to;
}

int DayOnYear() {
    return year_month_day(floor<days>(clock::Wall())).year().is_leap() ? 366 : 365;
}

std::string ToDDHHMMSS(duration<double> timeSpan) {
    // Fractions of a second are cut off, so 59.9 s shows as 59.
    const int64_t total = std::max<int64_t>(0, duration_cast<seconds>(timeSpan).count());
    const int64_t hour = total / 3600 % 24;
    // 100,000 s are 27 whole hours, shown as "1d 03h"; minutes and seconds are dropped from a day
    // up.
    if (const int64_t day = total / 86'400) return fmt::format("{}d {:02}h", day, hour);
    return fmt::format("{:02}:{:02}:{:02}", hour, total / 60 % 60, total % 60);
}

std::string FormatToDateTime(double time) {
    return ToDDHHMMSS(duration<double>(time));
}

std::string MinutesConvertDateTimeString(double time) {
    const auto total = static_cast<int64_t>(time);
    std::vector<std::string> parts;
    // 1563 minutes split into 1 day, 2 hours and 3 minutes. Anything under one minute leaves no
    // parts and gives an empty text.
    for (const auto& [count, unit] : {std::pair{total / 1440, 'd'}, {total % 1440 / 60, 'h'}, {total % 60, 'm'}}) {
        if (count > 0) parts.push_back(std::to_string(count) + unit);
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

LocalTime GetNow() {
    return ToLocal(clock::Wall());
}

std::string ToGeneralText(LocalTime time) {
    // Rounding down to the day leaves a remainder from 0 to under 24 hours, even before 1970, so
    // ToDDHHMMSS below never takes its form with days.
    const year_month_day date(floor<days>(time));
    return fmt::format("{:02}/{:02}/{:04} {}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       ToDDHHMMSS(time - floor<days>(time)));
}

int64_t ConvertToUnixTime(LocalTime time) {
    return floor<milliseconds>(time.time_since_epoch() - clock::ZoneOffset()).count();
}

LocalTime ConvertFromUnixTime(int64_t count) {
    return ToLocal(WallTime(milliseconds(count)));
}

LocalTime ConvertFromUnixTimeStamp(std::string_view text) {
    const auto count = Parse<double>(text);
    Require(count.has_value(), "a time stamp that is no number");
    return ToLocal(WallTime(round<milliseconds>(duration<double>(*count))));
}

LocalTime GetDayOnWeek(weekday dayOfWeek, bool startDay) {
    const local_days today = floor<days>(GetNow());
    // The ISO number makes a requested Sunday 7 rather than 0. On a Wednesday, Sunday is 7 - 3 = 4
    // days ahead and Monday 1 - 3 = -2.
    const int ahead = static_cast<int>(dayOfWeek.iso_encoding()) - static_cast<int>(weekday(today).c_encoding());
    return today + days(ahead) + hours(startDay ? -12 : 12);
}

}  // namespace throng::JRUtils
