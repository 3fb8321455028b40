// The running time totals of a song list's rows.
#include "ui/lists/tlisttimeadd.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"

void tlistTimeAdd::add(const platform::Ref<plit>& entry)
{
    rowStart.push_back(total);
    total += entry->oso->timev;
}
