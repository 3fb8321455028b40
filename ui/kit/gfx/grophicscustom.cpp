/*
 * Draws into a rectangle of another drawing wrapper: coordinates count from the rectangle's
 * corner, and myleft and mytop are added on the way to GrophicsAlt. Two factors may come before
 * that: scale for rectangles, ovals, polygons and most text, and the interface zoom, on a UI
 * device, for lines and insets. Colour, font and pen belong to the wrapper underneath, so objects
 * over one wrapper share them, and text calls that change the size put it back. Apart from the
 * inverted lines, drawing is not cut to the rectangle.
 */
#include "ui/kit/gfx/grophicscustom.h"

#include "base/common/texthelpers.h"
#include "base/globals/globalobjects.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/texthyc.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"

#include <algorithm>

using platform::Ref;
using platform::Trunc;

namespace {

// Lets the constructors check inside their initialiser lists, so a missing wrapper fails before
// its size is read.
const Ref<Grophics>& present(const Ref<Grophics>& graphics)
{
    if (!graphics)
        platform::throwMissingObject();
    return graphics;
}

platform::Color inverse(platform::Color c)
{
    return {std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue), 0};
}

// The characters of a text one by one, surrogate pairs kept together.
QStringList charactersOf(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate takes the unit after it along; one at the very end of the text counts
        // as a single character.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        characters << text.mid(i, n);
        i += n;
    }
    return characters;
}

} // namespace

GrophicsCustom::GrophicsCustom(const Ref<Grophics>& graphics) : GrophicsAlt(present(graphics))
{
    mywidth = graphics->Width();
    myheight = graphics->Height();
}

GrophicsCustom::GrophicsCustom(const Ref<Grophics>& graphics, std::int64_t x, std::int64_t y, std::int64_t width,
                               std::int64_t height)
    : GrophicsAlt(present(graphics)), myheight(height), myleft(x), mytop(y), mywidth(width)
{
}

// Nested rectangles add up: a parent at 100 and an x of 20 give myleft 120. Both draw through the
// same wrapper, but the parent's scale and markedas are not taken over.
GrophicsCustom::GrophicsCustom(const Ref<GrophicsCustom>& parent, std::int64_t x, std::int64_t y, std::int64_t width,
                               std::int64_t height)
    : GrophicsAlt(present(parent->GrophicsAlt)), myheight(height), myleft(parent->myleft + x),
      mytop(parent->mytop + y), mywidth(width)
{
}

GrophicsCustom::GrophicsCustom(const Ref<Pocture>& picture) : GrophicsAlt(present(picture->Grophics()))
{
    mywidth = picture->width();
    myheight = picture->height();
}

GrophicsCustom::GrophicsCustom(const Ref<platform::Graphics>& context)
    : GrophicsAlt(pocturemodule::NewGrophics(context))
{
    mywidth = GrophicsAlt->Width();
    myheight = GrophicsAlt->Height();
}

std::int64_t GrophicsCustom::scaled(std::int64_t value) const
{
    // 5 at a scale of 1.5 becomes 7. Callers add the origin afterwards, because myleft and mytop
    // are already in the wrapper's pixels.
    return scale != 1.0 ? Trunc(double(value) * scale) : value;
}

std::int64_t GrophicsCustom::deviceZoomed(std::int64_t value) const
{
    return isOnUIdevice ? Trunc(double(value) * ProGrophics::GUIzoom) : value;
}

void GrophicsCustom::Bold(bool bold) { GrophicsAlt->Bold(bold); }
platform::Color GrophicsCustom::ForeColor() const { return GrophicsAlt->ForeColor(); }
void GrophicsCustom::ForeColor(platform::Color colour) { GrophicsAlt->ForeColor(colour); }
void GrophicsCustom::PenHeight(std::int64_t height) { GrophicsAlt->PenHeight(height); }
void GrophicsCustom::PenWidth(std::int64_t width) { GrophicsAlt->PenWidth(width); }
void GrophicsCustom::TextFont(const QString& name) { GrophicsAlt->TextFont(name); }
QString GrophicsCustom::TextFont() const { return GrophicsAlt->TextFont(); }
void GrophicsCustom::TextSize(std::int64_t size) { GrophicsAlt->TextSize(size); }
std::int64_t GrophicsCustom::TextSize() const { return GrophicsAlt->TextSize(); }
void GrophicsCustom::underline(bool on) { GrophicsAlt->underline(on); }
std::int64_t GrophicsCustom::TextAscent() const { return GrophicsAlt->TextAscent(); }
std::int64_t GrophicsCustom::TextHeight() const { return GrophicsAlt->TextHeight(); }
void GrophicsCustom::nextPage() { GrophicsAlt->nextPage(); }

std::int64_t GrophicsCustom::Width() const
{
    // The reverse of deviceZoomed: 300 pixels at a zoom of 1.5 are reported as 200, so callers can
    // lay out in unzoomed units. The fills and inverted lines here need real pixels and read
    // mywidth and myheight instead.
    return isOnUIdevice ? Trunc(double(mywidth) / ProGrophics::GUIzoom) : mywidth;
}

std::int64_t GrophicsCustom::Height() const
{
    return isOnUIdevice ? Trunc(double(myheight) / ProGrophics::GUIzoom) : myheight;
}

platform::Color GrophicsCustom::Pixel(std::int64_t x, std::int64_t y) const
{
    // Only the origin is added, so coordinates must already be zoomed; the inverted lines rely on
    // that.
    return GrophicsAlt->Pixel(x + myleft, y + mytop);
}

void GrophicsCustom::Pixel(std::int64_t x, std::int64_t y, platform::Color colour)
{
    GrophicsAlt->Pixel(x + myleft, y + mytop, colour);
}

void GrophicsCustom::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    GrophicsAlt->DrawLine(deviceZoomed(x1) + myleft, deviceZoomed(y1) + mytop, deviceZoomed(x2) + myleft,
                          deviceZoomed(y2) + mytop);
}

void GrophicsCustom::DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    GrophicsAlt->DrawRect(scaled(x) + myleft, scaled(y) + mytop, scaled(width), scaled(height));
}

void GrophicsCustom::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    GrophicsAlt->FillRect(scaled(x) + myleft, scaled(y) + mytop, scaled(width), scaled(height));
}

void GrophicsCustom::filloval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    GrophicsAlt->filloval(scaled(x) + myleft, scaled(y) + mytop, scaled(width), scaled(height));
}

void GrophicsCustom::DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                   std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    // The corner sizes are passed on unscaled, so they stay the same when scale enlarges the
    // rectangle.
    GrophicsAlt->DrawRoundRect(scaled(x) + myleft, scaled(y) + mytop, scaled(width), scaled(height), cornerWidth,
                               cornerHeight);
}

void GrophicsCustom::FillRoundRectTC(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                     std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    GrophicsAlt->FillRoundRect(x + myleft, y + mytop, width, height, cornerWidth, cornerHeight);
}

namespace {

// Scale, then origin, in place; false when the list holds no whole point.
bool transformPoints(std::vector<std::int64_t>& points, double scale, std::int64_t left, std::int64_t top)
{
    if (points.size() < 3)
        return false;
    // Starts at 1 because index 0 is no coordinate; odd entries are x, even ones y. With scale 2,
    // left 10 and top 20, the list 0, 3, 4 becomes 0, 16, 28.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (scale != 1.0)
            points[i] = Trunc(double(points[i]) * scale);
        points[i] += (i % 2 == 1) ? left : top;
    }
    return true;
}

} // namespace

// The caller's list is changed in place: passing the same list again would scale and shift it a
// second time.
void GrophicsCustom::DrawPolygonTC(std::vector<std::int64_t>& points)
{
    if (transformPoints(points, scale, myleft, mytop))
        GrophicsAlt->DrawPolygon(points);
}

void GrophicsCustom::FillPolTC(std::vector<std::int64_t>& points)
{
    if (transformPoints(points, scale, myleft, mytop))
        Globals::FillPolTC(GrophicsAlt, points);
}

void GrophicsCustom::fillEntire() { GrophicsAlt->FillRect(myleft, mytop, mywidth, myheight); }

void GrophicsCustom::fillEntire(std::int64_t inset)
{
    // The inset comes off both sides: 3 at a zoom of 1.5 is 4, so a width of 100 leaves 92.
    const std::int64_t i = deviceZoomed(inset);
    GrophicsAlt->FillRect(myleft + i, mytop + i, mywidth - 2 * i, myheight - 2 * i);
}

void GrophicsCustom::DrawLineDotted(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    x1 = deviceZoomed(x1);
    y1 = deviceZoomed(y1);
    x2 = deviceZoomed(x2);
    y2 = deviceZoomed(y2);
    // Dashes of 2 with gaps of 2, stepped along x. From 0 to 5 they run 0 to 1 and 4 to 4: the
    // last is cut to what remains. d is at least 1 inside the loop, so a moves on. Nothing is
    // drawn unless x2 lies past x1.
    for (std::int64_t a = x1; a < x2;) {
        const std::int64_t d = std::min<std::int64_t>(2, x2 - a);
        GrophicsAlt->DrawLine(a + myleft, y1 + mytop, a + d - 1 + myleft, y2 + mytop);
        a += 2 * d;
    }
}

void GrophicsCustom::DrawLineDottedH(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    x1 = deviceZoomed(x1);
    y1 = deviceZoomed(y1);
    x2 = deviceZoomed(x2);
    y2 = deviceZoomed(y2);
    // The same dashes stepped down y instead, so this form serves upright lines.
    for (std::int64_t b = y1; b < y2;) {
        const std::int64_t d = std::min<std::int64_t>(2, y2 - b);
        GrophicsAlt->DrawLine(x1 + myleft, b + mytop, x2 + myleft, b + d - 1 + mytop);
        b += 2 * d;
    }
}

void GrophicsCustom::DrawLineInverted(std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t y2)
{
    x1 = deviceZoomed(x1);
    y1 = deviceZoomed(y1);
    y2 = deviceZoomed(y2);
    // Only the column x1 is drawn; the second x is ignored. Column and rows are kept inside the
    // rectangle, since pixels are read back as well as written. Equal ends draw nothing; otherwise
    // the row y2 is included. A second pass restores the colours: 200 becomes 55, then 200 again.
    if (x1 < 0 || x1 >= mywidth || y1 == y2)
        return;
    for (std::int64_t y = std::max<std::int64_t>(y1, 0); y <= y2 && y < myheight; ++y)
        Pixel(x1, y, inverse(Pixel(x1, y)));
}

void GrophicsCustom::drawlinevalueinverted(std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t y2)
{
    x1 = deviceZoomed(x1);
    y1 = deviceZoomed(y1);
    y2 = deviceZoomed(y2);
    if (x1 < 0 || x1 >= mywidth)
        return;
    // Saturation 0 makes the result grey: a colour of value 0.8 turns into a grey of 0.2. The hue
    // is lost, so a second pass does not bring the colour back. Equal ends change one pixel here.
    for (std::int64_t y = std::max<std::int64_t>(y1, 0); y <= y2 && y < myheight; ++y)
        Pixel(x1, y, platform::HSV(0, 0, 1.0 - platform::Value(Pixel(x1, y))));
}

void GrophicsCustom::BevelFillRoundRectTC(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                          std::int64_t cornerSize, bool shaded)
{
    const platform::Color colour = GrophicsAlt->ForeColor();
    // The shape is composed off screen in a and drawn in one go at the end. b is a plain layer of
    // the same colour with a mid-grey mask, laid over the shading to soften it.
    const Ref<Pocture> a = Globals::DNewPocture(width, height);
    const Ref<Pocture> b = Globals::DNewPocture(width, height);
    b->Grophics()->ForeColor(colour);
    Globals::FillEntire(b->Grophics());
    b->mask()->Grophics()->ForeColor(platform::Color::FromInteger(0x777777));
    Globals::FillEntire(b->mask()->Grophics());
    a->Grophics()->ForeColor(colour);
    Globals::FillEntire(a->Grophics());
    if (shaded) {
        for (const Ref<Pocture>& shade : {Globals::topf, Globals::botf})
            if (shade)
                a->Grophics()->DrawPicture(shade, 0, 0, a->width(), a->height(), 0, 0, shade->width(),
                                           shade->height());
    }
    a->Grophics()->DrawPicture(b, 0, 0, b->width(), b->height(), 0, 0, b->width(), b->height());
    // The round corners come from the mask alone, as a itself is filled to its edges. The mask has
    // to be finished before the last call, which draws a through it.
    const Ref<Grophics> mask = a->mask()->Grophics();
    mask->ForeColor(platform::Color::FromInteger(0xFFFFFF));
    Globals::FillEntire(mask);
    mask->ForeColor(platform::Color::FromInteger(0x252525));
    ProGrophics::FillRoundRectTC(mask, 0, 0, a->width(), a->height(), cornerSize, 0, 0);
    GrophicsAlt->DrawPicture(a, x + myleft, y + mytop, a->width(), a->height(), 0, 0, a->width(), a->height());
}

double GrophicsCustom::strWid(const QString& text, std::int64_t set) const
{
    return Globals::strWid(GrophicsAlt, markedas == 8 ? text.toUpper() : text, set);
}

void GrophicsCustom::DrawStrTC(const QString& text, std::int64_t set, std::int64_t x, std::int64_t y)
{
    const std::int64_t size = GrophicsAlt->TextSize();
    if (scale != 1.0) {
        // The size is changed before anything is measured, so the marks below fit the text as
        // drawn.
        GrophicsAlt->TextSize(Trunc(double(size) * scale));
        x = Trunc(double(x) * scale);
        y = Trunc(double(y) * scale);
    }
    x += myleft;
    y += mytop;
    QString shown = text;
    if (markedas != 0) {
        GrophicsAlt->PenWidth(1);
        GrophicsAlt->PenHeight(1);
        const std::int64_t w = Trunc(strWid(text, 0));
        const double ascent = double(GrophicsAlt->TextAscent());
        const double lineHeight = double(GrophicsAlt->TextHeight());
        // Marks are placed from the baseline y. With y 100 and an ascent of 20, over is 84, and
        // the line through the text in case 2 lies at 93 (93.2 cut).
        const std::int64_t over = Trunc(double(y) - 0.8 * ascent);
        switch (markedas) {
        case 1:
            GrophicsAlt->DrawLine(x, over, x + w, over);
            break;
        case 2: {
            const std::int64_t through = Trunc(double(y) - 0.34 * ascent);
            GrophicsAlt->DrawLine(x, through, x + w, through);
            break;
        }
        case 3:
            GrophicsAlt->DrawLine(x, y, x + w, y);
            break;
        case 4:
            GrophicsAlt->DrawLine(x, over, x + w, y);
            break;
        case 5:
            GrophicsAlt->DrawLine(x, over, x + w, y);
            GrophicsAlt->DrawLine(x, y, x + w, over);
            break;
        case 6:
            // With a line height of 20 the box runs from 14 above the baseline to 5 below it.
            GrophicsAlt->DrawRect(x - 2, Trunc(double(y) - 0.7 * lineHeight), w + 4, Trunc(lineHeight) - 1);
            break;
        case 7:
            shown = Globals::revst(text);
            break;
        case 8:
            // Characters are drawn one at a time because x has to move on by the width of the
            // oval; the common drawing after the switch therefore leaves this case out.
            for (const QString& character : charactersOf(text)) {
                const std::int64_t c = Trunc(strWid(character, 0));
                Globals::DrawStrTC(GrophicsAlt, character, set, x, y);
                GrophicsAlt->DrawOval(x, over, c + 1, Trunc(0.96 * ascent));
                x += c + 1;
            }
            break;
        case 9:
            shown = text.toUpper();
            break;
        case 10:
            shown = QStringLiteral("...");
            break;
        default:
            break;
        }
    }
    if (markedas != 8)
        Globals::DrawStrTC(GrophicsAlt, shown, set, x, y);
    if (scale != 1.0)
        GrophicsAlt->TextSize(size);
}

void GrophicsCustom::DrawStrTC_GZ(const QString& text, std::int64_t set, std::int64_t x, std::int64_t y)
{
    const std::int64_t size = GrophicsAlt->TextSize();
    // The factors multiply: 12 at a zoom of 1.5 gives 18, and a scale of 2 in DrawStrTC makes that
    // 36. DrawStrTC puts back 18, so the first size has to be restored here. The zoom is not
    // applied to x and y.
    GrophicsAlt->TextSize(Trunc(double(size) * ProGrophics::guizoom2));
    DrawStrTC(text, set, x, y);
    GrophicsAlt->TextSize(size);
}

void GrophicsCustom::DrawStrLimitW(std::int64_t maximumWidth, const QString& text, std::int64_t set, std::int64_t x,
                                   std::int64_t y)
{
    const std::int64_t size = GrophicsAlt->TextSize();
    if (scale != 1.0) {
        GrophicsAlt->TextSize(Trunc(double(size) * scale));
        x = Trunc(double(x) * scale);
        y = Trunc(double(y) * scale);
    }
    // The maximum width is passed on unscaled, so it counts in the wrapper's pixels; markedas has
    // no effect on this call.
    Globals::DrawStrLimitW(GrophicsAlt, maximumWidth, text, set, x + myleft, y + mytop);
    if (scale != 1.0)
        GrophicsAlt->TextSize(size);
}

void GrophicsCustom::drawstrWITHBORDERS(const QString& text, std::int64_t x, std::int64_t y, platform::Color border,
                                        platform::Color textColour)
{
    x += myleft;
    y += mytop;
    static constexpr int around[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}};
    // Eight copies shifted by one pixel form the outline; the text goes on last, or the border
    // would cover it. Neither scale nor markedas applies, and the drawing colour is left at
    // textColour.
    GrophicsAlt->ForeColor(border);
    for (const auto& d : around)
        Globals::DrawStrTC(GrophicsAlt, text, 0, x + d[0], y + d[1]);
    GrophicsAlt->ForeColor(textColour);
    Globals::DrawStrTC(GrophicsAlt, text, 0, x, y);
}

std::int64_t GrophicsCustom::TextHYC(std::int64_t boxHeight, bool digits, double factor) const
{
    // -1 asks for the rectangle's own height, in the unzoomed units of Height(); other values, 0
    // included, are passed on as they are.
    return textHYCmodule::TextHYC(TextFont(), TextSize(), boxHeight == -1 ? Height() : boxHeight, digits, factor);
}
