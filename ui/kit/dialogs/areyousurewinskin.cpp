/*
 * Asks a question and delivers one yes or no without making the opener wait. Open rebuilds the
 * canvas, then fills in the question, the captions, the command and its value, and returns once
 * the window is shown. Both buttons, the keyboard and a close request all lead to Save, which
 * hands the answer to the answered callback or posts it as a command, then closes the window.
 */
#include "ui/kit/dialogs/areyousurewinskin.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<areyousurewinskin>& sharedAreYouSureWin()
{
    static SharedDialog<areyousurewinskin> holder;
    return holder;
}

} // namespace

Ref<areyousurewinskin> areyousurewinskin::instance() { return sharedAreYouSureWin().instance(); }

bool areyousurewinskin::exists() { return sharedAreYouSureWin().exists(); }

areyousurewinskin::areyousurewinskin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    donebutton = New<dialogbutton>(QStringLiteral("Yes"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] { Save(true); });
    AlertText = New<labelscMultiLine>();
    AlertText->s_name = QStringLiteral("AlertText");
    AlertText->wid = 338;
    AlertText->hei = 68;
    AlertText->TextFontValue = QStringLiteral("System");
    AlertText->TextSize = 11;
    AlertText->IconColorb = true;
    AlertText->TextValue = QStringLiteral("Name");
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Save(false); });
}

void areyousurewinskin::Construct()
{
    Caption(cancelbutton, QStringLiteral("Cancel"));
    Caption(donebutton, QStringLiteral("Yes"));
    ConstructCanvas();
}

void areyousurewinskin::setcancelokbuttonlabels(const QString& cancelCaption, const QString& okCaption)
{
    Caption(cancelbutton, cancelCaption);
    Caption(donebutton, okCaption);
}

void areyousurewinskin::Save(bool answer)
{
    // A click or key that arrives after the close stops here, so one question gives one answer.
    if (IsClosed())
        return;
    // The callback or the close may drop the last outside reference, while this method still has
    // the window to close; the local reference keeps the object alive until it returns.
    const Ref<areyousurewinskin> keep = platform::Self(this);
    if (answered) {
        answered(answer);
    } else {
        ActionContainer command(Action);
        command.Value[0] = answer;
        command.Value[1] = actionval;
        Windows().PostAction(command);
    }
    CloseWindow();
}

void areyousurewinskin::Open(const QString& question, const QString& action, const platform::Variant& value,
                             const QString& cancelCaption, const QString& okCaption)
{
    // Construct puts the default captions back, so it has to run before the opener's captions are
    // set or it would overwrite them.
    Construct();
    windowmod::SetWindowCloseToCursor(*window());
    AlertText->Text(question);
    // One caption may be given alone: an empty cancelCaption with okCaption "Delete" gives
    // "Cancel" and "Delete". With both empty, the captions from Construct stay.
    if (!cancelCaption.isEmpty() || !okCaption.isEmpty())
        setcancelokbuttonlabels(cancelCaption.isEmpty() ? QStringLiteral("Cancel") : cancelCaption,
                                okCaption.isEmpty() ? QStringLiteral("Yes") : okCaption);
    Action = action;
    actionval = value;
    ShowModeless();
}

bool areyousurewinskin::adders()
{
    Main->adder(0, AlertText, 14, 14, false, false);
    // The first button listed stands rightmost: in a canvas 380 wide, donebutton starts at 380 -
    // 14 - 106 = 260 and cancelbutton at 250 - 106 = 144.
    dialogbuttons::placeBottomRight(*Main, {donebutton, cancelbutton}, Width(), Height());
    return false;
}

void areyousurewinskin::keydown(const QString& key)
{
    switch (dialogbuttons::answerOf(key, enterAnswers)) {
    case dialogbuttons::KeyAnswer::Negative:
        Save(false);
        break;
    case dialogbuttons::KeyAnswer::Affirmative:
        Save(true);
        break;
    case dialogbuttons::KeyAnswer::None:
        break;
    }
}
