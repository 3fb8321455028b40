// How the interface makes its off-screen pictures: at the skin's default
// colour depth and never below one pixel, at an explicit depth, from a file,
// as a scaled copy; and a floor for text sizes.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <cstdint>

class Pocture;
namespace platform {
class FolderItem;
}

namespace Globals {

// A new white picture of at least 1 x 1 pixels at imageModul::bitdepth.
platform::Ref<Pocture> DNewPocture(std::int64_t width, std::int64_t height);
// A new white picture of the picture's size at the default depth; nothing
// of the picture is copied. Missing-object failure for no picture.
platform::Ref<Pocture> DNewPocture(const platform::Ref<Pocture>& picture);
// A new picture of at least 1 x 1 pixels filled with the colour: the plain
// background of a window's canvas.
platform::Ref<Pocture> DNewFilledPocture(std::int64_t width, std::int64_t height, platform::Color color);
// A new picture of that size and depth.
platform::Ref<Pocture> newPocturev(std::int64_t width, std::int64_t height, std::int64_t depth);
// The file as a picture; nothing when it is not a readable picture.
// Missing-object failure for no file.
platform::Ref<Pocture> openAsPocture(const platform::Ref<platform::FolderItem>& file);
// A new picture of that size (at least 1 x 1) holding the picture stretched
// to it, width and height independently; nothing for no picture.
platform::Ref<Pocture> ResizePic(const platform::Ref<Pocture>& picture, std::int64_t width, std::int64_t height);
// The larger of the size and 10.
std::int64_t Grophicsize(std::int64_t size);

} // namespace Globals
