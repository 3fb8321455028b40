/*
 * Reads a date text by fixed character positions, moves it from universal to local time, and gives
 * the result either as a Date or as one number for comparison.
 */
#include "model/library/itunesdates.h"

#include "platform/text.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace Globals {

namespace {

struct Fields {
    int year, month, day, hour, minute, second;
};

Fields universalFields(const QString& text)
{
    const auto field = [&](qsizetype start, qsizetype length) {
        return int(std::trunc(platform::Val(text.mid(start, length))));
    };
    // The positions fit a text such as "2024-03-05T14:07:09Z"; the separators are skipped without
    // being checked.
    return {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
}

// The fields moved into local time by the zone's offset at that moment (the
// offset of now for a text that names no real moment).
Fields localFields(const QString& text)
{
    Fields f = universalFields(text);
    const QDateTime universal(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), QTimeZone::utc());
    if (universal.isValid()) {
        const QDateTime local = universal.toLocalTime();
        return {local.date().year(), local.date().month(), local.date().day(),
                local.time().hour(), local.time().minute(), local.time().second()};
    }
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60;
    // Division and remainder both round toward zero, so the two parts share a sign: an offset of
    // -210 minutes adds -30 minutes and -3 hours.
    f.minute += offset % 60;
    f.hour += offset / 60;
    if (f.minute < 0) {
        f.minute += 60;
        --f.hour;
    } else if (f.minute >= 60) {
        f.minute -= 60;
        ++f.hour;
    }
    if (f.hour < 0) {
        f.hour += 24;
        --f.day;
    } else if (f.hour > 24) {
        f.hour -= 24;
        ++f.day;
    }
    return f;
}

} // namespace

platform::Date iTunesDatetoDate(const QString& text)
{
    const Fields f = localFields(text);
    platform::Date date;
    date.SetYear(f.year);
    date.SetMonth(f.month);
    date.SetDay(f.day);
    date.SetHour(f.hour);
    date.SetMinute(f.minute);
    date.SetSecond(f.second);
    return date;
}

double iTunesDatetoSeconds(const QString& text)
{
    const Fields f = localFields(text);
    // The result counts minutes and leaves the seconds out. Each month weighs 31 days and each
    // year 12 such months, which keeps real dates in order but does not measure true spans: 28
    // February to 1 March differ by 5760, four days.
    return f.minute + 60.0 * f.hour + 1440.0 * f.day + 44640.0 * f.month + 535680.0 * f.year;
}

} // namespace Globals
