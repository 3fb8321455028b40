// A picture of one colour, for the overlay tests' sources and targets.
#pragma once

#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"

inline platform::Ref<Pocture> plainPicture(int width, int height, platform::Color colour)
{
    const platform::Ref<Pocture> picture = Globals::DNewPocture(width, height);
    Globals::FillEntire(picture->Grophics(), colour);
    return picture;
}
