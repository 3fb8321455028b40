// The zoom strips: drawing, dragging, whole-wave toggle and linking.
#include "ui/decks/wave/fzoomsub.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "platform/variant.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// Does nothing for a control without a parent, so a strip or shortcut button not yet placed in a
// container can be passed in freely.
void redraw(sc& control)
{
    if (control.parentp())
        control.Draw(nullptr, false, false);
}

double clamp01(double v)
{
    return std::max(0.0, std::min(1.0, v));
}

} // namespace

// ---- Horizontal strip ---------------------------------------------------

std::int64_t fzoomsub::valueint()
{
    if (!wave)
        return 0;
    // Truncates to whole pixels: a zoom of 0.5 gives 33.5 and so a bar of 33.
    return std::int64_t(std::trunc(wave->pzoom() * pixelsPerRange));
}

bool fzoomsub::samewavezoomthis()
{
    if (samewavezoomthisv == -1)
        return Globals::samewavezoom;
    return samewavezoomthisv == 1;
}

bool fzoomsub::ContentChanged()
{
    // Compares in pixels, not in zoom, with the length DrawContent last drew, so a zoom change
    // that leaves the bar's whole-pixel length alone does not count as a change.
    return valueint() != lasti;
}

void fzoomsub::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    g->DrawPicture(imageModul::giffe(QStringLiteral("pfzoomback")), 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000,
                   false);
    const std::int64_t n = valueint();
    if (n > 0 && ProGrophics::DPfzoomfront)
        g->DrawPicture(ProGrophics::DPfzoomfront, 1, 2, n, 17, 1.0, 0, 0, n, -10000, false);
    lasti = n;
}

bool fzoomsub::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (!wave)
        return false;
    if (RightClick()) {
        // Read once before the loop, so both passes set the same new mode; reading it again in the
        // second pass would switch the mode straight back. Without a deck it counts as 0.
        const std::int64_t b = wave->pla ? wave->pla->wholewave : 0;
        // Applied twice, as the owners expect; the second pass repeats the
        // same value.
        for (int i = 0; i < 2; ++i) {
            Setwholewavemode(1 - b);
            if (const auto linked = wave2control.Get(); linked && samewavezoomthis())
                linked->Setwholewavemode(1 - b);
            redraw(*this);
        }
        return false;
    }
    // The zoom and pointer at the press are the base for the whole drag and must be stored before
    // Dragging runs. This first call has no travel yet and applies the present zoom again.
    startval = wave->pzoom();
    startx = x;
    Dragging(x, 0);
    return true;
}

void fzoomsub::MouseDrag(std::int64_t x, std::int64_t)
{
    Dragging(x, 0);
}

void fzoomsub::MouseUp(std::int64_t x, std::int64_t)
{
    Dragging(x, 1);
}

void fzoomsub::Dragging(std::int64_t x, std::int64_t stage)
{
    if (!wave)
        return;
    // Measured from the press, not from the last step, so rounding does not add up. From a zoom of
    // 0.5, 20 pixels to the right give about 0.80; 40 pixels would give 1.10 and are held at 1.
    const double v = clamp01(double(x - startx) / pixelsPerRange + startval);
    wave->Zoom(stage, false, v);
    Draw2();
}

void fzoomsub::Draw2()
{
    // The strong reference keeps the other strip alive through the block. That strip is redrawn
    // directly and not through its own Draw2, which could pass the state back here.
    if (const auto other = wave2control.Get(); other && samewavezoomthis()) {
        fzoomsub& linked = *other;
        const Ref<wavec>& v1 = wave;
        const Ref<wavec>& v2 = linked.wave;
        if (v1 && v2 && v1->pla && v2->pla) {
            // Copied before the test below, which therefore sees the new mode: the zoom values go
            // across unless whole-wave mode is on.
            v2->pla->wholewave = v1->pla->wholewave;
            if (!(v1->pla->wholewave == 1 && v2->pla->wholewave == 1)) {
                v2->pZoomv = v1->pZoomv;
                v2->zoomshortcut_index = v1->zoomshortcut_index;
                v2->Zoom(0, true, v1->pzoom());
                redraw(linked);
            }
        }
        if (linked.shortcutbutton)
            redraw(*linked.shortcutbutton);
    }
    if (shortcutbutton)
        redraw(*shortcutbutton);
    redraw(*this);
}

void fzoomsub::Setwholewavemode(std::int64_t value)
{
    if (!wave)
        return;
    // Without a deck there is nowhere to keep the mode, but the view and the strip are still
    // refreshed.
    if (wave->pla)
        wave->pla->wholewave = value;
    wave->Zoom(0, false, wave->Zoom());
    wave->updateWhole();
    redraw(*this);
}

// ---- Vertical strip -----------------------------------------------------

double fzoomsubvert::value()
{
    // A bound view takes precedence; the container is asked only without one, and a null reply
    // counts as 0.
    if (wave)
        return wave->pzoom();
    const platform::Variant reply = interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 0);
    return reply.IsNull() ? 0 : reply.DoubleValue();
}

std::int64_t fzoomsubvert::valueint()
{
    return std::int64_t(std::trunc(value() * double(Dihei() - 2)));
}

bool fzoomsubvert::ContentChanged()
{
    return valueint() != lasti;
}

void fzoomsubvert::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    const std::int64_t h = Dihei();
    g->DrawPicture(imageModul::giffe(QStringLiteral("pfzoombackv")), 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000,
                   false);
    const std::int64_t n = valueint();
    // The bar grows upwards from the bottom. At height 102 and value 0.5, n is 50: it fills rows
    // 51 to 100, taken from row 50 of the picture, and leaves row 101 free.
    if (n > 0 && ProGrophics::DPfzoomfrontv)
        g->DrawPicture(ProGrophics::DPfzoomfrontv, 2, h - 1 - n, 17, n, 1.0, 0, h - 2 - n, -10000, n, false);
    lasti = n;
}

bool fzoomsubvert::MouseDown(std::int64_t, std::int64_t y, bool)
{
    // A right click without a view falls through and starts an ordinary drag.
    if (RightClick() && wave) {
        if (wave->pla)
            wave->pla->wholewave = 1 - wave->pla->wholewave;
        wave->updateWhole();
        redraw(*this);
        return false;
    }
    startval = value();
    startx = y;
    Dragging(y, 0);
    return true;
}

void fzoomsubvert::MouseDrag(std::int64_t, std::int64_t y)
{
    Dragging(y, 0);
}

void fzoomsubvert::MouseUp(std::int64_t, std::int64_t y)
{
    Dragging(y, 1);
}

void fzoomsubvert::Dragging(std::int64_t y, std::int64_t stage)
{
    // The difference is reversed because y grows downwards: a press at 60 with value 0.2, moved up
    // to 40, gives about 0.50. The travel for the full range stays 67 pixels whatever the strip's
    // height.
    const double v = clamp01(double(startx - y) / fzoomsub::pixelsPerRange + startval);
    if (wave) {
        wave->Zoom(stage, false, v);
    } else if (stage == 0) {
        interfaceEvents(s_name, platform::Variant(v), 2);
    } else if (stage == 1) {
        interfaceEvents(s_name, platform::Variant(v), 21);
    }
    // Without a view, drawing asks the container for the value again, so the bar shows what the
    // container kept, not what was sent.
    redraw(*this);
}
