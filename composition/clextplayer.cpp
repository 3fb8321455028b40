// The editor's main player and the engine players it borrows. The engine
// composition plays every layer through pooled engine players; instead of
// opening a file, the main player is pointed at the two players (one per
// half of the part pair) through which the current layer sounds, so the
// editor's deck controls act on what actually plays. The handles are the
// engine's: nothing here frees them, and every stored handle is forgotten
// whenever the engine's players may change.
#include "composition/clext.h"

#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/lists/clstreaminfo.h"
#include "model/lists/plit.h"
#include "platform/softlib.h"

using platform::New;
using platform::Ref;

void clext::getCurrentBCHandles()
{
    const Ref<compLayerPart> part = clp->Curp();
    if (!part)
        return;
    const Ref<complayerLayer> layer = part->selLayer();
    if (!layer || !layer->item || !layer->item->pst())
        return;
    const Ref<clStreamInfo>& stream = layer->item->pst()->clstreaminfop;
    if (!stream || !clp->xh)
        return;
    for (int half = 0; half < 2; ++half)
        stream->bchndl[std::size_t(half)] = VORTA(compLayer_getBCHandle)(clp->xh, 0, half);
    plav->loadFromHandles(layer->item);
}

void clext::setcurrentBCHandles_NULL()
{
    for (const Ref<clFolder>& folder : clp->fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (const Ref<complayerLayer>& layer : part->layer)
                if (layer && layer->item && layer->item->pst())
                    if (const Ref<clStreamInfo>& stream = layer->item->pst()->clstreaminfop)
                        stream->bchndl = {};
    plav->ResetfromHandles(false);
}

void clext::wavepoints_mode(std::int64_t mode)
{
    wavepoints_modev = mode;
    compositionPanels().redrawEffectPoints(*clp);
}

Ref<compvoc> clext::Currentcompvoc() const
{
    if (!clp)
        return nullptr;
    const Ref<compLayerPart> part = clp->Curp();
    return part ? part->compvocp : nullptr;
}

const Ref<compvoc>& clext::CurrentcompvocNotNil() const
{
    // The part's own settings, held by the part; a reference to a temporary
    // would not outlive this call.
    if (const Ref<compLayerPart> part = clp ? clp->Curp() : nullptr)
        if (part->compvocp)
            return part->compvocp;
    return tempcompvocp;
}
