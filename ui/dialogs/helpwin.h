// The help window, as far as the program has it yet: one floating window at
// a time, placed from the settings "help l", "help t", "help w" and "help h"
// (offsets from the current screen's top left, 80, 120, 700 x 670 when
// unset), white, that can be collapsed and expanded again. Its buttons, text
// view and pop-ups come with the help window itself. windowmod::helpwinVisible
// is true from its Construct until it closes.
#pragma once

#include "ui/kit/windows/windowm.h"

class helpWin : public windowm {
public:
    helpWin();

    // The one instance, made when none is open.
    static helpWin* instance();
    static bool exists();

    // Places the window, lays it out (Minimizer(false)) and marks it open.
    void Construct();
    // True collapses the window, false restores the stored placement.
    void Minimizer(bool value);
    bool minimized = false;

protected:
    void Closed() override;
};
