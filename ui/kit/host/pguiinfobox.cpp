// The info box: a framed text picture shown through the overlay for a
// number of ticks, beside the pointer, over a control, or in the upper
// middle of the canvas.
#include "ui/kit/host/pgui.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "platform/clock.h"
#include "platform/gui/cursor.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/picturebuffers.h"

#include <QWidget>

#include <algorithm>

using platform::Ref;

namespace {

// Frame and text in skin colour 1 on skin colour 0, 5 pixels of margin.
Ref<Pocture> framedBox(const Ref<pgui>& host, std::int64_t w, std::int64_t h)
{
    const Ref<Pocture> box = imageModul::dnewPocturepgui(host, w, h);
    const Ref<Grophics>& g = box->Grophics();
    g->ForeColor(MoreGlobals::ListColors[1]);
    // The whole area is filled in the frame colour, then all but its outermost pixel in the
    // background colour, which leaves a frame one pixel wide: a 110 by 40 box keeps an inner area
    // of 108 by 38.
    g->FillRect(0, 0, w, h);
    g->ForeColor(MoreGlobals::ListColors[0]);
    g->FillRect(1, 1, w - 2, h - 2);
    g->ForeColor(MoreGlobals::ListColors[1]);
    g->TextFont(Globals::ListTextFont);
    return box;
}

// One grey over the entire mask gives frame, background and text the same opacity.
void fillMask(const Ref<Pocture>& box, std::uint8_t grey)
{
    const Ref<Grophics>& m = box->mask()->Grophics();
    m->ForeColor(platform::Color{grey, grey, grey});
    m->FillRect(0, 0, box->width(), box->height());
}

// Zero is applied last and so wins over the upper limit. A box 300 wide on a canvas of 200 has an
// upper limit of -100 and still starts at 0, running over the far edge.
std::int64_t within(std::int64_t v, std::int64_t upper) { return std::max<std::int64_t>(0, std::min(v, upper)); }

} // namespace

void pgui::DisplayBox(const QString& text, std::int64_t textSize, std::int64_t ticks)
{
    if (!drawallpv)
        return;
    const Ref<Grophics>& measure = drawallpv->Grophics();
    measure->TextSize(textSize);
    measure->TextFont(Globals::ListTextFont);
    const std::int64_t w = platform::Trunc(Globals::strWid(measure, text, 0));
    const std::int64_t h = measure->StringHeight(text, 2000);
    const Ref<Pocture> box = framedBox(platform::Self(this), w + 10, h + 10);
    const Ref<Grophics>& g = box->Grophics();
    g->TextSize(textSize);
    Globals::DrawStrTC(g, text, 0, 5, g->TextAscent() + 5);
    fillMask(box, 0x54);
    // The pointer position is in screen coordinates and has to be mapped into the canvas before it
    // can be limited to it.
    QPoint at = platform::cursor::Position();
    if (QWidget* view = canvasIfMade())
        at = view->mapFromGlobal(at);
    const std::int64_t x = within(at.x(), width() - box->width());
    const std::int64_t y = within(at.y(), height() - box->height());
    // The previous overlay is taken down before the deadline and the picture of the new one are
    // set.
    OverStop(false);
    overdelay = platform::Ticks() + ticks;
    OverStart(box, x, y, false, false, 1);
}

void pgui::DisplayBoxnm(const QString& text, std::int64_t textSize, std::int64_t ticks, const Ref<sc>& control,
                        std::int64_t mode)
{
    // The request is recorded before the early return, so it is kept even when there is nothing to
    // draw on yet.
    boxText = text;
    boxTextSize = textSize;
    boxTicks = ticks;
    boxControl = control;
    boxMode = mode;
    if (!drawallpv)
        return;
    const Ref<Grophics>& measure = drawallpv->Grophics();
    measure->TextSize(textSize);
    measure->TextFont(Globals::ListTextFont);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Several lines at size 14 are drawn at 12, but widths and line height are still measured at
    // 14, so such a box has some room to spare.
    const std::int64_t drawSize = lines.size() > 1 && textSize == 14 ? 12 : textSize;
    std::int64_t w = 0;
    for (const QString& line : lines)
        w = std::max(w, std::min(platform::Trunc(Globals::strWid(measure, line, 0)), width() - 50));
    // The height of the first line spaces them all. Splitting yields at least one line even for
    // empty text, so front() has something to return.
    const std::int64_t lineHeight = measure->StringHeight(lines.front(), 2000);
    const Ref<Pocture> box = framedBox(platform::Self(this), w + 10, std::int64_t(lines.size()) * lineHeight + 10);
    const Ref<Grophics>& g = box->Grophics();
    g->TextSize(drawSize);
    for (qsizetype i = 0; i < lines.size(); ++i)
        Globals::DrawStrTC(g, lines[i], 0, 5, g->TextAscent() + lineHeight * i + 5);
    // This is the middle of the box, not its corner. A single line of size 14 goes to the upper
    // middle, other text to the last pointer position, and a visible control overrides both.
    std::int64_t ax = drawSize == 14 ? width() / 2 : lastx;
    std::int64_t ay = drawSize == 14 ? height() / 4 : lasty;
    if (control && control->s_Visibleget()) {
        ax = platform::Trunc(double(control->RealLeft()) + double(control->wid) / 2);
        ay = platform::Trunc(double(control->RealTop()) + double(control->hei) / 2);
    }
    fillMask(box, 0x18);
    // With a canvas 800 wide, a box of 200 and a middle at 750, the left edge would be 650 and is
    // held at 600.
    const std::int64_t x = within(ax - box->width() / 2, width() - box->width());
    const std::int64_t y = within(ay - box->height() / 2, height() - box->height());
    OverStop(false);
    overdelay = platform::Ticks() + ticks;
    OverStart(box, x, y, false, false, 1);
    // Mode 2 makes the next press do nothing but take the box down; see Event_DMouseDown.
    overmodeflag = mode;
}

void pgui::DisplayBoxUpd()
{
    // An overdelay of zero means that no deadline is running.
    if (overdelay > 0 && platform::Ticks() > overdelay)
        OverStop(false);
}
