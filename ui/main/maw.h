// The main window, as far as the program has one yet: its host canvas and
// its three effect-chain panels, which the effects model keeps in step with
// parameter changes.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"
#include "ui/effects/effchainpdisplay.h"

#include <array>
#include <cstdint>

class pgui;

class maw : public platform::Object {
public:
    // Member `index` (0 to 2) of the control set "effChainp"; nothing until
    // the window builds its panels.
    platform::Ref<effChainpDisplayClass> effChainp(std::int64_t index) const { return platform::At(effChainpSet, index); }

    platform::Ref<pgui> interf;
    std::array<platform::Ref<effChainpDisplayClass>, 3> effChainpSet;
};

namespace Globals {

// The main window, while there is one.
inline platform::Ref<maw> mainWindow;

} // namespace Globals
