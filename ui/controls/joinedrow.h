// Joined rows of buttons: segments of kind 11, 22 pixels high, laid edge to
// edge, with rounded ends where a segment opens or closes its row.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <initializer_list>

class genbutra;
class sczoombuttongroup;

namespace joinedrow {

struct SegmentLook {
    const char* name;
    const char* icon;
    std::int64_t width;
    bool left, right; // the segment opens (left) or closes (right) its row
    bool led;
    double hue;
    std::int64_t ledLeft;
};

// A segment named, with its icon, ends and light.
platform::Ref<genbutra> segment(const SegmentLook& look);
// The segments as one row, each starting where its left neighbour ends.
platform::Ref<sczoombuttongroup> row(std::initializer_list<platform::Ref<genbutra>> members);

} // namespace joinedrow
