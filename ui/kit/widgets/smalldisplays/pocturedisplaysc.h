// A skin picture at the control's origin in its own size; with hasvalue,
// only while the owner answers true to code 0.
#pragma once

#include "ui/kit/controls/sc.h"

class PoctureDisplaysc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Stores the picture and asks for a redraw.
    virtual void Pocture(const platform::Ref<giffext>& picture);
    // The owner's answer to code 0.
    virtual bool Value();

    // ---- Properties -------------------------------------------------
    platform::Ref<giffext> Poctureval;
    bool hasvalue = false;
};
