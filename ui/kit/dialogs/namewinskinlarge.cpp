/*
 * Puts a name request on screen and writes the edited text back into it as the answer. Open is the
 * way in for a request: it builds the canvas, fills and selects the field, positions the window
 * and shows it. Save is the way out for the buttons and the field's keys, answering first and
 * closing afterwards. Show does not open the window itself but goes through Globals::AskForName,
 * so direct openers get a request as well.
 */
#include "ui/kit/dialogs/namewinskinlarge.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/gui/cursor.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<namewinSkinLarge>& sharedNameWinLarge()
{
    static SharedDialog<namewinSkinLarge> holder;
    return holder;
}

} // namespace

Ref<namewinSkinLarge> namewinSkinLarge::instance() { return sharedNameWinLarge().instance(); }

bool namewinSkinLarge::exists() { return sharedNameWinLarge().exists(); }

namewinSkinLarge::namewinSkinLarge() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] { Save(true); });
    NameField = New<dialogfield>(480, 20);
    NameField->s_name = QStringLiteral("NameField");
    NameField->onReturn = [this] {
        // Save can end with the shared reference released, so the dialog is kept alive until the
        // field's handler has returned.
        const Ref<DrawnDialog> keep = platform::Self(this);
        Save(true);
    };
    NameField->onEscape = [this] {
        const Ref<DrawnDialog> keep = platform::Self(this);
        Save(false);
    };
    nametitle = New<labelsc>();
    nametitle->s_name = QStringLiteral("nametitle");
    nametitle->TextValue = QStringLiteral("Name");
    nametitle->wid = 106;
    nametitle->hei = 22;
    nametitle->TextSize = 11;
    nametitle->bold2nd = true;
    nametitle->IconColorb = true;
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Save(false); });
    // The field's caret blinks.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(222);
    // The weak reference keeps the timer from prolonging the field's life; a tick after the field
    // has gone does nothing.
    const platform::WeakRef<dialogfield> blinking = NameField;
    Timer1->SetActionHandler([blinking](platform::Timer&) {
        if (const Ref<dialogfield> f = blinking.Get())
            f->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

// Ends the repeating ticks together with the dialog, even if something else still holds the timer.
namewinSkinLarge::~namewinSkinLarge() { Timer1->SetMode(platform::TimerMode::Off); }

void namewinSkinLarge::Construct(const Ref<sc>& control)
{
    returnTo = control;
    ConstructCanvas();
    NameField->SetFocusUp();
}

bool namewinSkinLarge::adders()
{
    Main->adder(0, nametitle, 10, 10, false, false);
    Main->adder(0, NameField, 10, 34, false, false);
    // OK ends level with the field at 490. Cancel sits 5 pixels to its left and copies its top, so
    // OK has to be placed first.
    const std::int64_t okLeft = NameField->wid + 10 - donebutton->wid;
    Main->adder(0, donebutton, okLeft, NameField->hei + 42, false, false);
    Main->adder(0, cancelbutton, okLeft - cancelbutton->wid - 5, donebutton->topp, false, false);
    return false;
}

// The null parent makes this a non-modal request. Set action, returnTo and the field's text
// beforehand, as these are what it carries.
void namewinSkinLarge::Show() { Globals::AskForName(action, returnTo, NameField->Text(), nullptr); }

void namewinSkinLarge::Open(const Ref<NameWindow>& request)
{
    // Kept for Save to answer. A different request still held here is replaced without being
    // answered.
    request_ = request;
    Construct(request->returnTo);
    action = request->action;
    NameField->Text(request->text);
    // The selection is set after the text because it refers to positions in it: "Intro" selected
    // whole is start 0, length 5.
    NameField->SelStart(false, request->selStart);
    NameField->SelLength(false, request->selLength);
    // A request with another placement leaves the window where it is. Positioning comes before
    // showing, since a modal run holds up the lines after it.
    if (request->placement == WindowPlacement::NearPointer)
        windowmod::SetWindowCloseToCursor(*window());
    else if (request->placement == WindowPlacement::AtPointer)
        windowmod::PositionWindow(*window(), platform::cursor::Position().x(), platform::cursor::Position().y());
    if (request->modal)
        RunModal();
    else
        ShowModeless();
}

void namewinSkinLarge::Save(bool confirmed)
{
    if (IsClosed())
        return;
    // The receiver's work and the close may both release the dialog, while the lines below still
    // use its members.
    const Ref<namewinSkinLarge> keep = platform::Self(this);
    if (const Ref<NameWindow> request = request_) {
        // Written on a cancel too, so the receiver sees the typed text either way and must go by
        // the confirmed flag.
        request->text = NameField->Text();
        // A failure raised by the receiver leaves the window as it is.
        request->Answer(confirmed);
    }
    request_ = nullptr;
    CloseWindow();
}
