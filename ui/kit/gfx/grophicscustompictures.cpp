// The picture operations of the drawing context: the context's origin, its
// scale and the interface zoom applied to pictures and skin pictures.
#include "ui/kit/gfx/grophicscustom.h"

#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/progrophics.h"

#include <algorithm>

using platform::Ref;
using platform::Trunc;

namespace {

constexpr std::int64_t ownSourceSize = -20000; // the skin picture form's source also takes it

// The product is cut toward zero, so 7 at 1.5 gives 10 and -7 gives -10. Position and size are cut
// separately: x 5 and width 5 at 1.5 become 7 and 7, ending at 14, while a neighbour starting at
// 10 lands on 15. Pictures that touch unscaled can therefore show a one-pixel gap when scaled.
std::int64_t times(std::int64_t value, double factor) { return Trunc(double(value) * factor); }

} // namespace

// Last step for callers that have already checked the picture, replaced the own-size markers and
// applied their zoom. The origin is added here, after scaling, because myleft and mytop are
// already coordinates of the graphics beneath and must not be zoomed.
void GrophicsCustom::drawOne(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                             std::int64_t sourceHeight)
{
    GrophicsAlt->DrawPicture(picture, x + myleft, y + mytop, width, height,
                             sourceX, sourceY, sourceWidth, sourceHeight, 1.0, false, false);
}

// The context's scale and the factor are multiplied into one zoom for the destination; the source
// rectangle stays in picture pixels. With scale 2 and factor 1.5, a 10 by 10 picture at (4, 4) is
// drawn 30 by 30 at (12, 12). keepPosition leaves it at (4, 4), without even the scale, which
// differs from the skin picture form.
void GrophicsCustom::DrawPicture(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                 std::int64_t height, double factor, std::int64_t sourceX, std::int64_t sourceY,
                                 std::int64_t sourceWidth, std::int64_t sourceHeight, bool keepPosition, bool noScale)
{
    if (!picture)
        return;
    // The own-size marker has to be replaced before any zoom: -10000 times 1.5 would be -15000 and
    // no longer be recognised. Resolved first, the picture's own size is zoomed like a given one.
    width = sizeOrOwn(width, picture->width());
    height = sizeOrOwn(height, picture->height());
    sourceWidth = sizeOrOwn(sourceWidth, picture->width());
    sourceHeight = sizeOrOwn(sourceHeight, picture->height());
    // noScale drops the context's scale along with the factor, leaving only the origin to be
    // added.
    if (!noScale) {
        const double f = scale * factor;
        if (f != 1.0) {
            width = times(width, f);
            height = times(height, f);
            if (!keepPosition) {
                x = times(x, f);
                y = times(y, f);
            }
        }
    }
    drawOne(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// Sizes come from the skin picture, while the pixels come from the Pocture that p() returns;
// without one nothing is drawn. There is no noScale here, so the context's scale applies in every
// case.
void GrophicsCustom::DrawPicture(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                 std::int64_t height, double factor, std::int64_t sourceX, std::int64_t sourceY,
                                 std::int64_t sourceWidth, std::int64_t sourceHeight, bool keepPosition)
{
    if (!picture)
        return;
    const Ref<Pocture> current = picture->p();
    if (!current)
        return;
    const std::int64_t pw = picture->width();
    const std::int64_t ph = picture->height();
    width = sizeOrOwn(width, pw);
    height = sizeOrOwn(height, ph);
    // The second marker is compared here, before sizeOrOwn, and only for the source; a destination
    // width or height of -20000 gets no such test.
    sourceWidth = sourceWidth == ownSourceSize ? pw : sizeOrOwn(sourceWidth, pw);
    sourceHeight = sourceHeight == ownSourceSize ? ph : sizeOrOwn(sourceHeight, ph);
    const double f = scale * factor;
    width = times(width, f);
    height = times(height, f);
    // keepPosition holds back only the factor; the context's scale still moves the picture. With
    // scale 2 and factor 1.5, (4, 4) goes to (8, 8) here and to (12, 12) otherwise.
    if (keepPosition) {
        x = times(x, scale);
        y = times(y, scale);
    } else {
        x = times(x, f);
        y = times(y, f);
    }
    drawOne(current, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// guizoom2 goes in as the factor, so it multiplies with the context's scale and moves the position
// as well as growing the size.
void GrophicsCustom::DrawPicture_GZ(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                    std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                    std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, ProGrophics::guizoom2, sourceX, sourceY, sourceWidth, sourceHeight,
                false, false);
}

void GrophicsCustom::DrawPicture_GZ(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                    std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                    std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, ProGrophics::guizoom2, sourceX, sourceY, sourceWidth, sourceHeight,
                false);
}

// Only the size takes guizoom2. The position passes with neither zoom nor scale, so the caller
// must give it in final context coordinates.
void GrophicsCustom::DrawPicture_GZSc(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                      std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                      std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, ProGrophics::guizoom2, sourceX, sourceY, sourceWidth, sourceHeight, true,
                false);
}

// The size takes guizoom2 and the scale, the position the scale alone, as keepPosition means in
// the skin picture form. On a scaled context the same arguments therefore land elsewhere than in
// the Pocture form.
void GrophicsCustom::DrawPicture_GZSc(const Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                                      std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                      std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, ProGrophics::guizoom2, sourceX, sourceY, sourceWidth, sourceHeight,
                true);
}

// The factor resizes the picture without moving it, which is why it is applied here and 1.0 is
// passed on; the scale then acts on position and size. The size is cut twice: width 15 at factor
// 0.5 gives 7, and at scale 1.5 gives 10, where one step of 0.75 would give 11.
void GrophicsCustom::DrawPicturesc1(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, double factor)
{
    if (!picture)
        return;
    const std::int64_t pw = picture->width();
    const std::int64_t ph = picture->height();
    DrawPicture(picture, x, y, times(pw, factor), times(ph, factor), 1.0, 0, 0, pw, ph, false, false);
}

void GrophicsCustom::DrawPicturesc1(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, double factor)
{
    if (!picture || !picture->p())
        return;
    const std::int64_t pw = picture->width();
    const std::int64_t ph = picture->height();
    DrawPicture(picture, x, y, times(pw, factor), times(ph, factor), 1.0, 0, 0, pw, ph, false);
}

void GrophicsCustom::DrawPicturesc1ha(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, double factor,
                                      std::int64_t boxHeight)
{
    if (!picture)
        return;
    const double ph = double(picture->height());
    DrawPicturesc1(picture, x, Trunc((double(boxHeight) - ph * factor) / 2.0 + double(y)), factor);
}

void GrophicsCustom::DrawPicturesc1ha(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, double factor,
                                      std::int64_t boxHeight)
{
    if (!picture || !picture->p())
        return;
    const double ph = double(picture->height());
    DrawPicturesc1(picture, x, Trunc((double(boxHeight) - ph * factor) / 2.0 + double(y)), factor);
}

// Neither scale nor interface zoom is applied, only the origin. The destination and source sizes
// are still independent arguments, so they may differ.
void GrophicsCustom::DrawPictureSamesize(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                         std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                         std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    if (!picture)
        return;
    drawOne(picture, x, y, sizeOrOwn(width, picture->width()), sizeOrOwn(height, picture->height()), sourceX, sourceY,
            sizeOrOwn(sourceWidth, picture->width()), sizeOrOwn(sourceHeight, picture->height()));
}

// Same result as DrawPictureSamesize; a change there changes this operation too.
void GrophicsCustom::DrawPicturensc(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                                    std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                    std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPictureSamesize(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// Leaves out the context's own scale as well as the interface zoom, since it goes through
// DrawPictureSamesize.
void GrophicsCustom::DrawPictureNoGUIZoom(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                          std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                          std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPictureSamesize(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// The two factors take the place of the context's scale, which is not used here. The source factor
// also applies to own sizes: a picture 100 wide with a source factor of 0.5 has only 50 columns
// taken as its source.
void GrophicsCustom::DrawPictureScaleDest(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                          std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                          std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight,
                                          double destinationFactor, double sourceFactor)
{
    if (!picture)
        return;
    width = sizeOrOwn(width, picture->width());
    height = sizeOrOwn(height, picture->height());
    sourceWidth = sizeOrOwn(sourceWidth, picture->width());
    sourceHeight = sizeOrOwn(sourceHeight, picture->height());
    // The origin is added before the cut, so drawOne cannot be used. With x -3, factor 0.5 and
    // origin 10, the sum 8.5 becomes 8; cutting -1.5 first would give 9.
    GrophicsAlt->DrawPicture(picture, Trunc(double(x) * destinationFactor + double(myleft)),
                             Trunc(double(y) * destinationFactor + double(mytop)), times(width, destinationFactor),
                             times(height, destinationFactor), times(sourceX, sourceFactor),
                             times(sourceY, sourceFactor), times(sourceWidth, sourceFactor),
                             times(sourceHeight, sourceFactor), 1.0, false, false);
}

void GrophicsCustom::DrawPictureF(const Ref<Pocture>& picture, double x, double y, double width, double height,
                                  std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                                  std::int64_t sourceHeight)
{
    if (!picture)
        return;
    // A threshold instead of sizeOrOwn, because these sizes are fractional numbers; the -10000
    // marker falls below it. It must be tested before the scale is applied.
    if (width < -9000)
        width = double(picture->width());
    if (height < -9000)
        height = double(picture->height());
    sourceWidth = sizeOrOwn(sourceWidth, picture->width());
    sourceHeight = sizeOrOwn(sourceHeight, picture->height());
    const double s = scale;
    // Fractions are kept until the origin has been added and then cut once: x 2.5 at scale 1.5
    // with origin 10 is 13.75 and gives 13.
    const std::int64_t dx = s == 1.0 ? Trunc(double(myleft) + x) : Trunc(double(myleft) + x * s);
    const std::int64_t dy = s == 1.0 ? Trunc(double(mytop) + y) : Trunc(double(mytop) + y * s);
    const std::int64_t dw = s == 1.0 ? Trunc(width) : Trunc(width * s);
    const std::int64_t dh = s == 1.0 ? Trunc(height) : Trunc(height * s);
    GrophicsAlt->DrawPicture(picture, dx, dy, dw, dh, sourceX, sourceY, sourceWidth, sourceHeight, 1.0, false, false);
}

void GrophicsCustom::DrawPictureC(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    if (!picture)
        return;
    // The context's size is divided by the scale because DrawPictureF multiplies it back in. A
    // context 300 wide at scale 1.5 counts as 200; a picture 100 wide gets x 50 and is drawn at 75
    // with width 150, centred in the 300. The shift (x, y) is scaled the same way, so 10 moves it
    // by 15.
    const double w = scale == 1.0 ? double(mywidth) : double(mywidth) / scale;
    const double h = scale == 1.0 ? double(myheight) : double(myheight) / scale;
    const double pw = double(picture->width());
    const double ph = double(picture->height());
    DrawPictureF(picture, (w - pw) / 2.0 + double(x), (h - ph) / 2.0 + double(y), pw, ph, 0, 0, ownSize, ownSize);
}

void GrophicsCustom::DrawDualButtonPocture(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool second)
{
    if (!picture)
        return;
    const std::int64_t pw = picture->width();
    // Whole-number division: a picture 41 high has states of 20 rows, the second starting at row
    // 20, and its last row is not drawn.
    const std::int64_t half = picture->height() / 2;
    DrawPicture(picture, x, y, pw, half, 1.0, 0, second ? half : 0, pw, half, false, false);
}

void GrophicsCustom::DrawDualButtonPocture(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, bool second)
{
    // p() may be empty, which the Pocture form checks. The halves are measured on that Pocture,
    // not on the skin picture's own width and height.
    if (picture)
        DrawDualButtonPocture(picture->p(), x, y, second);
}

void GrophicsCustom::DrawDualButtonPoctureH(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool second)
{
    if (!picture)
        return;
    // The states lie side by side here, so the width is halved and the second state starts at
    // column half; an odd last column is left out.
    const std::int64_t half = picture->width() / 2;
    const std::int64_t ph = picture->height();
    DrawPicture(picture, x, y, half, ph, 1.0, second ? half : 0, 0, half, ph, false, false);
}

void GrophicsCustom::DrawDualButtonPoctureH(const Ref<giffext>& picture, std::int64_t x, std::int64_t y, bool second)
{
    if (picture)
        DrawDualButtonPoctureH(picture->p(), x, y, second);
}

// Works pixel for pixel: the scale is not applied, nothing is stretched, and the source width and
// height are ignored. The result goes straight into rgsurface_ifset, not through GrophicsAlt.
void GrophicsCustom::DrawPicture_invertpixelsatthreshold(const Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                                         std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                                         std::int64_t sourceY, std::int64_t, std::int64_t)
{
    // The pixels changed are those of the picture the context covers, which
    // its maker names in rgsurface_ifset; without one there is nothing to
    // change.
    if (!picture || !rgsurface_ifset)
        return;
    const platform::Picture& source = *picture->pv;
    const std::int64_t x0 = x + myleft;
    const std::int64_t y0 = y + mytop;
    // A width larger than the picture is reduced to the picture's, as there is no stretching to
    // fill the rest.
    const std::int64_t columns = std::min(sizeOrOwn(width, picture->width()), picture->width());
    const std::int64_t rows = std::min(sizeOrOwn(height, picture->height()), picture->height());
    for (std::int64_t X = x0; X < x0 + columns; ++X) {
        for (std::int64_t Y = y0; Y < y0 + rows; ++Y) {
            if (X < 0 || X >= mywidth || Y < 0 || Y >= myheight)
                continue;
            const std::int64_t px = sourceX + X - x0;
            const std::int64_t py = sourceY + Y - y0;
            // The column count does not allow for the source offset: with a picture 100 wide and
            // sourceX 30, px runs up to 129, and the columns from 100 on are skipped here.
            if (px < 0 || py < 0 || px >= source.Width() || py >= source.Height())
                continue;
            const double v = platform::Value(source.Pixel(px, py));
            const platform::Color under = rgsurface_ifset->Pixel(X, Y);
            // A v of 1 keeps the channel and 0 inverts it. Channel 200 at v 0.25 gives 50 + 41.25,
            // cut to 91. At 0.5 any channel ends at 127, so contrast vanishes there. For v from 0
            // to 1 the result lies between the channel and its inverse and fits the byte.
            const auto blend = [v](std::uint8_t c) { return std::uint8_t(Trunc(c * v + (255 - c) * (1 - v))); };
            // Each pixel is visited once, so writing in place does not feed a changed value into a
            // later blend. The fourth component is set to 0 whatever the pixel held.
            rgsurface_ifset->Pixel(X, Y, {blend(under.red), blend(under.green), blend(under.blue), 0});
        }
    }
}
