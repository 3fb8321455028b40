// What a player's tempo-mode unit calls on it. A player without play items
// reads silence (on both channels: players are stereo until they carry a
// channel count) and has no position to move.

#include <cstring>

#include "player.h"

void BC::ReadInternal(float** dst, unsigned frames, int offset)
{
    for (int c = 0; c < 2; ++c)
        std::memset(dst[c] + offset, 0, sizeof(float) * frames);
}

int BC::getPosition()
{
    return 0;
}

void BC::controls(int, int, int, int, float, bool, bool) {}

void BC::resettersB() {}

void BC::resetToNext() {}
