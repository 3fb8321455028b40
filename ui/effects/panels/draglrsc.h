// A left/right drag control: a captioned strip that measures how far the
// pointer is dragged across it. It reports to its holder as an interface
// event the distance (x now minus x at the press) divided by its width and
// multiplied by its precision: in mouse-up mode once, at the release, with
// code 33; otherwise at every drag step with code 3. A drag across the whole
// width to the right gives +precision, to the left -precision.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class dragLRsc : public sc {
public:
    dragLRsc();

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------
    // The report for the pointer at x: (x - press x) / wid x precision.
    double Shift(std::int64_t x) const;

    // ---- Properties --------------------------------------------------
    double precision = 0.25;
    bool mouseupmode = false;
    QString labeli;
    // The press is held; its x.
    bool down = false;
    std::int64_t downx = 0;
};
