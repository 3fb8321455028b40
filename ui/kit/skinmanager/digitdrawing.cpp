/*
 * Turns a short text into a digit display. The three public Draw functions that take no text size
 * only choose a picture set with its measures and pass them to drawGlyphs. That shortens the text
 * first, then either hands it to DrawDigits_string or builds a glyph list, totals its room for the
 * alignment and draws it from left to right. DrawDigits_string depends on none of the picture sets
 * and can be called directly, in which case the text is not shortened. The preferences are read
 * again at each call, so a changed setting shows at the next paint.
 */
#include "ui/kit/skinmanager/digitdrawing.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefvalue.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <array>
#include <vector>

using platform::Ref;

namespace imageModul {

namespace {

// The same for both sizes: with its gap a colon takes 6 in the large form and 5 in the small one.
constexpr std::int64_t narrowCell = 4;

// One of the two set pointers must be filled: entry prefers large and otherwise dereferences
// small. They are separate fields because arrays of 14 and 15 entries are different types. The
// index is not checked; layout hands out 13 at most, the last entry of the large set.
struct Metrics {
    const std::array<Ref<giffext>, 15>* small = nullptr;
    const std::array<Ref<giffext>, 14>* large = nullptr;
    std::int64_t cell = 0;
    std::int64_t gap = 0;
    std::int64_t textSize = 0;

    const Ref<giffext>& entry(int index) const { return large ? (*large)[index] : (*small)[index]; }
};

// One kept character: up to two set entries (-1 for none) and its room.
struct Glyph {
    int under = -1;
    int over = -1;
    std::int64_t room = 0;
};

// The sets share one order: entry 0 is the unlit cell, 1 to 10 are the digits, 11 the colon, 12
// the point and 13 the minus. A "7" therefore becomes entry 8 over entry 0. A dropped character
// adds no glyph, so it takes no room in the total either.
std::vector<Glyph> layout(const QString& text, const Metrics& m)
{
    std::vector<Glyph> glyphs;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            glyphs.push_back({0, c.unicode() - '0' + 1, m.cell + m.gap});
        else if (c == QLatin1Char(':'))
            glyphs.push_back({-1, 11, narrowCell + m.gap});
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            glyphs.push_back({-1, 12, narrowCell + m.gap});
        else if (c == QLatin1Char(' '))
            glyphs.push_back({0, -1, m.cell + m.gap});
        else if (c == QLatin1Char('-'))
            glyphs.push_back({0, 13, m.cell + m.gap});
    }
    return glyphs;
}

void drawCell(const Ref<GrophicsCustom>& context, const Ref<giffext>& cell, std::int64_t x, std::int64_t y)
{
    context->DrawPicture(cell, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false);
}

void drawGlyphs(const Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                std::int64_t alignment, std::int64_t width, const Metrics& m)
{
    // Must come before the branch and the measuring, so that both forms show the same text and the
    // alignment counts only what is drawn. The text is a copy, so the caller's string stays whole.
    uidisablesdigits(text);
    if (prefmo::drawdigitsasstring) {
        DrawDigits_string(context, text, x, y, alignment, width, m.textSize, false);
        return;
    }
    if (text.isEmpty())
        return;
    const std::vector<Glyph> glyphs = layout(text, m);
    std::int64_t total = 0;
    for (const Glyph& g : glyphs)
        total += g.room;
    // Example: "12:34" in the large form needs 4 x 12 + 6 = 54. In a width of 100 it starts 46
    // after x when right-aligned and 23 after x when centred. A text wider than the width gives a
    // negative offset and starts left of x.
    std::int64_t offset = 0;
    if (alignment == 2)
        offset = width - total;
    else if (alignment == 1)
        offset = platform::Trunc(double(width - total) / 2);
    for (const Glyph& g : glyphs) {
        // The unlit cell goes first, so that the digit lands on top of it in the same place.
        if (g.under >= 0)
            drawCell(context, m.entry(g.under), x + offset, y);
        if (g.over >= 0)
            drawCell(context, m.entry(g.over), x + offset, y);
        offset += g.room;
    }
}

} // namespace

void DrawDigits(const Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                std::int64_t alignment, std::int64_t width)
{
    // The braces fill Metrics in field order: small, large, cell, gap, text size. The text size
    // matters only when the string form is chosen.
    drawGlyphs(context, std::move(text), x, y, alignment, width, {nullptr, &ProGrophics::digits, 10, 2, 19});
}

void DrawSmallDigits(const Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                     std::int64_t alignment, std::int64_t width)
{
    drawGlyphs(context, std::move(text), x, y, alignment, width, {&ProGrophics::smalldigits, nullptr, 8, 1, 16});
}

void DrawSmallDigitsIC(const Ref<GrophicsCustom>& context, QString text, std::int64_t x, std::int64_t y,
                       std::int64_t alignment, std::int64_t width)
{
    drawGlyphs(context, std::move(text), x, y, alignment, width, {&ProGrophics::smalldigitsIC, nullptr, 8, 1, 16});
}

// Draws character by character, so that each can have its own colour. The total width is needed
// before the first one is drawn, hence the separate measuring pass for alignments 1 and 2.
void DrawDigits_string(const Ref<GrophicsCustom>& context, const QString& text, std::int64_t x, std::int64_t y,
                       std::int64_t alignment, std::int64_t width, std::int64_t textSize, bool alternate)
{
    const QString setting = Globals::PrefStr(u"digits font", defaultdigitsfont());
    const QStringList fields = setting.split(QLatin1Char(':'));
    QString font = setting;
    std::int64_t down = 0;
    // "Verdana:3" gives the font Verdana and moves the text 3 down. Without a colon the split
    // yields one field, the whole setting is the name and the offset stays 0.
    if (fields.size() > 1) {
        font = fields[0];
        down = platform::Trunc(platform::Val(fields[1]));
    }
    context->TextFont(font);
    if (context->TextFont().isEmpty())
        context->TextFont(QStringLiteral("System"));
    context->TextSize(textSize);

    // Used for measuring and for drawing alike, so a blank takes exactly the width of the "0"
    // drawn in its place and the alignment holds.
    auto shown = [](QChar c) { return c == QLatin1Char(' ') ? QStringLiteral("0") : QString(c); };
    // Kept as a fraction and cut only when a character is drawn, so that rounding does not add up:
    // widths of 7.5 from 0 draw at 0, 7, 15 and 22.
    double position = double(x);
    if (alignment == 1 || alignment == 2) {
        double sum = 0;
        for (const QChar c : text)
            sum += context->strWid(shown(c), 0);
        position = alignment == 1 ? double(x) + (double(width) - sum) / 2 : double(x) + double(width) - sum;
    }
    const std::int64_t baseline = y + down + context->TextHYC(textSize, true, 1.0);
    const platform::Color base = alternate ? Colormods::GetBackColortc() : Colormods::GetDisplayColortc();
    const platform::Color lit = alternate ? iconColor() : Colormods::getdisplaycolorselect;
    const platform::Color dim = Colormods::JoinColors(base, lit, 0.9);
    // Compared as a whole, because here the point has to be dim too. As soon as one digit is
    // present, only the blanks are dim.
    const bool emptyDisplay = text == QLatin1String("  .  ");
    for (const QChar c : text) {
        context->ForeColor(emptyDisplay || c == QLatin1Char(' ') ? dim : lit);
        const QString drawn = shown(c);
        context->DrawStrTC(drawn, 0, platform::Trunc(position), baseline);
        position += context->strWid(drawn, 0);
    }
}

QString defaultdigitsfont() { return QStringLiteral("Verdana"); }

// Goes by position alone: a point at index 2, or a colon at index 2 with a point at index 5. "1.5"
// and "123.4" therefore stay as they are. The size tests come first because they guard the
// indexing.
void uidisablesdigits(QString& text)
{
    if (!prefmo::uidisables[2])
        return;
    if (text.size() >= 3 && text[2] == QLatin1Char('.'))
        text.truncate(2);
    else if (text.size() >= 6 && text[2] == QLatin1Char(':') && text[5] == QLatin1Char('.'))
        text.truncate(5);
}

} // namespace imageModul
