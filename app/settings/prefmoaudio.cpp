// What applying the settings gives the engine bridge.
#include "app/settings/menutextsizes.h"
#include "app/settings/prefmo.h"
#include "app/settings/prefs.h"
#include "model/bridge/audiomodule.h"

namespace prefmo {

double masterlevelamp = 2;
bool appsleeping = true;
bool mawtimerallwindows = false;
// These defaults equal what convlistAsNumItems gives for the fallback indexes 2 and 3, so the
// limits are the same before and after settings that store neither.
std::int64_t convlist_processupto_asnumitems = 10;
std::int64_t convlist_keepupto_asnumitems = 25;
std::int64_t convlist_processspeed_index = 0;

std::int64_t convlistAsNumItems(std::int64_t index)
{
    switch (index) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 25;
    case 4: return 50;
    case 5: return 100;
    case 6: return 200;
    case 7: return -1;
    default: return 3;
    }
}

// Globals::Prefs must exist, as it is dereferenced at once. The argument is not used here.
void UpdateValues(std::int64_t)
{
    const pprefs& prefs = *Globals::Prefs;
    masterlevelamp = prefs.Float(QStringLiteral("master level"), 2);
    // Only a stored 0 allows resting, while the next switch needs exactly 1; a 2 turns both off.
    appsleeping = prefs.Int(QStringLiteral("sleep app"), 0) == 0;
    mawtimerallwindows = prefs.Int(QStringLiteral("ui mouse"), 0) == 1;
    // The fallback is an index, not a number of entries: 2 becomes 10.
    convlist_processupto_asnumitems = convlistAsNumItems(prefs.Int(QStringLiteral("convlist_processupto_index"), 2));
    convlist_keepupto_asnumitems = convlistAsNumItems(prefs.Int(QStringLiteral("convlist_keepupto_index"), 3));
    // A changed size makes the next menu bar row height be measured again.
    menubartextsizev = prefs.Int(QStringLiteral("menubartextsize"), 12);
    listscrollspeed = prefs.Int(QStringLiteral("list scroll speed"), 1);
    equaltemposlowspeedup = prefs.Int(QStringLiteral("tempoequalupdownint"), 0) == 1;
    tempopercentdisplaymode = prefs.Int(QStringLiteral("tempopercentdisplaymode"), 1);
    tempopercentwithdecimals = prefs.Int(QStringLiteral("tempopercentwithdecimals"), 2);
    UpdateUIDisables();
    UpdateLibraryValues();
}

// Separate from UpdateValues, which neither reads this setting nor sends it to the engine.
void UpdateValuesaudiostartup(std::int64_t)
{
    convlist_processspeed_index = Globals::Prefs->Int(QStringLiteral("convlist_processspeed_index"), 0);
    AudioModule::SC_setInt(0, 3, convlist_processspeed_index, 0);
}

// These three read the settings at each call, so a change shows without UpdateValues, and any
// value but 0 counts as on.
bool triplewavesetting() { return Globals::Prefs->Int(QStringLiteral("triple wave"), 1) != 0; }
bool triplewavesubsetting() { return Globals::Prefs->Int(QStringLiteral("triple wave sub"), 0) != 0; }
bool triplewaveentiresetting() { return Globals::Prefs->Int(QStringLiteral("triple wave entire"), 0) != 0; }

} // namespace prefmo
