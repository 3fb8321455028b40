// A short value in the skin's small digit pictures: a time, or the tempo,
// rate or pitch change beside a deck's pitch slider. Owners push a text
// (Digits) or a value to format (Digits_f). Bound to a deck (pla), the
// display is also a drag control: dragging left or up lowers the deck's
// tempo, rate or pitch from its value at the press, right or down raises it.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class XorYdrag;
class ppla;

class smalltimedisplaysc : public sc {
public:
    smalltimedisplaysc();
    ~smalltimedisplaysc() override;
    // The base's construction (one decimal), then a new drag tracker.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    // Hands a double click to the owner (code 9); its true consumes it.
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Takes the press only with a deck: the drag starts from the deck's
    // pitch (pitch view) or output tempo factor.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Applies the dragged value and reports it (BPMDragUp).
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // One decimal; the drag step is fixed by the next decimals set.
    void sc_constructore() override;

    // ---- Operations -------------------------------------------------
    // The owner's value (code 0).
    virtual double bpmf();
    // Applies the value to the deck as tempo, rate or pitch (by the deck
    // state's view mode; below 0 only in pitch view); nothing without a deck.
    virtual void Changebpm(double value);
    // Stores a different text and asks for a redraw; the same text does nothing.
    virtual void Digits(const QString& text);
    const QString& Digits() const { return digitsval; }
    // Steps the deck's value by the drag at (x, y): nothing until the
    // pointer is 2 pixels away along the drag's axis.
    virtual void MouseDragger(std::int64_t x, std::int64_t y);
    // Stores the off state and asks for a redraw; it draws like the on state.
    virtual void OffMode(bool off);
    // Shows the value times 100 with the decimals set: signed for a change
    // or a pitch, as a percentage of the tempo in the settings' percentage
    // styles; below -999 the display is blank.
    virtual void Digits_f(double value);
    // The last value given to Digits_f.
    double Digits_f() const { return digits_fv; }
    virtual void numdecimals(std::int64_t count);

    // ---- Events for owners ------------------------------------------
    // A drag edit ended at the value.
    virtual void BPMDragUp(double) {}

    // ---- Properties -------------------------------------------------
    QString digitsval;
    QString Lastdigits;
    bool offmodeval = false;
    bool lastoffmodeval = false;
    // Fill the control with skin colour 0 under the digits.
    bool addBK = false;
    // 0 left, 1 centred, 2 right within the control's width.
    std::int64_t align = 0;
    // The deck whose tempo the display edits; none: not editable.
    platform::Ref<ppla> pla;
    // The value is a pitch.
    bool ispitch = false;
    std::int64_t numdecimalsv = 1;
    // 100 x 10 to the power numdecimalsv.
    std::int64_t numdecimals_multip = 1000;
    // The first multiplier set after construction: it fixes the drag step.
    std::int64_t numdecimals_multip_oninit = 0;
    // 100: Digits_f takes the decimals from the settings.
    std::int64_t numdecimals_prefselect = -1;
    // The whole part's width in characters, padded with blanks on the left.
    std::int64_t numwholenumbers_padded = 0;
    // The drag step in units of the last shown decimal of the percentage.
    double precis_default = 0.5;
    // The step's factor while Shift is held.
    double shiftkey_morelessprecise = 1.0;
    double digits_fv = -1000;
    // The sign and digits of the last value, without padding or blank decimals.
    QString editdigitstext;
    double startbpm = 0;
    double tempbpm = 0;
    bool dragging1 = false;
    platform::Ref<XorYdrag> xorydragp;
};
