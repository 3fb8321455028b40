// The document's effect options on their way to the engine composition:
// the output rate first (the engine turns its second-based effect lengths
// into frames with it), then each option under its selector.
#include "composition/complayer.h"

#include "model/bridge/amo.h"

void clFX::update(compLayer& d) const
{
    d.Cp_setInt(18, 0, 0, amo::OutputSampleRate);
    d.Cp_setInt(19, 0, 0, includefadeinFXpoints);
    d.Cp_setInt(20, 0, 0, paramsmoothingv);
    d.Cp_setInt(21, 0, 0, layerfx_includetail ? 1 : 0);
    d.Cp_setInt(22, 0, 0, normalize_audiofiles);
    d.Cp_setInt(23, 0, 0, partbpmtoeffects);
    d.Cp_setInt(26, 0, 0, tinierprocessblocks);
}
