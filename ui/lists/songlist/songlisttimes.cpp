// The Counter and Clock columns of a song list: how long until a row's entry
// starts, from the running times the list recorded while building its rows,
// and at which time of day that will be.
#include "ui/lists/tlisttimeadd.h"

#include "app/common/timetext.h"
#include "platform/date.h"

#include <algorithm>

double tlistTimeAdd::row(std::int64_t row) const
{
    if (row < 0)
        return 0;
    return std::size_t(row) < rowStart.size() ? rowStart[std::size_t(row)] : total;
}

QString tlistTimeAdd::rowStr(double position, std::int64_t r, std::int64_t mode) const
{
    const double seconds = std::max(0.0, row(r) - position);
    if (mode == 1)
        return Globals::GetCurrentClock(platform::Date(platform::Date::Now().TotalSeconds() + seconds));
    return Globals::FormTimeH2(seconds, 1);
}
