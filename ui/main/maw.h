// The main window, as far as the program has it yet: its three effect-chain
// panels, which the effects model keeps in step with parameter changes.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"
#include "ui/effects/effchainpdisplay.h"

#include <array>
#include <cstdint>

namespace maw {

// The control set "effChainp"; empty until the main window builds it.
inline std::array<platform::Ref<effChainpDisplayClass>, 3> effChainpSet;

inline platform::Ref<effChainpDisplayClass> effChainp(std::int64_t index) { return platform::At(effChainpSet, index); }

} // namespace maw
