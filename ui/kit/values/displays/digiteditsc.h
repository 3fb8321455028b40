// A numeric field drawn in the skin's small digit pictures: an integer part
// padded with leading zeros and an optional fixed number of decimals. It
// keeps no value: it asks its owner for it (code 0), hands each dragged value
// back (code 2), lets the owner take a press (code 8) and passes a double
// click on (code 9). With additionalInfo_enabled entry 0 at 1 it asks the
// owner for the number of decimals, with entry 1 at 2 for the drag step. One
// value, initial_value, marks "no value" and leaves the field blank.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class digiteditsc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // One drag move to (x, y): the value from the press value and the
    // distance along the current axis, bounded, handed to the owner.
    virtual void MouseDragger(std::int64_t x, std::int64_t y);
    virtual void numzeros_set(std::int64_t count);
    virtual void numdecimals_set(std::int64_t count);
    // Takes the owner's number of decimals when entry 0 asks for it.
    virtual void numdecimals_dynam();

    // The owner's value (code 0 with no value).
    double value();
    // The text DrawContent draws for a value, empty at the no-value marker.
    QString text(double v) const;

    // ---- Properties -------------------------------------------------
    bool iconcolorb = false;
    std::int64_t init1 = 0;
    std::int64_t isx = 0;
    double lastvalue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    double precision = 0.1;
    double value_on_mousedown = 0;
    std::int64_t numzerosv = 0;
    QString numzeros_string;
    std::int64_t display_notzerobased = 0;
    std::int64_t minimum = 0;
    std::int64_t maximum = -1;
    std::int64_t numDecimalsv = 0;
    std::int64_t numdecimals_zero_multiply = 0;
    QString numdecimals_zerostring;
    double initial_value = -100;
    double initial_value_instead_startfrom = 0;
    std::int64_t enable_shiftkey_lessprecise = 0;
    std::int64_t lastnumdecimals = 0;
    // The last press was taken for a drag (drags after a refused press are
    // ignored: the host sends them to the pressed control regardless).
    bool pressTaken = false;
};
