/*
 * Asks for a name in a single field and passes it on when the user accepts. The opener calls
 * Construct and Preset and sets the action or the asking control; Save then picks one of three
 * routes: hide only, post a command, or call the control. Save's posted routes and Cancel end in
 * Closer, which forgets the control before closing.
 */
#include "ui/kit/dialogs/namewinskin.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/text.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<namewinSkin>& sharedNameWin()
{
    static SharedDialog<namewinSkin> holder;
    return holder;
}

} // namespace

Ref<namewinSkin> namewinSkin::instance() { return sharedNameWin().instance(); }

bool namewinSkin::exists() { return sharedNameWin().exists(); }

namewinSkin::namewinSkin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] { Save(); });
    NameField = New<dialogfield>(480, 20);
    NameField->s_name = QStringLiteral("NameField");
    NameField->onReturn = [this] {
        // Save may close the dialog and drop its shared reference while this handler is still
        // running, so a reference is held until it returns.
        const Ref<DrawnDialog> keep = platform::Self(this);
        Save();
    };
    NameField->onEscape = [this] {
        const Ref<DrawnDialog> keep = platform::Self(this);
        Cancel();
    };
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Cancel(); });
}

void namewinSkin::Construct()
{
    ConstructCanvas();
    NameField->SetFocusUp();
}

void namewinSkin::Preset(const QString& text)
{
    NameField->Text(text);
    NameField->SelStart(false, 0);
    NameField->SelLength(false, platform::Len(text));
}

bool namewinSkin::adders()
{
    Main->adder(0, NameField, 10, 10, false, false);
    // Lines up the right edges of OK and the field: 10 + 480 = 490, which leaves a margin of 10 in
    // the 500 wide window.
    const std::int64_t okLeft = 10 + NameField->wid - donebutton->wid;
    Main->adder(0, donebutton, okLeft, NameField->hei + 18, false, false);
    Main->adder(0, cancelbutton, okLeft - cancelbutton->wid - 4, donebutton->topp, false, false);
    return false;
}

void namewinSkin::Save()
{
    // A second Return or click after closing must not deliver the name again.
    if (IsClosed())
        return;
    saved_ = true;
    // The window is only hidden here, so the field can still be read; closing it is left to the
    // opener.
    if (justHide) {
        Hide();
        return;
    }
    const QString text = NameField->Text();
    // The flag tells "no control asked" from "the control is gone". In the second case returnto()
    // gives null, neither branch runs and no command is posted in its place.
    if (!hasReturnto_) {
        ActionContainer command(action);
        command.Value[0] = true;
        command.Value[1] = actionval;
        command.Value[2] = text;
        Windows().PostAction(command);
    } else if (const Ref<sc> receiver = returnto()) {
        // The dialog lets go of the control before calling it; the local reference keeps it alive
        // during the call.
        returnto(nullptr);
        receiver->action(54, action, text, QString(), std::int64_t(0));
    }
    Closer();
}

void namewinSkin::Cancel()
{
    saved_ = false;
    Closer();
}

void namewinSkin::returnto(const Ref<sc>& control)
{
    returnto_ = control;
    hasReturnto_ = bool(control);
}

void namewinSkin::Closer()
{
    returnto(nullptr);
    CloseWindow();
}
