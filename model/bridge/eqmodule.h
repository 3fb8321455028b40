// The equaliser's band set-up: four bands of two filters each, with the
// filter frequencies in Hz and each filter's Q and mix in percent (100 stands
// for 1.0; the engine receives them divided by 100).
#pragma once

#include <array>
#include <cstdint>

namespace EQModule {

// [band 0..3][filter 0..1]
extern std::array<std::array<std::int64_t, 2>, 4> FilterFreqF;
extern std::array<std::array<double, 2>, 4> FilterQF;
extern std::array<std::array<double, 2>, 4> FilterMixF;

// The factory band set: every element from the built-in settings defaults
// ("seq_freqf", "seq_qf", "seq_mixf" + band + "_" + filter, frequencies as
// integers); then the integer settings "triple wave low freq" 200, "triple
// wave mid freq" 1000 and "triple wave high freq" 5000.
void restore();

} // namespace EQModule
