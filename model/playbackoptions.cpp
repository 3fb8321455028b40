/*
 * Defines the shared playback state, which starts with zeros, switches off and empty references.
 */
#include "model/playbackoptions.h"

#include "composition/complayerview.h"
#include "ui/library/playlistsaveopts.h"

namespace playbackOptions {

std::array<double, 10> param{};
std::array<bool, 10> parambool{};
platform::Ref<playlistSaveOpts> saveOpts;
std::array<platform::Ref<complayerview>, 3> complview;

} // namespace playbackOptions
