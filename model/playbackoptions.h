// The playback options: ten values and ten switches that the decoder's start
// and end point search uses, the document state of the main playlist, and
// the views of the three composition editors.
#pragma once

#include "platform/ref.h"

#include <array>

class complayerview;
class playlistSaveOpts;

namespace playbackOptions {

extern std::array<double, 10> param;
extern std::array<bool, 10> parambool;
// Made with the main playlist panel; nothing before.
extern platform::Ref<playlistSaveOpts> saveOpts;
// The composition editor views 0 to 2; made with the main window.
extern std::array<platform::Ref<complayerview>, 3> complview;

} // namespace playbackOptions
