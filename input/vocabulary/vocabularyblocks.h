// The blocks of the action vocabulary, each registering its names in the
// fixed order (input/vocabulary/*vocabulary.cpp); vocabulary.cpp runs
// them in the order of the whole vocabulary.
#pragma once

class pprefs;

namespace vocabulary {

// The deck actions of the twelve deck positions.
void registerDecks(pprefs& prefs);
// The effect chain switches and effect enables.
void registerEffectChains(pprefs& prefs);
// The transition editor's actions.
void registerTransitions(pprefs& prefs);
// The "Lists: " actions.
void registerLists(pprefs& prefs);
// The visible sampler, then one family per sampler of prefmo::numSamplers.
void registerSamplers(pprefs& prefs);

} // namespace vocabulary
