#include "model/playbackoptions.h"

#include "ui/library/playlistsaveopts.h"

namespace playbackOptions {

std::array<double, 10> param{};
std::array<bool, 10> parambool{};
platform::Ref<playlistSaveOpts> saveOpts;

} // namespace playbackOptions
