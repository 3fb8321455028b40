// What the reverb tests that run a reverb over a programme block by block
// share: the block they run it in and the user values they set before given
// blocks.
#pragma once

#include <initializer_list>
#include <vector>

// The block the reverbs run in (their recordings were made in it).
inline constexpr int kReverbBlock = 128;

// A user value set before the given block (float or integer parameter).
struct Change {
    int block;
    int index;
    float value;
    bool integer = false;
};

// The settings of "Reverb Fade" that most of its runs start from.
inline const std::vector<Change> kFade = {{0, 0, 1.0f},  {0, 1, 0.6f},  {0, 2, 0.5f},  {0, 3, 0.5f},
                                          {0, 5, 0.5f},  {0, 6, 0.3f},  {0, 7, 0.3f},  {0, 8, 0.5f},
                                          {0, 9, 0.25f}, {0, 10, 0.5f}, {0, 11, 0.5f}, {0, 12, 0.5f}};

// The base changes, then more.
inline std::vector<Change> with(std::vector<Change> base, std::initializer_list<Change> more)
{
    base.insert(base.end(), more);
    return base;
}

// Every knob at half, the mix full (as the reverb benchmark runs them).
inline std::vector<Change> halfKnobs(int count)
{
    std::vector<Change> c;
    for (int i = 0; i < count; ++i)
        c.push_back({0, i, i == 0 ? 1.0f : 0.5f});
    return c;
}
