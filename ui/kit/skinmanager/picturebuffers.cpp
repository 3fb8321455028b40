/*
 * Creates, reuses and draws off-screen pictures. Most of the making comes down to a choice between
 * a picture at the default depth and one fixed at 32 bits, in places decided by comparing the
 * global bitdepth with 16 at the call. The giffext functions wrap such pictures together with the
 * settings of a skin picture. A null argument is not treated alike throughout: some functions
 * raise the missing-object failure, others return none or draw nothing.
 */
#include "ui/kit/skinmanager/picturebuffers.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/initprefs.h"

using platform::Ref;

namespace imageModul {

Ref<Pocture> CreateDialogTilePocture(std::int64_t, std::int64_t) { return nullptr; }

Ref<Pocture> dnewPocture32(std::int64_t width, std::int64_t height)
{
    return Globals::newPocturev(width, height, 32);
}

Ref<Pocture> dnewPocture32(const Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    return dnewPocture32(picture->width(), picture->height());
}

// The canvas has no influence on the buffer; only the size counts.
Ref<Pocture> dnewPocturepgui(const Ref<pgui>&, std::int64_t width, std::int64_t height)
{
    return Globals::DNewPocture(width, height);
}

Ref<Pocture> dnewPoctureve(std::int64_t width, std::int64_t height)
{
    // Depth choice 1 (16 bits) still uses the default depth, while choice 2 (8 bits) gets 32 bits.
    if (bitdepth < 16)
        return Globals::newPocturev(width, height, 32);
    return Globals::DNewPocture(width, height);
}

// The caller must go on with the returned picture: where a copy was made, edits do not reach the
// original. With a default depth of 8, an 8-bit picture is copied and a 32-bit one comes back as
// it is. Null passes through at 16 and above, but raises the missing-object failure below.
Ref<Pocture> rgbsurfaceav(const Ref<Pocture>& picture)
{
    if (bitdepth >= 16)
        return picture;
    if (!picture)
        platform::throwMissingObject();
    if (picture->Depth() < 1 || picture->Depth() > 15)
        return picture;
    const Ref<Pocture> copy = dnewPocture32(picture);
    copy->Grophics()->DrawPicture(picture, 0, 0, picture->width(), picture->height(), 0, 0, picture->width(),
                                  picture->height(), 1.0, false, false);
    return copy;
}

// The caller has to keep the result, since a 100 x 50 buffer asked for as 100 x 60 is replaced by
// a new one. A reused buffer still holds its earlier drawing.
Ref<Pocture> picCWH(const Ref<Pocture>& buffer, std::int64_t width, std::int64_t height)
{
    if (buffer && buffer->width() == width && buffer->height() == height)
        return buffer;
    return Globals::DNewPocture(width, height);
}

void DrawPictureHH(const Ref<Grophics>& graphics, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    if (!picture)
        return;
    // The destination size is not reduced by x and y: at x = 10 on graphics 200 wide, the picture
    // spans 10 to 210 and its right edge falls outside.
    graphics->DrawPicture(picture, x, y, graphics->Width(), graphics->Height(), 0, 0, picture->width(),
                          picture->height(), 1.0, false, false);
}

Ref<giffext> newgiffext(const Ref<Pocture>& picture) { return platform::New<giffext>(picture); }

Ref<giffext> newgiffext(std::int64_t width, std::int64_t height) { return platform::New<giffext>(width, height); }

Ref<giffext> newgiffext(const Ref<giffext>& source)
{
    if (!source)
        platform::throwMissingObject();
    if (!source->pv())
        return nullptr;
    return platform::New<giffext>(source);
}

Ref<giffext> dnewPocture(const Ref<giffext>& source)
{
    if (!source)
        platform::throwMissingObject();
    const Ref<Pocture> picture = Globals::newPocturev(source->width(), source->height(), 32);
    const Ref<giffext> copy = source->Duplicateno();
    // The settings come from the duplicate; its picture is replaced by the blank one.
    copy->pv(picture);
    return copy;
}

Ref<giffext> dnewPocturege(std::int64_t width, std::int64_t height)
{
    return newgiffext(Globals::newPocturev(width, height, 32));
}

Ref<giffext> dnewPocturege(const Ref<giffext>& source)
{
    // Returns none here, where dnewPocture raises the failure for the same input.
    if (!source)
        return nullptr;
    return dnewPocturege(source->width(), source->height());
}

void DrawPicturege(const Ref<Grophics>& graphics, const Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                   std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                   std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    if (!picture)
        return;
    // Fetched once and kept, so that the picture tested is the one drawn.
    const Ref<Pocture> composed = picture->p();
    if (!composed)
        return;
    graphics->DrawPicture(composed, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, 1.0, false,
                          false);
}

} // namespace imageModul
