// The effect chain actions: per chain of the effect grid, its two current
// effect switches and an enable for each of its two places of every effect.
#include "input/vocabulary/vocabularyblocks.h"

#include "base/settings/prefs.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "input/keys/keybmod.h"

namespace vocabulary {

void registerEffectChains(pprefs& prefs)
{
    effm::efNamesSet();
    // The editor chains (10 to 12) have no effect actions.
    for (std::int64_t chain = 0; chain < 10; ++chain) {
        const QString chainName = effm::chainname(chain);
        for (std::int64_t j = 0; j < 2; ++j)
            prefs.kregind("Effects: " + chainName + ": Current " + keybmod::alphaindex(j) + " switch", chain, 700, j,
                          -1);
        for (std::int64_t effect = 0; effect < effm::count; ++effect) {
            for (std::int64_t k = 1; k <= 2; ++k)
                prefs.kregind("Effects: Enable " + chainName + ": " + effm::efnames[effect] + " " +
                                  QString::number(k),
                              chain, effect, k - 1, -1);
        }
    }
}

} // namespace vocabulary
