/*
 * Asks one question with two radio buttons and passes the application object only how the window
 * was ended, 0 or 1. The choice itself stays in the radio buttons, to be read from there. Buttons
 * and keys end in the same two calls, so neither way of answering has logic of its own. The
 * constructor makes the controls once, and Construct resets the choice each time it is called.
 */
#include "ui/dialogs/winfilesetupwin.h"

#include "app/appobject.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/radiosc.h"

#include <functional>

using platform::Ref;

namespace {

SharedDialog<winfilesetupwin>& sharedWinFileSetupWin()
{
    static SharedDialog<winfilesetupwin> holder;
    return holder;
}

// A radio button that tells the window when it is selected.
class choiceRadio : public Radiosc {
public:
    // Only a change to true is reported. If clearing a button also called back, the two buttons
    // would keep triggering each other. The test of selected matters too, as calling an empty
    // std::function throws.
    void ValueChanged(bool value) override
    {
        if (value && selected)
            selected();
    }
    std::function<void()> selected;
};

Ref<choiceRadio> radio(const QString& name, const QString& text)
{
    auto made = platform::New<choiceRadio>();
    made->s_name = name;
    made->Text = text;
    made->wid = 360;
    made->hei = 18;
    return made;
}

} // namespace

Ref<winfilesetupwin> winfilesetupwin::instance() { return sharedWinFileSetupWin().instance(); }

bool winfilesetupwin::exists() { return sharedWinFileSetupWin().exists(); }

winfilesetupwin::winfilesetupwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    capt = platform::New<labelsc>();
    capt->s_name = QStringLiteral("capt");
    capt->wid = 380;
    capt->hei = 20;
    capt->TextSize = 12;
    capt->IconColorb = true;
    capt->Bold = true;
    // Kept as choiceRadio here because the window's fields are of the base type Radiosc, which
    // gives no access to selected.
    const Ref<choiceRadio> itunes =
        radio(QStringLiteral("iTunesRadio"), QStringLiteral("Songs and Playlists from iTunes"));
    const Ref<choiceRadio> manual =
        radio(QStringLiteral("ManualRadio"), QStringLiteral("Songs from Files and Folders"));
    // The two choices exclude each other.
    itunes->selected = [this] { ManualRadio->Value(true, false); };
    manual->selected = [this] { iTunesRadio->Value(true, false); };
    iTunesRadio = itunes;
    ManualRadio = manual;
    cancelbutton = platform::New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    donebutton = platform::New<dialogbutton>(QStringLiteral("Done"), 1);
    donebutton->s_name = QStringLiteral("donebutton");
    // The answer goes to the global application object, so the callbacks need nothing from this
    // window.
    OnClick(cancelbutton, [] { app().AfterFileSetupWin(1); });
    OnClick(donebutton, [] { app().AfterFileSetupWin(0); });
}

void winfilesetupwin::Construct()
{
    // Both values are written directly, as a pair, before the canvas is built, so exactly one is
    // on without relying on the callbacks. An earlier choice in the shared window is dropped.
    ManualRadio->Valueval = true;
    iTunesRadio->Valueval = false;
    capt->Text(QStringLiteral("Where should Zembrio take your music from?"));
    ConstructCanvas();
}

bool winfilesetupwin::adders()
{
    Main->adder(0, capt, 20, 16, false, false);
    Main->adder(0, iTunesRadio, 30, 50, false, false);
    Main->adder(0, ManualRadio, 30, 76, false, false);
    dialogbuttons::placeBottomRight(*Main, {donebutton, cancelbutton}, Width(), Height());
    return false;
}

void winfilesetupwin::keydown(const QString& key)
{
    // The answer closes the window, which may release the last other reference while this method
    // is still running.
    const Ref<winfilesetupwin> keep = platform::Self(this);
    switch (dialogbuttons::answerOf(key, false)) {
    case dialogbuttons::KeyAnswer::Negative:
        app().AfterFileSetupWin(1);
        break;
    case dialogbuttons::KeyAnswer::Affirmative:
        app().AfterFileSetupWin(0);
        break;
    case dialogbuttons::KeyAnswer::None:
        break;
    }
}
