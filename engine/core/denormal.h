// The offset that recursive filters add to the signals they feed back, so that
// decaying states stay away from denormal numbers (2^-32, about -193 dB).
#pragma once

constexpr float vsa1 = 0x1p-32f;
