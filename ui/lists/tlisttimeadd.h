// The running times of a song list's rows: elapsed and remaining time per
// row and the totals of the clock column. The list resets it at each load
// and when its timed redraw falls due; the clock column reads it.
#pragma once

#include "platform/ref.h"

#include <vector>

class plit;
class songListsc;

class tlistTimeAdd : public platform::Object {
public:
    // Forgets the computed times; they are worked out again when asked.
    void reset()
    {
        ++resets;
        rowStart.clear();
        total = 0;
    }
    // Records the entry as the next row: the row starts at the running time
    // of the rows recorded before it, which grows by the entry's length.
    void add(const platform::Ref<plit>& entry);

    // The list whose rows are timed; held weakly, the list owns this.
    platform::WeakRef<songListsc> lister;
    // How often the times were forgotten.
    std::int64_t resets = 0;
    // Per recorded row, the running time in seconds at which it starts, and
    // the running time after the last row.
    std::vector<double> rowStart;
    double total = 0;
};
