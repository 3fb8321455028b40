// Tracks of the iTunes library found again elsewhere: from a track's
// persistent ID to the location text where it is now.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

namespace itunesrelocatemod {

inline const platform::Ref<platform::Dictionary>& dict()
{
    static const platform::Ref<platform::Dictionary> relocated = platform::New<platform::Dictionary>();
    return relocated;
}

} // namespace itunesrelocatemod
