/*
 * Reads and changes the mixing options, which live as plain variables in the global settings. A
 * setter writes its variable first and then, unless quiet, asks for the refresh that belongs to
 * that option. Some setters depart from this pattern, and RealtimeAutoList combines its stored
 * option with the state of the main playlist.
 */
#include "model/mixsettings.h"

#include "app/globalsettings.h"
#include "app/interfacerefresh.h"
#include "model/amo.h"
#include "model/playbackoptions.h"
#include "ui/library/playlistsaveopts.h"

namespace Globals {

namespace {

void store(bool quiet, bool& variable, bool value, InterfaceRefresh refresh)
{
    // Stored before the refresh, so whatever the refresh redraws already reads the new value. The
    // refresh runs even when the value is unchanged.
    variable = value;
    if (!quiet)
        refreshInterface(refresh);
}

} // namespace

std::int64_t MixMode() { return MixModeValue; }

void SetMixMode(bool quiet, std::int64_t mode)
{
    MixModeValue = mode;
    if (!quiet)
        refreshInterface(InterfaceRefresh::MixMode);
}

bool mmoAS() { return MixMode() == 1 || MixMode() == 2; }

bool RealtimeAutoList()
{
    if (!RealtimeAutolistval)
        return false;
    // The option can be stored as true and still read as false here, while saveOpts exists with
    // mainMode off.
    return !playbackOptions::saveOpts || playbackOptions::saveOpts->mainMode;
}

void SetRealtimeAutoList(bool quiet, bool value)
{
    store(quiet, RealtimeAutolistval, value, InterfaceRefresh::RealtimeAutolist);
}

bool IsTransitionNavigator() { return istransitionnavigatorval; }

void SetIsTransitionNavigator(bool quiet, bool value)
{
    store(quiet, istransitionnavigatorval, value, InterfaceRefresh::Layout);
}

bool SearchTransitionOffset() { return SearchTransitionOffsetvalue; }

void SetSearchTransitionOffset(bool quiet, bool value)
{
    store(quiet, SearchTransitionOffsetvalue, value, InterfaceRefresh::TransitionViews);
}

bool SyncEQs() { return SyncEQsvalue; }

void SetSyncEQs(bool quiet, bool value)
{
    SyncEQsvalue = value;
    // Turning the link off asks for no refresh, since there is nothing to bring in line.
    if (!quiet && value)
        refreshInterface(InterfaceRefresh::SyncEQs);
}

bool IsNormalize() { return IsNormalizeValue; }

void SetIsNormalize(bool quiet, bool value) { store(quiet, IsNormalizeValue, value, InterfaceRefresh::Normalize); }

bool Limiter() { return limitervalue; }

void SetLimiter(bool quiet, bool value)
{
    limitervalue = value;
    // Outside the quiet test, because the sound must follow the option even when the interface is
    // not refreshed.
    amo::SetLimiterActive(value);
    if (!quiet)
        refreshInterface(InterfaceRefresh::LimiterControls);
}

bool PitchLockProQuality() { return PitchLockProQualityval; }

// The quiet flag has no effect here: no refresh is requested either way.
void SetPitchLockProQuality(bool, bool value) { PitchLockProQualityval = value; }

double VolumeResponseTime() { return VolumeResponseTimevalue; }

void SetVolumeResponseTime(bool, double) {}

bool BypassPitchlock() { return BypassPitchLockvalue; }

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
        return 0;
    }
}

} // namespace Globals
