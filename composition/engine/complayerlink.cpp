// The document's side of its engine composition: making and destroying it,
// putting it into slot indd of the main and the headphone sound system and
// taking it out, and one thin method per engine export it uses. Every
// method reads xh at the call; those that can do without it make no engine
// call while it is null and answer 0 or null. A missing export raises the
// function-not-found failure to the caller; the steps after it do not run.
#include "composition/complayer.h"

#include "model/bridge/amo.h"
#include "model/effects/effchain.h"
#include "platform/checked.h"
#include "platform/scopeexit.h"
#include "platform/softlib.h"

using platform::Ref;

namespace {

// Chain 0 of the document's effect entry, or nothing.
Ref<effChain> documentMasterChain(const compLayer& d)
{
    if (!d.effItem)
        return nullptr;
    if (!d.effItem->pst())
        throw platform::MissingObjectException("composition: no deck state of the effect entry");
    return d.effItem->pst()->effc[0];
}

} // namespace

compLayer::~compLayer()
{
    try {
        Cp_del();
    } catch (const platform::FunctionNotFoundException&) {
        // The library that made the composition is gone with it.
    }
}

void compLayer::Cp_new()
{
    if (xh)
        Cp_del();
    xh = VORTA(compLayer_new)(int(amo::sysMonoMixAsChans()), int(amo::OutputSampleRate));
    // The stage (made after the first engine composition) moves to the new
    // composition's limiter with all its settings and band chains.
    if (pmband) {
        try {
            pmband->setptr(0, cp_compLayer_getptr(2, 0, 0, 0));
            pmband->update();
        } catch (const platform::FunctionNotFoundException&) {
            // An engine without the limiter's or the effect chains' exports:
            // as at the document's construction, the stage goes without.
        }
    }
}

void compLayer::Cp_del()
{
    if (!xh)
        return;
    // A sound system still mixing the composition would read it after it is
    // freed: out of the systems it was put into first, where they still run.
    for (std::size_t s = 0; s < amo::syshap.size(); ++s)
        if (connectedTo[s] && connectedTo[s] == amo::syshap[s])
            VORTA(SC_setCompLayers)(connectedTo[s], int(indd), nullptr);
    connectedTo = {};
    ::compLayer* gone = xh;
    xh = nullptr;
    VORTA(compLayer_delete)(gone);
}

void compLayer::Cp_conn(std::int64_t flag)
{
    ++engineConnects;
    Cp_setInt(11, 0, 0, amo::HeadphonesOK() ? 0 : 1);
    if (flag == 0)
        for (std::int64_t i = 0; i < nfolds(); ++i) {
            const Ref<clFolder>& folder = platform::At(fold, i);
            if (!folder)
                throw platform::MissingObjectException("composition: a missing folder");
            for (std::int64_t j = 0; j < PartCount(i); ++j) {
                const Ref<compLayerPart>& p = platform::At(folder->part, j);
                if (!p)
                    throw platform::MissingObjectException("composition: a missing part");
                p->Connect();
                for (std::int64_t k = 0; k < p->layerCount(); ++k) {
                    const Ref<complayerLayer>& l = platform::At(p->layer, k);
                    if (!l)
                        throw platform::MissingObjectException("composition: a missing layer");
                    l->Connect();
                }
            }
        }
    if (const Ref<::effChain> chain = documentMasterChain(*this))
        chain->reconstruct(0, -1);
    for (std::size_t s = 0; s < amo::syshap.size(); ++s)
        if (SC* system = amo::syshap[s]) {
            VORTA(SC_setCompLayers)(system, int(indd), xh);
            connectedTo[s] = xh ? system : nullptr;
        }
    if (!clfxp)
        throw platform::MissingObjectException("composition: no effect options");
    clfxp->update(*this);
}

void compLayer::Cp_disconn(std::int64_t flag)
{
    ++engineDisconnects;
    for (std::size_t s = 0; s < amo::syshap.size(); ++s)
        if (SC* system = amo::syshap[s]) {
            VORTA(SC_setCompLayers)(system, int(indd), nullptr);
            connectedTo[s] = nullptr;
        }
    if (xh)
        VORTA(compileLayers_disconnectUnits)(xh);
    if (flag != 0)
        return;
    for (const Ref<clFolder>& folder : fold) {
        if (!folder)
            throw platform::MissingObjectException("composition: a missing folder");
        for (const Ref<compLayerPart>& p : folder->part) {
            if (!p)
                throw platform::MissingObjectException("composition: a missing part");
            p->Disconnect();
            for (const Ref<complayerLayer>& l : p->layer) {
                if (!l)
                    throw platform::MissingObjectException("composition: a missing layer");
                l->Disconnect();
            }
        }
    }
    if (const Ref<::effChain> chain = documentMasterChain(*this))
        chain->releas(-1);
}

// ---- Locks ------------------------------------------------------------------

void compLayer::Cp_mut()
{
    if (xh)
        VORTA(compLayer_mut)(xh);
}

void compLayer::Cp_mutun()
{
    if (xh)
        VORTA(compLayer_mutun)(xh);
}

void compLayer::Cp_mut_output()
{
    if (xh)
        VORTA(compLayer_mut_output)(xh);
}

void compLayer::Cp_mutun_output()
{
    if (xh)
        VORTA(compLayer_mutun_output)(xh);
}

// ---- Forwarding ---------------------------------------------------------------

void compLayer::Cp_setInt(std::int64_t selector, std::int64_t index1, std::int64_t index2, std::int64_t value)
{
    if (xh)
        VORTA(compLayer_setint)(xh, int(selector), int(index1), int(index2), int(value));
}

std::int64_t compLayer::Cp_getint(std::int64_t selector, std::int64_t a, std::int64_t b, std::int64_t c)
{
    return xh ? VORTA(compLayer_getint)(xh, int(selector), int(a), int(b), int(c)) : 0;
}

void compLayer::Cp_setf(std::int64_t selector, std::int64_t index1, std::int64_t index2, double value)
{
    if (xh)
        VORTA(compLayer_setf)(xh, int(selector), int(index1), int(index2), float(value));
}

double compLayer::cp_compLayer_getf(std::int64_t selector, std::int64_t a, std::int64_t flag, double x)
{
    return xh ? double(VORTA(compLayer_getf)(xh, int(selector), int(a), int(flag), float(x))) : 0.0;
}

void compLayer::Cp_sub(std::int64_t command)
{
    if (xh)
        VORTA(compLayer_sub)(xh, int(command));
}

void* compLayer::cp_compLayer_getptr(std::int64_t kind, std::int64_t a, std::int64_t b, std::int64_t c)
{
    return xh ? VORTA(compLayer_getptr)(xh, int(kind), int(a), int(b), int(c)) : nullptr;
}

void compLayer::cp_compLayer_setptr(std::int64_t type, std::int64_t kind, std::int64_t part, std::int64_t layer,
                                    std::int64_t side, void* pointer)
{
    if (xh)
        VORTA(compLayer_setptr)(xh, int(type), int(kind), int(part), int(layer), int(side), pointer);
}

void compLayer::Cp_setlayer(std::int64_t part, std::int64_t layer, std::int64_t side, BC* player)
{
    if (xh)
        VORTA(compLayer_setLayer)(xh, int(part), int(layer), int(side), player);
}

void compLayer::Cp_setlayerStreamInfo(std::int64_t part, std::int64_t layer, std::int64_t side, void* handle)
{
    if (xh)
        VORTA(compLayer_setLayerStreamInfo)(xh, int(part), int(layer), int(side),
                                            static_cast<::clStreamInfo*>(handle));
}

void compLayer::Cp_setNoOutputBusy(std::int64_t flag)
{
    if (xh)
        VORTA(compLayer_setNoOutputBusy)(xh, int(flag));
}

void compLayer::Cp_openingNewclFile()
{
    if (xh)
        VORTA(complayer_openingNewclFile)(xh, 0, 0);
}

void compLayer::cp_listBuffers() { VORTA(compLayer_listBuffers)(xh); }

void compLayer::cp_listBuffersPost() { VORTA(compLayer_listBuffersPost)(xh); }

void compLayer::cp_clRender_start(std::int64_t mode) { VORTA(clRender_start)(xh, int(mode)); }

double compLayer::cp_clRender_Progress(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return double(VORTA(clRender_Progress)(xh, int(a), int(b), int(c)));
}

convs* compLayer::clRender_finish() { return VORTA(clRender_finish)(xh); }

void compLayer::clRender_cancel() { VORTA(clRender_cancel)(xh); }

// ---- Composites -----------------------------------------------------------------

void compLayer::cp_setLayerNULL(std::int64_t part, std::int64_t layer)
{
    Cp_mut();
    const platform::ScopeExit unlock([this] { Cp_mutun(); });
    Cp_setlayer(part, layer, 0, nullptr);
    Cp_setlayer(part, layer, 1, nullptr);
}

void compLayer::cp_SetPartEffChainNULL(std::int64_t part)
{
    if (part == -1)
        return;
    Cp_mut();
    const platform::ScopeExit unlock([this] { Cp_mutun(); });
    cp_compLayer_setptr(0, 1, part, 0, 0, nullptr);
    cp_compLayer_setptr(0, 1, part, 0, 1, nullptr);
}
