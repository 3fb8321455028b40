// A left/right drag control: a small strip that turns horizontal drags into
// relative amounts for the control that holds it. In normal mode every drag
// move reports (code 3) the distance since the last report divided by the
// width times the precision (a tenth of it while Shift is held); in mouse-up
// mode the release reports (code 33) the whole drag once. A drag across the
// full width therefore amounts to the precision. A secondary click opens the
// menu "drag LR menu" ("Previous Point", "Next Point"), whose choice is
// reported with code 49 and the item's index; entering and leaving report 51
// and 52. The control keeps no value: its holder applies each amount.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class dragLRsc : public sc {
public:
    // 100 x 20, precision 0.25.
    dragLRsc();

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void MouseEnter() override;
    void MouseExit() override;
    bool scalablecontrol() override { return true; }

    // ---- Properties --------------------------------------------------
    std::int64_t lrx = 0;
    // The x of the press that began the drag.
    std::int64_t startx = 0;
    // -1 while no drag is shown; during a drag the last x - valx.
    std::int64_t nx = -1;
    double precision = 0.25;
    // The reference x: the press, or the last reported step.
    std::int64_t valx = 0;
    std::int64_t lastx = 0;
    bool mouseupmode = false;
    QString labeli;
};
