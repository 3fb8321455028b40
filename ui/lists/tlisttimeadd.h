// The running times of a song list's rows: elapsed and remaining time per
// row and the totals of the clock column. The list resets it at each load
// and when its timed redraw falls due; the clock column reads it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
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

    // ---- The running-time columns (songlisttimes.cpp) -------------------
    // The running time at which the row starts (the total past the last
    // recorded row), less the played position, never below 0: as a duration
    // (mode 0, the Counter column) or as the clock time at which the row's
    // entry starts (mode 1, the Clock column).
    QString rowStr(double position, std::int64_t row, std::int64_t mode) const;
    double row(std::int64_t row) const;
};
