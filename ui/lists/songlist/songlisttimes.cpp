// The Counter and Clock columns of a song list: how long until a row's entry
// starts, counted over the playable entries from the list's top entry, and
// at which time of day that will be.
#include "ui/lists/tlisttimeadd.h"

#include "app/common/timetext.h"
#include "model/lists/plit.h"
#include "platform/date.h"
#include "ui/lists/songlistsc.h"

#include <algorithm>

using platform::Ref;

double tlistTimeAdd::row(std::int64_t row) const
{
    const Ref<songListsc> list = lister.Get();
    if (!list)
        return 0;
    double seconds = 0;
    for (std::int64_t r = list->AUdioItemRo(list->rTopRow); r >= 0 && r < row; ++r)
        if (const Ref<plit> entry = list->plit(r); entry && entry->oso && entry->action() == 0)
            seconds += entry->playTime(0);
    return seconds;
}

QString tlistTimeAdd::rowStr(double position, std::int64_t r, std::int64_t mode) const
{
    const double seconds = std::max(0.0, row(r) - position);
    if (mode == 1)
        return Globals::GetCurrentClock(platform::Date(platform::Date::Now().TotalSeconds() + seconds));
    return Globals::FormTimeH2(seconds, 1);
}
