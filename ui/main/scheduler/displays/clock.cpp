// The slow pass's clock: the time of day in the now-playing panel and at the
// right end of the in-window menu bar, shown anew once more than 300 ticks
// have passed since it was last shown. While "hide clock" is 1 the panel's
// clock is emptied instead and the menu bar keeps its text (it leaves its
// clock out by itself).
#include "ui/main/scheduler/slowpassparts.h"

#include "base/common/timetext.h"
#include "base/settings/prefs.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/mixer/playingsonginfosc.h"

using slowpass::present;

void maw::SlowTimer_Clock()
{
    if (slowT - displays.clocktimeupdateticks <= 300)
        return;
    if (!present(*this, mawra::playingsonginfo) || !present(*this, mawMenuBar))
        return;
    // The stamp stays while the clock is hidden, so showing it again takes
    // effect on the next pass.
    if (Globals::Prefs->Int(QStringLiteral("hide clock"), 0) == 1) {
        mawra::playingsonginfo->clock->Digits(QString());
        return;
    }
    const QString now = Globals::GetCurrentClock();
    mawra::playingsonginfo->clock->Digits(now);
    mawMenuBar->Clock(now);
    displays.clocktimeupdateticks = slowT;
}
