// Typed values stored as bytes in either byte order, for memory blocks and
// binary streams.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform::byteorder {

template <std::size_t N> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using type = std::uint8_t; };
template <> struct UnsignedOfSize<2> { using type = std::uint16_t; };
template <> struct UnsignedOfSize<4> { using type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using type = std::uint64_t; };

template <class U> constexpr U swapped(U value)
{
    if constexpr (sizeof(U) == 1)
        return value;
    else if constexpr (sizeof(U) == 2)
        return __builtin_bswap16(value);
    else if constexpr (sizeof(U) == 4)
        return __builtin_bswap32(value);
    else
        return __builtin_bswap64(value);
}

constexpr bool nativeLittle = std::endian::native == std::endian::little;

// The value of sizeof(T) bytes at p.
template <class T> T load(const void* p, bool littleEndian)
{
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    U bits;
    std::memcpy(&bits, p, sizeof bits);
    if (littleEndian != nativeLittle)
        bits = swapped(bits);
    if constexpr (std::is_same_v<T, bool>)
        return bits != 0;
    else
        return std::bit_cast<T>(bits);
}

// Stores the value as sizeof(T) bytes at p.
template <class T> void store(void* p, T value, bool littleEndian)
{
    using U = typename UnsignedOfSize<sizeof(T)>::type;
    U bits;
    if constexpr (std::is_same_v<T, bool>)
        bits = value ? 1 : 0;
    else
        bits = std::bit_cast<U>(value);
    if (littleEndian != nativeLittle)
        bits = swapped(bits);
    std::memcpy(p, &bits, sizeof bits);
}

} // namespace platform::byteorder
