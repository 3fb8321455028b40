// A faint 1-pixel line along the control's top edge, in the icon colour or,
// with DefaultColor, the interface text colour.
#pragma once

#include "ui/kit/controls/sc.h"

class Separatorsc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Properties -------------------------------------------------
    bool DefaultColor = false;
};
