// The transport button of the deck, cue player and mixer panels: the light
// button's face, icon, LEDs and blink phase, reporting to its container
// instead of raising events. A press shows the pressed frame and sends code
// 10 at once; writing the value (valueval, Value) sends it with code 2. The
// value that lights the button is ValueValB. Under an inverted skin the idle
// and pressed frames swap.
#pragma once

#include "ui/kit/values/buttons/advancedbuttonsc.h"

class advancedbuttonra : public advancedbuttonsc {
public:
    // The pressed look: DownValue, inverted under an inverted skin.
    bool Downvalueskin() const override;
    bool valueval() const override { return ValueValB; }
    // Stores the value and writes it to the container (code 2); no redraw.
    void valueval(bool value);
    bool Value() const { return valueval(); }
    // valueval, ValueChanged, a redraw and Drawed, also for the same value.
    void Value(bool value);
    // Code 10 with the value 0 to the container; the answer is not used.
    void action() override;
};
