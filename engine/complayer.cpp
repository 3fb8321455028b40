/*
 * Supplies a layer that plays nothing: each call reports no work and leaves the buffers untouched.
 */
#include "complayer.h"

int compLayer::fill()
{
    return 0;
}

int compLayer::write()
{
    return 0;
}

bool compLayer::isPlayingAny(clPart*)
{
    return false;
}

void compLayer::outputn(float**, int, bool) {}

void compVocoder::addInputs_Begin(int) {}

void compVocoder::addInput(float**, int, int) {}

void compVocoder::outputPaste(float**, int) {}
