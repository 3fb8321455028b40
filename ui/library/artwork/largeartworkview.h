// The picture view of the large artwork window: one picture, scaled down to
// fit (never enlarged) and centred on the skin's window colour. It paints
// again only when its size or its picture changed since its last drawing.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class Pocture;
class zembrioartworkitem;

class largeartworkview : public sc {
public:
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // The item's full-size picture (none for no item or no picture), then a
    // redraw.
    void Load(const platform::Ref<zembrioartworkitem>& item);

    platform::Ref<Pocture> p;
    platform::Ref<Pocture> lastp;
    std::int64_t lastwid = 0;
    std::int64_t lasthei = 0;
};
