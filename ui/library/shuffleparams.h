// What the manual shuffle tool hands to a song list's shuffle: whether the
// order comes from the tool, whether only the selected rows take part, and
// the tool's order, spread over as many rows as take part.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class shuffleparams : public platform::Object {
public:
    bool manual_shuffle = false;
    bool selectiononly = false;
    // The tool's order: each value the place, in the tool's block, of the
    // entry that goes to that place.
    std::vector<std::int64_t> neworder;
    // After createtocount(n): element p is the position, 0 to n - 1, among
    // the rows taking part of the entry that goes to place p.
    std::vector<std::int64_t> neworder_nc;

    std::int64_t Count() const { return std::int64_t(neworder.size()); }
    // Repeats the tool's order block by block over n places; a value beyond
    // the n places, taken in ascending order, becomes the smallest position
    // not yet used. An empty order keeps every row in its place.
    void createtocount(std::int64_t n);
};
