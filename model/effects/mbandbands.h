// What the three bands of a multiband limiter show beside the limiter's
// panel: each band's solo and show-effects values and its two effect
// chains. The master limiter and a composition's limiter share it, so the
// band effect rows are placed the same way for both.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class effChain;

class mbandBands : public platform::Object {
public:
    // Per band 0 to 2; 1 means on, any other value off.
    std::array<std::int64_t, 3> solov{};
    std::array<std::int64_t, 3> showfxv{};
    // Per band, chain 0 and chain 1; nothing until the band gets its effects.
    std::array<std::array<platform::Ref<effChain>, 2>, 3> eff;
};
