// A labelled number the user changes by dragging over it: the caption, then
// the value, on the display colour. The value belongs to the owning
// container (read with code 0, written with code 2, no 0..1 bounds); while
// Option is held at the press the base's temporary value and fade menu take
// over. A drag follows its dominant axis (right or down raises the value),
// Shift makes it 15 times coarser and Option ten times finer. A percentage
// mode shows values from 0 to 1 as percents; a secondary click restores the
// default value when one is set.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

#include <QString>

#include <cstdint>

class valueFieldDrag : public valuetempsetsc {
public:
    // ---- Answers to the base's events ----------------------------------
    // A press the base hands on: a secondary click first restores the
    // default (not taken without one); then the press is noted, reported to
    // the container with code 8, and taken.
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Always redrawn: the value lives elsewhere.
    bool ContentChanged() override { return true; }

    // ---- Own operations --------------------------------------------------
    using valuetempsetsc::Constructor;
    // The caption and size; the value goes through the container unbounded.
    virtual void Constructor(const QString& caption, std::int64_t width, std::int64_t height);
    // The value shown: the base's, negated when inverted.
    virtual double valuer();
    virtual void setdefaultv(double value);
    virtual void valuer(double value);

    // ---- Properties --------------------------------------------------------
    // Above 0: the value shows as a percentage; a drag keeps it within 0..1
    // (1), at 0 or above (2), or leaves it alone (above 2).
    std::int64_t aHundred = 0;
    // The value at the press, and where the press was.
    double initval = 0;
    std::int64_t sx = 0;
    std::int64_t sy = 0;
    // Value units per pixel of drag.
    double accur = 1;
    // The base holds the negative of the value shown.
    bool inverted = false;
    // Bounds of the plain mode; -1 means none.
    double minf = -1;
    double maxf = -1;
    // Above 0: a fractional value, 0.0025 per pixel (times accur) in plain
    // mode, two decimals at most on screen.
    std::int64_t isfloat = 0;
    double defaultv = 0;
    QString label;
    bool hasdefaultv = false;
};
