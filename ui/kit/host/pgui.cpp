// The host canvas's registry: construction, adding and removing controls,
// the main container, groups, mode, showing, the window, and teardown.
#include "ui/kit/host/pgui.h"

#include "platform/gui/window.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/uimousealt.h"
#include "ui/kit/platform/pguitimer.h"
#include "ui/kit/windows/windowm.h"

#include <algorithm>

using platform::Ref;

pgui::pgui() = default;

// The timer is told to forget the canvas before the canvas goes away.
pgui::~pgui() { stopTimer(); }

// Needs the canvas to be owned by a shared pointer already, so it cannot be used in the
// constructor.
Ref<pgui> pgui::self() { return Ref<pgui>(std::static_pointer_cast<pgui>(shared_from_this())); }

// The window's adders runs first to place its controls, then dg prepares the picture. Constructed
// comes after both, because Event_drawalle draws nothing until it is set. A timer left from an
// earlier call is stopped before it is replaced.
void pgui::Construct()
{
    adders();
    dg();
    Constructed = true;
    MouseCursorOwner = QStringLiteral("root");
    stopTimer();
    pguitimerp = platform::New<pguitimer>(this);
    pguitimerp->init();
    uimousealtp = platform::New<uimousealt>();
    uimousealtp->pg = this;
}

void pgui::Show()
{
    LockDrawingSecond = false;
    LockDrawing = false;
    DrawAll(nullptr, false, 0);
}

void pgui::unlock()
{
    LockDrawing = false;
    LockDrawingSecond = false;
}

void pgui::ReOpen()
{
    // Walks a copy, so OpenAction may add or remove controls without upsetting the loop.
    for (const Ref<sc>& control : std::vector<Ref<sc>>(Controls))
        control->OpenAction();
    drawallpv = nullptr;
    dg();
}

void pgui::Mode(std::int64_t value)
{
    Modeval = value;
    DrawAll(nullptr, false, 0);
}

// Places and registers a new control. One already in Controls keeps its place and goes straight to
// the container step and OpenAction.
void pgui::adder(std::int64_t group, const Ref<sc>& control, std::int64_t left, std::int64_t top, bool sameRow,
                 bool noOpen)
{
    sc& c = *control;
    const bool known = std::find(Controls.begin(), Controls.end(), control) != Controls.end();
    if (!known) {
        // Resolved before addHeiPos grows, so the control gets the current running position. With
        // a height of 20 and a separation of 3, the next one lands 23 lower.
        if (top == -408)
            top = addHeiPos;
        addHeiPos += c.hei + addheipos_sep;
        // A negative value is a gap after the last control: lastleftwidth 100 and left -5 give
        // 105.
        c.lef = left < 0 ? lastleftwidth - left : left;
        c.topp = top < 0 ? lasttophei - top : top;
        const bool leftNeg = left < 0;
        const bool topNeg = top < 0;
        // With sameRow, a control placed by a negative left and a plain top leaves lastleftwidth
        // alone, and a negative left or top leaves lasttophei alone.
        if (!sameRow || !leftNeg || topNeg)
            lastleftwidth = c.leftwidth();
        if (!sameRow || (!leftNeg && !topNeg))
            lasttophei = c.tophei();
        adder_lasthei = c.hei;
        adder_lastwid = c.wid;
        c.group = group;
        c.s_visible(false, true);
        // Once a main container is set, it receives the other controls, and only the container
        // itself enters this canvas's Controls.
        if (mainsccont && control != Ref<sc>(mainsccont)) {
            c.isoncontainerpagev.push_back(group);
            mainsccont->adder(group, control, left, top, false);
        } else {
            c.setParent(Ref<scParent>(self()));
            Controls.push_back(control);
            c.parentIndex = std::int64_t(Controls.size()) - 1;
            if (c.AccepMouseWheel)
                MouseWheelControls.push_back(control);
            if (c.s_AcceptDragAndDrop)
                AcceptDropControls.push_back(control);
        }
        c.s_manualdraw = manualdrawing ? 2 : 1;
        // A control whose bottom edge is a height grip, in the order added.
        if (c.resizableheight)
            resizableheightcontrols.push_back(control);
    }
    if (auto* container = dynamic_cast<scContainer*>(control.get())) {
        // The children are entered in the canvas's own drop and wheel lists, and dragdropSub marks
        // a drop target that sits inside a container.
        for (const Ref<sc>& child : std::vector<Ref<sc>>(container->Controls)) {
            child->s_manualdraw = manualdrawing ? 2 : 1;
            if (child->s_AcceptDragAndDrop) {
                child->dragdropSub = true;
                AcceptDropControls.push_back(child);
            }
            if (child->AccepMouseWheel)
                MouseWheelControls.push_back(child);
        }
    }
    if (!noOpen)
        c.OpenAction();
}

void pgui::adder(const Ref<sc>& control) { adder(0, control, 0, 0, false, false); }

void pgui::adderLT(const Ref<sc>& control, std::int64_t& left, std::int64_t top, std::int64_t gap)
{
    adder(0, control, left, top, false, false);
    // Moves the caller's left on for the next control: 10 with a width of 86 and a gap of 5
    // becomes 101.
    left += control->wid + gap;
}

void pgui::AddItem(const Ref<sc>& control, std::int64_t kind, std::int64_t x, std::int64_t y)
{
    // Kind 0 measures x and y from the bottom-right corner: on a 400 x 300 canvas, an 86 x 20
    // control with 10 and 10 goes to 304, 270. Kind 1 stretches the control, leaving x free on
    // both sides. Other kinds do nothing.
    if (kind == 0) {
        adder(0, control, width() - control->wid - x, height() - control->hei - y, false, false);
    } else if (kind == 1) {
        control->wid = width() - 2 * x;
        adder(0, control, x, y, false, false);
    }
}

void pgui::adderTags(std::int64_t group, const Ref<sc>& control, std::int64_t left, std::int64_t top,
                     const QString& title)
{
    adder(group, control, left, top, false, false);
    // Kept for the window, one entry per control added this way; the host
    // draws none of them.
    tagstitles.append(title);
}

std::int64_t pgui::ControlCount() const { return std::int64_t(Controls.size()); }

void pgui::RemovescItem(const Ref<sc>& control)
{
    RemovescItem_arr(control, MouseWheelControls);
    RemovescItem_arr(control, Controls);
    RemovescItem_arr(control, AcceptDropControls);
    RemovescItem_arr(control, resizableheightcontrols);
    // The focus is dropped whichever control held it, not only for the one removed.
    if (const Ref<sc> focused = focusedcontrol())
        focused->HasFocus = false;
    focusedcontrol(nullptr);
}

void pgui::RemovescItem_arr(const Ref<sc>& control, std::vector<Ref<sc>>& list)
{
    // Runs backwards so that erasing does not shift entries still to be checked; duplicates go
    // too.
    for (std::int64_t i = std::int64_t(list.size()) - 1; i >= 0; --i)
        if (list[std::size_t(i)] == control)
            list.erase(list.begin() + i);
}

// Only stores and sizes the container, which must not be null. Controls added from now on go into
// it, and setMainSCContainer_finish then registers it together with their wheel and drop entries.
void pgui::setMainSCContainer(const Ref<scContainer>& container)
{
    mainsccont = container;
    container->containerPage = 0;
    container->wid = width();
    container->hei = height();
}

void pgui::setMainSCContainer_finish()
{
    if (const Ref<scContainer> container = mainsccont)
        adder(0, container, 0, 0, false, false);
}

void pgui::Currentgroup(std::int64_t value)
{
    // With a main container the page is kept there and CurrentGroupv stays as it was, so read it
    // back with CurrentgroupB; Currentgroup() returns CurrentGroupv.
    if (mainsccont)
        mainsccont->containerPage = value;
    else
        CurrentGroupv = value;
}

std::int64_t pgui::CurrentgroupB() const { return mainsccont ? mainsccont->containerPage : CurrentGroupv; }

QWidget* pgui::windowm()
{
    QWidget* view = canvasIfMade();
    if (!view)
        return nullptr;
    QWidget* window = view->window();
    // A widget that is its own window has no host window around it.
    return window == view ? nullptr : window;
}

::windowm* pgui::windowmm()
{
    QWidget* window = windowm();
    if (!window)
        return nullptr;
    // Null means there is no window; a window of another class raises an illegal cast instead.
    auto* base = dynamic_cast<::windowm*>(window);
    if (!base)
        platform::throwIllegalCast();
    return base;
}

void pgui::stopTimer()
{
    if (!pguitimerp)
        return;
    // Cleared before disabling, so the timer no longer refers to this canvas. Calling this again
    // does no harm.
    pguitimerp->pg = nullptr;
    pguitimerp->Disable();
}

void pgui::Destruct(std::int64_t mode)
{
    // Cleared first, so a paint request during teardown draws nothing.
    Constructed = false;
    for (const Ref<sc>& control : std::vector<Ref<sc>>(Controls)) {
        // In mode 1 containers only release their memory; the other controls are destructed in any
        // mode.
        if (control->isContainer() && mode == 1)
            control->ClearMemoryUsed();
        else
            control->Destruct();
    }
    forgetControls();
}

void pgui::forgetControls()
{
    stopTimer();
    if (uimousealtp)
        uimousealtp->resolveLostAllocations();
    Controls.clear();
    MouseWheelControls.clear();
    AcceptDropControls.clear();
    resizableheightcontrols.clear();
    LastMouseMoveControl = nullptr;
    dragcontrol = nullptr;
    ConstantKeyInput = nullptr;
}

void pgui::DestructCleanOnly(std::int64_t)
{
    Constructed = false;
    // The controls are not destructed here. Only those whose parent is still this canvas lose it,
    // so one already moved to another holder keeps its new parent.
    for (const Ref<sc>& control : Controls)
        if (control->parent.Get().get() == static_cast<scParent*>(this))
            control->parent = nullptr;
    forgetControls();
}

void pgui::Event_drawalle(const Ref<platform::Graphics>&)
{
    // Screen mode 1 only copies, since the platform is already painting; mode 0 would ask for
    // another repaint.
    if (Constructed)
        DrawAll(nullptr, false, 1);
}

void pgui::Event_fullredraw() {}
