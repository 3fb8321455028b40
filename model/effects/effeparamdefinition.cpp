#include "model/effects/effeparamdefinition.h"

#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/effects/effparamdefine.h"

effeparamdefinition::effeparamdefinition(const effe& unit)
{
    if (!effm::effparamdefinep)
        return;
    const platform::Ref<effParamDefineItem> definition = effm::effparamdefinep->effectbyname(unit.GetName());
    for (std::int64_t i = 0; i < definition->paramCount(); ++i)
        names.append(definition->paramnamebyidx(i));
}
