// The host control of one list: it sits in the window's control tree, owns
// the list's vertical and horizontal scroll bars, adopts a list and passes
// every event it receives on to it. With no list held it does nothing.
//
// The bars are controls of their own beside the host: the vertical one
// right of it, the horizontal one below it (PlaceBars); the owner of the
// host adds them to the same canvas or container (AddTo does all three).
// The host's own rectangle is the list's area alone; ActualLeft, ActualTop,
// ActualWidth and ActualHeight are the outer rectangle of list and bars. A
// host made in code gets both bars at once; a window that has bars of its
// own clears them and answers ObtainScrollBar and ObtainHScrollBar.
//
// What knows the song lists (actione, MenuSelectionev, hostedSongList) is
// defined beside them, in ui/lists/listhost/.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class DMenu;
class pgui;
class plisterScrollBarHorizontal;
class plisterScrollBarsc;
class plisterSuper;
class scContainer;
class songListsc;

class plistertsyd : public sc {
public:
    plistertsyd();
    ~plistertsyd() override;

    // Names the host and lets the canvas repeat a held drag while the
    // pointer stays within 20 pixels above or below it.
    void Constructor(const QString& name);
    // Obtains a missing vertical bar and sets the flags of a list host:
    // wheel, repeated drags, drops and focus, no background drawing.
    void Construct();

    // The outer rectangle of list and bars. Writing one places the bars
    // beside the list; the width and height writes tell the list it was
    // resized. A bar's thickness is never changed here.
    std::int64_t ActualLeft() const { return lef; }
    void ActualLeft(std::int64_t v);
    std::int64_t ActualTop() const { return topp; }
    void ActualTop(std::int64_t v);
    std::int64_t ActualWidth() const;
    void ActualWidth(std::int64_t v);
    std::int64_t ActualHeight() const;
    void ActualHeight(std::int64_t v);
    // Writes the outer height, left, width and top back as they are, which
    // re-places both bars.
    void UpdateScrollBarXY();

    // Adopts the list: its owner and scroll bars become this host's, the
    // bars and the list are brought up to date and told the focus state. A
    // list held before loses its links.
    void SetItem(const platform::Ref<plisterSuper>& list);
    // The bars' places beside the host's rectangle.
    void PlaceBars();
    // Adds the host at (left, top) and its bars beside it.
    void AddTo(const platform::Ref<pgui>& canvas, std::int64_t left, std::int64_t top);
    void AddTo(const platform::Ref<scContainer>& container, std::int64_t left, std::int64_t top);
    // The bars moved: the list scrolls.
    void ScrollPosition(std::int64_t v);
    void ScrollPositionH(std::int64_t v);
    void DrawAll();
    void UpdateScrollbar();

    // ---- Handlers of the base events, passed on to the list -----------
    // A name window's answer (code 1) to "Type 1" or "Type 2" sets that
    // grouping value of the selected entries, to "Remove if" removes the
    // shown playlist's entries whose location holds the text; every request
    // then goes on to the list (ui/lists/listhost/hostactions.cpp).
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    bool ContentChanged() override { return true; }
    void Cut() override;
    void DeselectAll() override;
    void DragEnter(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    void EditCopyMenuItem() override;
    void EditPasteMenuItem() override;
    void EditSelectAllMenuItem() override;
    void FilePrint() override;
    void FileSaveSelectedPlaylisttoITunesMenuItem(std::int64_t n) override;
    void GotFocus() override;
    bool KeyDown(const QString& key) override;
    void LostFocus() override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    // A choice of a menu returned to the host: the commands of a picture
    // list's menu ("web1") run on the hosted list, then menuselectionev
    // tells the subclass (ui/lists/listhost/picturelistmenu.cpp).
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void Open() override;
    void repositionresizee() override { UpdateScrollBarXY(); }
    void resized() override;
    void s_EnableMenuItems() override;
    // The canvas hands the host unscaled mouse and drag coordinates.
    bool scalablecontrol() override { return true; }

    // ---- Events for the subclasses -----------------------------------
    // The bars a window's layout holds; none by default.
    virtual platform::Ref<plisterScrollBarsc> ObtainScrollBar() { return nullptr; }
    virtual platform::Ref<plisterScrollBarHorizontal> ObtainHScrollBar() { return nullptr; }
    // A choice of the hosted list's context menu.
    virtual void menuselectionev(const platform::Ref<DMenu>&) {}

    // The hosted list when it is a song list; nothing otherwise
    // (ui/lists/listhost/hostedsonglist.cpp).
    platform::Ref<songListsc> hostedSongList() const;

    // The hosted list.
    platform::Ref<plisterSuper> Item;
    platform::Ref<plisterScrollBarsc> ScrollBar;
    platform::Ref<plisterScrollBarHorizontal> HScrollBar;
    // Set when a list is adopted, cleared at each press; while set, the
    // release is not passed on.
    bool itemchanged = false;
    bool gotfocusb = false;
    // The horizontal bar's height counts in the outer height.
    bool UseHorizontalScrollbar = false;
};
