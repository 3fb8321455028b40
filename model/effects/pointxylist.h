// An ordered list of envelope points, as far as the envelopes need it yet. It holds the point objects
// themselves: a point taken out with `point` is the stored one.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"

#include <cstdint>
#include <vector>

class PointXY;

class pointxylist : public platform::Object {
public:
    void append(const platform::Ref<PointXY>& pt) { p.push_back(pt); }
    // The point at index (0 = first); OutOfRangeException outside the list.
    platform::Ref<PointXY> point(std::int64_t index) const { return platform::At(p, index); }
    // Index of the last point, -1 for an empty list.
    std::int64_t ubound() const { return std::int64_t(p.size()) - 1; }
    void Clear() { p.clear(); }
    // Inserts before index (the count appends).
    void insert(std::int64_t index, const platform::Ref<PointXY>& pt)
    {
        p.insert(p.begin() + std::ptrdiff_t(index), pt);
    }

    std::vector<platform::Ref<PointXY>> p;
};
