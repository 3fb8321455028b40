// A drag bar for a collapsible device: it shows its picture and takes no
// press. The device bar never makes one.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class collapsedragsc : public sc {
public:
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t, std::int64_t, bool) override { return false; }
    void MouseDrag(std::int64_t, std::int64_t) override {}

    bool dragstarted = false;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
};
