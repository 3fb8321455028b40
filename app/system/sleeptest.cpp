#include "app/system/sleeptest.h"

#include "app/appobject.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"

#include <algorithm>

using platform::Ref;

namespace Globals {

namespace {

constexpr std::int64_t idleTicks = 3600;

bool plays(const Ref<ppla>& player) { return player && player->IsPlaying(); }

// Whether anything is in use, asked in a fixed order; the players of decks C
// to G are asked whatever the earlier checks found.
bool somethingInUse()
{
    const lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    bool active = lifecycle::ask(steps.waitwindowopen) || plays(mawra::deckPlayer(0))
                  || plays(mawra::previewPlayer(0)) || plays(mawra::deckPlayer(1)) || plays(mawra::previewPlayer(1));
    if (!active)
        active = lifecycle::ask(steps.samplersplaying);
    if (amo::IsMic)
        active = true;
    // A composition that holds a part keeps the program awake, playing or not.
    if (!active) {
        for (std::int64_t editor = 0; editor < std::int64_t(playbackOptions::complview.size()); ++editor) {
            compLayer* const document = compositionPanels().shownDocument(editor);
            if (document && document->PartCount() > 0) {
                active = true;
                break;
            }
        }
    }
    if (lifecycle::ask(steps.deckviewsplaying))
        active = true;
    if (!active)
        active = plays(mainwindow::PreviewPlayer) || plays(mawra::editorplayer);
    return active;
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
        lifecycle::run(lifecycle::interfacesteps().restmainwindow, active);
        sleeptestlast1 = active ? 1 : 0;
    }
    tellEngine(0, active);
    if (amo::syshap[1] != nullptr)
        tellEngine(1, active);
}

} // namespace Globals
