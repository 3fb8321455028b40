/*
 * Runs a request through a shared two-field window. Open() stores the request, builds the canvas
 * and fills the controls; the buttons and the fields' keys all end in Save(), which writes the
 * controls back into the request before answering it. The request stays stored until Answer() has
 * returned, and only then does the window drop it and close. A timer redraws both fields until the
 * destructor stops it.
 */
#include "ui/kit/dialogs/twofieldswin.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<twofieldswin>& sharedTwoFieldsWin()
{
    static SharedDialog<twofieldswin> holder;
    return holder;
}

Ref<labelsc> fieldTitle(const QString& text)
{
    auto made = New<labelsc>();
    made->s_name = QStringLiteral("nametitle");
    made->TextValue = text;
    made->wid = 106;
    made->hei = 18;
    made->TextSize = 11;
    made->bold2nd = true;
    made->IconColorb = true;
    return made;
}

} // namespace

Ref<twofieldswin> twofieldswin::instance() { return sharedTwoFieldsWin().instance(); }

bool twofieldswin::exists() { return sharedTwoFieldsWin().exists(); }

twofieldswin::twofieldswin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Main->accepttabs = true;
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] { Save(true); });
    for (auto& field : NameField) {
        field = New<dialogfield>(480, 20);
        field->s_name = QStringLiteral("NameField");
        field->onReturn = [this] {
            // Save() closes the window, which can drop the last reference to it while this
            // handler, owned by one of its fields, is still running; the extra reference keeps the
            // window alive until the handler returns.
            const Ref<DrawnDialog> keep = platform::Self(this);
            Save(true);
        };
        field->onEscape = [this] {
            const Ref<DrawnDialog> keep = platform::Self(this);
            Save(false);
        };
    }
    nametitle = {fieldTitle(QStringLiteral("Name")), fieldTitle(QStringLiteral("Group"))};
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Save(false); });
    // The focused field's caret blinks.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(222);
    // Held weakly, so the timer's handler does not keep the fields alive once the window is gone;
    // a tick that finds no field does nothing.
    const platform::WeakRef<dialogfield> first = NameField[0];
    const platform::WeakRef<dialogfield> second = NameField[1];
    Timer1->SetActionHandler([first, second](platform::Timer&) {
        if (const Ref<dialogfield> f = first.Get())
            f->Update();
        if (const Ref<dialogfield> f = second.Get())
            f->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
    selectbool = New<CheckBoxsc>();
    selectbool->s_name = QStringLiteral("selectbool");
    selectbool->Text = QStringLiteral("Reset Fade Out Start");
    selectbool->wid = 230;
    selectbool->hei = 22;
}

twofieldswin::~twofieldswin() { Timer1->SetMode(platform::TimerMode::Off); }

void twofieldswin::Construct()
{
    ConstructCanvas();
    NameField[0]->SetFocusUp();
}

bool twofieldswin::adders()
{
    std::int64_t top = 10;
    Main->adder(0, nametitle[0], 10, top, false, false);
    top += 21;
    Main->adder(0, NameField[0], 10, top, false, false);
    top += 24;
    Main->adder(0, nametitle[1], 10, top, false, false);
    top += 21;
    Main->adder(0, NameField[1], 10, top, false, false);
    top += 24 + 4;
    Main->adder(0, selectbool, 10, top, false, false);
    top += 24 + 10;
    // OK ends level with the first field's right edge and Cancel ends 5 before OK: with a field
    // 480 wide and both buttons 80 wide, OK starts at 410 and Cancel at 325.
    const std::int64_t okLeft = NameField[0]->wid + 10 - donebutton->wid;
    Main->adder(0, donebutton, okLeft, top, false, false);
    Main->adder(0, cancelbutton, okLeft - 5 - cancelbutton->wid, top, false, false);
    return false;
}

void twofieldswin::Open(const Ref<TwoFieldsWindow>& request)
{
    request_ = request;
    Construct();
    selectbool->Value(request->selectbool);
    const std::array<QString, 2> texts{request->text1, request->text2};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        NameField[i]->Text(texts[i]);
        // The selection is set after the text it covers, from 0 over the full length, so typing
        // replaces it; an empty text selects nothing.
        NameField[i]->SelStart(false, 0);
        NameField[i]->SelLength(false, platform::Len(texts[i]));
    }
    ShowModeless();
}

void twofieldswin::Save(bool confirmed)
{
    if (IsClosed())
        return;
    const Ref<twofieldswin> keep = platform::Self(this);
    if (const Ref<TwoFieldsWindow> request = request_) {
        // The fields are copied on Cancel too, so the request carries the edited texts either way
        // and the receiver has to go by the confirmed flag.
        request->text1 = NameField[0]->Text();
        request->text2 = NameField[1]->Text();
        request->selectbool = selectbool->Value();
        // A failure raised by the receiver leaves the window as it is.
        request->Answer(confirmed);
    }
    request_ = nullptr;
    CloseWindow();
}
