// The program's light-weight control: no platform widget behind it, its own
// rectangle, visibility, name, skin picture and drawing buffer, in a tree
// whose inner nodes are containers (scContainer) and whose root is the host
// canvas of a window (pgui). A control talks to whatever holds it only
// through scParent.
//
// A base operation does its bookkeeping and then raises an event of the same
// object; the events are the virtual functions of the second block below,
// and a control class changes behaviour by handling them. An event nobody
// handles does nothing and answers false.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Gives every control one object that carries its state and two layers of virtual functions, and
// gives its holder a narrow interface to answer back through. Input, drawing and life-cycle calls
// come down from the holder into the operations, which update fields and then call the matching
// event; requests for focus, position or a window go up through scParent. Containers own their
// children by strong references while children point up by weak ones, so the tree holds no
// ownership cycle. Fields are public and shared by host, container and control, and writing one
// directly raises no event.
class DMenu;
class GrophicsCustom;
class InternalDragItem;
class Pocture;
class foitem;
class giffext;
class pgui;
class plit;
class sc;
class scContainer;
class sczoombuttongroup;
class sczoomoriginalproperties;
class QWidget;
class Grophics;
namespace platform::cursor {
// An enum class declared without an underlying type uses int, so it can be passed by value here
// without its definition; a definition with another type would not match.
enum class Shape;
}

// What a control asks of its holder: the host canvas or a container.
class scParent {
public:
    // Holders are reached through this base, so deletion must run the derived destructor. The
    // virtual functions also make the type polymorphic, which the look-ups in scbase.cpp need to
    // cast a holder to pgui or scContainer.
    virtual ~scParent() = default;

    // Identifies the button by name, not by reference. The container's version has an empty body,
    // so a press reported to a container goes no further on this route.
    virtual void ButtonPressed(const QString& name) = 0;
    // A container passes this to its own holder, so the request climbs through nested containers
    // until a holder of another kind answers it.
    virtual void ClearOtherFocus(const platform::Ref<sc>& control) = 0;
    virtual bool CommandClick() const = 0;
    // Paints the background behind the control into its buffer's context;
    // false when the control must not be drawn now.
    virtual bool ControlGrophics(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) = 0;
    virtual platform::Ref<GrophicsCustom> ControlGrophics(const platform::Ref<sc>& control,
                                                          const platform::Ref<scContainer>& container) = 0;
    // A context on the parent's surface at the control's place, for a control
    // drawing without a buffer.
    virtual platform::Ref<GrophicsCustom> ControlGrophicsNS(const platform::Ref<sc>& control,
                                                            const platform::Ref<scContainer>& container) = 0;
    virtual bool Drawable(const platform::Ref<sc>& control) = 0;
    virtual void DrawBackground(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) = 0;
    // Draws the control now; true when its buffer was left holding pixels
    // that are not its own (an overlay), so its next draw repaints.
    virtual bool DrawControl(const platform::Ref<sc>& control) = 0;
    virtual platform::Ref<GrophicsCustom> GetArea(std::int64_t left, std::int64_t top, std::int64_t width,
                                                  std::int64_t height) = 0;
    virtual void MouseCursor(const QString& controlName, platform::cursor::Shape cursor) = 0;
    // A container adds its lef to its own holder's answer, so the sum builds up along the tree:
    // with a host answering 0 and a container at lef 20, a control at lef 5 ends up at 25.
    virtual std::int64_t RealLeft() = 0;
    virtual std::int64_t RealTop() = 0;
    virtual bool RightClick() const = 0;
    // A container turns this into a focus change on the host that directly holds it, and fails
    // with the missing-object error when its holder is not a host.
    virtual void SetFocusUp(const platform::Ref<sc>& control) = 0;
    virtual bool ShiftClick() const = 0;
    virtual void StartDrag(const platform::Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y) = 0;
    // The platform window that holds the parent.
    virtual QWidget* windowm() = 0;
};

// Position and size sit in lef, topp, wid and hei, relative to the holder. While originalsp is
// set, a second, unscaled set exists beside them, and both must change together; setwid, sethei
// and settopp do that, a plain write to the field does not.
class sc : public platform::Object {
public:
    // Leaves the control with no holder and scid 0. Registration and the id come from
    // Constructor(), a separate call made on the finished object.
    sc();
    ~sc() override;

    // ---- Operations, in table order ----------------------------------
    virtual void AcceptRawDataDrop(const platform::Variant& data);
    virtual void ACopy();
    // A dialog's result: raises actione, actione_plain, and valuerectset for code 2.
    virtual void action(int code, const platform::Variant& v1, const platform::Variant& v2,
                        const platform::Variant& v3, const platform::Variant& v4);
    virtual void Acut();
    virtual void ADeselectAll();
    virtual void APaste();
    virtual void ASelectAll();
    virtual void asknameeventact(const QString& tag, const QString& name);
    virtual void bounder(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    virtual void Clear();
    virtual void Cleared();
    virtual bool CloseTo(std::int64_t x, std::int64_t y, std::int64_t side, const platform::Ref<sc>& other);
    virtual bool CommandClick() const;
    virtual bool ContentChangedM();
    // Explicit teardown, apart from the C++ destructor. The control has no holder afterwards, so
    // calls that go through parentr(), such as RealLeft, must not follow it.
    virtual void Destruct();
    virtual void DragEnterAction(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    virtual void DragExitAction(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    virtual bool DragOverAction(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item);
    // A drawing request: with a context the control paints for its parent's
    // pass; without one it applies the lock and the refresh-rate limit and
    // asks its parent to draw it now.
    virtual void Draw(const platform::Ref<GrophicsCustom>& context, bool flag1, bool flag2);
    virtual void DrawContentA(const platform::Ref<GrophicsCustom>& context);
    virtual void DrawContentHelpWhere(const platform::Ref<GrophicsCustom>& context, bool flag, std::int64_t n);
    virtual void DrawDirt();
    // Paints the control (its buffer, or the context itself without a
    // buffer); true when something was painted.
    virtual bool DrawInternal(const platform::Ref<GrophicsCustom>& context, bool flag1, bool flag2,
                              std::int64_t force);
    virtual void DrawM();
    virtual void DropObjectAction(const platform::Ref<InternalDragItem>& item);
    virtual void EditCopyMenuItemAction();
    virtual void EditPasteMenuItemAction();
    virtual void EditSelectAllMenuItemAction();
    virtual void EnableMenuItemsAction();
    virtual void FilePrintAction();
    virtual void filesAvailable(const std::vector<platform::Ref<foitem>>& files, const QString& text);
    virtual void FileSaveSelectedPlaylisttoITunesMenuItemAction(std::int64_t n);
    virtual void HelpTagOut();
    virtual void KeybInput(const QString& text);
    virtual bool KeyDownAction(const QString& key);
    virtual std::int64_t leftwidth() const;
    virtual void LoseFocus();
    virtual void LostFocusAction();
    virtual void MenuSelection(const platform::Ref<DMenu>& menu);
    virtual void MenuSelectionNone(const platform::Ref<DMenu>& menu);
    virtual void MidiKnob(double value);
    virtual void MidiKnobAdd(double value);
    virtual void MouseCursor(platform::cursor::Shape cursor);
    virtual bool MouseDownAction(std::int64_t x, std::int64_t y);
    virtual void MouseDragAction(std::int64_t x, std::int64_t y);
    virtual void MouseEnterAction();
    virtual void MouseExitAction();
    virtual void MouseMoveAction(std::int64_t x, std::int64_t y);
    virtual void MouseUpAction(std::int64_t x, std::int64_t y);
    virtual bool MouseWheelAction(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY);
    virtual void OpenAction();
    virtual void openPlit(const platform::Ref<plit>& entry);
    // Can return null, for example before the control has been given a holder, so test the result
    // before using it.
    virtual platform::Ref<pgui> parentPGUi() const;
    virtual void picFromName(const QString& name);
    virtual void picFromNamewh(std::int64_t frames);
    virtual platform::Variant interfaceEvents(const QString& name, const platform::Variant& value, std::int64_t code);
    virtual platform::Variant interfaceEventsme(const platform::Ref<sc>& control, const platform::Variant& value,
                                                std::int64_t code);
    virtual platform::Variant interfaceEventsme(const QString& name, const platform::Variant& value,
                                                std::int64_t code);
    // Needs a holder, because it starts from the holder's own position; the same goes for RealTop
    // and the two out variants.
    virtual std::int64_t RealLeft();
    virtual std::int64_t RealTop();
    virtual void Refresh(bool flag = false);
    virtual void removeFocus();
    virtual void Reopen();
    virtual void repic();
    virtual void repositionresize();
    virtual bool RightClick() const;
    virtual void SetFocus();
    virtual void SetFocusUp();
    virtual void setValue();
    virtual bool ShiftClick() const;
    virtual bool SimulateMouseDown();
    virtual void SimulateMouseUp();
    virtual void StartDrag(const platform::Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y);
    virtual void s_disabled(bool value);
    // Changes what is shown now and leaves s_visible2 alone. The base ignores the first argument;
    // a container passes true when it hands its own state down to a child.
    virtual void s_visible(bool flag, bool value);
    // Also records the choice in s_visible2, which decides whether the control later follows its
    // container's visibility. Use it for a lasting change, and s_visible for a passing one.
    virtual void s_visibleT(bool value);
    virtual std::int64_t tophei() const;
    virtual void valueWinReturn(const QString& a, const QString& b);
    virtual void writedevplacement();
    virtual void editedTextRows(const QStringList& before, const QStringList& after, const QString& text);
    virtual void DelayDone(const QString& label, std::int64_t value);
    virtual void refreshRateTimer();
    virtual platform::Ref<scContainer> parentcontainer() const;
    virtual std::int64_t widthwith(const platform::Ref<sc>& other) const;
    virtual void ltwhsc_interval_num_inc();
    virtual void Constructor();
    virtual void timerevent(const QString& label);
    // Decided from isoncontainerpagev and not from group, so a control can belong to several pages
    // although it has one group.
    virtual bool isOnContainerPage(std::int64_t page) const;
    virtual void ClearMemoryUsed();
    virtual platform::Variant getvaluevariant(const platform::Variant& value);
    virtual void setvaluevariant(const platform::Variant& value);
    virtual void setvaluevariant_action(const platform::Variant& value);
    virtual void ssname(const QString& name);
    virtual platform::Variant interfaceEvents(const platform::Variant& value, std::int64_t code);
    virtual void PicR(const platform::Ref<giffext>& picture);
    // Resets the page list as well as the group, so pages added to isoncontainerpagev earlier are
    // lost; extend the list after this call.
    virtual void groupa(std::int64_t g);
    virtual std::int64_t groupa() const;
    // The out variants give the rectangle as it lies on the holder. Sizes are multiplied by the
    // zoom for controls flagged as on a device, while lefout and toppout return the stored
    // position unchanged.
    virtual std::int64_t widout() const;
    virtual std::int64_t heiout() const;
    virtual std::int64_t leftwidthout() const;
    virtual std::int64_t topheiout() const;
    virtual std::int64_t toppout() const;
    virtual std::int64_t lefout() const;
    // Sets a different group of flags for a container than for a plain control, and a container
    // also marks its present children.
    virtual void isUIDevice(std::int64_t kind, bool value);
    virtual std::int64_t RealLeftout();
    virtual std::int64_t RealTopout();
    // Mouse x as the control should read it, derived from _mousxy at each call, so it follows a
    // change of zoom without being stored again.
    virtual std::int64_t x_alt();
    virtual void scdisabled_fillbuffer();
    virtual void scdisabled(bool value);
    virtual std::int64_t y_alt();
    virtual void skinChangedUpdate();
    virtual void setDirt();
    virtual bool s_Visibleget() const;
    virtual void s_Visibleget(bool value);
    virtual void guizoom2_apply();
    virtual void DrawContentM(const platform::Ref<GrophicsCustom>& context, bool flag, std::int64_t n);
    // The Di variants read the unscaled geometry from originalsp and fall back to the current
    // fields when there is none, so callers need not know whether a zoom has been applied.
    virtual std::int64_t Diwid() const;
    virtual std::int64_t Dihei() const;
    // Takes the width in unscaled units. Passing a value read from wid while originalsp is set
    // would scale it a second time; pass one based on Diwid instead.
    virtual void setwid(std::int64_t value);
    virtual void sethei(std::int64_t value);
    virtual std::int64_t Dilef() const;
    virtual std::int64_t Ditopp() const;
    virtual void settopp(std::int64_t value);
    // Returns null when no host is found, so callers must be ready to do without it.
    virtual platform::Ref<::Grophics> guiGrophics() const;
    virtual void guizoom2_clear();
    virtual void bkcopy_createAndDraw(const platform::Ref<giffext>& picture);
    virtual platform::Ref<Pocture> DpCopy(const platform::Ref<Pocture>& picture);
    virtual void bkcopy_draw(const platform::Ref<GrophicsCustom>& context);

    // ---- Events, in declaration order --------------------------------
    virtual void AcceptThisDrag() {}
    // Containers override this to mark their contents dirty and redraw before they pass the code
    // and the first three values on.
    virtual void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                         const platform::Variant& v3, const platform::Variant& v4);
    virtual void asknameevent(const QString&, const QString&) {}
    virtual bool ContentChanged() { return false; }
    virtual void Cut() {}
    virtual void DeselectAll() {}
    // Raised last by Destruct, when parent, MyGrophics and doup are already empty; a handler
    // cannot reach the holder any more. Containers use it to tear down their children.
    virtual void destructor() {}
    // Raised when s_disabled is given true, but not when the control is enabled again, so a
    // handler cannot rely on it to undo its work.
    virtual void Disabled() {}
    virtual bool doubleClick(std::int64_t, std::int64_t) { return false; }
    virtual void DragEnter(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) {}
    virtual void DragExit(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) {}
    virtual bool DragOver(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) { return false; }
    virtual void DrawContent(const platform::Ref<GrophicsCustom>&, bool, std::int64_t) {}
    virtual void DropObject(const platform::Ref<InternalDragItem>&) {}
    virtual void ecleared() {}
    virtual void EditCopyMenuItem() {}
    virtual void EditPasteMenuItem() {}
    virtual void EditSelectAllMenuItem() {}
    virtual void eMidiKnob(double) {}
    virtual void eMidiKnobAdd(double) {}
    virtual bool eMidiKnobSet() { return false; }
    virtual void FilePrint() {}
    virtual void filesAvailablee(const std::vector<platform::Ref<foitem>>&, const QString&) {}
    virtual void FileSaveSelectedPlaylisttoITunesMenuItem(std::int64_t) {}
    virtual void GotFocus() {}
    virtual bool KeyDown(const QString&) { return false; }
    virtual void LostFocus() {}
    virtual void MenuSelectionev(const platform::Ref<DMenu>&) {}
    virtual void MenuSelectionNoneev(const platform::Ref<DMenu>&) {}
    virtual void mightDraw() {}
    virtual bool MouseDown(std::int64_t, std::int64_t, bool) { return false; }
    virtual void MouseDrag(std::int64_t, std::int64_t) {}
    virtual void MouseEnter() {}
    virtual void MouseExit() {}
    virtual void MouseMove(std::int64_t, std::int64_t) {}
    virtual void MouseUp(std::int64_t, std::int64_t) {}
    virtual bool MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    // For a container this opens the children first and then raises the container's own Openc.
    virtual void Open() {}
    virtual void openPlitev(const platform::Ref<plit>&) {}
    virtual void repositionresizee() {}
    virtual void resized() {}
    virtual void setValueE() {}
    virtual void s_EnableMenuItems() {}
    virtual void valuerectset(const QString&, const QString&, const platform::Variant&) {}
    virtual void valueWinReturne(const QString&, const QString&) {}
    // Raised by every base s_visible call, even when the value stays the same, so handlers must
    // tolerate repeats. The new value is already stored by then.
    virtual void VisibleChanged() {}
    virtual void editedTextRowse(const QStringList&, const QStringList&, const QString&) {}
    virtual void delaydonee(const QString&, std::int64_t) {}
    virtual void timerevente(const QString&) {}
    // Runs after doup and MyGrophics have been released, for a class to drop further caches that
    // it can rebuild.
    virtual void clearmemoryusede() {}
    virtual void actione_plain(std::int64_t, const platform::Variant&, const platform::Variant&) {}
    // Runs when the control is registered and has its scid, but Constructor itself gives it no
    // holder; code that needs one belongs in Open.
    virtual void sc_constructore() {}
    virtual void reopene() {}
    virtual void skinChangedUpdatee() {}
    // Stays empty for plain controls; a container overrides it to rescale its background picture
    // and its children.
    virtual void guizoom2_applycontainer() {}
    // Whether the control draws itself at the interface zoom rather than
    // being drawn scaled; a class answers for itself, or the flag below is
    // set on the object.
    virtual bool scalablecontrol() { return scalablecontrolset; }
    // Read by the base scalablecontrol alone, so setting it has no effect on a class that
    // overrides that function without consulting it. When true, x_alt and y_alt return the mouse
    // position unscaled.
    bool scalablecontrolset = false;

    // ---- Properties, in declaration order ----------------------------
    bool AccepMouseWheel = false;
    bool AcceptMouseActionsWhileOnMenu = false;
    bool AcceptRepeatMouseDrag = false;
    // Released by ClearMemoryUsed and Destruct, so code using it must expect null in a living
    // control.
    platform::Ref<Pocture> doup;
    bool dragdropSub = false;
    bool dragOverDisable = false;
    std::int64_t dragtopbot = 0;
    std::int64_t effectTag = 0;
    // Written by groupa together with isoncontainerpagev; assigning it directly leaves the control
    // on its old pages.
    std::int64_t group = 0;
    bool HasFocus = false;
    std::int64_t hei = 0;
    QString helpWheret;
    std::vector<std::int64_t> id{0, 0};
    QStringList keybFunctions;
    std::int64_t lastclic = 0;
    std::vector<std::int64_t> lastdragover{0, 0};
    std::int64_t lastheight = 0;
    std::int64_t lastleft = 0;
    std::int64_t lasttop = 0;
    std::int64_t lastwidth = 0;
    // Left edge relative to the holder, not to the window; RealLeft adds the holders' offsets.
    std::int64_t lef = 0;
    std::int64_t mentered = 0;
    std::int64_t menux = 0;
    std::int64_t menuy = 0;
    std::int64_t mind = 0;
    // The control's own drawing buffer. It can become null during the control's life, since
    // ClearMemoryUsed drops it to free memory.
    platform::Ref<GrophicsCustom> MyGrophics;
    bool NoBackgroundDrawing = false;
    std::int64_t NoBackgroundDrawing2 = 0;
    std::int64_t nodoublebuffer = 0;
    std::int64_t nodraw = 0;
    // The value 1 keeps a button's name out of the container's ButtonNames list; other values
    // leave it in.
    std::int64_t noKeybShortcut = 0;
    // The holder; held weakly, so a control never keeps its host alive.
    platform::WeakRef<scParent> parent;
    // The container that answers this control's events in place of its
    // holder; held weakly too, since that container usually owns the control.
    platform::WeakRef<scContainer> parentInv;
    platform::Ref<giffext> pic;
    // The name behind pic, kept so that repic can look the picture up again. Empty means repic
    // leaves pic as it is.
    QString picna;
    // Zero until Constructor has run, so it cannot identify a control before that.
    std::int64_t scid = 0;
    std::int16_t setvaluex = 0;
    // Handed along with the control when a container raises a named event, so a handler can tell
    // controls that share a name apart.
    std::int64_t SubIndex = 0;
    bool s_AcceptDragAndDrop = false;
    bool s_AcceptFocus = false;
    bool s_dirtb = false;
    bool s_dirty = false;
    // Written by s_disabled; scdisabled keeps its state in scdisabledv instead, and neither call
    // changes the other's flag.
    bool s_disabledget = false;
    std::int64_t s_manualdraw = 0;
    QString s_name;
    // The control's own choice, 1 for shown and 0 for hidden or not set. With 0 a container skips
    // the child when its visibility changes, so a child hidden through s_visibleT stays hidden
    // when the container reappears.
    std::int64_t s_visible2 = 0;
    bool s_Visiblegetp = false;
    std::int64_t topp = 0;
    std::int64_t wid = 0;
    // Mouse position as x, then y. It must keep two elements, because x_alt and y_alt index it
    // without a size check.
    std::vector<std::int64_t> _mousxy{0, 0};
    std::int64_t refreshRateTicks = 0;
    std::int64_t refreshRatemdown = 0;
    std::int64_t refreshratewait = 0;
    // Position in the container's Controls at the moment of adding.
    std::int64_t parentIndex = 0;
    // A container sets this to 2 once its children and its own Openc handler have finished
    // opening.
    std::int64_t onload = 0;
    std::int64_t ltwhsc_interval_num = 0;
    std::int64_t dpvis = 1;
    double dpscal = 0;
    std::vector<double> tempvaluestore = std::vector<double>(11, 0.0);
    std::vector<std::int64_t> tempvaluestorei = std::vector<std::int64_t>(4, 0);
    // Pages the control appears on: empty means none, and -1 in first place means every page. A -1
    // further back has no such meaning.
    std::vector<std::int64_t> isoncontainerpagev;
    std::vector<std::int64_t> additionalInfo_enabled = std::vector<std::int64_t>(10, 0);
    // Set on a container by isUIDevice. Its children carry isOnUIDevice and a plain control marked
    // directly carries isUidevice_Onopt; one of the three is enough to zoom the outer size.
    bool isUIdevicev = false;
    std::int64_t index_for_events = 0;
    // Set to the same picture as pic by PicR, while picFromName and repic replace pic and leave
    // this one alone.
    platform::Ref<giffext> mpic;
    platform::Ref<giffext> picmask;
    bool isOnUIDevice = false;
    // Updated by isUIDevice for kinds other than 1; kind 1 leaves the earlier value standing.
    bool isUIDevice_notzoomrelated = false;
    bool isUidevice_Onopt = false;
    bool singlebuttonv = true;
    // Becomes true at the first scdisabled call, even one that enables, which sets a control that
    // uses this mechanism apart from one that never did.
    bool scdisabled_inuse = false;
    bool scdisabledv = false;
    platform::Ref<Pocture> scdisabledp;
    QString labelforbk;
    std::int64_t labelforbk_align = 0;
    double draggingslowness = 0;
    // Unscaled geometry and the scale that leads to the current one. Null means the current fields
    // are the original values.
    platform::Ref<sczoomoriginalproperties> originalsp;
    // Set on a container, its children and plain controls alike by isUIDevice; it makes x_alt and
    // y_alt apply guizoom2.
    bool isUIDevice2 = false;
    std::vector<platform::Ref<sczoombuttongroup>> originals_buttongroups;
    bool resizableheight = false;
    std::int64_t resizableheightresizingwidthvalid = 0;
    std::int64_t drawinternal_flag = 0;
    QString labelvalue;
    std::int64_t labelalign = 0;
    // Dropped by Reopen, but kept by ClearMemoryUsed and Destruct.
    platform::Ref<Pocture> bkcopy;
    platform::Ref<Pocture> dpcopyv;

    // The holder, or nothing.
    platform::Ref<scParent> parentp() const { return parent.Get(); }
    // The holder; the missing-object failure without one.
    scParent& parentr() const;
    // Stores no owning reference, so the caller must see that the holder stays alive elsewhere.
    void setParent(const platform::Ref<scParent>& holder) { parent = holder; }
    bool isContainer() const;
};

