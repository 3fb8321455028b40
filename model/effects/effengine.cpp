/*
 * Connects effect chains to the running sound systems and sends the global effect preferences to
 * the engine. The grid's chains are bound cell by cell through their first handle; transition
 * chains use the first handle for kind 0 and the second for other kinds. Binding passes raw engine
 * handles, so a chain whose handles are rebuilt has to be bound again, as setTrChainToSysReset
 * does.
 */
#include "model/effects/effengine.h"

#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::At;
using platform::Ref;

namespace effm {

namespace {

// The main sound system; MissingObjectException while it does not run.
SC* mainSystem()
{
    if (amo::syshap[0] == nullptr)
        platform::throwMissingObject();
    return amo::syshap[0];
}

} // namespace

std::array<std::int64_t, 2> globaleffectpreference{};
std::array<std::int64_t, 4> globalewbpreference{};
std::int64_t points_uniqueid_counter = 0;

// The main system is fetched first, so when it does not run this throws before anything is bound.
// Position 9 of rows 8 and 9 is also bound to the cue system when there is one; on the main system
// those two cells are first set to nothing and then bound.
void setChainsToSys(std::int64_t)
{
    SC* const main = mainSystem();
    SC* const cue = amo::CueSystemAvailable ? amo::syshap[1] : nullptr;
    const auto bind = VORTA(SC_setEffChain);
    const auto sharedWithCue = [&](std::int64_t row, std::int64_t position) {
        return cue != nullptr && (row == 8 || row == 9) && position == 9;
    };
    for (std::int64_t row = 0; row < chainRows; ++row) {
        for (std::int64_t position = 0; position < gridPositions; ++position) {
            VortaEffChain* const chain = At(At(Container, row), position)->han[0];
            if (sharedWithCue(row, position))
                bind(main, 0, int(row), int(position), 0, nullptr, 0);
            bind(main, 0, int(row), int(position), 0, chain, 0);
        }
    }
    if (cue == nullptr)
        return;
    // The cue system gets the same first handles that the main system was given for these cells.
    for (std::int64_t row : {8, 9})
        bind(cue, 0, int(row), 9, 0, Container[std::size_t(row)][9]->han[0], 0);
}

// A null chain unbinds the place. Kind 0 needs the main system and throws without it. Other kinds
// go to the preview system, or to the main one when the "prel main" setting is 1, and do nothing
// if that system is absent.
void setTrChainToSys(std::int64_t kind, std::int64_t deck, std::int64_t part, const Ref<effChain>& chain,
                     std::int64_t tail)
{
    if (kind == 0) {
        VortaEffChain* const handle = chain ? chain->han[0] : nullptr;
        VORTA(SC_setEffChain)(mainSystem(), 1, 0, int(deck), int(part), handle, int(tail));
        return;
    }
    SC* target = amo::Previewsyshap();
    if (Globals::Prefs->Int(QStringLiteral("prel main"), 0) == 1)
        target = amo::syshap[0];
    if (target == nullptr)
        return;
    VortaEffChain* const handle = chain ? chain->han[1] : nullptr;
    // The part is turned round for these kinds: part 0 is sent as 1 and part 1 as 0.
    VORTA(SC_setEffChain)(target, 1, int(kind), int(deck), int(1 - part), handle, int(tail));
}

// The place is emptied first so that the engine is not left using the old handle while the chain
// is reconstructed. The chain must not be null, and it is bound again with a tail of 0.
void setTrChainToSysReset(std::int64_t kind, std::int64_t deck, std::int64_t part, const Ref<effChain>& chain)
{
    setTrChainToSys(kind, deck, part, nullptr, 0);
    chain->reconstruct(0, kind);
    setTrChainToSys(kind, deck, part, chain, 0);
}

void RecreateHandles()
{
    for (std::int64_t row = 0; row < chainRows; ++row) {
        for (std::int64_t position = 0; position < gridPositions; ++position) {
            const Ref<effChain>& chain = At(At(Container, row), position);
            if (chain->Count() == 0)
                continue;
            chain->reconstruct(0, 0);
            // The stored bypass state is applied again after the rebuild.
            chain->bypass(0, chain->bypassv);
        }
    }
}

void releasehan()
{
    // A start that ended before the effects were set up left the cells
    // empty: there is nothing of theirs to release.
    for (std::int64_t row = 0; row < 10; ++row) {
        for (std::int64_t position = 0; position < gridPositions; ++position) {
            const Ref<effChain>& chain = At(At(Container, row), position);
            if (chain && chain->Count() > 0)
                chain->releash(0);
        }
    }
}

// The engine is called before the value is stored, so a missing export leaves the array as it was.
// Only the value is kept; b and c are just passed on.
void cp_setGlobalEffectPreference(std::int64_t which, std::int64_t b, std::int64_t c, std::int64_t value, double)
{
    VORTA(setGlobalEffectPreference)(int(which), int(b), int(c), int(value));
    At(globaleffectpreference, which) = value;
}

void cp_setGlobalEWBPreference(std::int64_t which, std::int64_t b, std::int64_t c, std::int64_t value, double x)
{
    VORTA(setGlobalEWBPreference)(int(which), int(b), int(c), int(value), x);
    At(globalewbpreference, which) = value;
}

void LimitedRTPrefsSet()
{
    const pprefs& prefs = *Globals::Prefs;
    // The zeros are sent even when the main switch is off, which clears limits set earlier.
    std::int64_t twoBands = 0, monoEight = 0, monoEffects = 0;
    if (prefs.Int(QStringLiteral("limited rt mainenable"), 0) == 1) {
        twoBands = prefs.Int(QStringLiteral("limited rt ewb42"), 0);
        monoEight = prefs.Int(QStringLiteral("limited rt ewb4mono"), 0);
        monoEffects = prefs.Int(QStringLiteral("limited rt effmono"), 0);
    }
    cp_setGlobalEWBPreference(0, 0, 0, twoBands, 0);
    cp_setGlobalEWBPreference(1, 0, 0, monoEight, 0);
    cp_setGlobalEffectPreference(1, 0, 0, monoEffects, 0);
}

void LimitedRTInitPrefs() { LimitedRTPrefsSet(); }

void cp_EWB_init() { VORTA(EWB_init)(); }

// The counter is raised before it is returned, so the first id is 1.
std::int64_t points_uniqueid_new() { return ++points_uniqueid_counter; }

} // namespace effm
