// The control's input actions, focus protocol, click kinds, edit and menu
// verbs, named interface events, reply entries and the edge test.
#include "ui/kit/controls/sc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/controls/tempknobs.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/numbers.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/controls/sctimer.h"
#include "ui/kit/skin/progrophics.h"

using platform::Ref;
using platform::Variant;

namespace {

// Input positions of a control on a zoomed device, back in design pixels.
std::int64_t unzoom(const sc& control, std::int64_t v, bool containersToo)
{
    // A container's position is converted only when the caller passes containersToo, which the
    // drag handlers do and the mouse handlers don't. The fraction is dropped: at a zoom of 1.5,
    // position 100 becomes 66.
    if (!control.isUIDevice2 || (!containersToo && control.isContainer()))
        return v;
    return platform::Trunc(double(v) / ProGrophics::guizoom2);
}

} // namespace

bool sc::MouseDownAction(std::int64_t x, std::int64_t y)
{
    // Both flags have to be set for the press to be refused. Returning here keeps lastclic and
    // _mousxy as they were, so a refused press can't become the first half of a double click.
    if (scdisabled_inuse && scdisabledv)
        return false;
    x = unzoom(*this, x, false);
    y = unzoom(*this, y, false);
    // Shift and a secondary click offer the control for a temporary MIDI
    // knob instead of pressing it.
    if (RightClick() && platform::KeyState::Shift() && eMidiKnobSet()) {
        // Returning false without reaching MouseDown keeps this press from changing the control's
        // value, and lastclic stays untouched.
        midiMod::tempKnobAssign(platform::Self(this));
        return false;
    }
    const std::int64_t now = platform::Ticks();
    // doubleClick is asked only when the second press comes in time. If it answers false, the
    // press carries on below as an ordinary one.
    if (now - lastclic <= Globals::DoubleClickTime && doubleClick(x, y)) {
        // Zero makes a quick third press start a new pair instead of counting as a second double
        // click.
        lastclic = 0;
        return false;
    }
    // A secondary press stores 0, so a press that follows it isn't taken for the second half of a
    // double click.
    lastclic = RightClick() ? 0 : now;
    refreshRatemdown = 1;
    // Stored in design pixels, and before MouseDown runs, so that the handler already finds the
    // new press point here.
    _mousxy = {x, y};
    return MouseDown(x, y, false);
}

// Goes straight to the handler: the disabled test, the double-click test and the record of the
// press point in MouseDownAction are all skipped.
bool sc::SimulateMouseDown() { return MouseDown(0, 0, false); }

void sc::MouseUpAction(std::int64_t x, std::int64_t y)
{
    x = unzoom(*this, x, false);
    y = unzoom(*this, y, false);
    refreshRatemdown = 1;
    MouseUp(x, y);
    // A waiting refresh is made up for with one draw once MouseUp has done its work. The flag is
    // cleared first, so code reached from Draw no longer sees a refresh waiting.
    if (refreshratewait == 1) {
        refreshratewait = 0;
        Draw(nullptr, false, false);
    }
}

void sc::SimulateMouseUp() { MouseUp(0, 0); }

void sc::MouseDragAction(std::int64_t x, std::int64_t y)
{
    MouseDrag(unzoom(*this, x, false), unzoom(*this, y, false));
}

void sc::MouseMoveAction(std::int64_t x, std::int64_t y)
{
    MouseMove(unzoom(*this, x, false), unzoom(*this, y, false));
}

bool sc::MouseWheelAction(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY)
{
    // Only the pointer position is converted; the wheel deltas are amounts of movement and pass
    // through as they came.
    return MouseWheel(unzoom(*this, x, false), unzoom(*this, y, false), deltaX, deltaY);
}

void sc::MouseEnterAction()
{
    // Set ahead of the draw and the events, so that whatever they call already sees the pointer as
    // inside. MouseExitAction clears it in the same place.
    mentered = 1;
    if (Globals::helpWhereMode == 1) {
        s_dirtb = true;
        Draw(nullptr, false, false);
    }
    // The owner hears of the entry as code 51 before the control's own handler runs; leaving sends
    // code 52 in the same order.
    interfaceEvents(s_name, Variant(std::int64_t(0)), 51);
    MouseEnter();
}

void sc::MouseExitAction()
{
    mentered = 0;
    if (Globals::helpWhereMode == 1) {
        s_dirtb = true;
        Draw(nullptr, false, false);
    }
    interfaceEvents(s_name, Variant(std::int64_t(0)), 52);
    MouseExit();
}

void sc::DragEnterAction(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    // Passing true converts the position for containers as well, unlike in the mouse actions; the
    // exit and drag-over actions do the same.
    DragEnter(unzoom(*this, x, true), unzoom(*this, y, true), item);
}

void sc::DragExitAction(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    DragExit(unzoom(*this, x, true), unzoom(*this, y, true), item);
}

bool sc::DragOverAction(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>& item)
{
    x = unzoom(*this, x, true);
    y = unzoom(*this, y, true);
    // DropObjectAction receives no position, so this is the record of where the item last was, in
    // design pixels.
    lastdragover = {x, y};
    return DragOver(x, y, item);
}

void sc::DropObjectAction(const Ref<InternalDragItem>& item) { DropObject(item); }

void sc::StartDrag(const Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y)
{
    parentr().StartDrag(item, x, y);
}

void sc::AcceptRawDataDrop(const Variant&) {}

void sc::SetFocus()
{
    if (HasFocus)
        return;
    // Set before GotFocus and ClearOtherFocus, so a call that comes back into SetFocus from either
    // of them returns at once. GotFocus runs before the parent is asked to clear the focus of the
    // others.
    HasFocus = true;
    GotFocus();
    parentr().ClearOtherFocus(platform::Self(this));
}

void sc::SetFocusUp() { parentr().SetFocusUp(platform::Self(this)); }

void sc::LoseFocus()
{
    // There is no test of HasFocus here, so LostFocus runs on each call, even for a control that
    // had no focus.
    HasFocus = false;
    LostFocus();
}

void sc::LostFocusAction() { LoseFocus(); }

void sc::removeFocus()
{
    // The control gives up its own focus first; the parent, if there still is one, is then told
    // that no control holds it.
    LoseFocus();
    if (const Ref<scParent> holder = parent.Get())
        holder->SetFocusUp(nullptr);
}

bool sc::RightClick() const
{
    const Ref<scParent> holder = parent.Get();
    if (!holder)
        return false;
    // Inside a container the question goes to the container's own parent, and climbs on from there
    // while containers are nested. A control without a parent answers false.
    if (const Ref<scContainer> container = parentcontainer())
        return container->parentr().RightClick();
    return holder->RightClick();
}

bool sc::CommandClick() const
{
    const Ref<scParent> holder = parent.Get();
    return holder && holder->CommandClick();
}

bool sc::ShiftClick() const
{
    const Ref<scParent> holder = parent.Get();
    return holder && holder->ShiftClick();
}

void sc::MouseCursor(platform::cursor::Shape cursor) { parentr().MouseCursor(s_name, cursor); }

Variant sc::interfaceEvents(const QString& name, const Variant& value, std::int64_t code)
{
    // A receiver set in parentInv takes precedence over the enclosing container. With neither, the
    // event is dropped and the caller gets an empty Variant.
    Ref<scContainer> receiver = parentInv.Get();
    if (!receiver)
        receiver = parentcontainer();
    if (!receiver)
        return Variant();
    return receiver->interfaceEventsA(name, value, code, platform::Self(this));
}

Variant sc::interfaceEvents(const Variant& value, std::int64_t code) { return interfaceEvents(s_name, value, code); }

Variant sc::interfaceEventsme(const Ref<sc>& control, const Variant& value, std::int64_t code)
{
    // Here the object itself is the receiver instead of its owner, so the call has an effect only
    // on a container; any other control returns an empty Variant.
    auto* container = dynamic_cast<scContainer*>(this);
    if (!container)
        return Variant();
    return container->interfaceEventsA(control->s_name, value, code, control);
}

Variant sc::interfaceEventsme(const QString& name, const Variant& value, std::int64_t code)
{
    auto* container = dynamic_cast<scContainer*>(this);
    if (!container)
        return Variant();
    return container->interfaceEventsA(name, value, code, platform::Self(this));
}

// The value is kept in step with the owner through events: code 0 returns the owner's answer,
// while code 2 in the two setters hands the value over and ignores the answer.
Variant sc::getvaluevariant(const Variant& value) { return interfaceEvents(s_name, value, 0); }
void sc::setvaluevariant(const Variant& value) { interfaceEvents(s_name, value, 2); }
void sc::setvaluevariant_action(const Variant& value) { interfaceEvents(s_name, value, 2); }

void sc::setValue()
{
    setValueE();
    Draw(nullptr, false, false);
}

void sc::action(int code, const Variant& v1, const Variant& v2, const Variant& v3, const Variant& v4)
{
    // actione gets all four values and actione_plain the first two. Code 2 then also goes to
    // valuerectset, after both handlers, with v1 and v2 as text and v4 as it is.
    actione(code, v1, v2, v3, v4);
    actione_plain(code, v1, v2);
    if (code == 2)
        valuerectset(v1.StringValue(), v2.StringValue(), v4);
}

void sc::actione(std::int64_t, const Variant&, const Variant&, const Variant&, const Variant&) {}

void sc::asknameeventact(const QString& tag, const QString& name) { asknameevent(tag, name); }

bool sc::CloseTo(std::int64_t x, std::int64_t y, std::int64_t side, const Ref<sc>& other)
{
    if (side != 0 && side != 1)
        return false;
    // The tested strip is 4 pixels wide and lies just outside the chosen edge. With lef 100 and
    // wid 50, side 0 accepts x from 96 to 100 and side 1 from 150 to 154, ends included.
    const std::int64_t h = side == 0 ? lef : lef + wid + 4;
    std::int64_t top = topp;
    std::int64_t bottom = topp + hei;
    // A visible neighbour stretches the strip over both controls and the gap between them: spans
    // of 10 to 30 and 50 to 70 accept y from 10 to 70.
    if (other && other->s_Visibleget()) {
        top = std::min(topp, other->topp);
        bottom = std::max(topp + hei, other->topp + other->hei);
    }
    return h - 4 <= x && x <= h && top <= y && y <= bottom;
}

bool sc::KeyDownAction(const QString& key) { return KeyDown(key); }
void sc::KeybInput(const QString&) {}
// The short verb and the menu action end in the same handler, as they do for paste and select all,
// so a change made in the handler covers both routes.
void sc::ACopy() { EditCopyMenuItem(); }
void sc::EditCopyMenuItemAction() { EditCopyMenuItem(); }
void sc::APaste() { EditPasteMenuItem(); }
void sc::EditPasteMenuItemAction() { EditPasteMenuItem(); }
void sc::ASelectAll() { EditSelectAllMenuItem(); }
void sc::EditSelectAllMenuItemAction() { EditSelectAllMenuItem(); }
void sc::Acut() { Cut(); }
void sc::ADeselectAll() { DeselectAll(); }
void sc::Clear() {}
void sc::Cleared() { ecleared(); }
bool sc::ContentChangedM() { return ContentChanged(); }
void sc::EnableMenuItemsAction() { s_EnableMenuItems(); }
void sc::FilePrintAction() { FilePrint(); }
void sc::filesAvailable(const std::vector<Ref<foitem>>& files, const QString& text) { filesAvailablee(files, text); }
void sc::FileSaveSelectedPlaylisttoITunesMenuItemAction(std::int64_t n) { FileSaveSelectedPlaylisttoITunesMenuItem(n); }
void sc::HelpTagOut() {}
void sc::MenuSelection(const Ref<DMenu>& menu) { MenuSelectionev(menu); }
void sc::MenuSelectionNone(const Ref<DMenu>& menu) { MenuSelectionNoneev(menu); }
// A bound temporary knob arrives here from midiMod::tempKnob, and its relative movement in
// MidiKnobAdd.
void sc::MidiKnob(double value) { eMidiKnob(value); }
void sc::MidiKnobAdd(double value) { eMidiKnobAdd(value); }
void sc::OpenAction() { Open(); }
void sc::openPlit(const Ref<plit>& entry) { openPlitev(entry); }
void sc::repositionresize() { repositionresizee(); }
void sc::valueWinReturn(const QString& a, const QString& b) { valueWinReturne(a, b); }
void sc::editedTextRows(const QStringList& before, const QStringList& after, const QString& text)
{
    editedTextRowse(before, after, text);
}
void sc::DelayDone(const QString& label, std::int64_t value) { delaydonee(label, value); }
void sc::timerevent(const QString& label) { timerevente(label); }

void sctimer::begin(int period)
{
    SetMode(platform::TimerMode::Off);
    SetPeriod(period);
    SetMode(platform::TimerMode::Multiple);
}

void sctimer::Event_Action()
{
    // A tick without a control does nothing. While scd is set, the timer holds a strong reference
    // to the control.
    if (scd)
        scd->timerevent(label);
}
