// The structure push: the document's played parts and their layers into the
// engine composition. Slot i is part i of partDSPArr; every layer of it gets
// its stream object on both sides. Parts without a slot (other folders
// while one folder plays, and the storage) hold -1 and null handles.
//
// While the engine objects change, the memory pass is held off, the output
// is silent and the composition lock is held, taken in that order. Each
// hold is a guard of its own, so that a failure anywhere in the push gives
// all three back in reverse and the composition sounds again; a layer that
// cannot hand over its stream object (no entry, deck state or stream) gets
// null streams on both sides and the push goes on.
#include "composition/complayer.h"

#include "model/lists/clstreaminfo.h"
#include "platform/exceptions.h"
#include "platform/scopeexit.h"
#include "platform/softlib.h"

using platform::Ref;

namespace {

// The layer's stream object, its values refreshed; null when the layer has
// none to give.
void* pushedStreamHandle(complayerLayer& l)
{
    try {
        l.ClstreamInfo_update();
        const Ref<clStreamInfo> stream = l.streamInfo();
        return stream ? stream->hndl : nullptr;
    } catch (const platform::MissingObjectException&) {
        return nullptr;
    }
}

} // namespace

void compLayer::cp_updateLayers(std::int64_t)
{
    ++engineLayerUpdates;
    if (!xh) {
        // No engine composition: nothing holds a slot.
        for (const Ref<compLayerPart>& p : partAllArr())
            p->clearEngineHandles();
        for (const Ref<compLayerPart>& p : storage)
            p->clearEngineHandles();
        return;
    }
    ::compLayer* const engine = xh;
    VORTA(complayer_noallocation_for_memoryobjects)(engine, 0, 1);
    const platform::ScopeExit allocateAgain(
        [engine] { VORTA(complayer_noallocation_for_memoryobjects)(engine, 0, 0); });

    const std::vector<Ref<compLayerPart>> played = partDSPArr();
    {
        Cp_setNoOutputBusy(1);
        const platform::ScopeExit outputAgain([this] { Cp_setNoOutputBusy(0); });

        // A part that leaves the played ones (the storage too) must not keep
        // a handle to a slot this push destroys or gives to another part.
        for (const Ref<compLayerPart>& p : partAllArr())
            p->clearEngineHandles();
        for (const Ref<compLayerPart>& p : storage)
            p->clearEngineHandles();

        Cp_mut();
        const platform::ScopeExit unlock([this] { Cp_mutun(); });
        clextp->setcurrentBCHandles_NULL();
        cp_listBuffers();
        Cp_partc(std::int64_t(played.size()));
        for (std::size_t i = 0; i < played.size(); ++i) {
            compLayerPart& p = *played[i];
            const auto slot = std::int64_t(i);
            Cp_layerc(slot, p.layerCount());
            p.indd = slot;
            p.xh = {static_cast<clPart*>(cp_compLayer_getptr(0, slot, 0, 0)),
                    static_cast<clPart*>(cp_compLayer_getptr(0, slot, 1, 0))};
            p.xhab = static_cast<clPartAB*>(cp_compLayer_getptr(0, slot, 2, 0));
            for (std::size_t k = 0; k < p.layer.size(); ++k) {
                const auto index = std::int64_t(k);
                Cp_setlayer(slot, index, 0, nullptr);
                Cp_setlayer(slot, index, 1, nullptr);
                complayerLayer* const l = p.layer[k].get();
                void* const stream = l ? pushedStreamHandle(*l) : nullptr;
                Cp_setlayerStreamInfo(slot, index, 0, stream);
                Cp_setlayerStreamInfo(slot, index, 1, stream);
                if (!l)
                    continue;
                l->indd = index;
                l->xh = {static_cast<clLayer*>(cp_compLayer_getptr(1, slot, index, 0)),
                         static_cast<clLayer*>(cp_compLayer_getptr(1, slot, index, 1))};
            }
        }
        Cp_sub(3);
        cp_listBuffersPost();
    }
    // Each part's values to its slot; a part that cannot send them (a
    // layer missing, or without the player its scaled length needs) plays
    // with the slot's defaults, and the push goes on.
    for (const Ref<compLayerPart>& p : played)
        try {
            p->update();
        } catch (const platform::MissingObjectException&) {
        }
    cp_updateEffChains(0);
}
