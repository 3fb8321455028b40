// The slow pass's first steps and its short panel refreshes: the caret of
// the search field, the foreground keeper, the panels' slow timers, the
// pass's tick count T, the limiter meters, the automatic start of recording,
// the playlist-changed notice, the value fields, the resample read-outs and
// the pause-after-current-song buttons.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/globals/globalsettings.h"
#include "app/prefmo/revealtimer.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "ui/transitions/transsamples.h"
#include "platform/clock.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/controls/genbutra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/scexcept.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/tapcountersc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/offsetplaysc.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

using slowpass::present;

void maw::SlowTimer_Entry()
{
    if (present(*this, mawra::libraryarea) && present(*this, mawra::libraryarea->SearchField))
        mawra::libraryarea->SearchField->Update();
    SlowTimer_ForegroundKeeper();
    if (present(*this, mawra::sourcesextp))
        mawra::sourcesextp->timer();
    if (present(*this, smpmod::smpPlayViewp))
        smpmod::smpPlayViewp->timerslow();
    if (Globals::MixModeValue == 2) {
        Globals::TransSampleLoadTimer();
        Globals::TransSampleDSPUpdate();
    }
    prefmo::timer();
    slowT = platform::Ticks();
    for (std::int64_t i = 0; i < 2; ++i)
        if (present(*this, DualAdjustBackground(i)))
            DualAdjustBackground(i)->UpdateValues();
    scexcept::clean();
    if (!Globals::limitervalue && present(*this, mawra::cfmixerp)) {
        const platform::Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
        for (const platform::Ref<limiterminivumetersc>& meter : mixer->limitervu)
            if (present(*this, meter))
                meter->Value(0.0);
    }
    // "always rec" at 1 keeps the master output recorded: a recording that
    // stopped starts again on the next pass. Other values leave it alone.
    if (present(*this, Globals::Prefs) && Globals::Prefs->Int(QStringLiteral("always rec"), 0) == 1 &&
        !amo::IsRecording)
        amo::RecStart(0, nullptr);
    if (present(*this, interf))
        interf->DisplayBoxUpd();
    if (present(*this, mawra::tapcounter))
        mawra::tapcounter->upd(0);
}

void maw::SlowTimer_ForegroundKeeper()
{
    if (forewindowset_ticks > 0 && platform::Ticks() - forewindowset_ticks < 40) {
        if (Globals::fwindowm(0) != forewindowset.get())
            forewindowset->BringToFront();
        return;
    }
    forewindowset_ticks = 0;
}

void maw::SlowTimer_PanelRefreshes()
{
    if (present(*this, mawra::sublist) && mawra::sublist->updateplaylistchanged) {
        // Cleared first: a change during the notice is noticed next pass.
        mawra::sublist->updateplaylistchanged = false;
        mawra::sublist->CallPlaylistChanged();
    }
    for (std::int64_t i = 0; i < 3; ++i)
        if (present(*this, effChainp(i)))
            effChainp(i)->UpdateValueField();
    const std::int64_t now = platform::Ticks();
    if (now - resamplechangedticks > 40) {
        resamplechangedticks = now;
        if (present(*this, mawra::fadeview))
            mawra::fadeview->UpdateResample();
        if (present(*this, OffsetPlay))
            OffsetPlay->UpdateResample();
    }
}

void maw::SlowTimer_PauseAfterButtons()
{
    if (slowT - slowpass.pauseafterthisticks <= 30)
        return;
    const platform::Ref<maincontrolssc> panel = slowpass::mainControls(*this);
    if (!panel)
        return;
    slowpass.pauseafterthisticks = slowT;
    panel->pauseafterthisbutton[0]->Toggle(amo::GetPauseAfterCurrentSong() > 0);
    panel->pauseafterthisbutton[1]->Toggle(amo::GetPauseAfterCurrentSong() > 0);
}
