// The mode button: its face is the frame of its strip for the mode that the
// container holding it keeps. It asks for the mode (code 0) and reports a
// press (code 2) and the release with its x (code 28); a container that
// takes over the mouse on the press (a menu, say) sets setvaluex, and the
// release then goes unreported.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class modebuttonRA : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    // Frame m, or with AcceptDown frame 2m (+1 while held), of the strip.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t, std::int64_t) override {}
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // A press made by program: codes 2 and 28, both with 0.
    void setValueE() override;

    // ---- Operations --------------------------------------------------
    // The container's mode, as an integer and as a boolean.
    std::int64_t getvalue();
    bool Value();

    // ---- Properties, in class-table order ----------------------------
    // The strip holds a pressed frame after each mode's frame.
    bool AcceptDown = false;
    bool down = false;
    bool lastdown = false;
    std::int64_t lastvalue = 0;
};
