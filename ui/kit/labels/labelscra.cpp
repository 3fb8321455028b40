/*
 * Paints a text fetched from the container, in one or two layers. Drawer makes one complete layer;
 * DrawContent runs it on the label itself and, when there is progress, once more into a picture
 * whose mask lets only the left part through. lasttext and lastprogress carry the drawn state over
 * to ContentChanged, which compares it with the present one. A press records its place and time,
 * from which later drags and presses are judged.
 */
#include "ui/kit/labels/labelscra.h"

#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labeltext.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <cmath>

using platform::Color;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t textQuery = 1;
constexpr std::int64_t pressed = 8;
constexpr std::int64_t doublePressed = 9;
constexpr std::int64_t dragged = 25;
constexpr std::int64_t released = 33;

} // namespace

// Cola and Colb call each other for mode 1, but pass 0, so the exchange ends after one step:
// Cola(1) is Colb(0), the display colour. An override that passes its mode on unchanged would
// never return.
Color labelscRA::Cola(std::int64_t mode) { return mode == 1 ? Colb(0) : Colormods::getdisplaycolorselect; }

Color labelscRA::Colb(std::int64_t mode) { return mode == 1 ? Cola(0) : Colormods::getdisplaycolor; }

QString labelscRA::askedText() { return interfaceEvents(s_name, Variant(std::int64_t(0)), textQuery).StringValue(); }

// Sets font, size, colours and boldness itself, because the progress layer comes with a fresh
// graphics object that has none of them.
void labelscRA::Drawer(const Ref<GrophicsCustom>& g, std::int64_t mode)
{
    if (UseSystemFont)
        g->TextFont(QStringLiteral("System"));
    else if (usesdevicefont)
        g->TextFont(prefmo::devicefont);
    else if (FreeFont)
        g->TextFont(TextFontValue);
    else
        g->TextFont(QStringLiteral("Geneva"));
    g->TextSize(TextSize);

    if (addBK) {
        // For the background a colour index goes before DefaultColor; for the text below it is the
        // other way round. Only the DefaultColor pair depends on mode, so colours chosen otherwise
        // are the same in both layers.
        if (addbk_coloridx >= 0)
            g->ForeColor(labeltext::skinColour(addbk_coloridx));
        else if (DefaultColor)
            g->ForeColor(Colb(mode));
        if (addbk_roundedges < 1)
            g->fillEntire();
        else
            g->FillRoundRectTC(0, 0, wid, hei, addbk_roundedges, addbk_roundedges);
    }

    if (DefaultColor)
        g->ForeColor(Cola(mode));
    else if (textcolor_idx >= 0)
        g->ForeColor(labeltext::skinColour(textcolor_idx));
    else if (IconColorb)
        g->ForeColor(imageModul::iconColor());
    else if (iconcolori == 2)
        g->ForeColor(Colormods::JoinColors(MoreGlobals::ListColors[17], MoreGlobals::ListColors[15]));
    else
        g->ForeColor(rBTextColorValue);
    g->Bold(true);

    QString text = askedText();
    if (text.isEmpty())
        text = default_;
    // Boldness, font and size must be set by now, as the width is measured with them. The start
    // comes from the whole text, before anything is cut.
    std::int64_t x = labeltext::alignedLeft(TextAlign, Diwid(), g->strWid(text, 0));
    text = labeltext::cutToFit(*g, text, Diwid(), x);
    // Left-aligned text would otherwise touch the edge of the filled background.
    if (addBK && TextAlign == 0)
        x += 3;
    const std::int64_t y = g->TextHYC(Dihei(), false, 1.0);
    if (!text.isEmpty())
        g->DrawStrTC(text, 0, x, y);
    lasttext = text;
}

void labelscRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    Drawer(g, 0);
    // At progress 0 the second layer is left out altogether.
    if (hasProgress == 1 && progress > 0) {
        // Kept while the size stays, and not cleared: the layer covers it.
        progressp = imageModul::picCWH(progressp, Diwid(), Dihei());
        Drawer(platform::New<GrophicsCustom>(progressp), 1);
        // The mask is painted anew each time, because the kept picture still has the previous one
        // and progress may have gone down. White hides everything, then black opens the left part:
        // a width of 200 and a progress of 0.25 open 50 pixels.
        Grophics& mask = *progressp->mask()->Grophics();
        mask.ForeColor(Color{255, 255, 255});
        mask.FillRect(0, 0, progressp->width(), progressp->height());
        mask.ForeColor(Color{0, 0, 0});
        mask.FillRect(0, 0, platform::Trunc(double(Diwid()) * progress), Dihei());
        g->DrawPicture(progressp, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    }
    lastprogress = progress;
}

bool labelscRA::ContentChanged()
{
    // Progress counts only when hasProgress is 1. The test stands first, so the container is not
    // asked when a redraw is due anyway.
    if (hasProgress == 1 && progress != lastprogress)
        return true;
    return askedText().compare(lasttext, Qt::CaseInsensitive) != 0;
}

void labelscRA::updateProgress(double p)
{
    if (p == progress)
        return;
    progress = p;
    Draw(nullptr, false, false);
}

bool labelscRA::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const std::int64_t now = platform::Ticks();
    if (now - lastclick < Globals::DoubleClickTime) {
        interfaceEvents(s_name, Variant(std::int64_t(0)), doublePressed);
        // Forgetting the time keeps a third quick press from making another double press. With a
        // limit of 30, presses at 1000, 1010 and 1020 give single, double, single.
        lastclick = 0;
    } else {
        lastclick = now;
    }
    startx = x;
    starty = y;
    // Sent for the second press of a pair too, after the double press.
    interfaceEvents(s_name, Variant(x), pressed);
    return true;
}

void labelscRA::MouseDrag(std::int64_t x, std::int64_t y)
{
    // Both distances run from the press, not from the previous drag, so the container gets a
    // total. Up is positive because y grows downwards. The longer way wins with its sign, and a
    // tie goes to up: with vstep 0.5, a press at (10, 40) dragged to (16, 20) gives 3 across and
    // 10 up, and 10 is sent.
    const double across = double(x - startx) * vstep;
    const double up = double(starty - y) * vstep;
    interfaceEvents(s_name, Variant(std::fabs(across) > std::fabs(up) ? across : up), dragged);
}

void labelscRA::MouseUp(std::int64_t, std::int64_t) { interfaceEvents(s_name, Variant(std::int64_t(0)), released); }
