/*
 * Tiles the tool's order over n rows, then renumbers the values past the end, so a permutation as
 * order yields a permutation of 0 to n - 1.
 */
#include "ui/library/shuffleparams.h"

#include <algorithm>
#include <numeric>

void shuffleparams::createtocount(std::int64_t n)
{
    neworder_nc.clear();
    if (n <= 0)
        return;
    const std::int64_t count = Count();
    if (count == 0) {
        neworder_nc.resize(std::size_t(n));
        std::iota(neworder_nc.begin(), neworder_nc.end(), 0);
        return;
    }
    std::vector<bool> present(std::size_t(n), false);
    std::vector<std::size_t> beyond;
    for (std::int64_t j = 0; j < n; ++j) {
        // Order 2, 0, 1 over 5 rows gives 2, 0, 1, 5, 3; the 5 lies beyond and becomes 4, the one
        // position still free.
        const std::int64_t value = (j / count) * count + neworder[std::size_t(j % count)];
        neworder_nc.push_back(value);
        if (value >= n)
            beyond.push_back(std::size_t(j));
        else if (value >= 0)
            present[std::size_t(value)] = true;
    }
    std::stable_sort(beyond.begin(), beyond.end(),
                     [&](std::size_t a, std::size_t b) { return neworder_nc[a] < neworder_nc[b]; });
    std::int64_t free = 0;
    for (const std::size_t j : beyond) {
        while (present[std::size_t(free)])
            ++free;
        neworder_nc[j] = free;
        present[std::size_t(free)] = true;
    }
}
