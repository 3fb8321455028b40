// A deck's letter picture, the one its owner names through GetLetter;
// redrawn when the answer changes.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class deckletterdisplay : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return GetLetter() != LastLetter; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Events for owners ------------------------------------------
    // The index of the letter picture to show (0 A, 1 B, 2 H).
    virtual std::int64_t GetLetter() { return 0; }

    // ---- Properties -------------------------------------------------
    std::int64_t LastLetter = -1;
};
