/*
 * Counts down in a window of its own and calls DelayDone on a control at zero. A static list keeps
 * each open window alive until its whenClosed handler takes it out. Construct notes the start time
 * and makes the first update itself; the timer then repeats Upddelay until the time is up or
 * Escape closes the window.
 */
#include "ui/kit/dialogs/delaywin.h"

#include "input/keytests.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/timer.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"

#include <QList>

#include <algorithm>

using platform::Ref;

namespace {

// The countdowns on screen; each leaves the list when it closes.
QList<Ref<delaywin>>& openCountdowns()
{
    static QList<Ref<delaywin>> windows;
    return windows;
}

// A control still on its canvas: alive, and not torn down (which lets go of
// its holder).
Ref<sc> stillPlaced(const platform::WeakRef<sc>& control)
{
    const Ref<sc> alive = control.Get();
    return alive && alive->parent ? alive : nullptr;
}

} // namespace

Ref<delaywin> delaywin::Open()
{
    const Ref<delaywin> window = platform::New<delaywin>();
    openCountdowns().append(window);
    // Closing drops the list's reference, which may be the last one; methods that go on after a
    // close need their own.
    window->whenClosed = [](DrawnDialog* closed) {
        openCountdowns().removeIf([closed](const Ref<delaywin>& w) { return w.get() == closed; });
    };
    return window;
}

delaywin::delaywin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    tt = platform::New<labelscMultiLine>();
    tt->s_name = QStringLiteral("tt");
    tt->TextSize = 13;
    tt->IconColorb = true;
    tt->TextAlign = 0;
    tt->RoundedBox = false;
    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(timerPeriod);
}

// The timer's handler holds a bare pointer to this window, so the timer must not fire once the
// window is gone.
delaywin::~delaywin() { Timer1->SetMode(platform::TimerMode::Off); }

void delaywin::Construct(double seconds, const QString& newId, const Ref<sc>& control, std::int64_t number)
{
    returnto = control;
    id = newId;
    idn = number;
    delay = seconds;
    initms = platform::Microseconds();
    // The first update shows the number at once instead of one timer period later. With 0 seconds
    // it already tells the control and closes.
    Upddelay();
    // A countdown over already: told and closed before anything was built.
    if (IsClosed())
        return;
    ConstructCanvas();
    Timer1->SetActionHandler([this](platform::Timer&) { Upddelay(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

void delaywin::Upddelay()
{
    if (IsClosed())
        return;
    // DelayDone or Closer may release the last other reference while this method is still running.
    const Ref<delaywin> keep = platform::Self(this);
    // The remaining time comes from the clock, not from counted ticks, so late ticks add no error:
    // a delay of 5 with 2,000,000 microseconds gone leaves 3.0.
    const double remaining = delay - (platform::Microseconds() - initms) / 1e6;
    if (remaining <= 0) {
        if (const Ref<sc> control = stillPlaced(returnto))
            control->DelayDone(id, idn);
        Closer();
        return;
    }
    tt->Text(platform::Format(std::max(0.0, remaining), QStringLiteral("#")));
}

void delaywin::Closer()
{
    // The timer stops before the window closes, so no further update is started.
    Timer1->SetMode(platform::TimerMode::Off);
    CloseWindow();
}

bool delaywin::adders()
{
    Main->adder(0, tt, 10, 10, false, false);
    tt->wid = Width() - 20;
    tt->hei = Height() - 20;
    return false;
}

void delaywin::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        Closer();
}
