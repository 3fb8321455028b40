// What the sound system calls on a player in a mixer slot. A player without
// play items has nothing to fill or decode and renders nothing.

#include "player.h"

bool BC::fill(bool)
{
    return false;
}

bool BC::write()
{
    return false;
}

int BC::output(float**, unsigned, int, bool)
{
    return 0;
}

void BC::posLatencyBSet(SC*, int) {}

double BC::bpmr()
{
    return 0;
}

int BC::state_positiondisplay()
{
    return 0;
}

bool BC::playing()
{
    return false;
}

bool BC::paused()
{
    return true;
}

bool BC::pausedDirect()
{
    return true;
}

void BC::micInputWrite(float**, int) {}

bool BC::effectsRan()
{
    return false;
}

int BC::readerCallerHandle()
{
    return 0;
}
