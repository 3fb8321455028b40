// A picture scaled to the control at its top-left corner, keeping its
// aspect ratio: a landscape or square picture takes the control's width, a
// portrait one its height (and may reach past the other side).
#pragma once

#include "ui/kit/controls/sc.h"

class FitPoctureToThis : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Stores the picture and asks for a redraw.
    virtual void Pocture(const platform::Ref<::Pocture>& picture);

    // ---- Properties -------------------------------------------------
    platform::Ref<::Pocture> picval;
};
