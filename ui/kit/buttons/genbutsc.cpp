// The general button's press, drag and release, its programmatic click, its
// drawing from the two cached pictures and its change test.
#include "ui/kit/buttons/genbutsc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinleds.h"

using platform::Ref;

// Used for both the drag look and the release, so a button that looks pressed at the edge also
// accepts a release there.
bool genbutsc::on(std::int64_t x, std::int64_t y) const
{
    return 0 <= x && x <= Diwid() && 0 <= y && y <= Dihei();
}

bool genbutsc::ContentChanged()
{
    // Asking clears the flag, so a replaced icon is reported once. It is copied first because the
    // other comparisons could end the test early.
    const bool replaced = iconchanged;
    iconchanged = false;
    return LastDown != DownValue || ToggleValue != lastToggle || replaced;
}

void genbutsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Called before the size test, so a size changed by this event is caught in the same drawing.
    AboutToDraw();
    if (Diwid() != createw || Dihei() != createh) {
        Create();
        CreateDown();
    }
    if (!StoredPocture)
        return;
    g->DrawPicture(DownValue ? StoredPoctureDown : StoredPocture, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000,
                   false, false);
    // Lamp and overlay sit two pixels lower while pressed, to move with the face.
    DrawOverM(g, labell, DownValue ? 7 : 5, ToggleValue);
    LastDown = DownValue;
    lastToggle = ToggleValue;
}

bool genbutsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (mousedownretinv(x, y))
        return false;
    Down(true);
    // The two-argument overload is the press event; it runs with the button already down.
    MouseDown(x, y);
    return true;
}

void genbutsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    const bool inside = on(x, y);
    // Redraws only when the pointer crosses the edge, not at each drag event.
    if (inside != DownValue)
        Down(inside);
}

void genbutsc::MouseUp(std::int64_t x, std::int64_t y)
{
    Down(false);
    // A release off the button only restores the look; neither the events nor the holder hear of
    // it.
    if (!on(x, y))
        return;
    MouseUp();
    UpActionValid();
    if (const Ref<scParent> holder = parentp())
        holder->ButtonPressed(Labeli);
}

void genbutsc::OpenAction()
{
    Open();
    Create();
    CreateDown();
}

void genbutsc::reopene()
{
    Open();
    Create();
    CreateDown();
}

void genbutsc::Createb()
{
    Create();
    CreateDown();
}

void genbutsc::Down(bool value)
{
    DownValue = value;
    Draw(nullptr, false, false);
}

void genbutsc::press()
{
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    // Plays a click at the centre, (20, 10) on a button of 41 by 20. It does not consult
    // mousedownretinv and does not call the holder's ButtonPressed.
    Down(true);
    MouseDown(platform::Trunc(double(w) / 2), platform::Trunc(double(h) / 2));
    Down(false);
    MouseUp();
    UpActionValid();
}

void genbutsc::ReLabel(const QString& label)
{
    // This text is also what MouseUp passes to ButtonPressed, so relabelling changes what the
    // holder is told.
    Labeli = label;
    Create();
    CreateDown();
}

void genbutsc::SetIcon(const Ref<Pocture>& icon)
{
    Icon = icon;
    Create();
    CreateDown();
    // Neither the pressed nor the toggle state changes with a new icon, so ContentChanged needs
    // this flag to notice it.
    iconchanged = true;
}

void genbutsc::Toggle(bool value)
{
    ToggleValue = value;
    ToggleSet(value);
    Draw(nullptr, false, false);
}

void genbutsc::DrawOverM(const Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool lit)
{
    // Drawn before DrawOver, which can therefore paint over the lamp. The offsets are relative to
    // x and y: with led_toppx 3 the lamp is at 8, and at 10 while pressed.
    if (led_enabled)
        imageModul::DrawLed(g, x + led_leftpx, y + led_toppx, lit, led_hue, true);
    DrawOver(g, x, y, lit);
}

void genbutsc::Recreate_buttongraphic()
{
    Create();
    CreateDown();
    iconchanged = true;
}
