// The effect rows of a multiband limiter's shown bands, placed below the
// limiter's panel; shared by the master limiter's device and the editors'.
#pragma once

#include <cstdint>

class maw;
class mbandBands;

// Places the rows at the running top and moves it down by their height.
void UpdUIAddBandEffectRows(maw& window, const mbandBands& bands, std::int64_t& top);
