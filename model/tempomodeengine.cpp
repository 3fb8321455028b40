/*
 * Flattens the setup of a tempo mode into a list of numbered values and passes it to one unit of
 * the player. tempoModeValues() takes the integers, the floats and the solo flag of each parameter
 * set in turn, and closes with a single idle bypass value under set 0. tempoModeSend() builds that
 * list, sets the mode and then sends the values in list order, choosing the integer or float
 * export by each value's flag.
 */
#include "model/tempomodeengine.h"

#include "model/tempomodedefine.h"
#include "model/tempomodedefineparams.h"
#include "model/tempomodesetup.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace {

constexpr int kIntCount = 15;
constexpr int kFloatCount = 99;
constexpr int kBypassIndex = 19;
constexpr int kSoloIndex = 20;

} // namespace

QList<tempoModeParamValue> tempoModeValues(const tempoModeSetup& setup)
{
    QList<tempoModeParamValue> values;
    const tempoModeDefine& define = *setup.paramsp;
    for (int set = 0; set < define.numsubparams(); ++set) {
        for (int i = 0; i < kIntCount; ++i)
            values.append({false, set, i, double(setup.ival_get(set, i))});
        for (int i = 0; i < kFloatCount; ++i)
            values.append({true, set, i, setup.fval_get(set, i)});
        const platform::Ref<tempomodedefineParams> params = define.params_sb(set);
        // A set that params_sb() can't give, because the definition holds fewer, counts as not
        // soloed.
        values.append({false, set, kSoloIndex, params && params->solo ? 1.0 : 0.0});
    }
    values.append({false, 0, kBypassIndex, double(define.bypass_atidle)});
    return values;
}

void tempoModeSend(BC* player, int unit, const tempoModeSetup& setup)
{
    const QList<tempoModeParamValue> values = tempoModeValues(setup);
    // Every export is bound before the first call, so that a missing one
    // leaves the player untouched.
    auto setMode = VORTA(BC_setIVal);
    auto setInt = VORTA(BC_tempoMode_setParamI);
    auto setFloat = VORTA(BC_tempoMode_setParamF);
    setMode(player, 0, unit, int(setup.typeval));
    for (const tempoModeParamValue& v : values) {
        if (v.isFloat)
            setFloat(player, unit, v.set, v.index, float(v.value));
        else
            setInt(player, unit, v.set, v.index, int(v.value));
    }
}
