// The container's children: adding, removing, pages and mode, focus and
// position, the named events passed upward, buttons and its life cycle.
#include "ui/kit/controls/sccontainer.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/controllabelstobackground.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/windows/windowm.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

// Places controls in a container, keeps the lists that events and drawing walk through, and passes
// requests between the children and the host. Construct fills the container through adders(),
// where adder positions each control relative to the ones before it by running totals, so the
// order of adding shapes the layout. Opening, visibility, skin and zoom changes are handed on to
// the children in Controls. Controls and MouseWheelControls both own their entries, so removal has
// to deal with both.
scContainer::scContainer() = default;
scContainer::~scContainer() = default;

// Null when the container sits inside another container; parentPGUi looks one level further.
Ref<pgui> scContainer::hostParent() const
{
    return Ref<pgui>(std::dynamic_pointer_cast<pgui>(parent.Get().shared()));
}

void scContainer::adder(std::int64_t group, const Ref<sc>& control, std::int64_t left, std::int64_t top, bool noOpen)
{
    lastadded = control;
    // The special codes are resolved first, because the sign tests below would otherwise read them
    // as gaps. An ordinary negative value is a gap after the previous control: left -5 with
    // lastleftwidth 100 gives lef 105.
    if (top == -408)
        top = addheipos;
    else if (top == -407)
        top = lasttopn;
    if (left == -409)
        left = lastleftwidth + addHeiPos_sep;
    control->lef = left < 0 ? lastleftwidth - left : left + AddWidthPlusAmount;
    // Grows with every control, even one placed beside another, so -408 means below the summed
    // heights of all added so far.
    addheipos += control->hei + addHeiPos_sep;
    control->topp = top < 0 ? lasttophei - top : top + adderTopp2;
    lasttopn = control->topp;
    adder_lasthei = control->hei;
    adder_lastwid = control->wid;
    lastleftwidth = control->leftwidth();
    lasttophei = control->tophei();
    control->groupa(group);
    // The holder is set before the visibility and open calls, whose handlers may need to reach it.
    control->setParent(Ref<scParent>(std::static_pointer_cast<scContainer>(shared_from_this())));
    control->s_visible(false, true);
    Controls.push_back(control);
    control->parentIndex = std::int64_t(Controls.size()) - 1;
    // Runs once position, page, holder and index are settled. With noOpen the control waits for a
    // later call, such as the one in Open.
    if (!noOpen)
        control->OpenAction();
    // Checked after opening, so a control that sets the flag while it opens is still registered.
    if (control->AccepMouseWheel)
        MouseWheelControls.push_back(control);
}

// Lays controls out in a row by advancing the caller's left: 10 with a control 40 wide and a gap
// of 5 becomes 55. The width is read after opening, so a size set there counts.
void scContainer::AdderLT(const Ref<sc>& control, std::int64_t& left, std::int64_t top, std::int64_t gap)
{
    adder(0, control, left, top, false);
    left += control->wid + gap;
}

bool scContainer::ADderst()
{
    adders();
    added1 = 1;
    return false;
}

void scContainer::AddWidthPlus(std::int64_t amount) { AddWidthPlusAmount += amount; }

// The label pass works on the container as a whole, so it comes after adders() has filled it.
void scContainer::Construct()
{
    ConstructEvent();
    ADderst();
    AddCustomPoctures();
    DevPlacementApply();
    usescontrollabels_refresh();
}

void scContainer::usescontrollabels_refresh()
{
    if (usescontrollabels != 1)
        return;
    if (usescontrollabels_customrefresh != 1) {
        auto painter = platform::New<controlLabelsToBackground>();
        painter->create(*this, true);
        // Without a result the present background stays in place.
        if (painter->outp)
            BD(imageModul::newgiffext(painter->outp));
    }
    usescontrollabels_refreshe();
}

void scContainer::removescItem(const Ref<sc>& control)
{
    if (!control)
        return;
    control->guizoom2_clear();
    // The host would otherwise keep a removed control as its focus.
    if (const Ref<pgui> host = parentPGUi())
        if (host->FocusedControlp == control)
            host->FocusedControlp = nullptr;
    removescItem_arr(control, Controls);
    removescItem_arr(control, MouseWheelControls);
}

void scContainer::removescItem_arr(const Ref<sc>& control, std::vector<Ref<sc>>& array)
{
    // Runs backwards because erasing shifts the later entries down; this way none is skipped, and
    // repeated entries all go.
    for (std::int64_t i = std::int64_t(array.size()) - 1; i >= 0; --i)
        if (array[std::size_t(i)] == control)
            array.erase(array.begin() + i);
}

// Empties the lists without calling Destruct on the controls or clearing the host's focus, unlike
// destructor and removescItem.
void scContainer::Removeconts()
{
    Controls.clear();
    MouseWheelControls.clear();
}

bool scContainer::Dontacceptgroupm(const Ref<sc>& control) { return DontAcceptGroup(group, control->group); }

void scContainer::Mode(std::int64_t value)
{
    Modeval = value;
    DrawAll(nullptr, false);
}

void scContainer::ClearOtherFocus(const Ref<sc>& control) { parentr().ClearOtherFocus(control); }

void scContainer::SetFocusUp(const Ref<sc>& control)
{
    const Ref<pgui> host = hostParent();
    if (!host)
        platform::throwMissingObject();
    host->SetFocusedControl(control);
}

std::int64_t scContainer::RealLeft() { return parentr().RealLeft() + lef; }
std::int64_t scContainer::RealTop() { return parentr().RealTop() + topp; }

// Null without a host, and also when the host's window is not of the ::windowm class.
QWidget* scContainer::windowm()
{
    const Ref<pgui> host = parentPGUi();
    QWidget* window = host ? host->windowm() : nullptr;
    return dynamic_cast<::windowm*>(window) ? window : nullptr;
}

// Replaces the base version, so a container keeps its bkcopy and raises no reopene.
void scContainer::Reopen() {}

void scContainer::ButtonPressed(const QString&) {}

void scContainer::MouseCursor(const QString& controlName, platform::cursor::Shape cursor)
{
    if (const Ref<pgui> host = hostParent())
        host->MouseCursor(controlName, cursor);
}

// Kinds 0 and 1 set the first flag, kind 2 the second, and others neither. The control must not be
// null, as its SubIndex is read.
Variant scContainer::interfaceEventsA(const QString& name, const Variant& value, std::int64_t kind,
                                      const Ref<sc>& control)
{
    return interfacEvents(name, value, kind, control->SubIndex, control, kind == 0 || kind == 1, kind == 2);
}

Variant scContainer::interfaceEventsB(const QString& name, std::int64_t kind)
{
    return interfacEvents(name, Variant(std::int64_t(0)), kind, 0, nullptr, kind == 0 || kind == 1, kind == 2);
}

QStringList scContainer::ButtonNames() const
{
    QStringList names;
    for (const Ref<sc>& child : Controls)
        if (dynamic_cast<fourmodebuttonRA*>(child.get()) && child->noKeybShortcut != 1)
            names.append(child->s_name);
    // The container's own function names join the buttons' names before sorting; duplicates are
    // kept.
    names.append(keybFunctions);
    names.sort();
    return names;
}

void scContainer::actione(std::int64_t code, const Variant& v1, const Variant& v2, const Variant& v3, const Variant&)
{
    DirtAll();
    DrawAll(nullptr, false);
    actionc(code, v1, v2, v3);
}

void scContainer::Open()
{
    for (const Ref<sc>& child : Controls)
        child->OpenAction();
    Openc();
    // Set last, so Openc handlers still see the earlier value.
    onload = 2;
}

void scContainer::destructor()
{
    // Children are torn down while Controls still holds them, since clearing the list may release
    // the last reference.
    for (const Ref<sc>& child : Controls)
        child->Destruct();
    Controls.clear();
    MouseWheelControls.clear();
    mousemovecontrol = nullptr;
    dragcontrol = nullptr;
    destructorc();
    parent = nullptr;
    if (MyGrophics) {
        MyGrophics->GrophicsAlt = nullptr;
        MyGrophics = nullptr;
    }
}

void scContainer::VisibleChanged()
{
    for (const Ref<sc>& child : Controls)
        if (child->s_visible2 != 0)
            child->s_visible(true, s_Visibleget());
}

void scContainer::skinChangedUpdatee()
{
    usescontrollabels_refresh();
    for (const Ref<sc>& child : Controls)
        child->skinChangedUpdate();
    skinChangedUpdateeee();
}

void scContainer::guizoom2_applycontainer()
{
    // A container without a background picture goes straight to its children.
    if (const Ref<giffext> picture = BD())
        picture->storeoriginalandscale();
    for (const Ref<sc>& child : Controls)
        child->guizoom2_apply();
}
