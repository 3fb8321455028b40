// The rest-and-wake test's questions answered by the file browser, the
// samplers and the deck views, and the main window put at rest or back in use.
#include "ui/main/assembly/sleepsteps.h"

#include "app/lifecycle/interfacesteps.h"
#include "base/files/blankthread.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/maw.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;

namespace {

// Timer periods of the main window: 39 ms is about 25 ticks a second in use, 390 ms about 2.5 at
// rest.
constexpr int activePeriodMs = 39;
constexpr int idlePeriodMs = 390;

// A null player counts as not playing, so callers pass a view's player without testing it.
bool plays(const Ref<ppla>& player) { return player && player->IsPlaying(); }

bool samplersPlaying()
{
    // The smaller of numSamplers and 10 bounds the loop: 4 visits banks 0 to 3, 12 stops after
    // bank 9, and 0 or less visits none, which answers false.
    for (std::int64_t bank = 0; bank < std::min<std::int64_t>(prefmo::numSamplers, 10); ++bank) {
        const Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(bank)];
        if (sampler && sampler->IsPlayingAny())
            return true;
    }
    return false;
}

bool deckViewsPlaying()
{
    bool playing = false;
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view && plays(view->pla))
            playing = true;
    return playing;
}

// The braced list copies the three references, so each worker stays alive through its action.
// Workers that do not exist are passed over.
void eachWorker(maw& window, void (*action)(blankthread&))
{
    for (const Ref<blankthread>& worker : {window.iTunesScripts, window.ProcessThread, window.rtThread})
        if (worker)
            action(*worker);
}

void restMainWindow(bool active)
{
    const Ref<maw> window = Globals::mainWindow;
    if (!window)
        return;
    if (window->mactimer) {
        // The mode is set to Multiple in both directions: at rest the timer goes on, only slower.
        // With mawtimerallwindows set, rest leaves the period unchanged.
        window->mactimer->SetMode(platform::TimerMode::Multiple);
        if (active)
            window->mactimer->Period2(activePeriodMs);
        else if (!prefmo::mawtimerallwindows)
            window->mactimer->Period2(idlePeriodMs);
    }
    // The workers follow the same switch whether or not there is a timer; each StopRun is given
    // stopLimit.
    if (active)
        eachWorker(*window, [](blankthread& worker) { worker.StartRun(); });
    else
        eachWorker(*window, [](blankthread& worker) { worker.StopRun(blankthread::stopLimit); });
}

} // namespace

void installSleepSteps()
{
    // This must stay a reference: the assignments below are meant for the shared steps, and a copy
    // would lose them on return.
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    steps.waitwindowopen = [] { return FileBrowserModule::waitwinopen; };
    steps.samplersplaying = samplersPlaying;
    steps.deckviewsplaying = deckViewsPlaying;
    steps.restmainwindow = restMainWindow;
}
