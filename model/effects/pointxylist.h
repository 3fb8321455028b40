// An ordered list of envelope points, by index. It holds the point objects
// themselves: a point taken out with `point` is the stored one, and the same
// object appended twice stands in two places. It neither sorts nor copies.
// An index outside the list raises OutOfRangeException.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"

#include <cstdint>
#include <vector>

class PointXY;

class pointxylist : public platform::Object {
public:
    void append(const platform::Ref<PointXY>& pt) { p.push_back(pt); }
    // The point at index (0 = first).
    platform::Ref<PointXY> point(std::int64_t index) const { return platform::At(p, index); }
    // Index of the last point, -1 for an empty list.
    std::int64_t ubound() const { return std::int64_t(p.size()) - 1; }
    void Clear() { p.clear(); }
    // Removes the point at index; later points move down by one.
    void remove(std::int64_t index)
    {
        platform::At(p, index);
        p.erase(p.begin() + std::ptrdiff_t(index));
    }
    // Inserts before index; ubound() + 1 appends.
    void insert(std::int64_t index, const platform::Ref<PointXY>& pt)
    {
        if (index < 0 || index > std::int64_t(p.size()))
            platform::throwOutOfRange(index, std::int64_t(p.size()) + 1);
        p.insert(p.begin() + std::ptrdiff_t(index), pt);
    }

    std::vector<platform::Ref<PointXY>> p;
};
