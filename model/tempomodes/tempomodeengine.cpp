/*
 * Flattens a set-up into engine calls: the type first, then set by set its choices, values and
 * solo switch, and last the bypass setting. Each set sends the full index ranges whatever the type
 * defines, so within the sets sent no index keeps a value of the type before.
 */
#include "model/tempomodes/tempomodeengine.h"

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace {

constexpr int kIntCount = 15;
constexpr int kFloatCount = 99;
// This index and the solo index lie above the choice range 0 to 14, so a type's choices cannot
// reach them.
constexpr int kBypassIndex = 19;
constexpr int kSoloIndex = 20;

} // namespace

void tempoModeSend(BC* player, int unit, const tempoModeSetup& setup)
{
    // Every export is bound before the first call, so that a missing one
    // leaves the player untouched.
    const auto setMode = VORTA(BC_setIVal);
    const auto setInt = VORTA(BC_tempoMode_setParamI);
    const auto setFloat = VORTA(BC_tempoMode_setParamF);
    const tempoModeDefine& define = *setup.paramsp;
    setMode(player, 0, unit, int(setup.typeval));
    for (int set = 0; set < define.numsubparams(); ++set) {
        for (int i = 0; i < kIntCount; ++i)
            setInt(player, unit, set, i, int(setup.ival_get(set, i)));
        for (int i = 0; i < kFloatCount; ++i)
            setFloat(player, unit, set, i, float(setup.fval_get(set, i)));
        const platform::Ref<tempomodedefineParams> params = define.params_sb(set);
        // params_sb gives nothing for a set past the last; its solo switch then goes out as 0.
        setInt(player, unit, set, kSoloIndex, params && params->solo ? 1 : 0);
    }
    setInt(player, unit, 0, kBypassIndex, int(define.bypass_atidle));
}
