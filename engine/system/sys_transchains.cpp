// Transition effect chains: the chains the application installs per main
// deck and per preview deck for the transition in progress, the step of the
// mixer pass that runs them over each deck's block with its position, and
// the tails of replaced chains that ring out on silence.

#include <algorithm>

#include "core/common76.h"
#include "deck/player.h"
#include "effects/effchain.h"
#include "effects/transpoints.h"
#include "system/sys.h"

namespace {

constexpr int kStep = 64; // frames between automation evaluations

} // namespace

void chainTailPhase(effChain* chain, bool ringOut)
{
    if (!ringOut) {
        chain->setTailActive(false);
        chain->tailRemaining = 0;
    } else if (!chain->tailActive()) {
        chain->setTailActive(true);
        chain->tailCalc(2);
    }
}

int SC::setTransEff(int set, int deck, int slot, effChain* chain, int mode)
{
    effChain* evicted = nullptr;
    lockM();
    if (set == 0) {
        effChain* old = transitionChains[0][deck][slot];
        if (old == nullptr || old == chain) {
            // The running chain of the now-playing deck keeps its state.
            if (chain != nullptr && !(slot == 0 && deck == nowPlayingSlot))
                chain->reset();
        } else if (mode == 1) {
            effChain** places = tailChains[deck][slot];
            // A chain installed again while its tail rings is taken back
            // first, so it can never be the tail that gives way below.
            for (int p = 0; p < 10; ++p)
                if (chain != nullptr && places[p] == chain) {
                    places[p] = nullptr;
                    chain->tailCalc(1);
                }
            old->tailCalc(0);
            if (old->tailRemaining >= 1) {
                int place = -1;
                for (int p = 0; p < 10 && place == -1; ++p)
                    if (places[p] == nullptr)
                        place = p;
                if (place == -1) {
                    // All taken: the tail closest to its end gives way.
                    place = 0;
                    for (int p = 1; p < 10; ++p)
                        if (places[p]->tailRemaining < places[place]->tailRemaining)
                            place = p;
                    evicted = places[place];
                }
                places[place] = old;
            }
            if (chain != nullptr)
                chain->reset();
        }
    }
    transitionChains[set][deck][slot] = chain;
    unlockM();
    if (evicted != nullptr)
        evicted->deleter();
    return 0;
}

VORTA_API int SC_setEffChain(SC* sc, int kind, int a, int b, int c, VortaEffChain* handle, int mode)
{
    auto* chain = static_cast<effChain*>(handle);
    // Tails that ended since the last call are freed here, outside M: a
    // system without its conversion threads frees them no later than this.
    sc->freeFinishedTails();
    if (kind == 0) {
        if (a < 0 || a >= SC::kSlots || b < 0 || b >= 10)
            return 0;
        MixHold hold(sc);
        sc->slotChains[a][b] = chain;
    } else if (kind == 1) {
        if (a < 0 || a > 1 || b < 0 || b > 1 || c < 0 || c > 1)
            return 0;
        sc->setTransEff(a, b, c, chain, mode);
    }
    return 0;
}

void SC::transitionChainStep(int frames, const double bpm[2], const double before[2], const double after[2],
                             const int fileRate[2], bool effectOutput[2])
{
    for (int d = 0; d < 2; ++d) {
        const bool nowPlaying = d == nowPlayingSlot;
        BC* player = mixSlots[d];
        effChain* const* chains = transitionChains[0][d];
        for (int slot = 0; slot < (nowPlaying ? 2 : 1); ++slot) {
            effChain* chain = chains[slot];
            if (chain == nullptr)
                continue;
            // The chain that hands its deck parameters to the player: the
            // now-playing deck's second chain, or its first without one.
            const bool apply = !nowPlaying || slot == 1 || chains[1] == nullptr;
            chain->setBPM(bpm[d]);
            for (int done = 0; done < frames; done += kStep) {
                const int n = std::min(kStep, frames - done);
                float* step[2] = {deckBuf[d][0] + done, deckBuf[d][1] != nullptr ? deckBuf[d][1] + done : nullptr};
                chainTailPhase(chain, nowPlaying && currentDeckFadedOut != 0);
                const double f = static_cast<double>(done) / frames;
                transitionParams->position = before[d] * (1 - f) + after[d] * f;
                chain->transParams(nowPlaying ? 1 : 0, transitionParams, fileRate[d],
                                   player != nullptr ? player->fadeInStart.load() : 0.0, 0, 0.0f);
                if (player != nullptr)
                    player->setEffParams(chain, slot, apply);
                chain->bypassDry(false);
                chain->setMinimalSmooth(true);
                if (doEffCont(chain, step, nullptr, n))
                    effectOutput[d] = true;
            }
        }
    }
}

void SC::tailStep(int frames)
{
    const int ch = busChannels;
    for (int deck = 0; deck < 2; ++deck)
        for (int slot = 0; slot < 2; ++slot)
            for (int place = 0; place < 10; ++place) {
                effChain* chain = tailChains[deck][slot][place];
                if (chain == nullptr)
                    continue;
                clearBuf(scratchBuf, ch, frames);
                for (int done = 0; done < frames; done += kStep) {
                    const int n = std::min(kStep, frames - done);
                    float* step[2] = {scratchBuf[0] + done, scratchBuf[1] != nullptr ? scratchBuf[1] + done : nullptr};
                    chain->bypassDry(false);
                    chain->transParamsS(n);
                    doEffCont(chain, step, nullptr, n);
                }
                chain->tails_silentResetTest(scratchBuf, frames, ch);
                addBuf(workMain, scratchBuf, ch, frames);
                if (chain->tailRemaining == 0)
                    retireTail(deck, slot, place);
            }
}

void SC::retireTail(int deck, int slot, int place)
{
    effChain*& held = tailChains[deck][slot][place];
    effChain* chain = held;
    if (!chain->finishTail()) {
        // Still the application's: only its tail ends. That frees nothing,
        // since the chain keeps its own reference on each of its effects.
        held = nullptr;
        return;
    }
    for (std::atomic<effChain*>& entry : finishedTails)
        if (entry.load(std::memory_order_relaxed) == nullptr) {
            entry.store(chain, std::memory_order_release);
            held = nullptr;
            return;
        }
    // No entry free yet: the chain waits in its place for a later block.
}

void SC::freeFinishedTails()
{
    for (std::atomic<effChain*>& entry : finishedTails)
        if (effChain* chain = entry.exchange(nullptr, std::memory_order_acquire))
            chain->deleter();
}
