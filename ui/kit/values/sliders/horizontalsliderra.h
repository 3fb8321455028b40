// The general horizontal slider of panels and dialogs: a label area of lefw
// pixels on the left, then the track with a handle 32 pixels wide to grab.
// It keeps no value: the value (codes 0 and 2) and the label (code 31) go
// through its container under its name; a double-click reports code 9 and
// a release code 33. minf..maxf is the control value along the track; the
// label area can show the value in display units (disp_minvalue..
// disp_maxvalue) while hovered.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

#include <QString>

class Pocture;

class HorizontalSliderRA : public valuetempsetsc {
public:
    HorizontalSliderRA();
    // lefw 60, height 22, then the control's construction.
    void Constructor() override;

    // ---- Handlers ------------------------------------------------------
    bool ContentChanged() override { return true; }
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // The container's value, limited to 0..1.
    double getvaluet() override;
    // Shift held now makes the drag ten times finer.
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void setvaluet(double x) override;
    // Grabs the handle in the 32 pixels from its left edge; a right-click
    // resets.
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override;
    void mouseup(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------------
    // Shows an inverted line at the position x (0..1) of the travel; -1
    // removes it.
    virtual void AidLine(double x);
    // The handle's travel in pixels.
    virtual std::int64_t kAreaHeight();
    // The label from the container.
    virtual QString label();
    virtual void Reset();
    virtual std::int64_t UpdateValue();
    // The handle's offset from the start of the track.
    virtual std::int64_t ValueToPixel();

    // ---- Properties ----------------------------------------------------------
    std::int64_t aidlinev = -1;
    platform::Ref<Pocture> altp;
    bool lastfocus = false;
    bool lastLocked = false;
    std::int64_t lastvalue = 0;
    std::int64_t lefw = 60;
    bool locked = false;
    std::int64_t mentered1 = 0;
    bool NoAction = false;
    std::int64_t nohighlight = 0;
    double StartValue = 0;
    // The x of the press.
    std::int64_t starty = 0;
    double disp_maxvalue = 1;
    double disp_minvalue = 0;
    std::int64_t disp_mode = 0;
    QString labelv;
    std::int64_t disp_mode_option = 0;
    double resetval = 0.5;
    double maxf = 1;
    double minf = 0;
    std::int64_t resetval_int = -1;
};
