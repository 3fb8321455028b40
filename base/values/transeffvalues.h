// The values of the transition effects pop-ups that a tab keeps: the chosen
// pop-up and the choice within each of its two lists.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"

#include <array>
#include <cstdint>

class transeffValues : public platform::Object {
public:
    // A new object with the same values.
    platform::Ref<transeffValues> Duplicate() const
    {
        auto copy = platform::New<transeffValues>();
        copy->prepopup = prepopup;
        copy->prepopup_popup = prepopup_popup;
        return copy;
    }

    // The choice within the list of the chosen side.
    std::int64_t popupint() const { return platform::At(prepopup_popup, prepopup); }
    void popupint(std::int64_t value) { platform::At(prepopup_popup, prepopup) = value; }

    std::int64_t prepopup = 0;
    std::array<std::int64_t, 2> prepopup_popup{};
};
