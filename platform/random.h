// A random-number object: whole numbers in an inclusive range and uniform
// numbers from 0 (included) to 1 (excluded), drawn from one stream. A new
// object starts from a seed of the system's entropy source; tests give it
// a seed of their own so that a draw repeats.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <random>

namespace platform {

class Random : public Object {
public:
    Random();
    explicit Random(std::uint64_t seed);

    // Restarts the stream from the seed.
    void Seed(std::uint64_t seed);
    // A whole number from low to high, both included, each equally likely;
    // low when high is not above it.
    std::int64_t InRange(std::int64_t low, std::int64_t high);
    // A number from 0 (included) to 1 (excluded).
    double Number();

private:
    std::mt19937_64 engine_;
};

} // namespace platform
