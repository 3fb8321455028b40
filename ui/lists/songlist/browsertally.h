// The browser values of the entries one filter phase lets through, counted
// as they pass and written into the next column's dictionaries once the
// phase is done: each value once, in the order first seen, with its count
// added to the one there. The dictionaries end as if every entry had been
// counted into them in turn, at a hash lookup per entry instead of three
// dictionary operations.
#pragma once

#include "platform/dictionary.h"

#include <QHash>

#include <cstdint>
#include <vector>

class BrowserTally {
public:
    void add(std::int64_t value);
    // Adds what was counted to the dictionaries and starts again.
    void writeTo(platform::Dictionary& values, platform::Dictionary& counts);
    void clear();

private:
    std::vector<std::int64_t> order_;
    std::vector<std::int64_t> counts_;
    QHash<std::int64_t, std::size_t> at_;
};
