// The program's drawing wrapper around one platform graphics context (a
// picture's, a widget's while it paints, a printer's). Every drawing of the
// application passes through it. Besides forwarding it draws the program's
// own picture types, where -10000 as a width or height stands for the
// picture's own, with an optional scale; offers two forms that apply the
// interface zoom; raises `modified` at every drawing; and gives the text
// measures as whole numbers.
//
// The wrapper keeps no drawing state: colour, font and pen live in the
// platform context, so two wrappers over one context share them. Every
// operation can be overridden.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace platform {
class Graphics;
}
class Pocture;
class giffext;

class Grophics : public platform::Object {
public:
    explicit Grophics(platform::Ref<platform::Graphics> context);

    // Drawing; each raises modified first (through modified(bool)).
    virtual void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    virtual void DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    virtual void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    virtual void DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                               std::int64_t cornerWidth, std::int64_t cornerHeight);
    virtual void FillRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                               std::int64_t cornerWidth, std::int64_t cornerHeight);
    virtual void DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    virtual void filloval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // Points as x, y from index 1 on; index 0 is not a coordinate.
    virtual void DrawPolygon(const std::vector<std::int64_t>& points);
    virtual void FillPolygon(const std::vector<std::int64_t>& points);
    // Draws (and raises modified) only when the list holds a whole point.
    virtual void DrawPolygonTC(const std::vector<std::int64_t>& points);
    // The text with its first baseline at y; a wrap width of 0 wraps nothing.
    virtual void DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrapWidth = 0,
                            bool condense = false);

    // The source rectangle of the picture stretched onto the destination,
    // through its mask. -10000 as a destination or source width or height is
    // the picture's own. Unless noScale, a scale other than 1 multiplies the
    // destination size and, unless keepPosition, its position (truncated).
    // Nothing for no picture.
    virtual void DrawPicture(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                             std::int64_t sourceHeight, double scale = 1.0, bool keepPosition = false,
                             bool noScale = false);
    // The skin picture's current picture, the same way (its width and height
    // stand for -10000); nothing for no skin picture or no current picture.
    virtual void DrawPicture(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                             std::int64_t sourceHeight, double scale = 1.0, bool keepPosition = false);
    // At the interface zoom ProGrophics::guizoom2: position and size zoomed.
    virtual void DrawPicture_GZ(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                std::int64_t sourceWidth, std::int64_t sourceHeight);
    virtual void DrawPicture_GZ(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                                std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                std::int64_t sourceWidth, std::int64_t sourceHeight);
    // At the interface zoom: size zoomed, position kept.
    virtual void DrawPicture_GZSc(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                  std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                  std::int64_t sourceWidth, std::int64_t sourceHeight);
    virtual void DrawPicture_GZSc(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                                  std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                  std::int64_t sourceWidth, std::int64_t sourceHeight);

    // State; none of it touches modified.
    virtual void Bold(bool bold);
    virtual platform::Color ForeColor() const;
    virtual void ForeColor(platform::Color colour);
    virtual void PenWidth(std::int64_t width);
    virtual void PenHeight(std::int64_t height);
    virtual platform::Color Pixel(std::int64_t x, std::int64_t y) const;
    virtual void Pixel(std::int64_t x, std::int64_t y, platform::Color colour);
    virtual QString TextFont() const;
    virtual void TextFont(const QString& name);
    // In pixels; the context holds a single-precision size, read truncated.
    virtual std::int64_t TextSize() const;
    virtual void TextSize(std::int64_t size);
    virtual void underline(bool on);
    // On a printer's context, ends the page and starts the next.
    virtual void nextPage();

    // Measures, whole pixels.
    virtual std::int64_t Width() const;
    virtual std::int64_t Height() const;
    virtual std::int64_t TextAscent() const;
    virtual std::int64_t TextHeight() const;
    virtual std::int64_t StringWidth(const QString& text) const;
    virtual std::int64_t StringHeight(const QString& text, std::int64_t wrapWidth) const;

    // A new independent wrapper over the context's clip of that rectangle.
    virtual platform::Ref<Grophics> Clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

    virtual bool modified() const { return modifiedv; }
    virtual void modified(bool flag) { modifiedv = flag; }

    platform::Ref<platform::Graphics> g;
    bool modifiedv = false;
    // Set on the wrapper of a picture that serves as another's mask.
    bool ismask = false;
};

namespace pocturemodule {

// A new wrapper over the platform context.
platform::Ref<Grophics> NewGrophics(const platform::Ref<platform::Graphics>& context);

} // namespace pocturemodule
