// The point-envelope display of the transition effects panel, as far as the
// program has it yet: the panel that holds it, whose chain it edits.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class transEffDisp;

class xydisp : public sc {
public:
    // The panel holding the display; held weakly, the panel owns it.
    platform::WeakRef<transEffDisp> main;
};
