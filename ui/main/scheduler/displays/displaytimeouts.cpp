// The slow pass's short display states and periodic refreshes: the row
// blink of the playlist source list, the expiry of the value read-out (the
// labels naming the control last changed and its value), the decks' BPM
// read-outs, the trigger of the automatic playlist backups and the saves of
// the library and playlists soon after they change.
#include "ui/main/scheduler/slowpassparts.h"

#include "app/library/changedsaves.h"
#include "app/library/playlistbackups.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"

using platform::Ref;
using slowpass::present;

namespace {

// A blink inverts the row's look once more than 12 ticks have passed since
// the last change of any blink (lasttick); the pass that counts it down to
// 0 ends it with the row unlit and no blinking row.
void rowBlink(const maw& window, std::int64_t now, std::int64_t& lasttick)
{
    const Ref<SourceListbox> sources = mawra::playlistmenuc;
    if (!present(window, sources) || sources->BlinkCount <= 0)
        return;
    if (now - lasttick > 12) {
        lasttick = now;
        sources->BlinkInProgress = !sources->BlinkInProgress;
        --sources->BlinkCount;
        sources->InvalidateCell(-1, -1);
    }
    if (sources->BlinkCount == 0) {
        sources->BlinkRowValue = -1;
        sources->BlinkInProgress = false;
        sources->InvalidateCell(-1, -1);
    }
}

// A value read-out is shown for 180 ticks; then the mixer's and the master
// adjust panel's labels are emptied together.
void valueExpiry(const maw& window, std::int64_t now)
{
    if (mawra::ViewValueTicks == 0 || now - mawra::ViewValueTicks <= 180)
        return;
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    const Ref<mainadjust> adjust = platform::Cast<mainadjust>(mawra::mainadjustp);
    if (!present(window, mixer) || !present(window, adjust))
        return;
    mawra::ViewValueTicks = 0;
    mixer->valuefield->Text(QString());
    mixer->controlnamefield->Text(QString());
    adjust->mastercontrolnamefield->Text(QString());
    adjust->mastervaluefield->Text(QString());
}

} // namespace

void maw::SlowTimer_RowBlinkAndValueExpiry()
{
    rowBlink(*this, slowT, displays.lasttick);
    valueExpiry(*this, slowT);
}

void maw::SlowTimer_BpmReadoutAndBackup()
{
    // A failing refresh keeps the stamp: the next pass tries again.
    if (slowT - displays.lastticks > 10) {
        UpdateBPMDisplay();
        displays.lastticks = slowT;
    }
    backups::playlistBackupsMakeTimer(0);
    // Not while the worker thread of a folder import adds songs.
    if (!folderAddRunning)
        changedsaves::saveWhenChanged(slowT);
}
