/*
 * Draws a scaled-down picture of a tab's window layout and reports presses on its library boxes.
 * DrawContent computes positions in screen pixels, multiplies them by the ratio of preview height
 * to screen height, and places the devices first, then a box beside them if wanted, then the
 * remaining boxes in a row. Each library box's rectangle is stored in BoxX, BoxY, BoxW and BoxH,
 * and MouseDown tests against these, so its answers match the latest drawing.
 */
#include "ui/library/tabs/tabdesignclass.h"

#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windowmod.h"
#include "base/values/tabclass.h"

#include <QString>

#include <cmath>

using platform::Ref;
using platform::Trunc;

namespace {

// Every size is worked out in screen pixels; this is where they meet the
// preview's scale.
struct Rect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// An unknown kind gives an empty label; its box is still framed and can be pressed.
QString boxLabel(std::int64_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("Sources");
    case 1: return QStringLiteral("Library");
    case 2: return QStringLiteral("Main Playlist");
    default: return QString();
    }
}

// The label centred in the box; unless kept whole, shortened from its end
// while wider than the box and longer than one character.
void drawLabel(GrophicsCustom& g, QString label, const Rect& box, bool keepWhole)
{
    double width = g.strWid(label, 0);
    while (!keepWhole && width > double(box.width) && label.size() >= 2) {
        label.chop(1);
        width = g.strWid(label, 0);
    }
    // A label wider than its box gets a negative offset and sticks out equally on both sides: 60
    // in a box of 40 starts 10 to the left.
    const std::int64_t left = Trunc((double(box.width) - width) / 2.0 + double(box.left));
    g.DrawStrTC(label, 0, left, box.top + g.TextHYC(box.height, false, 1.0));
}

} // namespace

void TabDesignClass::tab(const Ref<TabClass>& value)
{
    Tabval = value;
    Draw(nullptr, false, false);
}

void TabDesignClass::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const windowmod::Screen screen = windowmod::CurrentScreen();
    const double W = screen.width;
    const double H = screen.height;
    const double h = double(hei);
    // A preview 270 high for a 1920 by 1080 screen gives 0.25, so the screen is drawn 480 wide. A
    // screen height of 0 gives scale 0 instead of a division by zero.
    const double s = H > 0 ? h / H : 0.0;
    const double D = ProGrophics::WithGUIZoom(1024);

    g->ForeColor(MoreGlobals::ListColors[17]);
    g->FillRect(0, 0, H > 0 ? Trunc(W / H * h) : 0, Trunc(h));

    // Reset before the return for a missing tab, so MouseDown cannot hit boxes left from an
    // earlier drawing.
    BoxX.fill(-1);
    BoxY.fill(-1);
    BoxW.fill(-1);
    BoxH.fill(-1);
    if (!Tabval)
        return;
    const TabClass& t = *Tabval;

    const std::int64_t placement = t.DevicePlacement;
    const double DH = double(t.DevicesHeight());
    double S = 0;
    double T = 0;
    // Placements 1 and 3 put the devices at the right edge, 2 and 3 at the bottom; 0 keeps them at
    // the top left.
    if (placement == 1 || placement == 3)
        S = W - D;
    if (placement == 2 || placement == 3)
        T = H - DH - 1;

    g->ForeColor(imageModul::iconColor());
    g->PenWidth(1);
    g->PenHeight(1);
    g->TextFont(QStringLiteral("System"));
    g->TextSize(10);

    const auto frame = [&](std::int64_t index, const Rect& box, const QString& label, bool keepWhole) {
        g->DrawRect(box.left, box.top, box.width, box.height);
        // The devices frame passes -1, so no rectangle is stored for it.
        if (index >= 0) {
            BoxX[std::size_t(index)] = box.left;
            BoxY[std::size_t(index)] = box.top;
            BoxW[std::size_t(index)] = box.width;
            BoxH[std::size_t(index)] = box.height;
        }
        drawLabel(*g, label, box, keepWhole);
    };

    const bool devices = DH * s > 0;
    if (devices)
        frame(-1, {Trunc(S * s), Trunc(T * s), Trunc(D * s), Trunc(DH * s)}, QStringLiteral("Devices"), true);

    const std::int64_t boxes = t.NumBoxes();
    const std::int64_t next = t.NextToDevicesval;
    // The last box stands beside the devices, as high as they are or as the
    // screen.
    const bool beside = devices && boxes >= 1 && next >= 1 && W > D;
    if (beside) {
        // The box takes the side the devices leave free. With W = 1920 and D = 1024 it is 896
        // wide, starting at 1024 for placement 0 and at 0 for placement 1.
        double left = S;
        if (placement == 0 || placement == 2)
            left = D;
        else if (placement == 1 || placement == 3)
            left = 0;
        const std::int64_t k = boxes - 1;
        const Rect box = next == 1 ? Rect{Trunc(left * s), Trunc(T * s), Trunc((W - D) * s), Trunc(DH * s)}
                                   : Rect{Trunc(left * s), 0, Trunc((W - D) * s), Trunc(H * s)};
        frame(k, box, boxLabel(t.PlacementIndexval[std::size_t(k)]), false);
    }

    // The other boxes share one row over or under the devices; with a full
    // height box beside them they keep to the width of the devices.
    const std::int64_t count = boxes - (beside ? 1 : 0);
    if (count < 1)
        return;
    const bool narrowRow = beside && next == 2;
    const double X = ((narrowRow ? D : W) - 1) * s;
    const double unit = std::floor(X / double(count));
    double left = 0;
    double top = 0;
    // With the devices at the top the row starts below them; otherwise it starts at the top of the
    // screen.
    if (placement == 0 || placement == 1)
        top = DH;
    // A narrowed row must follow devices at the right edge, or it would run under the full-height
    // box on the left.
    if ((placement == 1 || placement == 3) && narrowRow)
        left = W - D;
    const std::int64_t rowLeft = Trunc(left * s);
    const std::int64_t rowTop = Trunc(top * s);
    const std::int64_t rowHeight = Trunc((H - DH) * s);
    for (std::int64_t i = 0; i < count; ++i) {
        // The last box takes what rounding left over: X = 479.75 for three boxes gives a unit of
        // 159, and the last is 161 wide.
        const double width = count >= 2 && i == count - 1 ? X - unit * double(count - 1) : unit;
        const Rect box{rowLeft + i * std::int64_t(unit), rowTop, Trunc(width), rowHeight};
        frame(i, box, boxLabel(t.PlacementIndexval[std::size_t(i)]), false);
    }
}

bool TabDesignClass::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    for (std::size_t k = 0; k < 3; ++k) {
        if (BoxX[k] == -1)
            continue;
        // Both edges count as inside, so on an edge shared by two boxes the lower position wins.
        if (BoxX[k] <= x && x <= BoxX[k] + BoxW[k] && BoxY[k] <= y && y <= BoxY[k] + BoxH[k]) {
            // Calling an empty std::function would throw, so a press without a handler is ignored.
            if (ChangePlacementIndex)
                ChangePlacementIndex(std::int64_t(k), x, y);
            return false;
        }
    }
    return false;
}
