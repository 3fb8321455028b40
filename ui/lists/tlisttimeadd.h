// The running times of a song list's rows: elapsed and remaining time per
// row and the totals of the clock column. The list resets it at each load
// and when its timed redraw falls due; the clock column reads it.
#pragma once

#include "platform/ref.h"

class songListsc;

class tlistTimeAdd : public platform::Object {
public:
    // Forgets the computed times; they are worked out again when asked.
    void reset() { ++resets; }

    // The list whose rows are timed; held weakly, the list owns this.
    platform::WeakRef<songListsc> lister;
    // How often the times were forgotten.
    std::int64_t resets = 0;
};
