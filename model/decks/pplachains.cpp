// The deck's two effect chains in the engine's per-deck effect slots: decks
// A and B use the main sound system's slots (kind 0), the transition
// editor's preview players the preview system's (kind 1); other decks have
// none.
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effengine.h"
#include "model/effects/effgrid.h"
#include "platform/checked.h"
#include "model/bridge/mainwindowrequests.h"

using platform::Ref;

// Decks that are neither a main player nor a transition preview return at once, and mainpla wins
// when both are set. Mode 1 sends the state's chains through the reset call, mode 2 takes them out
// of the engine, and other modes install them.
void ppla::updateChain(std::int64_t mode)
{
    std::int64_t kind;
    if (mainpla == 1)
        kind = 0;
    else if (transiMode == 1)
        kind = 1;
    else
        return;
    pplastate& state = *PlayerState();
    auto& kindSlots = platform::At(effm::transEff, kind);
    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<effChain> chain = state.efft(i, 0);
        // A reference into the table shared by the decks, so assigning to it changes which chain
        // the table keeps alive for this deck.
        Ref<effChain>& slot = platform::At(platform::At(kindSlots, ind_), i);
        if (chain) {
            chain->reconstruct(1, kind);
            slot = chain;
            if (mode == 1) {
                effm::setTrChainToSysReset(kind, ind_, i, chain);
            } else if (mode == 2) {
                slot = nullptr;
                effm::setTrChainToSys(kind, ind_, i, nullptr, 0);
            } else {
                effm::setTrChainToSys(kind, ind_, i, chain, 0);
            }
        } else {
            // A state without a chain here must also clear the engine slot, or the chain of an
            // earlier state would stay in place.
            slot = nullptr;
            effm::setTrChainToSys(kind, ind_, i, nullptr, 0);
        }
        if (kind == 0)
            mainwindow::requests().UpdUICheck(QStringLiteral("teff"));
    }
}

// Detaches each chain from the engine and drops the table's reference before calling releas on it.
// The main branch passes transeffdone, which markTranseffDone sets to 1.
void ppla::updateChainRel()
{
    if (mainpla == 1) {
        for (std::int64_t i = 0; i < 2; ++i) {
            effm::setTrChainToSys(0, ind_, i, nullptr, transeffdone);
            platform::At(platform::At(platform::At(effm::transEff, 0), indd), i) = nullptr;
            if (const Ref<effChain> chain = PlayerState()->efft(i, 0))
                chain->releas(0);
        }
    }
    if (transiMode == 1) {
        for (std::int64_t j = 0; j < 2; ++j) {
            effm::setTrChainToSys(1, ind_, j, nullptr, 0);
            platform::At(platform::At(platform::At(effm::transEff, 1), ind_), j) = nullptr;
            if (const Ref<effChain> chain = PlayerState()->efft(j, 0))
                chain->releas(1);
        }
    }
}
