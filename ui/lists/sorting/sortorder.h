// The parallel sort of the song list's sorts: the positions of a key array in
// ascending order of their keys, equal keys keeping their positions' order,
// so that other arrays can be moved in step. Numbers compare as numbers (not
// a number last), texts ignoring letter case.
#pragma once

#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace sortorder {

inline bool before(double a, double b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

inline bool before(const QString& a, const QString& b) { return platform::CompareText(a, b) < 0; }

template <class Key>
std::vector<std::size_t> ascending(const std::vector<Key>& keys)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
    return order;
}

} // namespace sortorder
