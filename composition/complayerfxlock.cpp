// The effect-point lock of a part: while it is on, the engine measures the
// effect points of the part's layers against the length the part had when
// it was locked. Unlocking rewrites the points of the part's chain and of
// every layer's first chain so that each keeps its time against the current
// length.
#include "composition/complayerpart.h"

#include "composition/complayer.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"

using platform::Ref;

namespace {

// Every point of the first point set of every effect of the entry's first
// chain moves to its position times the ratio, within 0 to 1.
void rescaleEffectPoints(const Ref<plit>& entry, double ratio)
{
    if (!entry || !entry->pst())
        return;
    const Ref<effChain>& chain = entry->pst()->effc[0];
    if (!chain)
        return;
    for (const Ref<effe>& effect : chain->Eff) {
        if (!effect || !effect->pPoints[0])
            continue;
        for (const Ref<PointArr>& envelope : effect->pPoints[0]->params) {
            if (!envelope || !envelope->points)
                continue;
            for (const Ref<PointXY>& point : envelope->points->p)
                if (point)
                    point->setX(std::max(0.0, std::min(1.0, point->X() * ratio)));
        }
    }
}

} // namespace

void compLayerPart::lockFXP(bool)
{
    if (fxLenLock == 0) {
        fxLenLock = lenSecsWithFade();
    } else {
        const double length = lenSecsWithFade();
        // A part of no length has no span to measure against: the points
        // keep their positions, brought within 0 to 1.
        const double ratio = length == 0 ? 1 : fxLenLock / length;
        rescaleEffectPoints(effItem, ratio);
        for (const Ref<complayerLayer>& each : layer)
            if (each)
                rescaleEffectPoints(each->item, ratio);
        fxLenLock = 0;
        if (clp)
            compositionPanels().effectPointsMoved(*clp);
    }
    cp_compLayerPart_setf(6, 0, 0, fxLenLock);
}
