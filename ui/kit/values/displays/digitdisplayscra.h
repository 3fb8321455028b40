// A short text in the skin's small digit pictures that the user steps by
// dragging across or down. The display keeps no value: it asks its owner for
// the text (interface code 0), asks whether a press may start a drag (code
// 8), reports each drag step as the displacement from the press point in
// pixels, positive to the right or downward (code 2), and hands a double
// click on (code 9).
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class XorYdrag;

class DigitDisplayscRA : public sc {
public:
    DigitDisplayscRA();
    ~DigitDisplayscRA() override;
    // The base's, then a new drag decider.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // The owner's text (code 0).
    QString GetValue();
    // Measures the drag at (x, y) along its axis, reports it and redraws.
    void MouseDragger(std::int64_t x, std::int64_t y);

    // ---- Properties -------------------------------------------------
    bool iconcolorb = false;
    std::int64_t isx = 0;
    QString lastvalue;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    platform::Ref<XorYdrag> xorydragp;
    bool alignright = false;
    // The owner let the last press start a drag.
    bool pressTaken = false;
};
