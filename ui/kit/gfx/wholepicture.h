// The whole of a picture drawn at its own size at the target's corner.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"

// The whole of the source at its own size at (0, 0), scale 1.
inline void drawWholePicture(Grophics& target, const platform::Ref<Pocture>& source)
{
    target.DrawPicture(source, 0, 0, source->width(), source->height(), 0, 0, source->width(), source->height(), 1.0,
                       false, false);
}
