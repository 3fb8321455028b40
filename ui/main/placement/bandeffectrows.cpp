// A band is shown when its solo or its show-effects value is 1. Its six
// effect slots (effects 0 to 2 of chain 0, then of chain 1) go in three
// rows of two through the canvas's effect-unit event, which places both
// panels and answers the height; a row whose first slot is empty is left
// out whole, its second effect with it.
#include "ui/main/placement/bandeffectrows.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/mbandbands.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

using platform::Ref;

namespace {

// Effect `index` of the band's chain; none for a missing chain or slot.
Ref<effe> slot(const mbandBands& bands, std::size_t band, std::size_t chain, std::int64_t index)
{
    const Ref<effChain>& effects = bands.eff[band][chain];
    if (!effects || index >= effects->Count())
        return nullptr;
    return effects->Eff[std::size_t(index)];
}

} // namespace

void UpdUIAddBandEffectRows(maw& window, const mbandBands& bands, std::int64_t& top)
{
    for (std::size_t band = 0; band < 3; ++band) {
        if (bands.solov[band] != 1 && bands.showfxv[band] != 1)
            continue;
        const Ref<effe> rows[3][2] = {
            {slot(bands, band, 0, 0), slot(bands, band, 0, 1)},
            {slot(bands, band, 0, 2), slot(bands, band, 1, 0)},
            {slot(bands, band, 1, 1), slot(bands, band, 1, 2)},
        };
        for (const auto& row : rows) {
            if (!row[0])
                continue;
            top += window.interf->AddEffectUnit(row[0], window.tabl, top, row[1]);
        }
    }
}
