// The main window's slow periodic pass.
#include "ui/main/maw.h"

#include "app/prefmo/revealtimer.h"
#include "app/system/sleeptest.h"
#include "platform/clock.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/widgets/panels/pplaconts.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/main/mawoffsetplay.h"
#include "ui/main/mawra.h"
#include "ui/main/tapcountersc.h"

void maw::SlowTimer_Action()
{
    scexcept::clean();
    for (const platform::Ref<pplaconts>& strip : wavedeckbottoms)
        if (strip)
            strip->timer();
    if (fadesel)
        fadesel->timer();
    prefmo::timer();
    // 1.5 s after the last tap the tap meter empties.
    if (mawra::tapcounter)
        mawra::tapcounter->upd(0);
    mawoffsetplay::SlowPass(OffsetPlay);
    // A search typed more than 20 ticks ago runs now.
    mawra::SearchWhenDue();
    SlowTimer_iTunesLibrary();
    // The idle check, at most every 10 ticks.
    if (platform::Ticks() - lastSleepCheck > 10) {
        lastSleepCheck = platform::Ticks();
        Globals::sleepTest(0);
    }
}
