// The program's own vertical scroll bar, drawn from the skin's scroll-bar
// pieces: a track, a bar whose length shows the visible share of the
// content, and the up and down arrows together at the lower end. It keeps a
// position from 0 to Maximum; the arrows step it (repeating while held), the
// bar drags it, and a press on the empty track glides it toward the pointer.
// Arrow repeats and the glide advance only on drag events, so an instance
// that wants them while the pointer stands still sets AcceptRepeatMouseDrag.
//
// Every position set through the one-argument Value is reported, to the
// holding container's interface events (code 3) and to ValueChanged.
#pragma once

#include "ui/kit/controls/sc.h"

class ZembrioScrollbarsc : public sc {
public:
    ~ZembrioScrollbarsc() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Geometry, in pixels of the design height --------------------
    virtual std::int64_t BarHeight();
    virtual std::int64_t BarMaxHeight();
    virtual std::int64_t BarMaxY();
    virtual std::int64_t BarMinY();
    // The bar's top edge, measured from BarMinY.
    virtual std::int64_t BarTop();
    virtual std::int64_t MinimumBarHeight();
    // Redraws the bar's pieces into BarCachePic for a bar of that length.
    virtual void MakeBarPocture(std::int64_t length);

    // ---- Value model; the maxima setters neither clamp nor redraw -----
    virtual std::int64_t Maximum() const { return StoredMaximum; }
    virtual void Maximum(std::int64_t n);
    virtual std::int64_t MaximumTotal() const { return StoredMaximumTotal; }
    virtual void MaximumTotal(std::int64_t n);
    // The visible size, never more than MaximumTotal.
    virtual std::int64_t MaximumVisible() const;
    virtual void MaximumVisible(double x);
    // StoredValue to the nearest whole number, halves away from zero.
    virtual std::int64_t Value() const;
    // Clamps, stores, reports, redraws.
    virtual void Value(double x);
    // Clamps and stores; reports only a change against the last position
    // this form reported; redraws unless noRedraw.
    virtual void Value(bool noRedraw, double x);
    // Clamps, stores and redraws without a report.
    virtual void ValueDraw(double x);
    virtual void valuechangedm(std::int64_t v);
    virtual void UpButtonDown(bool down);
    virtual void DownButtonDown(bool down);
    double ValueInternal() const { return double(Value()); }

    // ---- Event ------------------------------------------------------
    virtual void ValueChanged(std::int64_t) {}

    // ---- Properties -------------------------------------------------
    double StoredValue = 0.0;
    std::int64_t StoredMaximum = 0;
    std::int64_t StoredMaximumTotal = 0;
    std::int64_t StoredMaximumVisible = 0;
    std::int64_t stepsize = 1;
    bool UpButtonDownValue = false;
    bool DownButtonDownValue = false;
    bool BarDown = false;
    bool EmptyDown = false;
    std::int64_t BarMinYMouseDifference = 0;
    double tempvalue = 0.0;
    std::int64_t Counter = 0;
    std::int64_t lastvaluechanged = -1;
    std::int64_t lastbarheight = -1;
    std::int64_t lastbartop = -1;
    bool lastupbuttondownvalue = false;
    bool lastdownbuttondownvalue = false;
    platform::Ref<Pocture> BarCachePic;

private:
    void store(double x);
    // The first rows of the up and the down arrow.
    std::int64_t upArrowTop();
    std::int64_t downArrowTop();
};
