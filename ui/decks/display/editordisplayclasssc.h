// The editor player's timeline display. Until its drawing comes, it is a
// sized control that draws nothing; OffMode is its class default. A press or
// drag on it shows the position under the mouse; the release hands that
// position to the owner (SetPosition), so the player moves once.
#pragma once

#include "ui/kit/controls/sc.h"

#include <algorithm>

class EditorDisplayClasssc : public sc {
public:
    // The position the user set on the timeline, for the owner.
    virtual void SetPosition(double) {}
    // The position shown while the mouse button is held, for the owner.
    virtual void DisplayPosition(double) {}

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
    // The loaded file's length in seconds, set when an entry is loaded.
    double duration = 0;

    // The width of the timeline strip.
    std::int64_t TimelineWidth() const { return wid - 10; }
    // The position of the timeline at x (control coordinates): the strip
    // starts 5 pixels in; before it is 0, past its end the duration.
    double PositionAt(std::int64_t x) const
    {
        const double span = double(TimelineWidth() - 7);
        const double f = span > 0 ? std::clamp((double(x) - 5) / span, 0.0, 1.0) : 0.0;
        return f * duration;
    }

    bool MouseDown(std::int64_t x, std::int64_t, bool) override
    {
        isDown = true;
        showAt(x);
        return true;
    }
    void MouseDrag(std::int64_t x, std::int64_t) override
    {
        if (isDown)
            showAt(x);
    }
    void MouseUp(std::int64_t x, std::int64_t) override
    {
        if (!isDown)
            return;
        isDown = false;
        const double seconds = PositionAt(x);
        Position(seconds);
        SetPosition(seconds);
    }

private:
    void showAt(std::int64_t x)
    {
        const double seconds = PositionAt(x);
        Position(seconds);
        DisplayPosition(seconds);
    }
};
