/*
 * Turns seconds into the texts of clocks, durations and positions. A formatter first puts its time
 * through inRange, because the field helpers convert to 32-bit integers and rely on that range,
 * and then joins the fields it needs with two-digit or plain padding. Two private layouts, one
 * with hours and one with total minutes, serve the FormTimeH family. Some layouts also depend on
 * shared state: a setting, a display flag or the 24-hour switch. The clock, tick and slot number
 * helpers at the end do not use the range check.
 */
#include "base/common/timetext.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/date.h"

#include <algorithm>
#include <cmath>

namespace Globals {

namespace {

// The largest time the fields can hold: the whole seconds are a 32-bit
// integer. Times beyond it (a damaged record's length, say) are written as
// this one, and a time that is no number as 0.
constexpr double largestTime = 2147483647.0;

// NaN has to be caught first, since clamp would hand it through and converting it to an integer is
// undefined. An infinite time becomes the largest time with its sign.
double inRange(double t) { return std::isnan(t) ? 0.0 : std::clamp(t, -largestTime, largestTime); }

// A product of a time in range, truncated as a 32-bit integer where it fits
// one, as the program computes it.
std::int64_t truncated32(double x)
{
    // Times 100, a time above about 21474836 seconds no longer fits 32 bits, and converting it to
    // one would be undefined; such products go straight to 64 bits.
    return x >= -largestTime - 1 && x <= largestTime ? std::int64_t(std::int32_t(x)) : std::int64_t(x);
}

// The fields, each truncated as a 32-bit integer where the program computes
// it so. Each takes a time already in range.
std::int64_t wholeSeconds(double t) { return std::int32_t(t); }
std::int64_t secondsField(double t) { return wholeSeconds(t) % 60; }
std::int64_t totalMinutes(double t) { return std::int64_t(std::floor(t / 60)); }
std::int64_t hours(double t) { return std::int64_t(std::floor(t / 3600)); }
// The whole hours come off before the truncation: 3725 seconds are 62.08 minutes, less 60 leaves
// 2.08, so 2.
std::int64_t minutesInHour(double t) { return std::int64_t(t / 60 - 60.0 * double(hours(t))); }
// Scales the whole time and keeps the last digit: 65.37 becomes 653, and 653 % 10 is 3.
std::int64_t tenths(double t) { return truncated32(t * 10) % 10; }
std::int64_t hundredths(double t) { return truncated32(t * 100) % 100; }
// Takes the whole seconds off before scaling, so binary rounding can give another digit than
// tenths does: 2.3 gives 2 here but 3 there, because 2.3 - 2 is slightly below 0.3. Swapping the
// two helpers would change displayed texts.
std::int64_t fractionTenths(double t) { return std::int64_t((t - double(wholeSeconds(t))) * 10); }
std::int64_t fractionHundredths(double t) { return std::int64_t((t - double(wholeSeconds(t))) * 100); }

// The width is a minimum: 5 at width 2 gives "05", while 123 stays "123". Layouts that must not
// grow limit the value beforehand.
QString padded(std::int64_t value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }
QString two(std::int64_t value) { return padded(value, 2); }
QString plain(std::int64_t value) { return QString::number(value); }

// Plain hours, "h ", plain minutes within the hour, ":", two-digit S.
QString hoursLayout(double t)
{
    return plain(hours(t)) + QStringLiteral("h ") + plain(minutesInHour(t)) + QLatin1Char(':') + two(secondsField(t));
}

// Plain total minutes, ":", two-digit S.
QString minutesLayout(double t) { return plain(totalMinutes(t)) + QLatin1Char(':') + two(secondsField(t)); }

} // namespace

QString FormatTime(double seconds, int cap)
{
    seconds = inRange(seconds);
    std::int64_t minutes = totalMinutes(seconds);
    // The cap holds back the minutes only; the seconds still come from the full time. With cap 99,
    // 7265 seconds are 121 minutes and 5 seconds and show as 99:05.
    if (cap != -1)
        minutes = std::min<std::int64_t>(minutes, cap);
    return two(minutes) + QLatin1Char(':') + two(secondsField(seconds));
}

QString FormatTime3(double seconds)
{
    seconds = inRange(seconds);
    QString text = padded(std::min<std::int64_t>(totalMinutes(seconds), 999), 3) + QLatin1Char(':')
        + two(secondsField(seconds));
    // Two zeros are tested before one, or "005" would lose only its first. Each zero becomes one
    // blank, so the width stays the same, and the third digit stays even when it is 0.
    if (text.startsWith(QLatin1String("00")))
        text.replace(0, 2, QStringLiteral("  "));
    else if (text.startsWith(QLatin1Char('0')))
        text[0] = QLatin1Char(' ');
    return text;
}

QString FormatTimeDaysHoursMinutesSeconds(double seconds)
{
    seconds = inRange(seconds);
    double rest = seconds;
    std::int64_t days = 0;
    // With the setting at 1 no days are taken out and the hours absorb them: 90000 seconds give 25
    // hours instead of 1 day and 1 hour.
    if (Prefs->Int(QStringLiteral("no duration days"), 0) != 1) {
        days = std::int64_t(std::floor(rest / 86400));
        rest -= double(days) * 86400;
    }
    const auto hourCount = std::int64_t(std::floor(rest / 3600));
    // Each larger unit is subtracted before the next is counted, so the order from days down to
    // seconds matters.
    rest -= double(hourCount) * 3600;
    const auto minuteCount = std::int64_t(std::floor(rest / 60));
    const auto secondCount = std::int64_t(rest - double(minuteCount) * 60);

    QString text;
    // A part of zero adds nothing, so a time under one second gives an empty text. Each written
    // part ends in a blank, the last one too.
    const auto part = [&](std::int64_t count, const char* unit) {
        if (count > 0)
            text += plain(count) + QLatin1Char(' ') + QLatin1String(unit) + QLatin1Char(' ');
    };
    part(days, "days");
    part(hourCount, "hours");
    part(minuteCount, "minutes");
    part(secondCount, "seconds");
    return text;
}

QString FormatTimeHourIfMSif(double seconds)
{
    seconds = inRange(seconds);
    const auto h = std::int64_t(seconds / 3600);
    QString text = h == 0 ? QString() : plain(h) + QLatin1Char(':');
    // Taking 60 minutes per hour off the total leaves the minutes within the hour, unpadded even
    // after hours: 3725 gives "1:2:05".
    text += plain(totalMinutes(seconds) - 60 * h) + QLatin1Char(':') + two(secondsField(seconds));
    // The test is on the truncated hundredths, so 5.004 shows no fraction at all.
    if (const std::int64_t cs = hundredths(seconds); cs != 0)
        text += QLatin1Char('.') + two(cs);
    return text;
}

QString FormatTimeminsec(double seconds)
{
    seconds = inRange(seconds);
    const std::int64_t minutes = std::min<std::int64_t>(totalMinutes(seconds), 99);
    const QString secondsText = plain(secondsField(seconds)) + QStringLiteral(" sec");
    return minutes > 0 ? plain(minutes) + QStringLiteral(" min ") + secondsText : secondsText;
}

QString FormatTimeWithMS(double seconds)
{
    seconds = inRange(seconds);
    return two(std::min<std::int64_t>(totalMinutes(seconds), 99)) + QLatin1Char(':') + two(secondsField(seconds))
        + QLatin1Char('.') + two(hundredths(seconds));
}

QString FormatTimeWithMS1plus(double seconds)
{
    seconds = inRange(seconds);
    const auto h = std::int64_t(seconds / 3600);
    QString text;
    double rest = seconds;
    // Taking the hours out first makes the minutes count within the hour; a time under an hour
    // keeps its full value in rest.
    if (h > 0) {
        text = two(h) + QLatin1Char(':');
        rest -= 3600.0 * double(h);
    }
    return text + two(std::min<std::int64_t>(totalMinutes(rest), 99)) + QLatin1Char(':') + two(secondsField(rest))
        + QLatin1Char('.') + plain(tenths(rest));
}

QString FormTimeH(double seconds, int style)
{
    seconds = inRange(seconds);
    const bool withTenths = style == 2 && !prefmo::uidisables[2];
    // Only styles 1 and 2 drop the hours, and only under an hour. In style 2 with the flag off,
    // 3725.37 becomes "1h 2:05" and then ".3".
    QString text = hours(seconds) == 0 && (style == 1 || style == 2) ? minutesLayout(seconds) : hoursLayout(seconds);
    if (withTenths)
        text += QLatin1Char('.') + plain(fractionTenths(seconds));
    return text;
}

QString FormTimeH2(double seconds, int style)
{
    seconds = inRange(seconds);
    return style == 1 && hours(seconds) == 0 ? minutesLayout(seconds) : hoursLayout(seconds);
}

QString FormTimeH3(double seconds, int style)
{
    seconds = inRange(seconds);
    // Returning early keeps the hundredths off the short layout: in style 1, 65.25 gives "1:05"
    // but 3725.25 gives "1h 2:05.25".
    if (style == 1 && hours(seconds) == 0)
        return minutesLayout(seconds);
    return hoursLayout(seconds) + QLatin1Char('.') + two(fractionHundredths(seconds));
}

QString formTimeHAndMS(double seconds)
{
    seconds = inRange(seconds);
    return two(hours(seconds)) + QLatin1Char(':') + two(minutesInHour(seconds)) + QLatin1Char(':')
        + two(secondsField(seconds)) + QLatin1Char('.') + two(hundredths(seconds));
}

QString FormTimeHMSDigit(double seconds)
{
    seconds = inRange(seconds);
    const auto h = std::int64_t(seconds / 3600);
    QString text = h == 0 ? QString() : plain(h) + QLatin1Char(':');
    QString minutes = plain(minutesInHour(seconds));
    // A single minute digit is widened to two places, with a zero after hours and a blank without
    // them: 3665 gives "1:01:05", 65 gives " 1:05".
    if (minutes.size() == 1)
        minutes.prepend(h != 0 ? QLatin1Char('0') : QLatin1Char(' '));
    return text + minutes + QLatin1Char(':') + two(secondsField(seconds));
}

QString FormatTime_minutesorhours(double seconds, double referenceSeconds)
{
    seconds = inRange(seconds);
    referenceSeconds = inRange(referenceSeconds);
    QString text = two(minutesInHour(seconds)) + QLatin1Char(':') + two(secondsField(seconds));
    // The reference decides, not the time itself, so a position keeps the layout of its length: 65
    // against 3600 gives "00:01:05". Against a reference under an hour, 3725 shows only "02:05".
    if (hours(referenceSeconds) > 0)
        text.prepend(two(hours(seconds)) + QLatin1Char(':'));
    return text;
}

QString GetCurrentClock() { return GetCurrentClock(platform::Date::Now()); }

QString GetCurrentClock(const platform::Date& now)
{
    int hour = now.Hour();
    if (!clock24hour && hour >= 12)
        hour -= 12;
    return two(hour) + QLatin1Char(':') + two(now.Minute());
}

std::int64_t ticm(double startTicks)
{
    // A start of 0 stands for no start, so it must not be measured as a span from tick 0.
    if (startTicks == 0)
        return 0;
    return std::int64_t(double(platform::Ticks()) - startTicks);
}

// Widening before the addition keeps the largest int from overflowing.
QString samplesindextostring(int index) { return QString::number(std::int64_t(index) + 1); }

} // namespace Globals
