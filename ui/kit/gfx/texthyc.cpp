/*
 * Finds by measurement where a baseline must lie for the glyphs to look centred in a box. TextHYC
 * scales its inputs into a key and looks it up in items; only on a miss does texthycinternal draw
 * the sample and scan its pixels. The overload taking a graphics goes through the same cache. The
 * cache and both scratch pictures are shared by all callers, so measurements must not overlap.
 */
#include "ui/kit/gfx/texthyc.h"

#include "platform/gui/colorhsv.h"
#include "platform/gui/picture.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"

#include <algorithm>

namespace textHYCmodule {

QHash<TextHYCitem, std::int64_t> items;
platform::Ref<Pocture> temp1;
platform::Ref<Pocture> temp2;

namespace {

constexpr qsizetype cacheLimit = 10000;
// Must stay half the scratch height of 100, because the sample is drawn at height / 2 and the ink
// is measured from there.
constexpr std::int64_t baseline = 50;

bool ink(const platform::Picture& picture, std::int64_t x, std::int64_t y)
{
    // Black has value 0 and white 1, so the darker part of a smoothed glyph edge counts as ink and
    // its faint fringe does not.
    return platform::Value(picture.Pixel(x, y)) < 0.8;
}

} // namespace

std::int64_t texthycinternal(const QString& font, std::int64_t size, std::int64_t boxHeight, bool digits)
{
    platform::Ref<Pocture>& scratch = digits ? temp1 : temp2;
    if (!scratch)
        scratch = platform::New<Pocture>(digits ? 200 : 400, 100, 32);
    const QString sample =
        digits ? QStringLiteral("0123456789:.") : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZ");
    Grophics& g = *scratch->Grophics();
    // The scratch picture is reused, so it is wiped white first; ink left from an earlier sample
    // would otherwise be found by the scans.
    g.ForeColor(platform::Color::FromInteger(0xFFFFFF));
    g.FillRect(0, 0, scratch->width(), scratch->height());
    g.ForeColor(platform::Color::FromInteger(0x000000));
    g.TextFont(font);
    g.TextSize(size);
    g.DrawString(sample, 0, scratch->height() / 2, 0, false);
    const platform::Picture& pixels = *scratch->pv;
    const std::int64_t scanWidth = std::min<std::int64_t>(g.StringWidth(sample), scratch->width());
    // -1 means no ink found yet; the outer loop stops as soon as a row is set.
    std::int64_t top = -1;
    for (std::int64_t y = 0; y < scratch->height() && top < 0; ++y)
        for (std::int64_t x = 0; x < scanWidth; ++x)
            if (ink(pixels, x, y)) {
                top = y;
                break;
            }
    std::int64_t bottom = -1;
    for (std::int64_t y = scratch->height() - 1; y >= 0 && bottom < 0; --y)
        for (std::int64_t x = 0; x < scratch->width(); ++x)
            if (ink(pixels, x, y)) {
                bottom = y;
                break;
            }
    // The ink's rise above the baseline plus half the free space. With top 36, bottom 50 and a box
    // of 24 this is 14 + (24 - 14) / 2 = 19, which puts the ink at rows 5 to 19 of the box.
    return platform::Trunc(double(baseline - top) + double(boxHeight - (bottom - top)) / 2.0);
}

std::int64_t TextHYC(const QString& font, std::int64_t size, std::int64_t boxHeight, bool digits, double scale)
{
    // Truncation makes near sizes share an entry: size 11 at scale 1.5 is stored as 16. The
    // measurement below uses the key's own fields, so the result fits every input that leads to
    // this key.
    const TextHYCitem key{font, platform::Trunc(double(size) * scale), platform::Trunc(double(boxHeight) * scale),
                          digits};
    const auto found = items.constFind(key);
    if (found != items.constEnd())
        return *found;
    const std::int64_t result = texthycinternal(key.font, key.size, key.height, key.digits);
    // Emptying costs only time, since a lost entry is measured again when next asked for.
    if (items.size() > cacheLimit)
        items.clear();
    items.insert(key, result);
    return result;
}

std::int64_t TextHYC(const platform::Ref<Grophics>& graphics, std::int64_t boxHeight)
{
    return TextHYC(graphics->TextFont(), graphics->TextSize(), boxHeight == -1 ? graphics->Height() : boxHeight, false,
                   1.0);
}

} // namespace textHYCmodule
