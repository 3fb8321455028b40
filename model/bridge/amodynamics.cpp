// The dynamics stage at the end of the master output (compressor, limiter),
// its meters, and the decks' read-ahead.
#include "model/bridge/amo.h"

#include "base/settings/prefs.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>

namespace amo {

// Like the two meters below, reads only the main system in slot 0 and gives 0 while that slot is
// null.
double GetLevel() { return syshap[0] != nullptr ? VORTA(SoundSystem_GetMasterLevel)(syshap[0]) : 0; }

double GetCompressorValue() { return syshap[0] != nullptr ? VORTA(SoundSystem_GetCompressorValue)(syshap[0]) : 0; }

double GetLimiterValue() { return syshap[0] != nullptr ? VORTA(SoundSystem_GetLimiterValue)(syshap[0]) : 0; }

std::int64_t limiterMulti() { return 0; }

void SetLimiterActive(bool on)
{
    for (SC* system : syshap) {
        if (system != nullptr)
            VORTA(SoundSystem_SetLimiterActive)(system, on);
    }
}

// Maps a stored knob position to the engine's unit; an index outside 0 to 4 gives 0. At 0.5, index
// 0 gives 0.01 + 0.745 = 0.755 and index 3 gives 0.1 + 1.95 = 2.05.
double SystemCompValueReal(std::int64_t index)
{
    if (index < 0 || index > 4)
        return 0;
    const double v = SystemCompValue[std::size_t(index)];
    switch (index) {
    case 0: return 0.01 + 1.49 * v;
    // Limited rather than scaled: a stored 1 becomes 0.99 and a stored 0 becomes 0.01.
    case 1: return std::max(0.01, std::min(v, 0.99));
    case 2: return 0.0005 + 0.995 * v;
    case 3: return 0.1 + 3.9 * v;
    default: return 0.5 + 19.5 * v;
    }
}

void UpdateSystemComp()
{
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    for (int index = 0; index < 5; ++index)
        VORTA(SoundSystem_SetCompressorProperty)(main, index, SystemCompEnabled, float(SystemCompValueReal(index)));
}

void playerBuffering()
{
    float seconds = float(Globals::Prefs->Float(QStringLiteral("player buffering"), 3));
    seconds = std::min(std::max(seconds, 0.1f), 120.0f);
    // The second value is 30 percent of the limited seconds, capped at 0.3: 0.5 seconds gives
    // 0.15, and from 1 second up it stays 0.3.
    VORTA(BC_buffering)(0, seconds);
    VORTA(BC_buffering)(1, std::min(seconds * 0.3f, 0.3f));
}

} // namespace amo
