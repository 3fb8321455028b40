// A rectangle filled with one colour: an entry of the skin colour list, or
// a colour of its own while no entry is chosen.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class rectsc : public sc {
public:
    // Redrawn on every pass: the skin colour may change at any time.
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // An index into the skin colour list, or -1 for forecolor.
    std::int64_t colorindex = -1;
    platform::Color forecolor{};
};
