// The control's properties, geometry, visibility, groups, pictures, look-ups
// and life cycle.
#include "ui/kit/controls/sc.h"

#include "base/common/prefmotext.h"
#include "platform/numbers.h"
#include "ui/kit/controls/scchildrenhost.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/scexcept.h"

#include <algorithm>

using platform::Ref;

// Keeps a control's geometry, flags, pictures and upward links consistent, leaving painting and
// input to other code. Zoom enters in three places: outer sizes are scaled when read, values set
// through setwid and its siblings when written, and mouse positions when asked for. Most state
// changes store the new value first and raise the event afterwards, so a handler sees the result.
// Host look-ups climb through at most one container. Constructor comes first in a control's life
// and Destruct last, since the latter cuts the link to the holder.
sc::sc() = default;
sc::~sc() = default;

scParent& sc::parentr() const
{
    // The holder lives on through its owner after the reference is gone.
    return *parent.Get();
}

bool sc::isContainer() const { return dynamic_cast<const scContainer*>(this) != nullptr; }

// Writes the current geometry without raising an event and without touching originalsp, so the Di
// variants go on reporting the earlier unscaled values.
void sc::bounder(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    lef = left;
    topp = top;
    wid = width;
    hei = height;
}

std::int64_t sc::leftwidth() const { return lef + wid; }
std::int64_t sc::tophei() const { return topp + hei; }
// Distance from the other control's left edge to this one's right edge: lef 50 and wid 30 against
// another lef of 10 give 70. It makes sense for two controls with the same holder, and other must
// not be null.
std::int64_t sc::widthwith(const Ref<sc>& other) const { return lef + wid - other->lef; }

std::int64_t sc::RealLeft() { return parentr().RealLeft() + lef; }
std::int64_t sc::RealTop() { return parentr().RealTop() + topp; }

namespace {
bool onDevice(const sc& control) { return control.isUIdevicev || control.isOnUIDevice || control.isUidevice_Onopt; }
} // namespace

// With wid 100 and GUIzoom 1.5 this gives 150; at lef 10, leftwidthout is then 160, because the
// position is not scaled.
std::int64_t sc::widout() const { return onDevice(*this) ? platform::Trunc(double(wid) * ProGrophics::GUIzoom) : wid; }
std::int64_t sc::heiout() const { return onDevice(*this) ? platform::Trunc(double(hei) * ProGrophics::GUIzoom) : hei; }
std::int64_t sc::lefout() const { return lef; }
std::int64_t sc::toppout() const { return topp; }
std::int64_t sc::leftwidthout() const { return widout() + lef; }
std::int64_t sc::topheiout() const { return heiout() + topp; }
std::int64_t sc::RealLeftout() { return parentr().RealLeft() + lefout(); }
std::int64_t sc::RealTopout() { return parentr().RealTop() + toppout(); }

std::int64_t sc::Diwid() const { return originalsp ? originalsp->wid : wid; }
std::int64_t sc::Dihei() const { return originalsp ? originalsp->hei : hei; }
std::int64_t sc::Dilef() const { return originalsp ? originalsp->lef : lef; }
std::int64_t sc::Ditopp() const { return originalsp ? originalsp->topp : topp; }

// Scales from the unscaled value and not from the old wid, so repeated calls do not pile up
// rounding: value 80 at scale 1.5 stores 80 in originalsp and 120 in wid.
void sc::setwid(std::int64_t value)
{
    if (originalsp) {
        originalsp->wid = value;
        wid = platform::Trunc(double(value) * originalsp->scale);
    } else {
        wid = value;
    }
}

void sc::sethei(std::int64_t value)
{
    if (originalsp) {
        originalsp->hei = value;
        hei = platform::Trunc(double(value) * originalsp->scale);
    } else {
        hei = value;
    }
}

void sc::settopp(std::int64_t value)
{
    if (originalsp) {
        originalsp->topp = value;
        topp = platform::Trunc(double(value) * originalsp->scale);
    } else {
        topp = value;
    }
}

std::int64_t sc::x_alt()
{
    // Containers and controls that draw at the zoom themselves get the raw position. For others,
    // 30 at guizoom2 2 becomes 60.
    if (isUIDevice2 && !isContainer() && !scalablecontrol())
        return platform::Trunc(double(_mousxy[0]) * ProGrophics::guizoom2);
    return _mousxy[0];
}

std::int64_t sc::y_alt()
{
    if (isUIDevice2 && !isContainer() && !scalablecontrol())
        return platform::Trunc(double(_mousxy[1]) * ProGrophics::guizoom2);
    return _mousxy[1];
}

void sc::ltwhsc_interval_num_inc() { ltwhsc_interval_num += 20; }

bool sc::s_Visibleget() const { return s_Visiblegetp; }
void sc::s_Visibleget(bool value) { s_Visiblegetp = value; }

void sc::s_visible(bool, bool value)
{
    s_Visibleget(value);
    VisibleChanged();
}

void sc::s_visibleT(bool value)
{
    // Runs before s_visible2 is updated, so a VisibleChanged handler still finds the previous
    // choice there.
    s_visible(false, value);
    s_visible2 = value ? 1 : 0;
}

void sc::s_disabled(bool value)
{
    s_disabledget = value;
    s_dirty = true;
    if (value)
        Disabled();
}

void sc::scdisabled(bool value)
{
    scdisabledv = value;
    scdisabled_inuse = true;
    DrawDirt();
}

void sc::scdisabled_fillbuffer() {}

// Reaches one level down: the children get their flags, but a nested container does not pass them
// on to its own. adder copies no flags, so controls added later need another call.
void sc::isUIDevice(std::int64_t kind, bool value)
{
    if (kind != 1)
        isUIDevice_notzoomrelated = value;
    isUIDevice2 = value;
    auto* container = dynamic_cast<scContainer*>(this);
    if (!container) {
        isUidevice_Onopt = value;
        return;
    }
    isUIdevicev = value;
    for (const Ref<sc>& child : container->Controls) {
        child->isOnUIDevice = value;
        child->isUIDevice2 = value;
    }
}

void sc::groupa(std::int64_t g)
{
    group = g;
    isoncontainerpagev.assign(1, g);
}

std::int64_t sc::groupa() const { return group; }

bool sc::isOnContainerPage(std::int64_t page) const
{
    if (isoncontainerpagev.empty())
        return false;
    if (isoncontainerpagev.front() == -1)
        return true;
    // With pages 2 and 5 listed, page 5 is found and page 3 is not.
    return std::find(isoncontainerpagev.begin(), isoncontainerpagev.end(), page) != isoncontainerpagev.end();
}

void sc::ssname(const QString& name) { s_name = name; }

// Null when the holder is not a container. The cast shares ownership, so the container stays alive
// as long as the returned reference does.
Ref<scContainer> sc::parentcontainer() const
{
    return platform::Ref<scContainer>(std::dynamic_pointer_cast<scContainer>(parent.Get().shared()));
}

namespace {
Ref<pgui> asHost(const Ref<scParent>& holder) { return Ref<pgui>(std::dynamic_pointer_cast<pgui>(holder.shared())); }
} // namespace

Ref<pgui> sc::parentPGUi() const
{
    // The event parent takes precedence over the real holder, and when it is set the search ends
    // here, even with a null result.
    if (const Ref<scContainer> receiver = parentInv.Get()) {
        // A container that stands in for the holder: its own holder is the
        // host, unless it is placed nowhere and names the host itself.
        if (const auto* standIn = dynamic_cast<const scChildrenHost*>(receiver.get()))
            return standIn->childrenHost();
        return asHost(receiver->parent.Get());
    }
    const Ref<scParent> holder = parent.Get();
    if (!holder)
        return nullptr;
    if (Ref<pgui> host = asHost(holder))
        return host;
    // Goes one container up and no further; a control two containers deep gets null unless
    // parentInv is set.
    if (const Ref<scContainer> container = parentcontainer())
        return asHost(container->parent.Get());
    return nullptr;
}

// Looks at the real holder alone and ignores parentInv, so it can find a different host than
// parentPGUi, or none where that one succeeds.
Ref<::Grophics> sc::guiGrophics() const
{
    const Ref<scParent> holder = parent.Get();
    Ref<pgui> host = asHost(holder);
    if (!host)
        if (const Ref<scContainer> container = parentcontainer())
            host = asHost(container->parent.Get());
    return host ? host->mainGraphics() : nullptr;
}

void sc::picFromName(const QString& name)
{
    picna = name;
    pic = imageModul::giffe(name);
}

// Treats the picture as frames stacked vertically: a height of 90 with 3 frames gives hei 30. A
// count of 0 or less is raised to 1, which avoids dividing by zero. Without a picture the size
// stays unchanged.
void sc::picFromNamewh(std::int64_t frames)
{
    if (!pic)
        return;
    wid = pic->width();
    hei = platform::Trunc(double(pic->height()) / double(std::max<std::int64_t>(1, frames)));
}

void sc::repic()
{
    if (!picna.isEmpty())
        pic = imageModul::giffe(picna);
}

// Leaves picna alone, so if a name is still stored, a later repic replaces this picture in pic
// with the named one.
void sc::PicR(const Ref<giffext>& picture)
{
    pic = picture;
    mpic = picture;
}

void sc::writedevplacement() {}

void sc::Constructor()
{
    scexcept::wref_add(platform::Self(this));
    // Assigned before the event, so a handler can already use the id.
    scid = prefmo::newscid();
    sc_constructore();
}

void sc::Reopen()
{
    bkcopy = nullptr;
    reopene();
}

void sc::skinChangedUpdate() { skinChangedUpdatee(); }

void sc::ClearMemoryUsed()
{
    doup = nullptr;
    MyGrophics = nullptr;
    clearmemoryusede();
}

void sc::Destruct()
{
    MyGrophics = nullptr;
    parent = nullptr;
    doup = nullptr;
    destructor();
}
