// The effects module's binding of chains to the engine's sound systems:
// each system holds a 40 x 10 table of effect chains that its mixer runs for
// its decks, buses and players, and a 2 x 2 x 2 table of transition chains
// run during the hand-over from one deck to the other. Also the engine's
// global effect switches (with the limited real-time settings), the shared
// set-up of the "ZA Rovore" engines, and the ids of automation envelopes.
// Engine exports are bound by name at the call.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class effChain;

namespace effm {

// Binds engine chain 0 of every grid chain of rows 0 to 39 into the main
// sound system, row by row; while the cue system runs, the chains of rows 8
// and 9 at position 9 are bound into it as well (after their cells on the
// main system were cleared and bound again). The argument is not read.
// MissingObjectException when the main system does not run.
void setChainsToSys(std::int64_t unused);
// Binds a transition chain (nothing unbinds the place) for deck and part:
// kind 0 its engine chain 0 into the main system; any other kind its engine
// chain 1 into the prelisten system (the main one when the setting "prel
// main" is 1) with the part mirrored, and nothing when that system does not
// run. tail 1 lets a replaced chain of the main table sound on as a tail.
void setTrChainToSys(std::int64_t kind, std::int64_t deck, std::int64_t part, const platform::Ref<effChain>& chain,
                     std::int64_t tail);
// Unbinds the place, rebuilds the chain's engine side of that kind and binds
// it again.
void setTrChainToSysReset(std::int64_t kind, std::int64_t deck, std::int64_t part, const platform::Ref<effChain>& chain);
// For every grid chain of rows 0 to 39 that holds an effect: rebuilds its
// engine objects of index 0 and sends its bypass state again. Chains
// without effects keep their engine chains.
void RecreateHandles();
// For every grid chain of rows 0 to 9 that holds an effect: frees its
// engine chain 0.
void releasehan();

// The last value sent for each setting of the global effect switches.
extern std::array<std::int64_t, 2> globaleffectpreference;
// Sends the switch (which 0: only the simple effect types process; 1: mono
// processing) and remembers its value.
void cp_setGlobalEffectPreference(std::int64_t which, std::int64_t b, std::int64_t c, std::int64_t value, double x);

// The last value sent for each switch of the "ZA Rovore" engines.
extern std::array<std::int64_t, 4> globalewbpreference;
// Sends the switch (which 0: two bands instead of four; 1: mono processing)
// and remembers its value.
void cp_setGlobalEWBPreference(std::int64_t which, std::int64_t b, std::int64_t c, std::int64_t value, double x);
// The limited real-time settings: with "limited rt mainenable" at 1 the
// values of "limited rt ewb42", "limited rt ewb4mono" and "limited rt
// effmono" go to the two switches of the "ZA Rovore" engines and to mono
// processing; otherwise all three are sent as 0.
void LimitedRTPrefsSet();
void LimitedRTInitPrefs();
// Creates the shared set-up of the "ZA Rovore" engines (once, at start).
void cp_EWB_init();

// The last automation envelope id handed out, and the next one (1 first).
extern std::int64_t points_uniqueid_counter;
std::int64_t points_uniqueid_new();

} // namespace effm
