#include "platform/random.h"

namespace platform {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

std::int64_t Random::InRange(std::int64_t low, std::int64_t high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

// The top 53 bits of a draw over 2^53: never 1, which a distribution of
// doubles may give by rounding.
double Random::Number() { return double(engine_() >> 11) * 0x1.0p-53; }

} // namespace platform
