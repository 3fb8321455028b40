// Element access that checks its index: an index outside a list's bounds
// raises OutOfRangeException instead of reading or writing astray.
#pragma once

#include <cstdint>
#include <iterator>

namespace platform {

[[noreturn]] void throwOutOfRange(std::int64_t index, std::int64_t count);

// Element `index` (0-based) of any list with size() and operator[]:
// std::vector, QList, std::array, QString and the like.
template <class List>
decltype(auto) At(List& list, std::int64_t index)
{
    const auto count = std::int64_t(std::size(list));
    if (index < 0 || index >= count)
        throwOutOfRange(index, count);
    return list[static_cast<decltype(std::size(list))>(index)];
}

} // namespace platform
