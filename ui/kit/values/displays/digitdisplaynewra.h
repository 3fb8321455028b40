// A tempo, rate or pitch number drawn in the skin's small digit pictures:
// the value times a display factor, its whole part right-aligned in a fixed
// width. It keeps no value: it asks its owner (code 0) and hands new values
// back (code 2). A drag along its dominant axis changes the value, four
// times as fast with Shift; a secondary click resets it to the owner's
// default (code 13); a double click goes to the owner (code 9), which may
// hand a typed value back through setValueStr.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class XorYdrag;

class DigitDisplaynewRA : public sc {
public:
    DigitDisplaynewRA();
    ~DigitDisplaynewRA() override;
    // The base's, then a new drag-direction tracker.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    virtual double GetValue();
    // One drag move: the press value plus the distance along the dominant
    // axis in display units, within the limits, set and redrawn.
    virtual void MouseDragger(std::int64_t x, std::int64_t y);
    // Hands the value to the owner; neither bounds nor redraws.
    virtual void setValue(double value);
    // Sets the owner's default, not bounded.
    virtual void ResetValue();
    // The text drawn last without its leading blanks.
    virtual QString lastdisplayvaluestr();
    // A typed value in display units: read as a number (0 when the text
    // does not begin with one), divided by the factor, bounded, set, drawn.
    virtual void setValueStr(const QString& text);
    virtual double limits(double value);

    // The text DrawContent draws for a value.
    QString text(double value) const;

    // ---- Properties -------------------------------------------------
    double lastvalue = 0;
    platform::Ref<XorYdrag> xorydragp;
    double startval = 0;
    double precision = 0.1;
    std::int64_t numdecimals = 2;
    double minimumv = 0;
    double maximumv = 1;
    double multiplyv = 1;
    std::int64_t displaypadding = 3;
    bool inverted = false;
    QString lastdisplayvaluestr_drawn;
    // The last press started a drag (drags after a reset are ignored).
    bool pressTaken = false;
};
