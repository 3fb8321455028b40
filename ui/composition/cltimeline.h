// The composition editor's timeline: a frame with one vertical marker at
// the play position within the current part, as a fraction of the width
// (-1: no marker). A press or drag reports the fraction under the pointer,
// clamped to 0..1, to the owner as a value set (code 2); the marker moves
// when the owner sets the position again.
#pragma once

#include "ui/kit/controls/sc.h"

class cltimeline : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // The framework hands the control drawn pixels, which match wid.
    bool scalablecontrol() override { return true; }
    // Stores the value unclamped and draws the control at once.
    void position(double value);

    double pos = -1;

private:
    void report(std::int64_t x);
};
