// The editor player's timeline display. Until its drawing comes, it is a
// sized control that draws nothing; OffMode is its class default.
#pragma once

#include "ui/kit/controls/sc.h"

class EditorDisplayClasssc : public sc {
public:
    // The position the user set on the timeline, for the owner.
    virtual void SetPosition(double) {}

    // Enters (or leaves) the off state and redraws.
    virtual void SetOff(bool off)
    {
        OffMode = off;
        Draw(nullptr, false, false);
    }

    bool OffMode = true;
    // The editor player's position the display shows, in seconds; set by
    // the main window's fast pass unless the mouse is held on it (isDown).
    virtual void Position(double seconds) { Positionval = seconds; }
    double Positionval = 0;
    bool isDown = false;
};
