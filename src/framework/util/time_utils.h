// Units of time, dates, and the time texts that players see.
#pragma once

#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace throng {

enum class TimeType { None, Year, Month, Week, Day, Hours, Minutes, Seconds, Miniseconds };

/// A date and time as the device's own clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

namespace JRUtils {

/// A month is 30 days but 4 weeks, and a year DayOnYear days but 12 months. -1 when either side is no unit.
double Convert(double time, TimeType type, TimeType convertType);
/// Of the current year in UTC.
int DayOnYear();

// Convert from one unit, by the unit's name.
inline double TimeYearConvert(double time, TimeType to) {
    return Convert(time, TimeType::Year, to);
}
inline double TimeMonthConvert(double time, TimeType to) {
    return Convert(time, TimeType::Month, to);
}
inline double TimeWeekConvert(double time, TimeType to) {
    return Convert(time, TimeType::Week, to);
}
inline double TimeDayConvert(double time, TimeType to) {
    return Convert(time, TimeType::Day, to);
}
inline double TimeHoursConvert(double time, TimeType to) {
    return Convert(time, TimeType::Hours, to);
}
inline double TimeMinutesConvert(double time, TimeType to) {
    return Convert(time, TimeType::Minutes, to);
}
inline double TimeSecondsConvert(double time, TimeType to) {
    return Convert(time, TimeType::Seconds, to);
}
inline double TimeMinisecondsConvert(double time, TimeType to) {
    return Convert(time, TimeType::Miniseconds, to);
}

/// "2d 05h" from a day up, otherwise "00:04:59". Never below zero.
std::string ToDDHHMMSS(std::chrono::duration<double> timeSpan);
std::string FormatToDateTime(double seconds);
/// "1d 2h 3m", without the parts that are 0.
std::string MinutesConvertDateTimeString(double minutes);

LocalTime GetNow();
/// "12/31/2026 23:59:00".
std::string ToGeneralText(LocalTime time);
/// In milliseconds.
int64_t ConvertToUnixTime(LocalTime time);
LocalTime ConvertFromUnixTime(int64_t milliseconds);
/// From a text of seconds. One that is no number is a fault.
LocalTime ConvertFromUnixTimeStamp(std::string_view seconds);
/// Half a day before, or else after, the midnight that begins that day of this week; Sunday counts as its last day.
LocalTime GetDayOnWeek(std::chrono::weekday dayOfWeek, bool startDay);

}  // namespace JRUtils
}  // namespace throng
