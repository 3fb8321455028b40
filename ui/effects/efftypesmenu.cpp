#include "ui/effects/efftypesmenu.h"

#include "model/effects/efftypes.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/effects/panels/typepanels.h"
#include "ui/kit/menus/dmenu.h"

#include <array>

namespace effm {

namespace {

// The panel class that serves each type.
constexpr std::array<const char*, 20> panelClasses = {
    "DelayDisplayClass",   "EQDisplayClass",         "FilterDisplayClass",     "FlangerDisplayClass",
    "PhaserDisplayClass",  "ReverbDisplayClass",     "NothingDisplayClass",    "ControlsDisplayClass",
    "EQDisplayClassBig",   "dist1view",              "effDist2view",           "effDynamView",
    "NothingDisplayClass", "EQDisplayClassBigPa",    "ReverbTDisplayClass",    "eightweightdisplayclass",
    "ReverbFadeDisplayClass", "dumbeddydisp",        "efflofiview",            "mbandlimeffsc"};

} // namespace

void addEffects(DMenu& menu, const QString& prefix)
{
    for (std::int64_t i = 0; i < count; ++i) {
        const QString name = platform::At(efnames, i);
        if (platform::TextEquals(name, QStringLiteral("empty")))
            continue;
        menu.AddItem(prefix + name, QString());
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
    case 9: return New<dist1view>();
    case 10: return New<effDist2view>();
    case 11: return New<effDynamView>();
    case 17: return New<dumbeddydisp>();
    case 18: return New<efflofiview>();
    case 19: return New<mbandlimeffsc>();
    default: break;
    }
    if (type < 0 || type >= std::int64_t(panelClasses.size()))
        return nullptr;
    // The large equalisers and reverbs and the eight-band weighting keep the
    // bare frame until their panels come.
    return New<effedisp>(QString::fromLatin1(panelClasses[std::size_t(type)]));
}

} // namespace effm
