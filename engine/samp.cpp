#include "samp.h"

bool sampler::process(float**, int)
{
    // A sampler without pads makes no sound.
    return false;
}
