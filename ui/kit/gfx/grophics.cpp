/*
 * Calls are passed on to one platform context, with the program's own arithmetic done on the way:
 * own sizes filled in, zoom applied, results cut to whole pixels. The shape, text and picture
 * calls raise the modified flag before they draw; state and measuring calls leave it alone. The
 * zoomed picture forms only choose arguments for DrawPicture, where the sizes are worked out. Its
 * two overloads draw on the context separately, so overriding one does not affect the other.
 */
#include "ui/kit/gfx/grophics.h"

#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/progrophics.h"

Grophics::Grophics(platform::Ref<platform::Graphics> context) : g(std::move(context)) {}

void Grophics::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // Goes through the virtual setter, so a subclass that overrides modified(bool) learns of the
    // drawing before it happens.
    modified(true);
    g->DrawLine(x1, y1, x2, y2);
}

void Grophics::DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    modified(true);
    g->DrawRect(x, y, width, height);
}

void Grophics::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    modified(true);
    g->FillRect(x, y, width, height);
}

void Grophics::DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    modified(true);
    g->DrawRoundRect(x, y, width, height, cornerWidth, cornerHeight);
}

void Grophics::FillRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    modified(true);
    g->FillRoundRect(x, y, width, height, cornerWidth, cornerHeight);
}

void Grophics::DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    modified(true);
    g->DrawOval(x, y, width, height);
}

void Grophics::filloval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    modified(true);
    g->FillOval(x, y, width, height);
}

void Grophics::DrawPolygon(const std::vector<std::int64_t>& points)
{
    modified(true);
    g->DrawPolygon(points);
}

void Grophics::FillPolygon(const std::vector<std::int64_t>& points)
{
    modified(true);
    g->FillPolygon(points);
}

void Grophics::DrawPolygonTC(const std::vector<std::int64_t>& points)
{
    // Index 0 is no coordinate, so three entries make the first whole point: x at 1, y at 2. A
    // shorter list returns before DrawPolygon and so leaves modified as it was.
    if (points.size() < 3)
        return;
    DrawPolygon(points);
}

void Grophics::DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrapWidth, bool condense)
{
    modified(true);
    g->DrawString(text, x, y, wrapWidth, condense);
}

void Grophics::DrawPicture(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                           std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                           std::int64_t sourceHeight, double scale, bool keepPosition, bool noScale)
{
    // A missing picture returns before the flag is raised, so modified stays as it was.
    if (!picture)
        return;
    modified(true);
    // -10000 has to be replaced before the scaling below, which would otherwise turn it into
    // another number, such as -15000 at 1.5, that no longer stands for the own size.
    width = sizeOrOwn(width, picture->width());
    height = sizeOrOwn(height, picture->height());
    sourceWidth = sizeOrOwn(sourceWidth, picture->width());
    sourceHeight = sizeOrOwn(sourceHeight, picture->height());
    if (!noScale && scale != 1.0) {
        // Only the destination is scaled; the source rectangle stays in the picture's own pixels.
        // A 40-pixel picture at x 5 with a scale of 1.5 is drawn 60 wide at x 7 (7.5 cut), or
        // still at 5 with keepPosition.
        width = platform::Trunc(double(width) * scale);
        height = platform::Trunc(double(height) * scale);
        if (!keepPosition) {
            x = platform::Trunc(double(x) * scale);
            y = platform::Trunc(double(y) * scale);
        }
    }
    g->DrawPicture(*picture->pv, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void Grophics::DrawPicture(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                           std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                           std::int64_t sourceHeight, double scale, bool keepPosition)
{
    if (!picture)
        return;
    // p() may have to build the drawn picture first; this reference holds it for the rest of the
    // call, and the width() and height() calls below read the same cached picture.
    const platform::Ref<Pocture> current = picture->p();
    if (!current)
        return;
    modified(true);
    width = sizeOrOwn(width, picture->width());
    height = sizeOrOwn(height, picture->height());
    sourceWidth = sizeOrOwn(sourceWidth, picture->width());
    sourceHeight = sizeOrOwn(sourceHeight, picture->height());
    // The same scaling as for a plain picture, but without a noScale switch.
    if (scale != 1.0) {
        width = platform::Trunc(double(width) * scale);
        height = platform::Trunc(double(height) * scale);
        if (!keepPosition) {
            x = platform::Trunc(double(x) * scale);
            y = platform::Trunc(double(y) * scale);
        }
    }
    g->DrawPicture(*current->pv, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void Grophics::DrawPicture_GZ(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                              std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    // With a zoom of 2, a 16-pixel picture at 10 lands 32 wide at 20, so callers pass unzoomed
    // coordinates.
    DrawPicture(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, ProGrophics::guizoom2, false,
                false);
}

void Grophics::DrawPicture_GZ(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                              std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, ProGrophics::guizoom2, false);
}

void Grophics::DrawPicture_GZSc(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    // keepPosition is true: x and y must already be in zoomed pixels, and only the size is still
    // multiplied.
    DrawPicture(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, ProGrophics::guizoom2, true,
                false);
}

void Grophics::DrawPicture_GZSc(const platform::Ref<giffext>& picture, std::int64_t x, std::int64_t y,
                                std::int64_t width, std::int64_t height, std::int64_t sourceX, std::int64_t sourceY,
                                std::int64_t sourceWidth, std::int64_t sourceHeight)
{
    DrawPicture(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, ProGrophics::guizoom2, true);
}

void Grophics::Bold(bool bold) { g->SetBold(bold); }
platform::Color Grophics::ForeColor() const { return g->ForeColor(); }
void Grophics::ForeColor(platform::Color colour) { g->SetForeColor(colour); }
void Grophics::PenWidth(std::int64_t width) { g->SetPenWidth(width); }
void Grophics::PenHeight(std::int64_t height) { g->SetPenHeight(height); }
platform::Color Grophics::Pixel(std::int64_t x, std::int64_t y) const { return g->Pixel(x, y); }
void Grophics::Pixel(std::int64_t x, std::int64_t y, platform::Color colour) { g->SetPixel(x, y, colour); }
QString Grophics::TextFont() const { return g->TextFont(); }
void Grophics::TextFont(const QString& name) { g->SetTextFont(name); }
// A size of 12.7 reads as 12, so writing back a size that was read drops the fraction.
std::int64_t Grophics::TextSize() const { return platform::Trunc(double(g->TextSize())); }
void Grophics::TextSize(std::int64_t size) { g->SetTextSize(float(size)); }
void Grophics::underline(bool on) { g->SetUnderline(on); }
void Grophics::nextPage() { g->NextPage(); }

std::int64_t Grophics::Width() const { return g->Width(); }
std::int64_t Grophics::Height() const { return g->Height(); }
std::int64_t Grophics::TextAscent() const { return g->TextAscent(); }
std::int64_t Grophics::TextHeight() const { return g->TextHeight(); }
// Cut, not rounded: a text 10.9 wide counts as 10.
std::int64_t Grophics::StringWidth(const QString& text) const { return platform::Trunc(g->StringWidth(text)); }
std::int64_t Grophics::StringHeight(const QString& text, std::int64_t wrapWidth) const
{
    return g->StringHeight(text, wrapWidth);
}

platform::Ref<Grophics> Grophics::Clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    // The new wrapper has its own modified flag, so drawing through the clip does not raise this
    // one.
    return pocturemodule::NewGrophics(g->Clip(x, y, width, height));
}

namespace pocturemodule {

platform::Ref<Grophics> NewGrophics(const platform::Ref<platform::Graphics>& context)
{
    // Checked here because the constructor stores what it is given, and a missing context would
    // otherwise surface only at the first drawing.
    if (!context)
        platform::throwMissingObject();
    return platform::New<Grophics>(context);
}

} // namespace pocturemodule
