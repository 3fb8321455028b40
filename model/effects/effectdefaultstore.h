// The user's effect defaults: per effect type the settings a new effect of
// that type starts with, and the user's two settings of the "Reverb Fade"
// effect. The application keeps one in Globals::effectdefaultstorep.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class effpresetin;

class effectdefaultstore : public platform::Object {
public:
    std::int64_t reverbfade_quality = 0;
    std::int64_t reverbfade_disablebpfilters = 0;
    // -1 while the two values above were never stored.
    std::int64_t reverbfade_defaults = -1;
    // Indexed by effect type; a place may be empty and the list may end
    // before a type.
    std::vector<platform::Ref<effpresetin>> presets;
};
