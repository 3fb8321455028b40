// The main window's slow periodic pass.
#include "ui/main/maw.h"

#include "app/prefmo/revealtimer.h"
#include "ui/kit/widgets/panels/pplaconts.h"
#include "ui/kit/widgets/scexcept.h"

void maw::SlowTimer_Action()
{
    scexcept::clean();
    // Empty entries are skipped; the strips step after the clean-up and before prefmo's timer.
    for (const platform::Ref<pplaconts>& strip : wavedeckbottoms)
        if (strip)
            strip->timer();
    prefmo::timer();
}
