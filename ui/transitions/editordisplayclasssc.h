// The transition editor's timeline display, as far as the program has it
// yet: its off state, which it shows until an entry is edited.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class EditorDisplayClasssc : public sc {
public:
    // Enters (or leaves) the off state and redraws.
    virtual void SetOff(bool off)
    {
        OffMode = off;
        Draw(nullptr, false, false);
    }
    bool OffMode = false;
};
