/*
 * Asks for a length in minutes and seconds, turns it into one total and posts it to the main
 * window as an action. The constructor makes and wires the controls; Construct builds the canvas
 * and then fills the fields from the last confirmed length. The buttons, Return and Escape in a
 * field and a close request all end in Save, which either confirms or cancels and then closes. The
 * confirmed length lives in a global, so it outlasts the window.
 */
#include "ui/dialogs/silenttrackwin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalsettings.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<SilentTrackWin>& sharedSilentTrackWin()
{
    static SharedDialog<SilentTrackWin> holder;
    return holder;
}

Ref<labelsc> silenceLabel(const QString& name, const QString& text, std::int64_t width, std::int64_t height)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = width;
    made->hei = height;
    made->TextSize = 11;
    made->bold2nd = true;
    made->IconColorb = true;
    return made;
}

} // namespace

Ref<SilentTrackWin> SilentTrackWin::instance() { return sharedSilentTrackWin().instance(); }

bool SilentTrackWin::exists() { return sharedSilentTrackWin().exists(); }

SilentTrackWin::SilentTrackWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Main->accepttabs = true;
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(donebutton, [this] { Save(true); });
    // Both fields get their Return and Escape handlers here, so either one can confirm or cancel.
    const auto field = [this](const QString& name) {
        auto made = New<dialogfield>(85, 20);
        made->s_name = name;
        made->onReturn = [this] {
            // Save closes the window; the extra reference keeps it, and with it the field whose
            // handler is running, alive until Save is back.
            const Ref<DrawnDialog> keep = platform::Self(this);
            Save(true);
        };
        made->onEscape = [this] {
            const Ref<DrawnDialog> keep = platform::Self(this);
            Save(false);
        };
        return made;
    };
    minutefield = field(QStringLiteral("minutefield"));
    minutetitle = silenceLabel(QStringLiteral("minutetitle"), QStringLiteral("Minutes"), 90, 19);
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Save(false); });
    // The focused field's caret blinks.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(222);
    const platform::WeakRef<dialogfield> minutes = minutefield;
    secondfield = field(QStringLiteral("secondfield"));
    const platform::WeakRef<dialogfield> seconds = secondfield;
    // The handler holds the fields weakly and the window not at all, so the timer keeps neither
    // alive.
    Timer1->SetActionHandler([minutes, seconds](platform::Timer&) {
        if (const Ref<dialogfield> f = minutes.Get())
            f->Update();
        if (const Ref<dialogfield> f = seconds.Get())
            f->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
    secondtitle = silenceLabel(QStringLiteral("secondtitle"), QStringLiteral("Seconds"), 90, 19);
    maincaption = silenceLabel(QStringLiteral("maincaption"), QStringLiteral("Insert Silent Track"), 200, 22);
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
}

// Stops the repeating timer before its reference goes, so it doesn't go on ticking without a
// window.
SilentTrackWin::~SilentTrackWin() { Timer1->SetMode(platform::TimerMode::Off); }

void SilentTrackWin::Construct()
{
    Bar->wid = Width();
    ConstructCanvas();
    minutefield->SetFocusUp();
    const std::int64_t length = Globals::SilentTrackLength;
    // 150 seconds are shown as 2 and 30.
    minutefield->Text(platform::Format(double(length / 60), QStringLiteral("#")));
    secondfield->Text(platform::Format(double(length % 60), QStringLiteral("#")));
    minutefield->SelStart(false, 0);
    minutefield->SelLength(false, platform::Len(minutefield->Text()));
}

void SilentTrackWin::Show() { ShowModeless(); }

bool SilentTrackWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, maincaption, 16, 27, false, false);
    Main->adder(0, minutetitle, 16, 77, false, false);
    Main->adder(0, minutefield, 16, 96, false, false);
    Main->adder(0, secondtitle, 116, 77, false, false);
    Main->adder(0, secondfield, 116, 96, false, false);
    Main->adder(0, donebutton, Width() - donebutton->wid - 16, Height() - donebutton->hei - 16, false, false);
    // Placed from the OK button's left and top, so that button has to be added first.
    Main->adder(0, cancelbutton, donebutton->lef - cancelbutton->wid - 16, donebutton->topp, false, false);
    return false;
}

std::int64_t SilentTrackWin::TotalSeconds(const QString& minutes, const QString& seconds)
{
    // Fractions count until the sum is cut: 1.5 minutes and 0.9 seconds make 90.9, so 90. Seconds
    // above 59 are accepted: 1 and 90 make 150.
    const double total = std::trunc(platform::Val(seconds) + platform::Val(minutes) * 60);
    // A typed minus counts as no length: the main window combines whole,
    // non-negative minutes and seconds.
    if (!(total > 0))
        return 0;
    // Limited while still a double, because converting one too large for the integer type is
    // undefined. 600 minutes are 36000 seconds and become 28800.
    return std::int64_t(std::min(total, double(maximumSeconds)));
}

void SilentTrackWin::Save(bool ok)
{
    // Return, a button and a close request can all lead here; after closing, a further call does
    // nothing.
    if (IsClosed())
        return;
    const Ref<SilentTrackWin> keep = platform::Self(this);
    if (ok) {
        const std::int64_t total = TotalSeconds(minutefield->Text(), secondfield->Text());
        // Stored before posting, so the length is remembered even if the posting fails.
        Globals::SilentTrackLength = total;
        ActionContainer action(QStringLiteral("addsilenttrack"));
        action.Value[0] = total / 60;
        action.Value[1] = total % 60;
        // A failure of the main window's handling leaves the window open.
        Windows().PostAction(action);
    }
    CloseWindow();
}
