// The texts of times: clocks, durations and positions in the layouts the
// displays, lists and dialogs show. Times are seconds, zero or more; every
// field is truncated, never rounded up. Fields: S the whole seconds modulo 60,
// total minutes, H the whole hours, minutes within the hour, tenths and
// hundredths. "Two-digit" fields have at least two digits ("05"), "plain"
// ones no leading zeros.
#pragma once

#include <QString>

#include <cstdint>

namespace platform {
class Date;
}

namespace Globals {

// Two-digit total minutes, ":", two-digit S; the minutes at most `cap`
// unless it is -1. 65 -> 01:05, 7230 with cap 99 -> 99:30.
QString FormatTime(double seconds, int cap);
// Three-digit total minutes (at most 999), ":", two-digit S, leading zeros of
// the minutes blanked: 5 -> "  0:05".
QString FormatTime3(double seconds);
// Words for each non-zero part: "1 days 1 hours 1 minutes 1 seconds ". With
// the setting "no duration days" at 1 the days go into the hours.
QString FormatTimeDaysHoursMinutesSeconds(double seconds);
// Optional hours, plain minutes, two-digit S, and the hundredths when not
// zero: 245.5 -> 4:05.50.
QString FormatTimeHourIfMSif(double seconds);
// "1 min 5 sec", or "5 sec" under a minute; minutes at most 99.
QString FormatTimeminsec(double seconds);
// Minutes (at most 99), S and hundredths: 65.25 -> 01:05.25.
QString FormatTimeWithMS(double seconds);
// Two-digit hours when there are any, minutes (at most 99), S and tenths:
// 3725.37 -> 01:02:05.3.
QString FormatTimeWithMS1plus(double seconds);
// Style 1: under an hour "1:05", else "1h 2:05"; style 2 adds the tenths
// of the fraction unless the "no ms" display flag is set; any other style
// always writes the hours.
QString FormTimeH(double seconds, int style);
// Style 1 under an hour "1:05"; otherwise "1h 2:05".
QString FormTimeH2(double seconds, int style);
// As FormTimeH2, with the hundredths of the fraction where the hours show.
QString FormTimeH3(double seconds, int style);
// Hours, minutes within the hour, S and hundredths: 00:01:05.50.
QString formTimeHAndMS(double seconds);
// The clock display: " 1:05", "10:05", "1:02:05".
QString FormTimeHMSDigit(double seconds);
// Hours, minutes within the hour and S when the reference length reaches an
// hour, otherwise minutes within the hour and S.
QString FormatTime_minutesorhours(double seconds, double referenceSeconds);

// The current local time as two-digit hour ":" two-digit minute; on the
// 12-hour clock the hours 12 to 23 lose 12 (noon shows 00:00).
QString GetCurrentClock();
QString GetCurrentClock(const platform::Date& now);

// Ticks since the start tick, 0 for a start of 0.
std::int64_t ticm(double startTicks);

// The 1-based number of a 0-based sampler slot.
QString samplesindextostring(int index);

} // namespace Globals
