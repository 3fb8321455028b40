/*
 * Keeps the crossover values a caller sets; an index other than 0 or 1 changes nothing.
 */
#include "mbandlim.h"

mbandlim::mbandlim(int rate, int channelCount) : sampleRate(rate), channels(channelCount) {}

void mbandlim::process(float**, int) {}

void mbandlim::setting(int index, int value)
{
    if (index == 0)
        lowCrossover = value;
    else if (index == 1)
        highCrossover = value;
}
