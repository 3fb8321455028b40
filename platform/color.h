// A colour: red, green and blue, 0 to 255 each, and an alpha byte in which 0
// is opaque and 255 fully transparent.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    // As one number: 0xAARRGGBB, so an opaque colour reads 0xRRGGBB.
    static constexpr Color FromInteger(std::uint32_t value)
    {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), std::uint8_t(value >> 24)};
    }
    constexpr std::uint32_t ToInteger() const
    {
        return std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace platform
