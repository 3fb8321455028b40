/*
 * Makes and frees the equaliser object, which holds its rate and channel count.
 */
#include "tripleq.h"

tripleq* Createtripleq(int rate, int channels, bool)
{
    auto* eq = new tripleq;
    eq->sampleRate = rate;
    eq->channels = channels;
    return eq;
}

void Destructtripleq(tripleq* eq)
{
    delete eq;
}

void tripleq::process(float**, int) {}
