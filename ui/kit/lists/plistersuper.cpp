/*
 * Carries calls both ways between a list and its host control. Inward, the A operations run
 * straight into virtual events, and where an event answers, as for keys, mouse presses and the
 * wheel, the answer goes back to the host. Outward, getters and requests turn the weak owner into
 * a strong reference for the length of the call, so the host stays alive until it returns. The
 * host sets that link when it adopts the list, and preparetoClose cuts it.
 */
#include "ui/kit/lists/plistersuper.h"

#include "platform/gui/dragitem.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"

using platform::Ref;

plisterSuper::~plisterSuper() = default;

void plisterSuper::ACut() { Cut(); }
void plisterSuper::ADeselectAll() { Event_DeselectAll(); }
void plisterSuper::ADragEnter(std::int64_t, std::int64_t, const Ref<InternalDragItem>& item) { DragEnter(item); }
void plisterSuper::ADragExit(std::int64_t, std::int64_t, const Ref<InternalDragItem>& item) { DragExit(item); }
void plisterSuper::ADragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item) { DragOver(x, y, item); }
// A redraw asked for through the host's DrawAll makes a round trip: it comes in here, and the
// list's handler ignores the flag and calls the host's Draw.
void plisterSuper::ADrawAll(bool flag) { Event_DrawAllS(flag); }
void plisterSuper::ADropObject(const Ref<InternalDragItem>& item) { DropObject(item); }
void plisterSuper::AEditCopy() { EditCopy(); }
void plisterSuper::AEditPaste() { EditPaste(); }
void plisterSuper::AEnableMenuItems() {}
void plisterSuper::AFilePrint() { FilePrint(); }
void plisterSuper::AFileSaveSelectedPlaylisttoiTunes(std::int64_t n) { FileSaveSelectedPlaylisttoiTunes(n); }
void plisterSuper::AGotFocus() { Event_GotFocus(); }
void plisterSuper::AHcrollPosition(std::int64_t x) { Event_HScrollPosition(x); }
bool plisterSuper::AKeyDown(const QString& key) { return Event_KeyDown(key); }
void plisterSuper::ALostFocus() { Event_LostFocus(); }
void plisterSuper::AMenuSelectAll() { Event_MenuSelectAll(); }
bool plisterSuper::AMouseDown(std::int64_t x, std::int64_t y) { return Event_MouseDown(x, y); }
void plisterSuper::AMouseDrag(std::int64_t x, std::int64_t y) { Event_MouseDrag(x, y); }
void plisterSuper::AMouseEnter() { MouseEnter(); }
void plisterSuper::AMouseMove(std::int64_t x, std::int64_t y) { Event_MouseMove(x, y); }
void plisterSuper::AMouseUp(std::int64_t x, std::int64_t y) { Event_MouseUp(x, y); }

bool plisterSuper::AMouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    return Event_MouseWheel(x, y, deltaX, deltaY);
}

void plisterSuper::AOpen() { Event_Open(); }
void plisterSuper::APaint(const Ref<GrophicsCustom>& g) { Event_Paint(g); }
void plisterSuper::AResized() { Event_Resized(); }
// A move of the vertical bar arrives here by way of the host, with the bar's LockChanges still
// set.
void plisterSuper::AScrollPosition(std::int64_t row) { Event_ScrollPosition(row); }
void plisterSuper::AUpdateHScrollBar(bool flag) { Event_UpdateHScrollbar(flag); }
void plisterSuper::AUpdateScrollBar(bool flag) { Event_UpdateScrollbar(flag); }

// The height of the row area alone; a horizontal bar in use is counted only in the host's
// ActualHeight. Width likewise leaves out the vertical bar.
std::int64_t plisterSuper::Height() const
{
    const Ref<plistertsyd> h = host();
    return h ? h->hei : 0;
}

std::int64_t plisterSuper::Left() const
{
    const Ref<plistertsyd> h = host();
    return h ? h->RealLeft() : 0;
}

QString plisterSuper::Name() const
{
    const Ref<plistertsyd> h = host();
    return h ? h->s_name : QString();
}

Ref<platform::DragItem> plisterSuper::NewDragItem(std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    return nullptr;
}

// A bar loses its Owner before the references to it are dropped, so whoever still holds the bar
// has one whose ValueChanged reaches no host. The local h keeps the host alive while its bars go,
// and owner is cleared last. A second call finds neither bar nor host and does nothing.
void plisterSuper::preparetoClose()
{
    if (const Ref<plisterScrollBarsc> bar = scrollbar) {
        bar->Owner = nullptr;
        scrollbar = nullptr;
    }
    if (const Ref<plistertsyd> h = host()) {
        h->ScrollBar = nullptr;
        if (const Ref<plisterScrollBarHorizontal> bar = h->HScrollBar)
            bar->Owner = nullptr;
        h->HScrollBar = nullptr;
        owner = nullptr;
    }
}

void plisterSuper::Refresh(bool flag)
{
    if (const Ref<plistertsyd> h = host())
        h->Refresh(flag);
}

void plisterSuper::SetFocus()
{
    if (const Ref<plistertsyd> h = host())
        h->SetFocus();
}

std::int64_t plisterSuper::Top() const
{
    const Ref<plistertsyd> h = host();
    return h ? h->RealTop() : 0;
}

std::int64_t plisterSuper::Width() const
{
    const Ref<plistertsyd> h = host();
    return h ? h->wid : 0;
}

void plisterSuper::actionevent(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                               const platform::Variant& v3, const platform::Variant& v4)
{
    // The virtual event has an extra e at its end; a concrete list overrides that one, not the
    // operation.
    actionevente(code, v1, v2, v3, v4);
}
