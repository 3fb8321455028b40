// The host canvas's drawing: the composition picture, the full redraw, the
// redraw of one control or of a rectangle, the background under a control,
// the copy to the back buffer and the screen, and the host-wide passes.
//
// Controls stand in content coordinates; the canvas shows them shifted by
// the content offset (lefS, TopS), in the full redraw and in the redraw of
// one control alike, so a control redrawn alone lands where the full redraw
// put it.
#include "ui/kit/host/pgui.h"

#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/displayinfocontainer.h"
#include "ui/kit/skinmanager/picturebuffers.h"

using platform::Ref;

namespace {

void copyWhole(const Ref<::Grophics>& target, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    target->DrawPicture(picture, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
}

} // namespace

// Group -1 marks a control that belongs to whichever group is current.
bool pgui::inGroup(const sc& control) const { return control.group == -1 || control.group == Currentgroup(); }

bool pgui::Drawable(const Ref<sc>& control)
{
    return !locked() && inGroup(*control) && control->s_Visibleget();
}

// Hands out the drawing context of the composition picture, kept as long as its size equals the
// canvas size. After a resize the old picture is replaced, not scaled or copied, so it needs a
// full redraw to be filled again.
Ref<::Grophics> pgui::dg()
{
    if (drawallpv && drawallpv->width() == width() && drawallpv->height() == height())
        return drawallpv->Grophics();
    drawallpv = imageModul::dnewPocturepgui(nullptr, width(), height());
    // The display areas are painted into the background itself, so each later copy of a background
    // piece under a control already contains them.
    if (bd) {
        backgroundPocture = bd;
        for (const Ref<DisplayInfoContainer>& area : displays)
            backgroundPocture->Grophics()->FillRoundRect(area->left, area->top, area->width, area->height, 4, 4);
    }
    return drawallpv->Grophics();
}

// Composes background first, then controls, then shows the result. screenMode 2 stops once the
// target is filled; 0 copies to the back buffer and invalidates the canvas; other values copy
// without invalidating.
void pgui::DrawAll(const Ref<::Grophics>& given, bool flag, std::int64_t screenMode)
{
    clearInvisiblePictures();
    Smsc_initgen();
    if (locked())
        return;
    // Called for its side effects: drawallpv must exist before the next line uses it, and a
    // rebuild may set the backgroundPocture tested below.
    dg();
    const Ref<::Grophics> target = given ? given : drawallpv->Grophics();
    if (backgroundPocture) {
        copyWhole(target, backgroundPocture, 0, 0);
    } else {
        target->ForeColor(MoreGlobals::ListColors[17]);
        target->FillRect(0, 0, target->Width(), target->Height());
    }
    DrawAllControls(target, Currentgroup(), flag);
    if (screenMode == 2)
        return;
    drawToScreen(screenMode, drawallpv, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    // The copy above has covered the overlay, so it is drawn again where it last stood. The
    // position is saved before the fields are reset to -1, as OverDraw would otherwise be passed
    // -1, -1.
    if (OverPocture) {
        const std::int64_t x = OverLastX;
        const std::int64_t y = OverLastY;
        OverLastX = -1;
        OverLastY = -1;
        OverDraw(x, y, false, false, false);
    }
}

void pgui::DrawAllControls(const Ref<::Grophics>& target, std::int64_t group, bool flag)
{
    // While this is set DrawArea refuses, so a control that asks for its own redraw from inside
    // Draw does not reach the screen in the middle of the pass.
    drawingall = true;
    // The count is fixed here, so controls appended during the pass wait for the next one; the
    // list must not shrink meanwhile. The Ref copy in the loop keeps the control alive while it
    // draws.
    const std::size_t count = Controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<sc> control = Controls[i];
        if (control->group != -1 && control->group != group)
            continue;
        if (!control->s_Visibleget())
            continue;
        auto context =
            platform::New<GrophicsCustom>(target, lefS(control->lef), TopS(control->topp), control->wid, control->hei);
        control->Draw(context, true, flag);
        if (control->doup)
            context->DrawPicture(control->doup, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    }
    drawingall = false;
}

// For a control inside a container the container decides about the group; otherwise the control's
// own group is compared with CurrentgroupB().
bool pgui::DrawControl(const Ref<sc>& control)
{
    if (locked())
        return false;
    if (const Ref<scContainer> container = control->parentcontainer()) {
        if (container->Dontacceptgroupm(control))
            return false;
    } else if (control->group != -1 && control->group != CurrentgroupB()) {
        return false;
    }
    return DrawArea(canvasGraphics(), control);
}

// A false result does not mean that nothing was drawn: after a successful draw the value is what
// OverDraw_drawcontrol reports.
bool pgui::DrawArea(const Ref<::Grophics>& given, const Ref<sc>& control)
{
    if (drawingall || locked())
        return false;
    if (const Ref<scContainer> container = control->parentcontainer())
        if (!container->s_Visibleget())
            return false;
    const Ref<::Grophics> graphics = given ? given : mainGraphics();
    // RealLeft and RealTop are used, not lef and topp, because the control may sit inside a
    // container.
    const std::int64_t x = lefS(control->RealLeft());
    const std::int64_t y = TopS(control->RealTop());
    auto context = platform::New<GrophicsCustom>(graphics, x, y, control->wid, control->hei);
    if (!control->DrawInternal(context, false, false, 0))
        return false;
    const bool overlaid = OverDraw_drawcontrol(graphics, control);
    // Without a doup this neither copies nor invalidates, since the size is given as ownSize.
    drawToScreen(0, control->doup, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize);
    return overlaid;
}

// Prepares the ground under a control and tells whether it may draw. With NoBackgroundDrawing the
// answer is still true, but the context is left untouched.
bool pgui::ControlGrophics(const Ref<sc>& control, const Ref<GrophicsCustom>& context)
{
    if (locked() || !inGroup(*control) || !control->s_Visibleget())
        return false;
    if (control->NoBackgroundDrawing)
        return true;
    if (backgroundPocture) {
        // The source is the background at the control's shifted place: a control shown at 30, 40
        // takes the piece starting at 30, 40 and puts it at 0, 0 of its context.
        context->DrawPicture(backgroundPocture, 0, 0, control->wid, control->hei, 1.0, lefS(control->lef),
                             TopS(control->topp), control->wid, control->hei, false, false);
        return true;
    }
    context->ForeColor(MoreGlobals::ListColors[17]);
    context->FillRect(0, 0, control->wid, control->hei);
    return true;
}

Ref<GrophicsCustom> pgui::ControlGrophics(const Ref<sc>&, const Ref<scContainer>&)
{
    // Nothing in the program asks for this context.
    return nullptr;
}

// Unlike ControlGrophics, this has no fallback to a plain colour and does not look at group or
// visibility.
void pgui::DrawBackground(const Ref<sc>& control, const Ref<GrophicsCustom>& context)
{
    if (locked() || !backgroundPocture)
        return;
    context->DrawPicture(backgroundPocture, 0, 0, control->wid, control->hei, 1.0, lefS(control->lef),
                         TopS(control->topp), control->wid, control->hei, false, false);
}

Ref<GrophicsCustom> pgui::ControlGrophicsNS(const Ref<sc>& control, const Ref<scContainer>& container)
{
    if (locked() || !inGroup(*control) || !control->s_Visibleget())
        return nullptr;
    std::int64_t x = control->lef;
    std::int64_t y = control->topp;
    // A contained control's position is relative to its container: lef 10 in a container at 100
    // gives 110 before the content offset is applied.
    if (container && control->parentcontainer()) {
        x += container->lef;
        y += container->topp;
    }
    return platform::New<GrophicsCustom>(mainGraphics(), lefS(x), TopS(y), control->wid, control->hei);
}

void pgui::drawToScreen(std::int64_t screenMode, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                        std::int64_t w, std::int64_t h, std::int64_t sx, std::int64_t sy, std::int64_t sw,
                        std::int64_t sh)
{
    const Ref<::Grophics> screen = mainGraphics();
    if (picture)
        screen->DrawPicture(picture, x, y, w, h, sx, sy, sw, sh, 1.0, false, false);
    if (screenMode != 0)
        return;
    // The invalidated rectangle needs real numbers, so ownSize is replaced by the picture's size:
    // a 120 by 30 picture at 40, 10 invalidates 40, 10, 120, 30. With no picture there is no size
    // to take.
    if (w == ownSize || h == ownSize) {
        if (!picture)
            return;
        if (w == ownSize)
            w = picture->width();
        if (h == ownSize)
            h = picture->height();
    }
    invalidate(QRect(int(x), int(y), int(w), int(h)));
}

// Updates the composition picture and leaves the screen alone. Controls that meet the rectangle
// are drawn whole, in list order, so later ones land on top.
void pgui::DrawAreatt(std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h)
{
    if (locked())
        return;
    std::vector<Ref<sc>> met;
    const std::size_t count = Controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<sc>& control = Controls[i];
        if (!inGroup(*control) || !control->s_Visibleget())
            continue;
        const std::int64_t cx = lefS(control->lef);
        const std::int64_t cy = TopS(control->topp);
        // The far edge is exclusive, the near edge inclusive. For left 100 and w 50, a control at
        // 150 is left out, while one at 60 with width 40, ending at 100, is taken.
        if (cx < left + w && cx + control->wid >= left && cy < top + h && cy + control->hei >= top)
            met.push_back(control);
    }
    if (met.empty())
        return;
    const Ref<::Grophics> target = dg();
    if (backgroundPocture)
        target->DrawPicture(backgroundPocture, left, top, w, h, left, top, w, h, 1.0, false, false);
    for (const Ref<sc>& control : met) {
        auto context = platform::New<GrophicsCustom>(target, lefS(control->lef), TopS(control->topp), control->wid,
                                                     control->hei);
        control->Draw(context, false, false);
    }
}

// Draws into the composition picture; the screen shows it after a later copy.
void pgui::RedrawControl(const Ref<sc>& control)
{
    if (!inGroup(*control) || !control->s_Visibleget())
        return;
    auto context =
        platform::New<GrophicsCustom>(dg(), lefS(control->lef), TopS(control->topp), control->wid, control->hei);
    control->Draw(context, false, false);
}

// Takes canvas coordinates as they are, so a caller holding content coordinates must apply lefS
// and TopS first.
Ref<GrophicsCustom> pgui::GetArea(std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h)
{
    if (locked())
        return nullptr;
    return platform::New<GrophicsCustom>(dg(), left, top, w, h);
}

// Reaches nested controls through each container's own DirtAll, whereas RefreshAll marks just the
// canvas's direct controls.
void pgui::DirtAll()
{
    const std::size_t count = Controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<sc> control = Controls[i];
        control->s_dirtb = true;
        control->Reopen();
        if (auto* container = dynamic_cast<scContainer*>(control.get()))
            container->DirtAll();
    }
}

void pgui::RefreshAll()
{
    // Iterates over a copy, so a change to Controls during the loop cannot invalidate it.
    for (const Ref<sc>& control : std::vector<Ref<sc>>(Controls))
        control->s_dirty = true;
}

void pgui::skinChangedUpdateSome()
{
    // The size is read again each round, so a control appended by a call is visited too; the
    // temporary Ref keeps the current one alive during its call.
    for (std::size_t i = 0; i < Controls.size(); ++i)
        Ref<sc>(Controls[i])->skinChangedUpdate();
}

void pgui::guizoom2_apply()
{
    for (std::size_t i = 0; i < Controls.size(); ++i)
        Ref<sc>(Controls[i])->guizoom2_apply();
}

void pgui::GrophicsUpdated()
{
    for (std::size_t i = 0; i < Controls.size(); ++i)
        if (auto* container = dynamic_cast<scContainer*>(Controls[i].get()))
            container->GrophicsUpdated();
}

// Shifts the hue of bd from startColumn to the right edge, leaving saturation and value as they
// were. The pixels are changed in place, so repeated calls add up.
void pgui::bdhue(std::int64_t startColumn)
{
    if (bd) {
        const Ref<platform::RGBSurface> surface = bd->RGBSurface();
        for (std::int64_t x = startColumn; x < bd->width(); ++x) {
            for (std::int64_t y = 0; y < bd->height(); ++y) {
                const platform::Color colour = surface->Pixel(x, y);
                double hue = platform::Hue(colour) + 0.07;
                // Hue runs from 0 to 1 and wraps around: 0.95 becomes 1.02 and then 0.02.
                if (hue > 1.0)
                    hue -= 1.0;
                surface->Pixel(x, y, platform::HSV(hue, platform::Saturation(colour), platform::Value(colour)));
            }
        }
    }
    DrawAll(nullptr, false, 0);
}

// Needs a picture, an open CurrentMenu and an existing composition picture. OverBufferSec receives
// the piece of the composition at the menu's corner, in the new picture's size.
void pgui::SwapOverPocture(const Ref<Pocture>& picture)
{
    OverPocture = picture;
    OverBufferSec = imageModul::dnewPocturepgui(nullptr, picture->width(), picture->height());
    const Ref<DMenu> menu = CurrentMenu;
    OverBufferSec->Grophics()->DrawPicture(drawallpv, 0, 0, OverBufferSec->width(), OverBufferSec->height(),
                                           menu->left, menu->top, OverBufferSec->width(), OverBufferSec->height(),
                                           1.0, false, false);
    OverPocture_swapped = 1;
}
