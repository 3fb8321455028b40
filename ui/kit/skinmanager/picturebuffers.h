// The skin manager's off-screen pictures: host canvas buffers, buffers that
// controls keep between paints, pictures whose pixels are edited one by one
// (32-bit below a default depth of 16), and working copies of skin
// pictures. Every picture made is new and blank unless said otherwise; the
// forms without a floor of one pixel need sizes of at least 1.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class giffext;
class Grophics;
class pgui;
class Pocture;

namespace imageModul {

// None, whatever the size: dialogs have no tiled background.
platform::Ref<Pocture> CreateDialogTilePocture(std::int64_t width, std::int64_t height);
// 32-bit, sizes passed on unchanged; of a picture's size (missing-object
// failure for none).
platform::Ref<Pocture> dnewPocture32(std::int64_t width, std::int64_t height);
platform::Ref<Pocture> dnewPocture32(const platform::Ref<Pocture>& picture);
// A buffer of a host canvas: at the default depth, at least 1 x 1.
platform::Ref<Pocture> dnewPocturepgui(const platform::Ref<pgui>& canvas, std::int64_t width, std::int64_t height);
// A picture for pixel editing: 32-bit when the default depth is below 16,
// else at the default depth.
platform::Ref<Pocture> dnewPoctureve(std::int64_t width, std::int64_t height);
// The picture whose pixels the caller may edit: the picture itself, or,
// below a default depth of 16, a 32-bit copy of a picture of 1 to 15 bits.
platform::Ref<Pocture> rgbsurfaceav(const platform::Ref<Pocture>& picture);
// The buffer itself when it has that size, else a new blank one.
platform::Ref<Pocture> picCWH(const platform::Ref<Pocture>& buffer, std::int64_t width, std::int64_t height);
// The whole picture stretched from (x, y) to the graphics' full size.
void DrawPictureHH(const platform::Ref<Grophics>& graphics, const platform::Ref<Pocture>& picture, std::int64_t x,
                   std::int64_t y);

// A skin picture holding the picture itself (shared, not copied).
platform::Ref<giffext> newgiffext(const platform::Ref<Pocture>& picture);
// A skin picture with a blank picture of that size (at least 1 x 1); the
// size is recorded in origwid and orighei.
platform::Ref<giffext> newgiffext(std::int64_t width, std::int64_t height);
// The source's settings and a blank picture of its held picture's size at
// the default depth; none when it holds none. Missing-object failure for
// no source.
platform::Ref<giffext> newgiffext(const platform::Ref<giffext>& source);
// The source's settings and a blank 32-bit picture of its drawn size.
platform::Ref<giffext> dnewPocture(const platform::Ref<giffext>& source);
// A blank 32-bit skin picture of that size, or of the source's drawn size
// (none for none); no settings are copied.
platform::Ref<giffext> dnewPocturege(std::int64_t width, std::int64_t height);
platform::Ref<giffext> dnewPocturege(const platform::Ref<giffext>& source);
// The skin picture's composed picture, source rectangle onto destination,
// scale 1; nothing for no skin picture or no composed picture.
void DrawPicturege(const platform::Ref<Grophics>& graphics, const platform::Ref<giffext>& picture, std::int64_t x,
                   std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                   std::int64_t sourceWidth, std::int64_t sourceHeight);

} // namespace imageModul
