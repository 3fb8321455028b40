// A deck's own tempo slider, made by the deck and pointing back to it.
#include "model/decks/ppla.h"

#include "ui/kit/values/sliders/pitchslidersc.h"

void ppla::cont_pitchCreate()
{
    cont_pitch = platform::New<pitchslidersc>();
    cont_pitch->Constructor();
    cont_pitch->pla1 = platform::Self(this);
}
