// A fixed array kept on the heap and made on the first write: a pointer's
// size until then, for arrays that large numbers of objects carry but few
// ever fill (a view's search memos, say). Until it is made it reads as an
// array of default values; copies copy the elements.
#pragma once

#include "platform/boxedoptional.h"

#include <array>
#include <cstddef>

namespace platform {

template <class T, std::size_t N>
class BoxedArray {
public:
    using Elements = std::array<T, N>;

    static constexpr std::size_t size() { return N; }
    // Whether any element was written (or reached for writing).
    bool made() const { return elements_.has_value(); }

    const T& operator[](std::size_t i) const { return read()[i]; }
    // Makes the array: the element may be written through the reference.
    T& operator[](std::size_t i) { return make()[i]; }

    typename Elements::const_iterator begin() const { return read().begin(); }
    typename Elements::const_iterator end() const { return read().end(); }

private:
    const Elements& read() const
    {
        static const Elements none{};
        return elements_ ? *elements_ : none;
    }
    Elements& make()
    {
        if (!elements_)
            elements_ = Elements{};
        return *elements_;
    }

    BoxedOptional<Elements> elements_;
};

} // namespace platform
