// The repeat-one indicator of a deck's player panel: the skin's repeat-one
// picture while its deck repeats the loaded entry, nothing otherwise (the
// panel's background shows).
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class ppla;

class RepeatIconSC : public sc {
public:
    // Whether the deck's repeat-one state differs from the one last drawn;
    // without a deck, whether a picture is still shown.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // The repeat-one state the last drawing showed.
    bool lastrepeat = false;
    // The deck whose repeat-one state the icon shows; none shows nothing.
    platform::Ref<ppla> pla;
};
