/*
 * Gives access to the playback and mixing settings and passes their changes on. A setter stores
 * the value first and only then tells the interface, the engine or the players, so that whatever
 * reads the setting in response finds the new value. A quiet call leaves out interface refreshes,
 * cueing and gain updates, but the engine is still told of a new limiter state and, once the main
 * list exists, of a new mix mode. The questions about the mode all go back to MixMode, where 1 and
 * 2 together count as automatic.
 */
#include "model/transitions/mixsettings.h"

#include "base/globals/globalsettings.h"
#include "base/globals/interfacerefresh.h"
#include "base/settings/prefmo.h"
#include "model/lists/songlistsview.h"
#include "model/decks/mawradecks.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "model/transitions/playbackoptions.h"
#include "model/decks/ppla.h"
#include "platform/memoryblock.h"
#include "model/lists/playlistsaveopts.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "model/bridge/mainwindowrequests.h"

#include <cmath>

using platform::Ref;

namespace Globals {

namespace {

void storeSetting(bool quiet, bool& variable, bool value, InterfaceRefresh refresh)
{
    variable = value;
    if (!quiet)
        refreshInterface(refresh);
}

// The main decks, the two transition preview players, the prelisten player
// and the editor's player, those that exist.
template <class Call>
void eachPlayer(Call call)
{
    // The list is put together anew at each call, so players made or dropped since the last one
    // are taken into account.
    for (const Ref<ppla>& player : {mawra::deckPlayer(0), mawra::deckPlayer(1), mawra::previewPlayer(0),
                                    mawra::previewPlayer(1), mainwindow::PreviewPlayer, mawra::editorplayer}) {
        if (player)
            call(*player);
    }
}

std::int64_t previousMixMode = 0;

} // namespace

std::int64_t MixMode() { return MixModeValue; }

std::int64_t PreviousMixMode() { return previousMixMode; }

void SetMixMode(bool quiet, std::int64_t mode)
{
    // Has to come before the new mode is stored. Setting the same mode again also overwrites it:
    // going from 0 to 2 gives a previous mode of 0, and setting 2 once more makes it 2.
    previousMixMode = MixModeValue;
    MixModeValue = mode;
    // Before the main window exists nothing else is told, not even the
    // engine; a sound system takes the stored mode when it starts.
    if (!songListsView().mainList())
        return;
    if (!quiet)
        refreshInterface(InterfaceRefresh::MixMode);
    AudioModule::setMode(MixModeValue);
    prefmo::UpdateValues(0);
    if (!quiet)
        filemod::UpdateConverterList(false, 0);
}

bool mmoMan() { return MixMode() == 0; }

bool mmoSem() { return MixMode() == 1; }

bool mmoAuto() { return MixMode() == 2; }

bool mmoAS() { return mmoAuto() || mmoSem(); }

bool IsAutoMode() { return mmoAS(); }

bool AutoModeActive()
{
    if (!IsAutoMode())
        return false;
    // One playing main deck is enough, and a missing deck counts as not playing.
    const Ref<ppla> deckA = mawra::deckPlayer(0);
    if (deckA && deckA->IsPlaying())
        return true;
    const Ref<ppla> deckB = mawra::deckPlayer(1);
    return deckB && deckB->IsPlaying();
}

bool RealtimeAutoList()
{
    if (!RealtimeAutolistval)
        return false;
    // Without save options the setting alone decides; with them, their main mode has to be on as
    // well. RealtimeAutoListT gives the bare setting.
    return !playbackOptions::saveOpts || playbackOptions::saveOpts->mainMode;
}

bool RealtimeAutoListT() { return RealtimeAutolistval; }

void SetRealtimeAutoList(bool quiet, bool value)
{
    // Compared before the new value is stored, as afterwards the two would be equal. The list
    // times are refreshed either way, the RealtimeAutolist refresh only on a real change.
    const bool changed = RealtimeAutolistval != value;
    RealtimeAutolistval = value;
    if (quiet)
        return;
    refreshInterface(InterfaceRefresh::ListTimes);
    if (changed)
        refreshInterface(InterfaceRefresh::RealtimeAutolist);
}

bool IsTransitionNavigator() { return istransitionnavigatorval; }

void SetIsTransitionNavigator(bool quiet, bool value)
{
    storeSetting(quiet, istransitionnavigatorval, value, InterfaceRefresh::Layout);
}

// This setting lives in slot 0 of ctab rather than in a variable of its own; until ctab exists it
// reads as off, and setting it stores nothing.
bool IsTransitionEffects() { return ctab && ctab->boolv[0]; }

void SetIsTransitionEffects(bool quiet, bool value)
{
    if (ctab)
        ctab->boolv[0] = value;
    if (!quiet)
        refreshInterface(InterfaceRefresh::Layout);
}

bool SearchTransitionOffset() { return SearchTransitionOffsetvalue; }

void SetSearchTransitionOffset(bool quiet, bool value)
{
    SearchTransitionOffsetvalue = value;
    if (quiet)
        return;
    // The start points move with the option: deck A, preview player 0, deck
    // B, preview player 1.
    for (std::int64_t i = 0; i < 2; ++i) {
        for (const Ref<ppla>& player : {mawra::deckPlayer(i), mawra::previewPlayer(i)}) {
            // Only players that stand cued are cued again; the others are left where they are.
            if (player && player->IsCued)
                player->Cue(false, 0, 0);
        }
    }
}

bool SyncEQs() { return SyncEQsvalue; }

void SetSyncEQs(bool quiet, bool value)
{
    SyncEQsvalue = value;
    // Only switching on calls for a refresh; switching off just stores the value.
    if (!quiet && value)
        refreshInterface(InterfaceRefresh::SyncEQs);
}

bool IsNormalize() { return IsNormalizeValue; }

void SetIsNormalize(bool quiet, bool value)
{
    IsNormalizeValue = value;
    // After a quiet change the players keep their present gain until UpdateAutogain next runs for
    // them.
    if (!quiet)
        eachPlayer([](ppla& player) { player.UpdateAutogain(); });
}

bool Limiter() { return limitervalue; }

void SetLimiter(bool quiet, bool value)
{
    limitervalue = value;
    amo::SetLimiterActive(value);
    if (!quiet)
        refreshInterface(InterfaceRefresh::LimiterControls);
}

bool PitchLockProQuality() { return PitchLockProQualityval; }

void SetPitchLockProQuality(bool, bool value) { PitchLockProQualityval = value; }

double VolumeResponseTime() { return VolumeResponseTimevalue; }

void SetVolumeResponseTime(bool, double) {}

bool BypassPitchlock() { return BypassPitchLockvalue; }

void CreateNormalizeHandle() {}

void CloseNormalizeHandle() {}

std::int64_t bpmdetectionDecimal_multip()
{
    switch (BPMDetectionDecimal) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 100;
    default:
        // Any setting other than 0, 1 or 2 gives 0, so a caller that divides by the result has to
        // rule that out first.
        return 0;
    }
}

// A faster rate shortens the time left: 100 seconds at rate 1.25 last 80. The rate must not be 0,
// as it is the divisor.
double RateAffectsRemaining(double remaining, double rate) { return remaining / rate; }

// Interpolates linearly between two neighbouring 4-byte floats. For x = 2.25 the offset is 8, and
// the result is 0.75 of the value at byte 8 plus 0.25 of the one at byte 12. x is expected to be 0
// or more.
double SingleValueResampled(const Ref<platform::MemoryBlock>& block, double x)
{
    const platform::MemoryBlock& floats = *block;
    const double index = std::floor(x);
    const double fraction = x - index;
    const auto offset = qint64(index) * 4;
    const double left = floats.Size() >= offset + 4 ? floats.SingleValue(offset) : 0;
    // Each value is read only if it lies wholly inside the block and otherwise counts as 0, so
    // past the last float the result falls in a straight line to 0.
    const double right = floats.Size() >= offset + 8 ? floats.SingleValue(offset + 4) : 0;
    return (1 - fraction) * left + fraction * right;
}

} // namespace Globals
