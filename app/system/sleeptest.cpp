#include "app/system/sleeptest.h"

#include "app/appobject.h"
#include "app/globals/globalsettings.h"
#include "app/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "ui/main/maw.h"
#include "ui/main/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

namespace Globals {

namespace {

constexpr std::int64_t idleTicks = 3600;

bool plays(const platform::Ref<ppla>& player) { return player && player->IsPlaying(); }

bool somethingInUse()
{
    if (plays(mawra::deckPlayer(0)) || plays(mawra::previewPlayer(0)) || plays(mawra::deckPlayer(1))
        || plays(mawra::previewPlayer(1)))
        return true;
    for (std::int64_t bank = 0; bank < std::min<std::int64_t>(prefmo::numSamplers, 10); ++bank) {
        const platform::Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(bank)];
        if (sampler && sampler->IsPlayingAny())
            return true;
    }
    if (amo::IsMic)
        return true;
    return plays(maw::PreviewPlayer) || plays(mawra::editorplayer);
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
    sleeptestlast1 = active ? 1 : 0;
    tellEngine(0, active);
    if (amo::syshap[1] != nullptr)
        tellEngine(1, active);
}

} // namespace Globals
