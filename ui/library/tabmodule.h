// The libraries, as far as the program has them yet: the track dictionary of
// the current library, from each song's location text to the song.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace tabmodule {

inline const platform::Ref<platform::Dictionary>& trackdict()
{
    static const platform::Ref<platform::Dictionary> tracks = platform::New<platform::Dictionary>();
    return tracks;
}

} // namespace tabmodule
