#include "app/system/sleeptest.h"

#include "app/appobject.h"
#include "base/files/blankthread.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;

namespace Globals {

namespace {

constexpr std::int64_t idleTicks = 3600;
constexpr int activePeriodMs = 39;
constexpr int idlePeriodMs = 390;

bool plays(const Ref<ppla>& player) { return player && player->IsPlaying(); }

// Whether anything is in use, asked in a fixed order; the players of decks C
// to G are asked whatever the earlier checks found.
bool somethingInUse()
{
    bool active = FileBrowserModule::waitwinopen || plays(mawra::deckPlayer(0)) || plays(mawra::previewPlayer(0))
                  || plays(mawra::deckPlayer(1)) || plays(mawra::previewPlayer(1));
    if (!active) {
        for (std::int64_t bank = 0; bank < std::min<std::int64_t>(prefmo::numSamplers, 10); ++bank) {
            const Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(bank)];
            if (sampler && sampler->IsPlayingAny()) {
                active = true;
                break;
            }
        }
    }
    if (amo::IsMic)
        active = true;
    // A composition that holds a part keeps the program awake, playing or not.
    if (!active) {
        for (const Ref<complayerview>& view : playbackOptions::complview) {
            if (view && view->clp && view->clp->PartCount() > 0) {
                active = true;
                break;
            }
        }
    }
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view && plays(view->pla))
            active = true;
    if (!active)
        active = plays(maw::PreviewPlayer) || plays(mawra::editorplayer);
    return active;
}

void eachWorker(maw& window, void (*action)(blankthread&))
{
    for (const Ref<blankthread>& worker : {window.iTunesScripts, window.ProcessThread, window.rtThread})
        if (worker)
            action(*worker);
}

// The main window back in use, or at rest: its timer's period and its worker
// threads.
void applyToWindow(bool active)
{
    const Ref<maw> window = mainWindow;
    if (!window)
        return;
    if (window->mactimer) {
        window->mactimer->SetMode(platform::TimerMode::Multiple);
        if (active)
            window->mactimer->Period2(activePeriodMs);
        else if (!prefmo::mawtimerallwindows)
            window->mactimer->Period2(idlePeriodMs);
    }
    if (active)
        eachWorker(*window, [](blankthread& worker) { worker.StartRun(); });
    else
        eachWorker(*window, [](blankthread& worker) { worker.StopRun(blankthread::stopLimit); });
}

// Wakes a sleeping system of an active program, puts an awake one of an idle
// program to sleep.
void tellEngine(std::int64_t system, bool active)
{
    const std::int64_t state = AudioModule::SC_getInt(system, 1, 0);
    if (state != 0 && active)
        AudioModule::SC_setInt(system, 11, 0, 0);
    else if (state == 0 && !active)
        AudioModule::SC_setInt(system, 11, 2, 0);
}

} // namespace

void sleepTest(std::int64_t kind)
{
    if (!app().LaunchFinished)
        return;
    if (kind == 2 && sleeptestlast1 == 1)
        return;
    const bool active = kind == 2 || !prefmo::appsleeping || somethingInUse();
    if (active) {
        sleeptestwait = 0;
    } else if (sleeptestwait == 0) {
        sleeptestwait = platform::Ticks();
        return;
    } else if (platform::Ticks() - sleeptestwait < idleTicks) {
        return;
    }
    // The state before the first change (-1) counts as active.
    if (active != (sleeptestlast1 != 0)) {
        applyToWindow(active);
        sleeptestlast1 = active ? 1 : 0;
    }
    tellEngine(0, active);
    if (amo::syshap[1] != nullptr)
        tellEngine(1, active);
}

} // namespace Globals
