/*
 * Offers the effect types as menu entries and makes the display panel for a type number. Neither
 * function keeps state: one reads the efnames table, the other maps a number to a class.
 */
#include "ui/effects/efftypesmenu.h"

#include "model/effects/efftypes.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/effects/panels/typepanels.h"
#include "ui/kit/menus/dmenu.h"

#include <array>

namespace effm {

void addEffects(DMenu& menu, const QString& prefix)
{
    for (std::int64_t i = 0; i < count; ++i) {
        const QString name = platform::At(efnames, i);
        if (platform::TextEquals(name, QStringLiteral("empty")))
            continue;
        menu.AddItem(prefix + name, QString());
        // The tag is the index in efnames, not the row in the menu: if entry 1 were the skipped
        // name, the second row would carry 2.
        menu.LastItem()->Tag = platform::Variant(i);
    }
}

platform::Ref<effedisp> NewDisplayByType(std::int64_t type)
{
    using platform::New;
    switch (type) {
    case 0: return New<DelayDisplayClass>();
    case 1: return New<EQDisplayClass>();
    case 2: return New<FilterDisplayClass>();
    case 3: return New<FlangerDisplayClass>();
    case 4: return New<PhaserDisplayClass>();
    case 5: return New<ReverbDisplayClass>();
    case 6:
    case 12: return New<NothingDisplayClass>();
    case 7: return New<ControlsDisplayClass>();
    case 8: return New<EQDisplayClassBig>();
    case 9: return New<dist1view>();
    case 10: return New<effDist2view>();
    case 11: return New<effDynamView>();
    case 13: return New<EQDisplayClassBigPa>();
    case 14: return New<ReverbTDisplayClass>();
    case 15: return New<eightweightdisplayclass>();
    case 16: return New<ReverbFadeDisplayClass>();
    case 17: return New<dumbeddydisp>();
    case 18: return New<efflofiview>();
    case 19: return New<mbandlimeffsc>();
    // A number without a case ends in a null reference, so a caller has to test the result.
    default: break;
    }
    return nullptr;
}

} // namespace effm
