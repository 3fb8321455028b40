// The program's own horizontal scroll bar: the vertical bar's design turned
// by a quarter, with the left and right arrows together at the right end of
// the track, an arrow step of 15 and the geometry read from the current
// width. Positions are reported only to ValueChanged, never to the holding
// container's interface events.
//
// The bar is never drawn longer than its travel: a visible size above the
// total (a list narrower than its view) fills the travel exactly, while
// MaximumVisible still answers what was set.
#pragma once

#include "ui/kit/controls/sc.h"

class horizontalscrollbarsc : public sc {
public:
    ~horizontalscrollbarsc() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Geometry, in pixels of the current width --------------------
    virtual std::int64_t BarLeft();
    virtual std::int64_t BarMaxWidth();
    virtual std::int64_t BarMaxX();
    virtual std::int64_t BarMinX();
    virtual std::int64_t BarWidth();
    virtual std::int64_t MinimumBarWidth();
    virtual void MakeBarPocture(std::int64_t length);

    // ---- Value model ------------------------------------------------
    virtual std::int64_t Maximum() const { return StoredMaximum; }
    virtual void Maximum(std::int64_t n);
    virtual std::int64_t MaximumTotal() const { return StoredMaximumTotal; }
    virtual void MaximumTotal(std::int64_t n);
    // What was set, also above MaximumTotal.
    virtual std::int64_t MaximumVisible() const { return StoredMaximumVisible; }
    virtual void MaximumVisible(double x);
    virtual std::int64_t Value() const;
    virtual void Value(double x);
    virtual void Value(bool noRedraw, double x);
    virtual void LeftButtonDown(bool down);
    virtual void RightButtonDown(bool down);
    double ValueInternal() const { return double(Value()); }

    // ---- Event ------------------------------------------------------
    virtual void ValueChanged(std::int64_t) {}

    // ---- Properties -------------------------------------------------
    double StoredValue = 0.0;
    std::int64_t StoredMaximum = 0;
    std::int64_t StoredMaximumTotal = 0;
    std::int64_t StoredMaximumVisible = 0;
    bool LeftButtonDownValue = false;
    bool RightButtonDownValue = false;
    bool BarDown = false;
    bool EmptyDown = false;
    std::int64_t BarMinXMouseDifference = 0;
    double tempvalue = 0.0;
    std::int64_t Counter = 0;
    std::int64_t lastvaluechanged = -1;
    std::int64_t lastbarwidth = -1;
    std::int64_t lastbarleft = -1;
    bool lastleftbuttondownvalue = false;
    bool lastrightbuttondownvalue = false;
    platform::Ref<Pocture> BarCachePic;

private:
    void store(double x);
    std::int64_t leftArrowLeft();
    std::int64_t rightArrowLeft();
};
