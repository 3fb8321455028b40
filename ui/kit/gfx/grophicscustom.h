// The drawing context of every drawn control. It sits on one Grophics and
// adds an origin (a control draws in its own coordinates), a nominal size,
// three zoom factors (its own `scale`, ProGrophics::GUIzoom for contexts on
// an interface device, ProGrophics::guizoom2 for the _GZ operations), a
// text marking style and a few composite operations. It does not clip: what
// reaches past its rectangle is drawn on the graphics beneath.
//
// Where each zoom applies: lines take the device zoom on their coordinates;
// rectangles, ovals, polygons and text take `scale` on position and size;
// FillRoundRectTC, fillEntire, BevelFillRoundRectTC and pixels take neither;
// Width and Height are divided by the device zoom. Conversions truncate
// toward zero.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class giffext;
class Grophics;
class Pocture;
namespace platform {
class Graphics;
class RGBSurface;
} // namespace platform

class GrophicsCustom : public platform::Object {
public:
    // Over the whole graphics (its size read once).
    explicit GrophicsCustom(const platform::Ref<Grophics>& graphics);
    // Over a rectangle of the graphics.
    GrophicsCustom(const platform::Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height);
    // A sub-rectangle of another context: its origin plus (x, y), exactly the
    // size given; scale, device flag, mark style and pixel surface start anew.
    GrophicsCustom(const platform::Ref<GrophicsCustom>& parent, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height);
    // Over the whole picture.
    explicit GrophicsCustom(const platform::Ref<Pocture>& picture);
    // Over a new Grophics around the platform context.
    explicit GrophicsCustom(const platform::Ref<platform::Graphics>& context);

    // Shared state of the graphics beneath, passed straight on.
    void Bold(bool bold);
    platform::Color ForeColor() const;
    void ForeColor(platform::Color colour);
    void PenHeight(std::int64_t height);
    void PenWidth(std::int64_t width);
    void TextFont(const QString& name);
    QString TextFont() const;
    void TextSize(std::int64_t size);
    std::int64_t TextSize() const;
    void underline(bool on);
    std::int64_t TextAscent() const;
    std::int64_t TextHeight() const;
    void nextPage();

    // The nominal size, divided by ProGrophics::GUIzoom on a device context.
    std::int64_t Width() const;
    std::int64_t Height() const;
    std::int64_t widthinternal() const { return mywidth; }
    std::int64_t Heightinternal() const { return myheight; }

    platform::Color Pixel(std::int64_t x, std::int64_t y) const;
    void Pixel(std::int64_t x, std::int64_t y, platform::Color colour);

    // Shapes, in the current colour and pen.
    void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    void filloval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // The corner sizes pass unscaled.
    void DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                       std::int64_t cornerWidth, std::int64_t cornerHeight);
    void FillRoundRectTC(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                         std::int64_t cornerWidth, std::int64_t cornerHeight);
    // Points as x, y from index 1 on; the array is transformed in place
    // (scale, then origin) and holds the drawn coordinates afterwards.
    void DrawPolygonTC(std::vector<std::int64_t>& points);
    void FillPolTC(std::vector<std::int64_t>& points);
    void fillEntire();
    void fillEntire(std::int64_t inset);
    // Two pixels drawn, two left out, from x1 while below x2 (y for the H form).
    void DrawLineDotted(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void DrawLineDottedH(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Vertical lines at x1 from y1 to y2 inside the context: the colour
    // inverse, or the grey of the inverse brightness.
    void DrawLineInverted(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void drawlinevalueinverted(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // A rounded rectangle in the current colour at soft transparency,
    // optionally shaded by the shared bevel pictures.
    void BevelFillRoundRectTC(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                              std::int64_t cornerSize, bool shaded);

    // Text with the left end of its baseline at (x, y), decorated by
    // markedas; replacement set -1 draws the text unchanged.
    void DrawStrTC(const QString& text, std::int64_t set, std::int64_t x, std::int64_t y);
    // The text size zoomed by ProGrophics::guizoom2 for the drawing; the
    // position is not zoomed.
    void DrawStrTC_GZ(const QString& text, std::int64_t set, std::int64_t x, std::int64_t y);
    // The text cut from its end to the maximum width (not scaled).
    void DrawStrLimitW(std::int64_t maximumWidth, const QString& text, std::int64_t set, std::int64_t x,
                       std::int64_t y);
    // The text with a one-pixel border around its glyphs; the colour stays
    // the text colour afterwards.
    void drawstrWITHBORDERS(const QString& text, std::int64_t x, std::int64_t y, platform::Color border,
                            platform::Color textColour);
    // The width of the text (upper-case for mark style 8); no zoom.
    double strWid(const QString& text, std::int64_t set) const;
    // The baseline that centres a line of the current font in a box of that
    // height (-1: Height), from the text height cache; digits picks the
    // digit sample, factor multiplies size and height.
    std::int64_t TextHYC(std::int64_t boxHeight, bool digits, double factor) const;

    // Pictures (grophicscustompictures.cpp). -10000 as a width or height
    // stands for the picture's own; the skin picture form of DrawPicture also
    // takes -20000 as a source width or height.
    void DrawPicture(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height, double factor, std::int64_t sourceX, std::int64_t sourceY,
                     std::int64_t sourceWidth, std::int64_t sourceHeight, bool keepPosition, bool noScale);
    void DrawPicture(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                     std::int64_t height, double factor, std::int64_t sourceX, std::int64_t sourceY,
                     std::int64_t sourceWidth, std::int64_t sourceHeight, bool keepPosition);
    void DrawPicture_GZ(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                        std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                        std::int64_t sourceHeight);
    void DrawPicture_GZ(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                        std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                        std::int64_t sourceHeight);
    void DrawPicture_GZSc(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                          std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                          std::int64_t sourceHeight);
    void DrawPicture_GZSc(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                          std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                          std::int64_t sourceHeight);
    void DrawPicturesc1(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, double factor);
    void DrawPicturesc1(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, double factor);
    void DrawPicturesc1ha(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, double factor,
                          std::int64_t boxHeight);
    void DrawPicturesc1ha(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, double factor,
                          std::int64_t boxHeight);
    // No zoom at all.
    void DrawPictureSamesize(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                             std::int64_t sourceHeight);
    void DrawPicturensc(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                        std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                        std::int64_t sourceHeight);
    void DrawPictureNoGUIZoom(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                              std::int64_t sourceWidth, std::int64_t sourceHeight);
    void DrawPictureScaleDest(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                              std::int64_t sourceWidth, std::int64_t sourceHeight, double destinationFactor,
                              double sourceFactor);
    // Fractional positions; a width or height below -9000 is the picture's.
    void DrawPictureF(const platform::Ref<Pocture>& picture, double x, double y, double width, double height,
                      std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight);
    // The picture centred in the context, moved by (x, y).
    void DrawPictureC(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y);
    // One state of a two-state button picture: the upper (left) half, or
    // with second the lower (right) half.
    void DrawDualButtonPocture(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool second);
    void DrawDualButtonPocture(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, bool second);
    void DrawDualButtonPoctureH(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool second);
    void DrawDualButtonPoctureH(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, bool second);
    // Blends the pixels of rgsurface_ifset under the picture towards their
    // inverse by the darkness of the picture's pixel over them; without a
    // pixel surface nothing is drawn.
    void DrawPicture_invertpixelsatthreshold(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                             std::int64_t width, std::int64_t height, std::int64_t sourceX,
                                             std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight);

    platform::Ref<Grophics> GrophicsAlt;
    std::int64_t markedas = 0;
    std::int64_t myheight = 0;
    std::int64_t myleft = 0;
    std::int64_t mytop = 0;
    std::int64_t mywidth = 0;
    bool isOnUIdevice = false;
    platform::Ref<platform::RGBSurface> rgsurface_ifset;
    double scale = 1.0;

private:
    std::int64_t scaled(std::int64_t value) const;
    std::int64_t deviceZoomed(std::int64_t value) const;
    void drawOne(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                 std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight);
};
