#pragma once
// The keys of a view's selection dictionary in ascending order: one order
// for every walk of a dictionary, so names and comparisons stay the same from
// call to call.
#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdint>

namespace views {

inline QList<std::int64_t> keysOf(const QHash<std::int64_t, bool>& dict)
{
    QList<std::int64_t> keys = dict.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace views
