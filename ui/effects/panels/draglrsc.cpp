/*
 * Turns horizontal mouse movement into events for the holder and into a moving marker. A press
 * sets startx, valx and lastx, and the drag and release handlers measure against them, so a press
 * has to come first. startx stays put for the whole drag and places the marker, while valx is the
 * point the next amount is counted from. The draw routine reads nx to decide whether a marker
 * shows, so the handlers change nx before they ask for a redraw.
 */
#include "ui/effects/panels/draglrsc.h"

#include "base/system/keyboardstate.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/colormods.h"

#include <cmath>

using platform::Ref;
using platform::Variant;

namespace {

// Codes of the holder's interface events.
constexpr std::int64_t dragLRDraggedCode = 3;
constexpr std::int64_t dragLRReleasedCode = 33;
constexpr std::int64_t dragLRMenuCode = 49;
constexpr std::int64_t dragLREnterCode = 51;
constexpr std::int64_t dragLRExitCode = 52;

} // namespace

dragLRsc::dragLRsc()
{
    wid = 100;
    hei = 20;
    precision = 0.25;
}

bool dragLRsc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (RightClick()) {
        auto menu = platform::New<DMenu>();
        menu->name = QStringLiteral("drag LR menu");
        menu->AddItem(QStringLiteral("Previous Point"), QString());
        menu->AddItem(QStringLiteral("Next Point"), QString());
        menu->returnto(platform::Self(this));
        if (const Ref<pgui> host = parentPGUi())
            host->ShowMenu(menu, platform::Self(this));
        // A menu click leaves before the anchors are set, so startx and valx keep their old
        // values.
        return false;
    }
    startx = x;
    valx = x;
    lastx = x;
    nx = -1;
    Draw(nullptr, false, false);
    return true;
}

void dragLRsc::MouseDrag(std::int64_t x, std::int64_t)
{
    lastx = x;
    nx = x - valx;
    // At width 100 and precision 0.25 a move of 10 pixels gives 10 / 100 * 0.25 = 0.025, or 0.0025
    // with Shift. A width of zero gives 0 instead of a division by zero.
    double step = wid > 0 ? double(x - valx) / double(wid) * precision : 0.0;
    if (Keyboard::AsyncShiftKey())
        step *= 0.1;
    if (!mouseupmode) {
        interfaceEvents(s_name, Variant(step), dragLRDraggedCode);
        // Without moving the reference, the next event would count this distance again. In
        // mouse-up mode it stays at the press, so the release can measure the whole drag.
        valx = x;
    }
    Draw(nullptr, false, false);
}

void dragLRsc::MouseUp(std::int64_t x, std::int64_t)
{
    if (mouseupmode) {
        nx = x - valx;
        interfaceEvents(s_name, Variant(wid > 0 ? double(x - valx) / double(wid) * precision : 0.0),
                        dragLRReleasedCode);
    }
    nx = -1;
    Draw(nullptr, false, false);
}

void dragLRsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu && menu->name == QLatin1String("drag LR menu"))
        interfaceEvents(s_name, Variant(menu->SelectedItem()), dragLRMenuCode);
}

void dragLRsc::MouseEnter() { interfaceEvents(s_name, Variant(std::int64_t(0)), dragLREnterCode); }

void dragLRsc::MouseExit() { interfaceEvents(s_name, Variant(std::int64_t(0)), dragLRExitCode); }

void dragLRsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::JoinColors(Colormods::getdisplaycolorselect, Colormods::getdisplaycolor));
    g->FillRect(0, 0, wid, hei);
    g->ForeColor(Colormods::getdisplaycolor);
    g->FillRect(1, 1, wid - 2, hei - 2);
    if (!labeli.isEmpty()) {
        g->TextSize(11);
        g->ForeColor(Colormods::getdisplaycolorselect);
        g->DrawStrTC(labeli, -1, 5, g->TextHYC(hei, false, 1.0));
    }
    if (nx != -1 && wid > 0) {
        // The bar moves precision widths per width dragged and wraps around.
        double c = double(lastx - startx) / double(wid) * precision;
        // Brings c into the range 0 to 1: a drag of 100 pixels to the left at width 100 and
        // precision 0.25 gives -0.25, which becomes 0.75 and puts the marker at x 75.
        if (c < 0) {
            while (c < -1)
                c += 1;
            c += 1;
        } else {
            while (c > 1)
                c -= 1;
        }
        g->ForeColor(Colormods::getdisplaycolorselect);
        g->FillRect(std::int64_t(std::trunc(double(wid) * c)), 0, 4, hei);
    }
}
