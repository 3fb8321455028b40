// The master multiband limiter object, as far as the program has it yet:
// the engine limiters it drives, its switch, which it sends to them, and its
// panel. Its band parameters come with the multiband panels. (The engine's
// limiter type has the name mbandlim, so the object is mbandlimobj.)
#pragma once

#include "model/effects/mbandbands.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <array>
#include <cstdint>

class mbandlimsc;

class mbandlimobj : public mbandBands {
public:
    // The limiter's panel, whose settings the main window's section file
    // keeps as a preset; made and built by Constructor.
    platform::Ref<mbandlimsc> view;
    // Takes the engine's two master limiters and builds the panel; defined
    // with the panel, in ui/effects/mbandlim.h.
    void Constructor(void* first, void* second);
    // Keeps the engine limiter as its limiter 0 or 1.
    void setptr(std::int64_t number, void* limiter)
    {
        if (number == 0 || number == 1)
            limiters[std::size_t(number)] = static_cast<mbandlim*>(limiter);
    }
    // Sends the switch to each limiter it has.
    void update()
    {
        for (mbandlim* limiter : limiters) {
            if (limiter != nullptr)
                VORTA(mbandlim_parami)(limiter, 1, 0, enabled ? 1 : 0);
        }
    }

    std::array<mbandlim*, 2> limiters{};
    bool enabled = false;
};

namespace effm {

// The master multiband limiter, made with the main window; nothing before.
inline platform::Ref<mbandlimobj> pMainmband;

} // namespace effm
