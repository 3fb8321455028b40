#include "ui/kit/platform/pguitimer.h"

#include "platform/scopeexit.h"
#include "ui/kit/host/pgui.h"

void pguitimer::init()
{
    SetPeriod(100);
    SetMode(platform::TimerMode::Multiple);
}

void pguitimer::Disable() { SetMode(platform::TimerMode::Off); }

void pguitimer::Event_Action()
{
    // A firing inside the canvas's work (a modal dialog it opened runs the
    // event loop) is skipped.
    if (!pg || running_)
        return;
    running_ = true;
    const platform::ScopeExit done([this] { running_ = false; });
    pg->Timer(0, 0);
}
