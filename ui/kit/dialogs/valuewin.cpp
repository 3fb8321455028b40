/*
 * Asks for one text or two numbers and hands the answer to the control that asked. Each opening
 * runs prepare(), which places the window and notes the control, then finish(), which builds the
 * canvas, and only then fills the fields. Buttons, Return, Escape and the platform's close first
 * record the choice in buttonpressed and then call Save(). Save() either hides the dialog for an
 * opener that reads the answer itself, or delivers to the control and closes.
 */
#include "ui/kit/dialogs/valuewin.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/smalldisplays/devplacementhoo.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

SharedDialog<valuewin>& sharedValueWin()
{
    static SharedDialog<valuewin> holder;
    return holder;
}

Ref<labelsc> title(const QString& name)
{
    auto label = New<labelsc>();
    label->s_name = name;
    label->wid = 106;
    label->hei = 22;
    label->TextValue = QStringLiteral("value");
    label->UseSystemFont = true;
    label->TextSize = 11;
    label->Bold = true;
    label->IconColorb = true;
    return label;
}

} // namespace

Ref<valuewin> valuewin::instance() { return sharedValueWin().instance(); }

bool valuewin::exists() { return sharedValueWin().exists(); }

valuewin::valuewin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] {
        buttonpressed = 2;
        Save(true);
    });
    auto field = [this](const QString& name) {
        auto f = New<dialogfield>(240, 20);
        f->s_name = name;
        f->onReturn = [this] {
            // This reference outlives Save(), which may close the dialog and with it free the
            // field whose handler is still running.
            const Ref<DrawnDialog> keep = platform::Self(this);
            buttonpressed = 2;
            Save(true);
        };
        f->onEscape = [this] {
            const Ref<DrawnDialog> keep = platform::Self(this);
            buttonpressed = 1;
            Save(false);
        };
        return f;
    };
    NameField = field(QStringLiteral("NameField"));
    nametitle = title(QStringLiteral("nametitle"));
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] {
        buttonpressed = 1;
        Save(false);
    });
    // The caret of the first field blinks while the dialog exists.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(222);
    const platform::WeakRef<dialogfield> blinking = NameField;
    Timer1->SetActionHandler([blinking](platform::Timer&) {
        if (const Ref<dialogfield> f = blinking.Get())
            f->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
    NameField2 = field(QStringLiteral("NameField2"));
    nametitle2 = title(QStringLiteral("nametitle2"));
}

valuewin::~valuewin() { Timer1->SetMode(platform::TimerMode::Off); }

void valuewin::prepare(const Ref<sc>& control)
{
    windowmod::SetWindowCloseToCursor(*window());
    returnTo = control;
}

void valuewin::finish()
{
    ConstructCanvas();
    NameField->SetFocusUp();
}

void valuewin::Construct(const Ref<sc>& control, const QString& value, const QString& action)
{
    prepare(control);
    action1 = action;
    finish();
    NameField->Settext(value);
    ShowModeless();
}

void valuewin::Construct(const Ref<sc>& control, std::int64_t value1, std::int64_t value2)
{
    prepare(control);
    // adders() reads mode to decide on the second label and field and the taller window, so it has
    // to be set before finish() builds the canvas.
    mode = 1;
    finish();
    NameField->Settext(QString::number(value1));
    NameField2->Text(QString::number(value2));
    ShowModeless();
}

void valuewin::Constructhoo(const Ref<devplacementhoo>& control)
{
    prepare(control);
    mode = 1;
    finish();
    NameField->Settext(QString::number(control->v1));
    NameField2->Text(QString::number(control->v2));
}

bool valuewin::adders()
{
    Main->adder(0, nametitle, 10, 10, false, false);
    Main->adder(0, NameField, 10, 34, false, false);
    if (mode == 1) {
        Main->adder(0, nametitle2, 10, 54, false, false);
        Main->adder(0, NameField2, 10, 78, false, false);
        SetSize(windowWidth, twoValueHeight);
    }
    // Worked out after SetSize(), so the buttons sit 8 above the bottom of the form in use: with
    // buttons 20 high their top is 70 at height 98 and 110 at height 138.
    const std::int64_t top = Height() - cancelbutton->hei - 8;
    Main->adder(0, donebutton, NameField->wid + 10 - donebutton->wid, top, false, false);
    Main->adder(0, cancelbutton, NameField->wid - donebutton->wid - cancelbutton->wid + 5, top, false, false);
    return false;
}

void valuewin::Save(bool ok)
{
    if (IsClosed())
        return;
    keybmod::valuesetticks = platform::Ticks();
    // Returns before any delivery: the fields and buttonpressed stay as they are for the opener to
    // read, and the dialog lives on until Closer().
    if (tmode == 1) {
        Hide();
        return;
    }
    // The dialog may end while the receiver runs; keep what is delivered.
    const Ref<valuewin> self = platform::Self(this);
    const Ref<sc> receiver = returnTo.Get();
    if (ok && receiver) {
        const QString text = NameField->Text();
        if (mode == 1) {
            // Both texts go through Val(), so an entry such as "12 px" arrives as the number 12.
            receiver->action(3, Variant(platform::Val(text)), Variant(platform::Val(NameField2->Text())), addit,
                             Variant(std::int64_t(0)));
        } else {
            // The one-text answer is reported twice, first through action() and then through
            // valueWinReturn(). Both get the text read before either ran, so a change the first
            // makes to the field does not reach the second.
            receiver->action(2, Variant(action1), Variant(text), addit, Variant(std::int64_t(0)));
            receiver->valueWinReturn(action1, text);
        }
    }
    Closer();
}

void valuewin::closeRequested()
{
    buttonpressed = 1;
    Save(false);
    // With tmode 1 Save() has only hidden the dialog, so it is ended here; otherwise Save() has
    // already closed it.
    if (tmode == 1)
        Closer();
}

void valuewin::Closer()
{
    Timer1->SetMode(platform::TimerMode::Off);
    CloseWindow();
}
