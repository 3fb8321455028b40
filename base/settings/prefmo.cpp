/*
 * Holds settings-derived values as plain module variables, so other code can read them without
 * looking up the settings object. Most are only defined here; the functions below fill a few of
 * them or answer questions about the interface position. The full refresh is reached through an
 * installed function pointer, which keeps this module independent of the code that performs it.
 */
#include "base/settings/prefmo.h"

#include "base/common/messagetable.h"
#include "base/globals/appstate.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"

namespace prefmo {

namespace {

ValuesUpdater valuesUpdater = nullptr;

} // namespace

void UpdateValues(std::int64_t mode)
{
    if (valuesUpdater)
        valuesUpdater(mode);
}

void setValuesUpdater(ValuesUpdater updater) { valuesUpdater = updater; }

std::array<bool, 10> uidisables{};
std::int64_t numSamplers = 0;
double backstepsecs = 0;
double forwardstepsecs = 0;
double backstepsecspreview = 0;
double forwardstepsecspreview = 0;
double repositionCrossfade = 0;
double fileendminus = 0;
std::array<double, 2> deckzoom_dualpreference{};
std::int64_t searchMethod = 0;
std::int64_t defsearpre = 0;
std::array<std::int64_t, 4> interfaceltwh{};
// The engine bridge's values and the library options (their setters:
// model/bridge/prefmoaudio.cpp, app/prefmo/prefmolibrary.cpp).
double masterlevelamp = 0;
bool appsleeping = false;
bool mawtimerallwindows = false;
std::int64_t convlist_processupto_index = 0;
std::int64_t convlist_keepupto_index = 0;
std::int64_t convlist_processupto_asnumitems = 0;
std::int64_t convlist_keepupto_asnumitems = 0;
std::int64_t convlist_processspeed_index = 0;
std::array<std::int64_t, 5> liboption{};
bool showolderdevicesinmenu = false;

bool setpguiPosIs(std::int64_t ignoreSwitch)
{
    // The setting counts only when ignoreSwitch is 0, launch has finished and settings exist;
    // otherwise the rectangle alone decides. Entries of 0, 0, 0, 0 or all -1 give false, while 0,
    // 22, 0, 0 gives true.
    if (ignoreSwitch == 0 && Globals::LaunchFinished && Globals::Prefs
        && Globals::Prefs->Int(QStringLiteral("interface positioning"), 1) == 0)
        return false;
    return std::any_of(interfaceltwh.cbegin(), interfaceltwh.cend(),
                       [](std::int64_t value) { return value != 0 && value != -1; });
}

std::int64_t interfacepositioning()
{
    if (!Globals::Prefs)
        return 0;
    return Globals::Prefs->Int(QStringLiteral("interface positioning"), 1);
}

std::array<platform::Ref<groupingTypeS>, 2> groupingTypesp;
std::array<platform::Ref<groupingTypeS>, 1> applaunchp;

void UpdateUIDisables()
{
    // Globals::Prefs must exist before this call, as it is dereferenced without a test. Entries
    // from 3 on are left untouched.
    const pprefs& prefs = *Globals::Prefs;
    uidisables[0] = prefs.Int(QStringLiteral("no meters"), 0) == 1;
    uidisables[1] = prefs.Int(QStringLiteral("no eff meters"), 0) == 1;
    uidisables[2] = prefs.Int(QStringLiteral("no ms"), 0) == 1;
}

double Grophicsrefreshrate = 0;
std::int64_t Grophicsrefreshratet = 0;
bool reversemousewheeldirection = false;

void SetGrophicsrefreshrate(double seconds)
{
    Grophicsrefreshrate = seconds;
    // The cast drops the fraction: 0.04 seconds is 2.4 and becomes 2 ticks, and 0.01 becomes 0
    // ticks although the seconds value is not 0.
    Grophicsrefreshratet = std::int64_t(seconds * 60.0);
}

} // namespace prefmo
