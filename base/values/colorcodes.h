// The colour codes that mark songs in the lists: up to ten codes, each with a
// name and four colours (roles 0 to 3), of which NumColorCodes are in use.
#pragma once

#include "platform/color.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ColorCodeModule {

inline std::int64_t NumColorCodes = 0;
// [role 0..3][code 0..9]
inline std::array<std::array<platform::Color, 10>, 4> ColorCodes{};
inline std::array<QString, 10> ColorCodeNames;

// Three codes in use, codes 0 to 2 the factory "Yellow", "Green" and "Blue";
// codes 3 to 9 stay as they are.
inline void CreateDefaults()
{
    struct Factory {
        const char* name;
        std::array<platform::Color, 4> roles;
    };
    static const Factory factory[3] = {
        {"Yellow", {{{255, 252, 81}, {71, 70, 41}, {225, 222, 33}, {60, 59, 34}}}},
        {"Green", {{{180, 255, 180}, {57, 91, 57}, {129, 224, 129}, {51, 81, 51}}}},
        {"Blue", {{{154, 190, 255}, {44, 53, 71}, {119, 158, 229}, {28, 33, 45}}}},
    };
    NumColorCodes = 3;
    for (int code = 0; code < 3; ++code) {
        ColorCodeNames[code] = QString::fromUtf8(factory[code].name);
        for (int role = 0; role < 4; ++role)
            ColorCodes[role][code] = factory[code].roles[role];
    }
}

} // namespace ColorCodeModule
