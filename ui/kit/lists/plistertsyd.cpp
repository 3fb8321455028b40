/*
 * Stands in the control tree for a list, passes its events on and keeps two scroll bars lined up
 * with it. The fields lef, topp, wid and hei describe the row area alone, while the Actual sizes
 * add the bars, so size changes must go through the Actual setters to keep the three controls
 * together. Events go to the current Item, held in a local reference so that the list outlives its
 * handler even if that handler puts another list in its place. Without a list they do nothing, and
 * those with an answer return false.
 */
#include "ui/kit/lists/plistertsyd.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/skin/scrollbarpictures.h"

using platform::Ref;

namespace {

// The bars' thickness: the skin's track pieces, 15 before a skin is loaded.
std::int64_t verticalBarWidth() { return imageModul::sbBackMiddle ? imageModul::sbBackMiddle->width() : 15; }
std::int64_t horizontalBarHeight() { return imageModul::vbBackMiddle ? imageModul::vbBackMiddle->height() : 15; }

} // namespace

// The bars have no Owner yet, so their ValueChanged reaches nobody until Construct, Open or
// SetItem sets it.
plistertsyd::plistertsyd()
    : ScrollBar(platform::New<plisterScrollBarsc>()), HScrollBar(platform::New<plisterScrollBarHorizontal>())
{
    s_AcceptFocus = true;
    AccepMouseWheel = true;
}

plistertsyd::~plistertsyd() = default;

void plistertsyd::Constructor(const QString& name)
{
    // The name is needed before AddTo, because PlaceBars derives the bars' names from it: "songs"
    // gives "songs scroll" and "songs hscroll".
    s_name = name;
    dragtopbot = 20;
}

void plistertsyd::Construct()
{
    // The constructor made a bar, but a list's preparetoClose may have taken it away since.
    if (!ScrollBar)
        ScrollBar = ObtainScrollBar();
    if (ScrollBar)
        ScrollBar->Owner = platform::Self(this);
    AccepMouseWheel = true;
    AcceptRepeatMouseDrag = true;
    NoBackgroundDrawing = true;
    s_AcceptDragAndDrop = true;
    s_AcceptFocus = true;
}

void plistertsyd::SetItem(const Ref<plisterSuper>& list)
{
    const Ref<plistertsyd> self = platform::Self(this);
    const Ref<plisterSuper> previous = Item;
    // Set so that a mouse release whose press went to the previous list is not given to the new
    // one; the next press clears it.
    itemchanged = true;
    if (ScrollBar)
        ScrollBar->Owner = self;
    if (HScrollBar)
        HScrollBar->Owner = self;
    // The links come before the updates below, since the list reaches its bar and its host through
    // them.
    if (list) {
        list->owner = self;
        list->scrollbar = ScrollBar;
        list->HScrollBar = HScrollBar;
    }
    Item = list;
    if (list) {
        list->AUpdateScrollBar(false);
        list->ADrawAll(false);
        list->AUpdateHScrollBar(false);
        // The new list missed earlier focus events, so it is told the present state.
        if (gotfocusb)
            list->AGotFocus();
        else
            list->ALostFocus();
    }
    // Setting the same list again must not cut the links just made. The local reference keeps the
    // old list alive until it is unlinked, even if Item was the last to hold it.
    if (previous && previous != list) {
        previous->owner = nullptr;
        previous->scrollbar = nullptr;
        previous->HScrollBar = nullptr;
    }
}

std::int64_t plistertsyd::ActualWidth() const { return wid + (ScrollBar ? ScrollBar->wid : 0); }

std::int64_t plistertsyd::ActualHeight() const
{
    return hei + (UseHorizontalScrollbar && HScrollBar ? HScrollBar->hei : 0);
}

void plistertsyd::ActualLeft(std::int64_t v)
{
    lef = v;
    if (ScrollBar) {
        ScrollBar->lef = v + wid;
        if (HScrollBar)
            HScrollBar->lef = v;
    }
}

void plistertsyd::ActualTop(std::int64_t v)
{
    topp = v;
    if (ScrollBar) {
        ScrollBar->topp = v;
        if (HScrollBar)
            HScrollBar->topp = v + hei;
    }
}

// The given width includes the vertical bar: 215 at left 10 with a bar of 15 puts the bar at 210
// and leaves 200 for the rows. The list is told last, as it reads the new wid through Width().
void plistertsyd::ActualWidth(std::int64_t v)
{
    if (ScrollBar) {
        const std::int64_t w = ScrollBar->wid;
        ScrollBar->lef = lef + v - w;
        wid = v - w;
    } else {
        wid = v;
    }
    if (HScrollBar) {
        HScrollBar->lef = lef;
        HScrollBar->wid = wid;
    }
    if (const Ref<plisterSuper> list = Item)
        list->AResized();
}

// A total of 300 with a horizontal bar of 15 in use gives 285 to the rows and to the vertical bar,
// and the horizontal one starts 285 below the top.
void plistertsyd::ActualHeight(std::int64_t v)
{
    hei = UseHorizontalScrollbar && HScrollBar ? v - HScrollBar->hei : v;
    if (ScrollBar)
        ScrollBar->hei = hei;
    if (const Ref<plisterSuper> list = Item)
        list->AResized();
    if (HScrollBar)
        HScrollBar->topp = topp + hei;
}

// Each value is read and written back, so the control keeps its size and place while the bars are
// lined up again. The list gets AResized twice, from the height and from the width.
void plistertsyd::UpdateScrollBarXY()
{
    ActualHeight(ActualHeight());
    ActualLeft(ActualLeft());
    ActualWidth(ActualWidth());
    ActualTop(ActualTop());
}

// Works from the control's own position and size, which must be set before, and writes the bars'
// fields directly, so the list hears of no resize.
void plistertsyd::PlaceBars()
{
    if (ScrollBar) {
        ScrollBar->lef = lef + wid;
        ScrollBar->topp = topp;
        ScrollBar->wid = verticalBarWidth();
        ScrollBar->hei = hei;
        ScrollBar->s_name = s_name + QStringLiteral(" scroll");
    }
    if (HScrollBar) {
        HScrollBar->lef = lef;
        HScrollBar->topp = topp + hei;
        HScrollBar->wid = wid;
        HScrollBar->hei = horizontalBarHeight();
        HScrollBar->s_name = s_name + QStringLiteral(" hscroll");
    }
}

// The bars join the same canvas as neighbours of the control, not inside it, and both must exist
// here. OpenAction waits until all three are added.
void plistertsyd::AddTo(const Ref<pgui>& canvas, std::int64_t left, std::int64_t top)
{
    canvas->adder(0, platform::Self(this), left, top, false, true);
    PlaceBars();
    canvas->adder(0, ScrollBar, ScrollBar->lef, ScrollBar->topp, false, false);
    canvas->adder(0, HScrollBar, HScrollBar->lef, HScrollBar->topp, false, false);
    OpenAction();
}

void plistertsyd::AddTo(const Ref<scContainer>& container, std::int64_t left, std::int64_t top)
{
    container->adder(0, platform::Self(this), left, top, true);
    PlaceBars();
    container->adder(0, ScrollBar, ScrollBar->lef, ScrollBar->topp, false);
    container->adder(0, HScrollBar, HScrollBar->lef, HScrollBar->topp, false);
    OpenAction();
}

void plistertsyd::ScrollPosition(std::int64_t v)
{
    if (const Ref<plisterSuper> list = Item)
        list->AScrollPosition(v);
}

void plistertsyd::ScrollPositionH(std::int64_t v)
{
    if (const Ref<plisterSuper> list = Item)
        list->AHcrollPosition(v);
}

void plistertsyd::DrawAll()
{
    if (const Ref<plisterSuper> list = Item)
        list->ADrawAll(true);
}

void plistertsyd::UpdateScrollbar()
{
    if (const Ref<plisterSuper> list = Item)
        list->AUpdateScrollBar(false);
}

void plistertsyd::Cut()
{
    if (const Ref<plisterSuper> list = Item)
        list->ACut();
}

void plistertsyd::DeselectAll()
{
    if (const Ref<plisterSuper> list = Item)
        list->ADeselectAll();
}

void plistertsyd::DragEnter(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (const Ref<plisterSuper> list = Item)
        list->ADragEnter(x, y, item);
}

void plistertsyd::DragExit(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    if (const Ref<plisterSuper> list = Item)
        list->ADragExit(x, y, item);
}

bool plistertsyd::DragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    const Ref<plisterSuper> list = Item;
    if (!list)
        return false;
    // The list gives no answer to a drag, so having a list is enough to accept it.
    list->ADragOver(x, y, item);
    return true;
}

void plistertsyd::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (const Ref<plisterSuper> list = Item)
        list->APaint(g);
}

void plistertsyd::DropObject(const Ref<InternalDragItem>& item)
{
    if (const Ref<plisterSuper> list = Item)
        list->ADropObject(item);
}

void plistertsyd::EditCopyMenuItem()
{
    if (const Ref<plisterSuper> list = Item)
        list->AEditCopy();
}

void plistertsyd::EditPasteMenuItem()
{
    if (const Ref<plisterSuper> list = Item)
        list->AEditPaste();
}

void plistertsyd::EditSelectAllMenuItem()
{
    if (const Ref<plisterSuper> list = Item)
        list->AMenuSelectAll();
}

void plistertsyd::FilePrint()
{
    if (const Ref<plisterSuper> list = Item)
        list->AFilePrint();
}

void plistertsyd::FileSaveSelectedPlaylisttoITunesMenuItem(std::int64_t n)
{
    if (const Ref<plisterSuper> list = Item)
        list->AFileSaveSelectedPlaylisttoiTunes(n);
}

void plistertsyd::GotFocus()
{
    // Remembered even without a list, so that SetItem can pass it to one adopted later.
    gotfocusb = true;
    if (const Ref<plisterSuper> list = Item)
        list->AGotFocus();
}

bool plistertsyd::KeyDown(const QString& key)
{
    const Ref<plisterSuper> list = Item;
    return list && list->AKeyDown(key);
}

void plistertsyd::LostFocus()
{
    gotfocusb = false;
    if (const Ref<plisterSuper> list = Item)
        list->ALostFocus();
}

bool plistertsyd::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    itemchanged = false;
    const Ref<plisterSuper> list = Item;
    return list && list->AMouseDown(x, y);
}

void plistertsyd::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (const Ref<plisterSuper> list = Item)
        list->AMouseDrag(x, y);
}

void plistertsyd::MouseEnter()
{
    if (const Ref<plisterSuper> list = Item)
        list->AMouseEnter();
}

void plistertsyd::MouseMove(std::int64_t x, std::int64_t y)
{
    if (const Ref<plisterSuper> list = Item)
        list->AMouseMove(x, y);
}

void plistertsyd::MouseUp(std::int64_t x, std::int64_t y)
{
    // True from a change of list until the next press: when a press swaps the list, its release is
    // dropped here.
    if (itemchanged)
        return;
    if (const Ref<plisterSuper> list = Item)
        list->AMouseUp(x, y);
}

bool plistertsyd::MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    const Ref<plisterSuper> list = Item;
    return list && list->AMouseWheel(x, y, deltaX, deltaY);
}

void plistertsyd::Open()
{
    const Ref<plistertsyd> self = platform::Self(this);
    // Bars dropped by preparetoClose are obtained anew and tied to this host before the list gets
    // its open event.
    if (!ScrollBar)
        ScrollBar = ObtainScrollBar();
    if (ScrollBar)
        ScrollBar->Owner = self;
    if (!HScrollBar)
        HScrollBar = ObtainHScrollBar();
    if (HScrollBar)
        HScrollBar->Owner = self;
    // The host takes every internal drag the canvas routes to it and leaves
    // the payload to the list, so it declares no drag types.
    if (const Ref<plisterSuper> list = Item)
        list->AOpen();
}

// The getters add the bars and the setters take them off again, so wid and hei stay as they are;
// the point is to move the bars and tell the list.
void plistertsyd::resized()
{
    ActualWidth(ActualWidth());
    ActualHeight(ActualHeight());
}

void plistertsyd::s_EnableMenuItems()
{
    if (const Ref<plisterSuper> list = Item)
        list->AEnableMenuItems();
}
