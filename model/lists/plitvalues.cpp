// What an entry shows in the columns of a song list.
#include "model/lists/plit.h"

#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/settings/prefmo.h"
#include "model/songs/smallservices.h"
#include "model/songs/song.h"

#include <QDate>

namespace {

QDate calendarDay(const platform::Date& date) { return QDate(date.Year(), date.Month(), date.Day()); }

// The time alone today, "Yesterday " and the time the day before, else the
// long date without the current year and the time.
QString lastPlayText(const platform::Date& played)
{
    const platform::Date& now = prefmo::pdateNow;
    const qint64 daysAgo = calendarDay(played).daysTo(calendarDay(now));
    if (daysAgo == 0)
        return played.ShortTime();
    if (daysAgo == 1)
        return QStringLiteral("Yesterday ") + played.ShortTime();
    return Globals::noyear(played.LongDate(), now.Year()) + QLatin1Char(' ') + played.ShortTime();
}

} // namespace

QString plit::ValueByKey(std::int64_t column) const
{
    switch (column) {
    case 0:
        return {};
    case 12: {
        const std::optional<platform::Date> played = lastpla();
        return played ? lastPlayText(*played) : QString();
    }
    case 18:
    case 37: {
        const QString title = song().Title(column == 18 ? 0 : 1);
        if (PlaylistLink || song().rare().FileBrowserFileListFolder)
            return QStringLiteral("• ") + title;
        if (spIndex != -1 && spID != 0) {
            const std::int64_t part = spPreCount() > 0 ? 1 : spIndex + 1;
            return QStringLiteral("p%1/ %2  ").arg(part).arg(spCount) + title;
        }
        return title;
    }
    case 40: {
        std::int64_t out = 0;
        const double seconds = playTimeB(out);
        return seconds != 0 ? Globals::FormTimeH2(seconds, 1) : QString();
    }
    default:
        return song().ValueByKey(column);
    }
}
