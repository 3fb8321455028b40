/*
 * Reads date texts by character position as universal time and gives the local date or its total
 * seconds.
 */
#include "ui/library/itunesdates.h"

#include <QDateTime>
#include <QTimeZone>

namespace Globals {

platform::Date iTunesDatetoDate(const QString& text)
{
    const auto field = [&](qsizetype start, qsizetype length) { return text.mid(start, length).toInt(); };
    const QDate day(field(0, 4), field(5, 2), field(8, 2));
    const QTime time(field(11, 2), field(14, 2), field(17, 2));
    const QDateTime universal(day, time, QTimeZone::utc());
    // Fields that form no real date, such as the zeros from an empty text, go to the platform's
    // date as read, without a zone shift.
    if (!universal.isValid())
        return platform::Date(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    return platform::Date::FromDateTime(universal.toLocalTime());
}

double iTunesDatetoSeconds(const QString& text) { return iTunesDatetoDate(text).TotalSeconds(); }

} // namespace Globals
