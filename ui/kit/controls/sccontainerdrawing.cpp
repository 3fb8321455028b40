// The container's drawing: its background and children into its buffer or a
// given context, the background slice under a child that redraws alone,
// and a child's redraw request passed on to the host canvas.
#include "ui/kit/controls/sccontainer.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace {

platform::Color backColour(const scContainer& container)
{
    return MoreGlobals::ListColors[container.isUIdevicev ? 21 : 17];
}

// A containerPage of -1 means the container has no pages, so the child passes without being asked.
bool onPage(const scContainer& container, const sc& child)
{
    return container.containerPage == -1 || child.isOnContainerPage(container.containerPage);
}

} // namespace

// Only the right and bottom edges are tested, and strictly: in a container 200 wide a child
// starting at 200 still counts as inside, one at 201 does not.
bool scContainer::outside(const sc& child) const { return heiout() < child.toppout() || widout() < child.lefout(); }

void scContainer::DrawContent(const Ref<GrophicsCustom>& context, bool flag, std::int64_t)
{
    // Runs before anything is painted, so whatever a subclass changes here already shows in this
    // draw.
    drawcontentnotice();
    DrawAll(context, flag);
}

// With a given context it paints straight into that. Without one it paints into its own buffer,
// and only after the holder has agreed to lay the background there.
void scContainer::DrawAll(const Ref<GrophicsCustom>& given, bool flag)
{
    if (!s_Visibleget())
        return;
    Ref<GrophicsCustom> context = given;
    if (!context) {
        // Without a buffer yet there is nothing to bring up to date.
        if (!MyGrophics)
            return;
        context = MyGrophics;
        if (!parentr().ControlGrophics(platform::Self(static_cast<sc*>(this)), MyGrophics))
            return;
    }
    context->isOnUIdevice = false;
    if (bdval) {
        context->DrawPicture(bdval, 0, 0, widout(), heiout(), 1.0, 0, 0, wid, hei, false);
    } else {
        context->ForeColor(backColour(*this));
        context->fillEntire();
    }
    DrawAllControls(0, context, flag);
}

void scContainer::DrawAllControls(std::int64_t groupNumber, const Ref<GrophicsCustom>& context, bool flag)
{
    // The count is taken once, so a child appended while another one draws waits for the next
    // pass.
    const std::size_t count = Controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<sc> child = Controls[i];
        if (!onPage(*this, *child) || !child->s_Visibleget())
            continue;
        if (DontAcceptGroup(groupNumber, child->group) || outside(*child))
            continue;
        // The sub-context starts at the child's corner, so the child paints from 0, 0 whatever its
        // place in the container.
        auto sub = platform::New<GrophicsCustom>(context, child->lef, child->topp, child->wid, child->hei);
        sub->isOnUIdevice = false;
        // Given a context, the child brings its own buffer doup up to date, or skips that when
        // nothing changed. Either way the buffer is then copied into the container's picture. A
        // child with nodoublebuffer 1 has painted directly into sub and may have no doup.
        child->Draw(sub, true, flag);
        if (child->doup)
            sub->DrawPicture(child->doup, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    }
}

// Called from the child's DrawInternal to lay the background before the content. False makes the
// child give up this draw and stay dirty, so a refusal postpones the painting and does not lose
// it.
bool scContainer::ControlGrophics(const Ref<sc>& child, const Ref<GrophicsCustom>& context)
{
    if (!s_Visibleget())
        return false;
    if (Globals::helpWhereMode == 1 && mentered == 0 && !helpWheret.isEmpty())
        return false;
    if (DontAcceptGroup(group, child->group))
        return false;
    // The host is looked for at this container's holder and then at that of the container around
    // it, no further. When neither has one, the lock test is passed over.
    Ref<pgui> host = hostParent();
    if (!host)
        if (const Ref<scContainer> outer = parentcontainer())
            host = outer->hostParent();
    if (host && (host->LockDrawing || host->LockDrawingSecond))
        return false;
    if (!bdval) {
        context->ForeColor(backColour(*this));
        context->fillEntire();
        return true;
    }
    // The child starts beyond the picture, so there is no slice to cut: with a picture 300 wide, a
    // child at 320 gets the plain colour, while one at 250 is still served from the picture.
    if (bdval->width() < child->lef || bdval->height() < child->topp) {
        context->ForeColor(imageModul::ListColor_Back());
        context->FillRect(0, 0, child->wid, child->hei);
        return true;
    }
    // The source rectangle is the child's own place in the container, so the picture runs on under
    // the child without a visible seam.
    context->DrawPicture(bdval, 0, 0, child->wid, child->hei, 1.0, child->lef, child->topp, child->wid, child->hei,
                         false);
    return true;
}

void scContainer::DrawBackground(const Ref<sc>& child, const Ref<GrophicsCustom>& context)
{
    if (bdval) {
        // The context may carry the zoom factor set by DrawContentM. The slice is copied at scale
        // 1, and the factor is put back for the drawing that follows.
        const double scale = context->scale;
        context->scale = 1;
        context->DrawPicture(bdval, 0, 0, child->wid, child->hei, 1.0, child->lef, child->topp, child->wid,
                             child->hei, false);
        context->scale = scale;
    } else {
        context->ForeColor(backColour(*this));
        context->fillEntire();
    }
}

bool scContainer::DrawControl(const Ref<sc>& child)
{
    if (!parent.Get())
        return false;
    if (!onPage(*this, *child) || DontAcceptGroup(group, child->group) || outside(*child))
        return false;
    // Only a container held directly by the host can pass the request on; otherwise the answer is
    // false and sc::Draw does not set the dirty mark.
    const Ref<pgui> host = hostParent();
    return host && host->DrawControl(child);
}

// The container argument is ignored. This container names itself instead, which tells the host
// where the child sits.
Ref<GrophicsCustom> scContainer::ControlGrophics(const Ref<sc>& child, const Ref<scContainer>&)
{
    const Ref<pgui> host = hostParent();
    return host ? host->ControlGrophics(child, platform::Self(this)) : nullptr;
}

Ref<GrophicsCustom> scContainer::ControlGrophicsNS(const Ref<sc>& child, const Ref<scContainer>&)
{
    const Ref<pgui> host = hostParent();
    return host ? host->ControlGrophicsNS(child, platform::Self(this)) : nullptr;
}

bool scContainer::Drawable(const Ref<sc>&) { return false; }

Ref<GrophicsCustom> scContainer::GetArea(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return nullptr; }

void scContainer::DrawControls()
{
    const std::size_t count = Controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<sc> child = Controls[i];
        if (!onPage(*this, *child) || hei < child->toppout() || wid < child->lefout())
            continue;
        child->Draw(nullptr, false, false);
    }
}

void scContainer::DrawAllControls2()
{
    // Walks a copy of the list, so a child may add or remove controls while it draws.
    for (const Ref<sc>& child : std::vector<Ref<sc>>(Controls)) {
        if (!child || !child->s_Visibleget() || !onPage(*this, *child))
            continue;
        child->Draw(nullptr, false, false);
    }
}

void scContainer::DirtAll()
{
    for (const Ref<sc>& child : std::vector<Ref<sc>>(Controls)) {
        // Reopen comes first: a draw it sets off would clear the dirty mark, so the mark is set
        // afterwards.
        child->Reopen();
        child->s_dirtb = true;
        child->Cleared();
    }
}

// Marks only and draws nothing; each child repaints when it is next asked to draw.
void scContainer::DirtAll2()
{
    for (const Ref<sc>& child : Controls)
        child->s_dirtb = true;
}

void scContainer::BD(const Ref<giffext>& picture)
{
    bdval = picture;
    // A new picture that has no original yet counts as stale at a zoom other than 1.0, so the zoom
    // is applied again here.
    sc::guizoom2_apply();
}

void scContainer::ResizeBD()
{
    if (bdval && bdval->orighei() != Dihei()) {
        bdval->resize(Diwid(), Dihei());
        guizoom2_apply();
    }
}
