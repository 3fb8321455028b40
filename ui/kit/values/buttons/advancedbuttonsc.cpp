// The light button's state: its set-up, its setters, its change test and
// its mouse handling.
#include "ui/kit/values/buttons/advancedbuttonsc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturecreation.h"

void advancedbuttonsc::Construct()
{
    // openevent comes first so that a face strip set there already decides the size. The buffer
    // comes last because it needs that size: a strip 152 high makes the button 38 high.
    openevent();
    if (pic) {
        setwid(pic->width());
        sethei(platform::Trunc(double(pic->height()) / 4));
    }
    buf = Globals::DNewPocture(wid, hei);
}

void advancedbuttonsc::DoRefresh() { Construct(); }

void advancedbuttonsc::Blink(std::int64_t phase)
{
    blinkvalue = phase;
    Drawed(lit());
    Draw(nullptr, false, false);
}

void advancedbuttonsc::Value(bool value)
{
    ValueVal = value;
    // The new value is stored before the event and drawn after it, so what a handler changes still
    // gets into this drawing.
    ValueChanged();
    Draw(nullptr, false, false);
    Drawed(lit());
}

void advancedbuttonsc::ValueA(bool value)
{
    ValueValA = value;
    ValueChanged();
    Draw(nullptr, false, false);
}

void advancedbuttonsc::ValueB(bool value)
{
    ValueValB = value;
    ValueChanged();
    Draw(nullptr, false, false);
}

void advancedbuttonsc::Down(bool value)
{
    DownValue = value;
    Draw(nullptr, false, false);
}

bool advancedbuttonsc::ContentChanged()
{
    return DownValue != lastDown || valueval() != LastValue || blinkvalue != LastBlink ||
           (DoubleLed && (ValueValA != lastvaluea || ValueValB != lastvalueb));
}

bool advancedbuttonsc::MouseDown(std::int64_t, std::int64_t, bool)
{
    // The pressed look is requested before action runs, so action already finds DownValue set.
    Down(true);
    action();
    return true;
}

void advancedbuttonsc::MouseUp(std::int64_t x, std::int64_t y)
{
    Down(false);
    UpAction();
    // The right and lower edges are outside: at width 60, x from 0 to 59 counts.
    if (0 <= x && x < Diwid() && 0 <= y && y < Dihei())
        UpActionValid();
}
