// The slow pass's housekeeping rows: the fade selector, the release of
// decoded files no longer in use, the completion of a finished automatic
// transition, the now-playing file for streaming software, the MIDI jog
// time-outs, the main playlist's timed events and the fade selector's
// redraw. A stamp is written only after its step's call returned, so a
// failing call is tried again on the next pass.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/settings/prefs.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/filemod.h"
#include "platform/clock.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;
using slowpass::present;

namespace {

// The fade selector of the main controls panel; on a window not yet
// constructed, the one built with its plain controls container.
Ref<fadetypecanvassc> fadeSelector(const maw& window)
{
    if (const Ref<maincontrolssc> panel = slowpass::mainControls(window))
        return panel->fadesel;
    return window.fadesel;
}

} // namespace

void maw::SlowTimer_Housekeeping()
{
    const Ref<fadetypecanvassc> selector = fadeSelector(*this);
    if (present(*this, selector))
        selector->timer();
    // The release reads its level from the settings.
    if (platform::Ticks() - slowpass.clearoldticks > 1800 && present(*this, Globals::Prefs)) {
        filemod::ClearOld(2);
        slowpass.clearoldticks = platform::Ticks();
    }
    CheckTransitionDone();
    if (Globals::SendTrackInfoToNicecast && platform::Ticks() - slowpass.nicecastticks > 60) {
        UpdateNiceCastTitle();
        slowpass.nicecastticks = slowT;
    }
    SlowTimer_MidiTimeouts();
    if (present(*this, mawra::sublist))
        mawra::sublist->TimeEventTest();
    if (slowT - slowpass.fadeselticks > 30 && present(*this, selector)) {
        selector->Draw(nullptr, false, false);
        slowpass.fadeselticks = slowT;
    }
}
