// The sampler's wave pictures: a skin tile laid side by side over a
// picture of the strip's size, the wave then shown through its mask.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class Pocture;
class giffext;

// A picture of the size covered with the tile side by side at the tile's
// own width (every 512 pixels for the skins' 512-pixel tiles), stretched to
// the picture's height; a blank picture without a tile.
platform::Ref<Pocture> tiledWavePicture(std::int64_t width, std::int64_t height, const platform::Ref<giffext>& tile);
