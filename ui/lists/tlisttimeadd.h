// The running times of a song list's rows: elapsed and remaining time per
// row and the totals of the clock column. The list resets it at each load
// and when its timed redraw falls due; the clock column reads it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class songListsc;

class tlistTimeAdd : public platform::Object {
public:
    // Forgets the computed times; they are worked out again when asked.
    void reset() { ++resets; }

    // The list whose rows are timed; held weakly, the list owns this.
    platform::WeakRef<songListsc> lister;
    // How often the times were forgotten.
    std::int64_t resets = 0;

    // ---- The running-time columns (songlisttimes.cpp) -------------------
    // The seconds of the playable entries above the row, from the list's
    // top entry on, less the played position, never below 0: as a duration
    // (mode 0, the Counter column) or as the clock time at which the row's
    // entry starts (mode 1, the Clock column).
    QString rowStr(double position, std::int64_t row, std::int64_t mode) const;
    double row(std::int64_t row) const;
};
