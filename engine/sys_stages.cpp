// Stages of the mixer pass that belong to the automix hand-over, the
// transition sample and previews, the transition effect chains, the further
// decks and the master chains. In this form they keep the pass's order and
// calls: no hand-over starts a deck, no further deck, master chain or
// transition sample sounds, and the microphone ring is not played.

#include "sys.h"
#include "transsample.h"

int AmixOffsetCalculation(SC*, int)
{
    return 0;
}

int OffsetPlayCalculation(SC*, BC**, int, int)
{
    return 0;
}

void TransitionSampleOffsetCalculation(SC*, int, TransitionSampler*) {}

void ProcessTransitionSampler(TransitionSampler*, int, float**, int) {}

bool SC::setIsCloseToTransition(int)
{
    closeToTransition = false;
    return false;
}

bool SC::isCloseToTransition(int)
{
    return closeToTransition;
}

bool SC::setTransitionDone(int, int)
{
    transitionDone = false;
    return false;
}

bool SC::transitionDoneGet(int, int)
{
    return false;
}

bool SC::hasTrans(int)
{
    return false;
}

bool SC::transitionSampleLoaded()
{
    return transitionSampler != nullptr && transitionSampler->data != nullptr;
}

void SC::transitionChainStep(int, const double*, const double*, const double*, const int*, bool*) {}

void SC::tailStep(int) {}

void SC::transitionPreviews(int) {}

int SC::decksCDE(int)
{
    return 0;
}

int SC::mainEffects(int, int, int, int)
{
    return 0;
}

void SC::simpleSoundOutput(int) {}

int SC::micOutput(float**, unsigned long)
{
    return 0;
}
