/*
 * Turns calendar fields into a count of seconds from 1 January 1904 and back, by way of a day
 * number counted from 1970. The setters keep fields as given; a reader goes through fields(),
 * which runs them through TotalSeconds and SetTotalSeconds on a temporary, so out-of-range values
 * come out carried. The getters and the texts build on that result, and reading leaves the stored
 * fields as they were set.
 */
#include "platform/date.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double secondsPerDay = 86400;

// Rounds down where plain division rounds towards zero: -1 / 12 gives 0, but -1 here. Carries
// below zero and days before 1970 rest on this.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar,
// month 1 to 12 (H. Hinnant's algorithm).
constexpr std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at the very end, where it shifts no other month.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before it: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year, month, day;
};

// The inverse of daysFromCivil, with the same year from March; the last line hands January and
// February back to the following calendar year.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr std::int64_t epochDays = daysFromCivil(1904, 1, 1);
constexpr double maxSeconds = 1.0e16;

// The long time format without the time zone, which the program never shows.
QString timeWithSeconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        // Quoted text is literal, so a t inside it stays. Outside quotes it stands for the zone:
        // "HH:mm:ss t" loses it, and trimmed() drops the space left behind.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

} // namespace

struct Date::Fields {
    std::int64_t year, month, day, hour, minute;
    double second;
    std::int64_t days; // since 1 January 1970
};

double Date::TotalSeconds() const
{
    // Months carry into years first, then everything else is a plain count.
    const std::int64_t month0 = std::int64_t(month_) - 1;
    // Month 14 of 2024 has month0 13, which gives 2025 and month 13 - 12 + 1 = 2.
    const std::int64_t year = year_ + floorDiv(month0, 12);
    const std::int64_t month = month0 - floorDiv(month0, 12) * 12 + 1;
    // The day is counted on from the first of its month, so any value carries: day 32 of March is
    // 31 days after 1 March, 1 April.
    const std::int64_t days = daysFromCivil(year, month, 1) - epochDays + (std::int64_t(day_) - 1);
    return double(days) * secondsPerDay + double(hour_) * 3600 + double(minute_) * 60 + second_;
}

void Date::SetTotalSeconds(double seconds)
{
    // NaN would pass through the clamp and cannot be converted to an integer, so this comes first.
    // An infinity becomes 0 too, not the nearer bound.
    if (!std::isfinite(seconds))
        seconds = 0;
    // Seconds from damaged data can lie beyond any calendar; they are held
    // at some three hundred million years either way, where the day count
    // and the year still fit their integers.
    seconds = std::clamp(seconds, -maxSeconds, maxSeconds);
    // Rounding down keeps the rest from going negative before 1904: -1 second is day -1 with 86399
    // seconds left, 23:59:59 on 31 December 1903.
    const double dayCount = std::floor(seconds / secondsPerDay);
    double rest = seconds - dayCount * secondsPerDay;
    const Civil civil = civilFromDays(std::int64_t(dayCount) + epochDays);
    year_ = std::int32_t(civil.year);
    month_ = std::int32_t(civil.month);
    day_ = std::int32_t(civil.day);
    hour_ = std::int32_t(std::floor(rest / 3600));
    rest -= double(hour_) * 3600;
    minute_ = std::int32_t(std::floor(rest / 60));
    second_ = rest - double(minute_) * 60;
}

Date::Fields Date::fields() const
{
    Date normal(TotalSeconds());
    const std::int64_t days = daysFromCivil(normal.year_, normal.month_, normal.day_);
    return {normal.year_, normal.month_, normal.day_, normal.hour_, normal.minute_, normal.second_, days};
}

int Date::Year() const { return int(fields().year); }
int Date::Month() const { return int(fields().month); }
int Date::Day() const { return int(fields().day); }
int Date::Hour() const { return int(fields().hour); }
int Date::Minute() const { return int(fields().minute); }
int Date::Second() const { return int(std::floor(fields().second)); }

int Date::DayOfWeek() const
{
    // 1 January 1970 was a Thursday (5 when Sunday is 1).
    const std::int64_t shifted = fields().days + 4;
    // The floored remainder stays within 0 to 6 before 1970 too: 1 January 1904 is day -24107,
    // shifted to -24103, remainder 5, so 6 for Friday.
    return int(shifted - floorDiv(shifted, 7) * 7) + 1;
}

int Date::DayOfYear() const
{
    const Fields f = fields();
    return int(f.days - daysFromCivil(f.year, 1, 1)) + 1;
}

Date Date::Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

Date Date::FromDateTime(const QDateTime& instant)
{
    const QDateTime local = instant.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return Date(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0);
}

QDateTime Date::ToDateTime() const
{
    const Fields f = fields();
    const double whole = std::floor(f.second);
    // Rounding can reach 1000, as for 59.9996 seconds. QTime takes no such millisecond, so it is
    // added afterwards and carries into the next minute.
    const int msec = int(std::lround((f.second - whole) * 1000));
    QDateTime result(QDate(int(f.year), int(f.month), int(f.day)),
                     QTime(int(f.hour), int(f.minute), int(whole)), Qt::LocalTime);
    return result.addMSecs(msec);
}

QString Date::ShortDate() const { return ShortDate(QLocale()); }
QString Date::LongDate() const { return LongDate(QLocale()); }
QString Date::ShortTime() const { return ShortTime(QLocale()); }
QString Date::LongTime() const { return LongTime(QLocale()); }

QString Date::ShortDate(const QLocale& locale) const
{
    const Fields f = fields();
    return locale.toString(QDate(int(f.year), int(f.month), int(f.day)), QLocale::ShortFormat);
}

QString Date::LongDate(const QLocale& locale) const
{
    const Fields f = fields();
    return locale.toString(QDate(int(f.year), int(f.month), int(f.day)), QLocale::LongFormat);
}

QString Date::ShortTime(const QLocale& locale) const
{
    const Fields f = fields();
    return locale.toString(QTime(int(f.hour), int(f.minute)), QLocale::ShortFormat);
}

QString Date::LongTime(const QLocale& locale) const
{
    const Fields f = fields();
    return locale.toString(QTime(int(f.hour), int(f.minute), int(std::floor(f.second))), timeWithSeconds(locale));
}

QString Date::SQLDate() const
{
    const Fields f = fields();
    return QString::asprintf("%04lld-%02lld-%02lld", (long long)f.year, (long long)f.month, (long long)f.day);
}

QString Date::SQLDateTime() const
{
    const Fields f = fields();
    return SQLDate() + QString::asprintf(" %02lld:%02lld:%02d", (long long)f.hour, (long long)f.minute,
                                         int(std::floor(f.second)));
}

} // namespace platform
