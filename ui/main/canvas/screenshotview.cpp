/*
 * Shows a picture with a selection rectangle over it and cuts the selected part out. Changes to
 * the picture, the selection or the dimming end in Draw, which paints the back buffer and asks for
 * a repaint; the canvas's own paint event runs the same painting without that request. A press
 * sets the selection's corner and a drag its size, so the press has to come first.
 */
#include "ui/main/canvas/screenshotview.h"

#include "platform/gui/canvas.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/main/maw.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

using platform::Ref;

void screenshotView::select(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    rect = platform::New<polyg>();
    rect->x.append(left);
    rect->y.append(top);
    rect->x.append(width);
    rect->y.append(height);
}

void screenshotView::SetPic(const Ref<Pocture>& picture)
{
    pp = picture;
    rect = nullptr;
    Draw();
}

void screenshotView::RectWin(const QWidget& window)
{
    select(0, 0, window.width(), window.height());
    Draw();
}

void screenshotView::hide(std::int64_t value)
{
    hidev = value;
    Draw();
}

Ref<Pocture> screenshotView::Clip()
{
    // With no picture set, this returns null, which callers have to check.
    if (!rect || !pp)
        return pp;
    const std::int64_t left = rect->x[0];
    const std::int64_t top = rect->y[0];
    const std::int64_t width = rect->x[1];
    const std::int64_t height = rect->y[1];
    // A click without a drag marks nothing worth cutting out: the whole
    // picture goes, as without a selection.
    if (width <= 0 || height <= 0)
        return pp;
    const Ref<Pocture> part = imageModul::dnewPocture32(width, height);
    part->Grophics()->DrawPicture(pp, 0, 0, width, height, left, top, width, height);
    return part;
}

// Kept apart from paintBuffer because a repaint request made from inside the paint event would
// schedule the next paint again and again.
void screenshotView::Draw()
{
    paintBuffer();
    if (QWidget* view = canvasIfMade())
        view->update();
}

void screenshotView::paintBuffer()
{
    const Ref<Grophics> g = mainGraphics();
    if (pp)
        g->DrawPicture(pp, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    g->ForeColor(platform::Color{outlineGrey, outlineGrey, outlineGrey});
    const std::int64_t w = width();
    const std::int64_t h = height();
    // Without a selection, a 40 by 40 square marks the middle: in a view of 800 by 600 it starts
    // at (380, 280).
    if (!rect) {
        g->DrawRect(std::int64_t(double(w) / 2 - 20), std::int64_t(double(h) / 2 - 20), 40, 40);
    } else {
        g->DrawRect(rect->x[0], rect->y[0], rect->x[1], rect->y[1]);
        if (hidev == 1) {
            // The overlay picture is kept between paints and made anew only when the view's size
            // has changed.
            if (!p2 || p2->width() != w || p2->height() != h)
                p2 = imageModul::dnewPocture32(w, h);
            Globals::FillEntire(p2->Grophics(), platform::Color{0, 0, 0});
            Globals::FillEntire(p2->mask()->Grophics(), platform::Color{dimMaskGrey, dimMaskGrey, dimMaskGrey});
            // White in the mask lets the picture show through unchanged, so the selection stays
            // bright while the grey around it darkens the rest. The mask is refilled on each
            // paint, which removes the previous selection's hole.
            const Ref<Grophics> mask = p2->mask()->Grophics();
            mask->ForeColor(platform::Color{255, 255, 255});
            mask->FillRect(rect->x[0], rect->y[0], rect->x[1], rect->y[1]);
            g->DrawPicture(p2, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
        }
    }
}

// The canvas paints the buffer to the screen right after this.
void screenshotView::Event_drawalle(const Ref<platform::Graphics>&) { paintBuffer(); }

bool screenshotView::contextualPress()
{
    const auto* view = dynamic_cast<platform::Canvas*>(canvasIfMade());
    return view && view->IsContextualClick();
}

bool screenshotView::Event_mousedown(std::int64_t x, std::int64_t y)
{
    if (contextualPress() && Globals::mainWindow && Globals::mainWindow->interf) {
        const std::vector<Ref<sc>>& controls = Globals::mainWindow->interf->Controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Ref<sc> control = controls[i];
            if (!control || !dynamic_cast<scContainer*>(control.get()) || !control->s_Visibleget())
                continue;
            // The edges themselves do not count as inside. The first visible container in the list
            // that holds the point is taken.
            if (control->lef < x && control->topp < y && x < control->lef + control->wid
                && y < control->topp + control->hei) {
                select(control->lef, control->topp, control->wid, control->hei);
                Draw();
                return false;
            }
        }
    }
    // The selection starts without size, so a click that is never dragged makes Clip return the
    // whole picture.
    select(x, y, 0, 0);
    return true;
}

void screenshotView::Event_mousedrag(std::int64_t x, std::int64_t y)
{
    if (!rect)
        return;
    // The corner stays at the press point and only the distance counts: a press at (100, 100)
    // dragged to (60, 130) gives width 40 and height 30, reaching to (140, 130).
    rect->x[1] = std::max<std::int64_t>(0, std::abs(x - rect->x[0]));
    rect->y[1] = std::max<std::int64_t>(0, std::abs(y - rect->y[0]));
    Draw();
}
