// The host-facing base of the owner-drawn list. A list is no control of the
// control tree: its host control (plistertsyd) sits in the tree, owns the
// list's two scroll bars, and passes every event it receives on through the
// operations below whose names begin with A. Each of them raises one event.
//
// The events the list class itself handles are declared under the names of
// their handlers (Event_...), so that the list can declare events of the
// same names (KeyDown, MouseMove, GotFocus, ...) for its own subclasses; the
// others keep their own names and stay open for the concrete lists. An
// event nobody handles does nothing and answers false.
//
// In the other direction the list asks its host for its position, size and
// name, and asks it to redraw or to take the focus; without a host it gets
// 0 and "" and the requests do nothing.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class GrophicsCustom;
class InternalDragItem;
class plistertsyd;
class plisterScrollBarHorizontal;
class plisterScrollBarsc;
namespace platform {
class DragItem;
}

class plisterSuper : public platform::Object {
public:
    ~plisterSuper() override;

    // ---- Operations, in slot order -----------------------------------
    void ACut();
    void ADeselectAll();
    // The position is not passed on.
    void ADragEnter(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    void ADragExit(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    void ADragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    void ADrawAll(bool flag);
    void ADropObject(const platform::Ref<InternalDragItem>& item);
    void AEditCopy();
    void AEditPaste();
    // Raises nothing.
    void AEnableMenuItems();
    void AFilePrint();
    void AFileSaveSelectedPlaylisttoiTunes(std::int64_t n);
    void AGotFocus();
    void AHcrollPosition(std::int64_t x);
    // True: the key was used.
    bool AKeyDown(const QString& key);
    void ALostFocus();
    void AMenuSelectAll();
    bool AMouseDown(std::int64_t x, std::int64_t y);
    void AMouseDrag(std::int64_t x, std::int64_t y);
    void AMouseEnter();
    void AMouseMove(std::int64_t x, std::int64_t y);
    void AMouseUp(std::int64_t x, std::int64_t y);
    bool AMouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY);
    void AOpen();
    void APaint(const platform::Ref<GrophicsCustom>& g);
    void AResized();
    void AScrollPosition(std::int64_t row);
    void AUpdateHScrollBar(bool flag);
    void AUpdateScrollBar(bool flag);
    // The host's height, left, name, top and width.
    std::int64_t Height() const;
    std::int64_t Left() const;
    QString Name() const;
    // The list never makes a platform drag item: always nothing.
    platform::Ref<platform::DragItem> NewDragItem(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // Breaks the links between list, host and scroll bars.
    void preparetoClose();
    void Refresh(bool flag);
    void SetFocus();
    std::int64_t Top() const;
    std::int64_t Width() const;
    void actionevent(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                     const platform::Variant& v3, const platform::Variant& v4);

    // ---- Events the list class handles --------------------------------
    virtual void Event_DeselectAll() {}
    virtual void Event_DrawAllS(bool) {}
    virtual void Event_GotFocus() {}
    virtual void Event_HScrollPosition(std::int64_t) {}
    virtual bool Event_KeyDown(const QString&) { return false; }
    virtual void Event_LostFocus() {}
    virtual void Event_MenuSelectAll() {}
    virtual bool Event_MouseDown(std::int64_t, std::int64_t) { return false; }
    virtual void Event_MouseDrag(std::int64_t, std::int64_t) {}
    virtual void Event_MouseMove(std::int64_t, std::int64_t) {}
    virtual void Event_MouseUp(std::int64_t, std::int64_t) {}
    virtual bool Event_MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    virtual void Event_Open() {}
    virtual void Event_Paint(const platform::Ref<GrophicsCustom>&) {}
    virtual void Event_Resized() {}
    virtual void Event_ScrollPosition(std::int64_t) {}
    virtual void Event_UpdateHScrollbar(bool) {}
    virtual void Event_UpdateScrollbar(bool) {}

    // ---- Events left to the concrete lists ------------------------------
    virtual void Cut() {}
    virtual void DragEnter(const platform::Ref<InternalDragItem>&) {}
    virtual void DragExit(const platform::Ref<InternalDragItem>&) {}
    virtual void DragOver(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) {}
    virtual void DropObject(const platform::Ref<InternalDragItem>&) {}
    virtual void EditCopy() {}
    virtual void EditPaste() {}
    virtual void EnableMenuItems() {}
    virtual void FilePrint() {}
    virtual void FileSaveSelectedPlaylisttoiTunes(std::int64_t) {}
    virtual void MouseEnter() {}
    virtual void actionevente(std::int64_t, const platform::Variant&, const platform::Variant&,
                              const platform::Variant&, const platform::Variant&)
    {
    }

    // ---- Properties ----------------------------------------------------
    // The host's scroll bars, set when the host adopts the list.
    platform::Ref<plisterScrollBarHorizontal> HScrollBar;
    // The host; held weakly, so that list and host never keep each other
    // alive.
    platform::WeakRef<plistertsyd> owner;
    platform::Ref<plisterScrollBarsc> scrollbar;

protected:
    platform::Ref<plistertsyd> host() const { return owner.Get(); }
};
