// The main window's heartbeat: the handlers of mactimer's events and the
// scheduler pass that polls the keyboard and MIDI and, every fifth run,
// runs the slow pass and the housekeeping pass. All timing is in ticks read
// from platform::Ticks, so a test drives the cadence with its own clock.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "app/system/sleeptest.h"
#include "input/keys/idletimer.h"
#include "platform/clock.h"
#include "ui/kit/host/pgui.h"
#include "app/system/threadsuiclass.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawramain.h"

void maw::WireTimerEvents()
{
    const platform::WeakRef<maw> weak = platform::Self(this);
    if (mactimer) {
        mactimer->actionfast = [weak] {
            if (const platform::Ref<maw> main = weak.Get())
                main->mactimer_actionfast();
        };
        mactimer->ActionFastB = [weak] {
            if (const platform::Ref<maw> main = weak.Get())
                main->mactimer_ActionFastB();
        };
        mactimer->actionslow = [weak] {
            if (const platform::Ref<maw> main = weak.Get())
                main->mactimer_actionslow();
        };
    }
    if (FastTimer)
        FastTimer->Action = [weak] {
            if (const platform::Ref<maw> main = weak.Get())
                main->FastTimer_Action();
        };
}

void maw::mactimer_actionfast()
{
    Globals::threadsuip->timed();
    interf->Timed();
}

void maw::mactimer_actionslow()
{
    Timers();
    FastTimer->DoAction();
    mactimer_slowsteps();
}

void maw::mactimer_slowsteps()
{
    const std::int64_t now = platform::Ticks();
    if (now - lasttcs[1] > 10) {
        Globals::sleepTest(0);
        lasttcs[1] = now;
        // A search typed more than 20 ticks ago runs now, once.
        mawra::SearchWhenDue();
    }
    if (now - lasttcs[2] <= 60)
        return;
    lasttcs[2] = now;
    OnceASecond(now);
}

void maw::Timers()
{
    if (platform::Ticks() - ProcessThreadTimerticks < 3)
        return;
    ProcessThreadTimerticks = platform::Ticks();
    UpdateShortcutFades();
    KeyInput->DoAction();
    MIDITIMER->DoAction();
    ++ProcessThreadTimerCount;
    if (ProcessThreadTimerCount >= 5) {
        // Cleared first, so a failing slow pass is not run again at once.
        ProcessThreadTimerCount = 0;
        SlowTimer->DoAction();
        Timer3sec();
    }
}
