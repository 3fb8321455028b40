// The playback options: ten values and ten switches that the decoder's start
// and end point search uses, and the document state of the main playlist.
#pragma once

#include "platform/ref.h"

#include <array>

class playlistSaveOpts;

namespace playbackOptions {

extern std::array<double, 10> param;
extern std::array<bool, 10> parambool;
// Made with the main playlist panel; nothing before.
extern platform::Ref<playlistSaveOpts> saveOpts;

} // namespace playbackOptions
