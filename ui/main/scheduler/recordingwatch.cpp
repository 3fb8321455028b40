// The slow pass's watch over the recording of the output and the automatic
// mix: a recording stops by itself once neither main deck plays (when the
// user chose so), the automix and record buttons are lit again about once a
// second whatever turned them off, and the record display shows the length
// recorded so far.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "ui/controls/genbutra.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

using platform::Ref;

void maw::SlowTimer_RecordingWatch()
{
    // The conditions in this order; the first false one ends the test. A
    // recording of no length yet is never stopped.
    if (amo::IsRecording && amo::GetRecPosition() > 0.0 && Globals::StopRecordingAutomatically &&
        !platform::At(mawra::pla, 0)->player_state_playingf() && !platform::At(mawra::pla, 1)->player_state_playingf())
        amo::RecStop(false, false, 0, 0);

    if (slowT - slowpass.lastautomixbuttonblinkticks <= 60)
        return;
    const Ref<maincontrolssc> panel = slowpass::mainControls(*this);
    if (!panel)
        return;
    // Only the first automix button is asked; the second goes with it. The
    // buttons are only ever lit here, never put out.
    if (Globals::AutoModeActive() && !panel->automixb[0]->ToggleValue) {
        panel->automixb[0]->Toggle(true);
        panel->automixb[1]->Toggle(true);
    }
    if (amo::IsRecording && !panel->ltrecbutton->ToggleValue)
        panel->ltrecbutton->Toggle(true);
    slowpass.lastautomixbuttonblinkticks = slowT;
}

void maw::SlowTimer_RecordingTime()
{
    if (slowT - slowpass.waitrecticks <= 30)
        return;
    const Ref<maincontrolssc> panel = slowpass::mainControls(*this);
    if (!panel)
        return;
    slowpass.waitrecticks = slowT;
    panel->recfield->Digits(amo::IsRecording ? Globals::FormatTime3(amo::GetRecPosition()) : QString());
}
