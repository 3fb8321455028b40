#include "ui/effects/efftypesmenu.h"

#include "model/effects/efftypes.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/widgets/panels/effedisp.h"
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
    if (type < 0 || type >= std::int64_t(panelClasses.size()))
        return nullptr;
    return platform::New<effedisp>(QString::fromLatin1(panelClasses[std::size_t(type)]));
}

} // namespace effm
