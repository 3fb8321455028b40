/*
 * Holds the application-wide stores and hands out default set-ups from them. A caller always gets
 * a set-up of its own, so changing it leaves the stored default as it was.
 */
#include "model/tempomodes/tempomodestore.h"

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>

using platform::Ref;

namespace Module2 {

std::array<Ref<tempoModeSetup>, 14> tempoModeDefaultv;
QList<Ref<tempoModeSetup>> tempoModePreset;
Ref<tempoModeDefine> tempomodedefinep;
Ref<tempoModifiersc> tempoModifierView;
std::array<Ref<tempoModifiersc>, 5> tempoModifierViewA;
std::array<Ref<tempoModifiersc>, 3> tempoModifierViewComp;

Ref<tempoModeSetup> tempoModeDefaultGet(std::int64_t type)
{
    if (const Ref<tempoModeSetup>& stored = platform::At(tempoModeDefaultv, type))
        return stored->Duplicate();
    auto setup = platform::New<tempoModeSetup>();
    // The order matters: a new set-up starts as "AU", and reset works on whichever type's sets are
    // loaded.
    setup->type_set(type);
    setup->reset();
    return setup;
}

void sortTempoModePresets()
{
    // Sorts in place, so a position noted before the call may afterwards belong to another preset.
    std::stable_sort(tempoModePreset.begin(), tempoModePreset.end(),
                     [](const Ref<tempoModeSetup>& a, const Ref<tempoModeSetup>& b) {
                         return platform::CompareText(a->name, b->name) < 0;
                     });
}

} // namespace Module2
