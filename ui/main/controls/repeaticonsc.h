// The repeat indicator of a deck's player panel: a mark shown while its
// deck repeats the loaded entry.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class ppla;

class RepeatIconSC : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // The deck whose repeat-one state the icon shows; nothing shows none.
    platform::Ref<ppla> pla;
};
