/*
 * Lights one LED at a time on a chosen output slot and hands the index found to the learn window.
 * The shared state is lastled and the row of devpopup: the step buttons, the arrow keys and the
 * pop-up change one of them and then run Setled, which darkens the LEDs and lights the current
 * one. Construct must run before the window is shown, as it stores the learn window's callbacks,
 * builds the canvas and fills the pop-up. closewindow turns the same two values into a MidiMessage
 * and passes it on through those callbacks.
 */
#include "ui/dialogs/midi/midiledwin.h"

#include "base/system/keyboardstate.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "input/keytests.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/text.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/prefwin/prefwincontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/dwindowbar.h"

#include <cmath>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<MidiLedWin>& sharedMidiLedWin()
{
    static SharedDialog<MidiLedWin> holder;
    return holder;
}

Ref<labelsc> ledLabel(const QString& name, const QString& text, std::int64_t width, std::int64_t height,
                      std::int64_t size, std::int64_t align)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = width;
    made->hei = height;
    made->UseSystemFont = true;
    made->TextSize = size;
    made->TextAlign = align;
    made->IconColorb = true;
    return made;
}

// Five buttons of width 60 with gaps of 8, starting at 16, end at 348 in a window 362 wide, so a
// wider button or a sixth one needs a wider window.
Ref<dialogbutton> stepButton(const QString& name, const QString& caption)
{
    auto made = New<dialogbutton>(caption);
    made->s_name = name;
    made->wid = 60;
    made->hei = 22;
    return made;
}

// The field's leading number, any fraction dropped.
std::int64_t byteOf(const QString& text) { return std::int64_t(std::trunc(platform::Val(text))); }

} // namespace

Ref<MidiLedWin> MidiLedWin::instance() { return sharedMidiLedWin().instance(); }

bool MidiLedWin::exists() { return sharedMidiLedWin().exists(); }

Ref<MidiLedWin> MidiLedWin::open(std::int64_t index, LearnWindow learn)
{
    const Ref<MidiLedWin> window = instance();
    window->Construct(index, std::move(learn));
    window->ShowModeless();
    return window;
}

MidiLedWin::MidiLedWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    captiontext = ledLabel(QStringLiteral("captiontext"), QStringLiteral("Navigate to Correct Led Index with < and >"),
                           340, 20, 11, 1);
    LedIndexText = ledLabel(QStringLiteral("LedIndexText"), QStringLiteral("0"), 200, 40, 22, 1);
    statustext = ledLabel(QStringLiteral("statustext"),
                          QStringLiteral("Status | Value (Don't change, usually 176 | 127)"), 340, 20, 11, 0);
    // The target is the address of a static setting, so the pointer kept in the hook stays valid
    // however long the field lives.
    const auto byteField = [](const QString& name, std::int64_t* target) {
        auto made = New<hookedField>(90, 20);
        made->s_name = name;
        made->TextSize = 11;
        // The hook is stored in the field itself; a strong reference there would make the field
        // keep itself alive.
        const platform::WeakRef<hookedField> weak = made;
        // The new byte applies from the next LED switch; nothing is sent now.
        made->changed = [weak, target] {
            if (const Ref<hookedField> field = weak.Get())
                *target = byteOf(field->Text());
        };
        return made;
    };
    statusf = byteField(QStringLiteral("statusf"), &midiMod::ledstatus);
    valuef = byteField(QStringLiteral("valuef"), &midiMod::ledvalue);
    devpopup = prefwincontrols::named<prefwincontrols::prefPopup>("devpopup", 176, 18);
    // The new row is ignored as an argument because Setled reads the selection again through
    // slot().
    devpopup->changed = [this](std::int64_t) { Setled(); };
    // The pop-up's own position is added to turn the given point into canvas coordinates: with the
    // pop-up at 16, 98, the point 0, 18 becomes 16, 116.
    devpopup->show = [this](Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        Main->ShowMenu(menu, x + popup.lef, y + popup.topp);
    };
    PrevLedButton1 = stepButton(QStringLiteral("PrevLedButton1"), QStringLiteral("0"));
    PrevLedButton = stepButton(QStringLiteral("PrevLedButton"), QStringLiteral("<"));
    OKButton = stepButton(QStringLiteral("OKButton"), QStringLiteral("Set"));
    NextLedButton = stepButton(QStringLiteral("NextLedButton"), QStringLiteral(">"));
    NextLedButton1 = stepButton(QStringLiteral("NextLedButton1"), QStringLiteral("> 10"));
    // The -1 is a command to prevled, meaning back to index 0, and not a distance.
    OnClick(PrevLedButton1, [this] { prevled(-1); });
    OnClick(PrevLedButton, [this] { prevled(1); });
    OnClick(OKButton, [this] { closewindow(); });
    OnClick(NextLedButton, [this] { nextled(1); });
    OnClick(NextLedButton1, [this] { nextled(10); });
}

void MidiLedWin::Construct(std::int64_t index, LearnWindow learn)
{
    learn_ = std::move(learn);
    Bar->wid = Width();
    // Read before ConstructCanvas because adders decides by it whether to place the status row;
    // pressing or releasing Shift later changes nothing.
    statusRow = Keyboard::AsyncShiftKey();
    ConstructCanvas();
    // Rows are added in slot order, so the row number is the slot number. slot() and the selection
    // below depend on that.
    for (std::int64_t s = 0; s < 10; ++s)
        devpopup->AddRow(keybmod::alphaindex(s) + QStringLiteral(": ")
                             + pMidiModule::SelectedOutputDeviceName[std::size_t(s)],
                         true);
    devpopup->listn(learn_.slot);
    devpopup->directlistn = true;
    // Setting the text runs the field's hook, which writes the same number back: 176 is shown as
    // "176" and read as 176.
    statusf->Text(QString::number(midiMod::ledstatus));
    valuef->Text(QString::number(midiMod::ledvalue));
    // Assigned before the closing Setled, which lights this index on the slot selected above.
    lastled = index;
    Setled();
}

std::int64_t MidiLedWin::slot() const { return devpopup->listn(); }

bool MidiLedWin::adders()
{
    const auto centred = [this](const Ref<sc>& control) { return (Width() - control->wid) / 2; };
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, captiontext, centred(captiontext), 26, false, false);
    Main->adder(0, LedIndexText, centred(LedIndexText), 50, false, false);
    // Without the status row the pop-up sits at 50 + 40 + 8 = 98. With it, the text adds 20 + 4
    // and the fields 20 + 8, which puts the pop-up at 150.
    std::int64_t top = 50 + LedIndexText->hei + 8;
    // The status row only with Shift down as the canvas is built; below it
    // everything then sits 52 pixels lower.
    if (statusRow) {
        Main->adder(0, statustext, 16, top, false, false);
        top += statustext->hei + 4;
        Main->adder(0, statusf, 16, top, false, false);
        Main->adder(0, valuef, 16 + statusf->wid + 8, top, false, false);
        top += statusf->hei + 8;
    }
    Main->adder(0, devpopup, 16, top, false, false);
    top += devpopup->hei + 8;
    std::int64_t left = 16;
    for (const Ref<dialogbutton>& button : {PrevLedButton1, PrevLedButton, OKButton, NextLedButton, NextLedButton1}) {
        Main->adder(0, button, left, top, false, false);
        left += button->wid + 8;
    }
    return false;
}

void MidiLedWin::ClearAllLeds()
{
    // Without a dispatcher nothing is darkened.
    if (learn_.MidiInput)
        learn_.MidiInput->FlushAllLeds();
}

// The clearing has to come first: lastled already holds the new index, so the LED lit before is no
// longer known and could not be switched off by itself.
void MidiLedWin::Setled()
{
    ClearAllLeds();
    ZembrioMidi::SetLedIndex(slot(), lastled, true);
    LedIndexText->Text(QString::number(lastled));
}

void MidiLedWin::nextled(std::int64_t step)
{
    lastled += step;
    // A reset, not a remainder: from 120, "> 10" gives 0.
    if (lastled > 127)
        lastled = 0;
    Setled();
}

// Going below 0 lands on 127: from 0, a step of 1 gives -1 and then 127.
void MidiLedWin::prevled(std::int64_t step)
{
    if (step == -1) {
        lastled = 0;
    } else {
        lastled -= step;
        if (lastled < 0)
            lastled = 127;
    }
    Setled();
}

void MidiLedWin::closewindow()
{
    // A second click or Return after closing must not bind and write again.
    if (IsClosed())
        return;
    const Ref<MidiLedWin> keep = platform::Self(this);
    auto message = New<MidiMessage>(lastled, 0, 0, 0);
    message->deviceind = slot();
    // The message is bound before the set-up is written, so that the written set-up can include
    // it. Both callbacks are copied to locals, which keeps them valid while they run even if
    // learn_ is replaced; an empty one is skipped.
    if (const auto bind = learn_.SetMessage)
        bind(message);
    if (const auto write = learn_.Write)
        write();
    CloseWindow();
}

void MidiLedWin::keydown(const QString& key)
{
    // The canvas hands every key here first: the keys of an open menu and
    // the arrows of a focused field are theirs.
    if (Main->CurrentMenu)
        return;
    const Ref<sc> focused = Main->focusedcontrol();
    const bool inField = focused && (focused == statusf || focused == valuef);
    switch (Globals::KeyCharCode(key)) {
    // Return binds and closes even from inside a field, whereas the two stepping keys are left to
    // a focused field.
    case 13: closewindow(); break;
    case 28:
        if (!inField)
            prevled(1);
        break;
    case 29:
        if (!inField)
            nextled(1);
        break;
    default: break;
    }
}
