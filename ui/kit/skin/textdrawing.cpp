/*
 * Measures and draws single lines of text, passing them through the word replacement first. The
 * measuring and drawing functions share one helper for that and differ in the code they hand it,
 * which keeps measurements out of the word-usage counts. The limited and zoomed variants prepare
 * their arguments and then draw through DrawStrTC.
 */
#include "ui/kit/skin/textdrawing.h"

#include "platform/numbers.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/progrophics.h"

namespace Globals {

namespace {

// Replacement codes: measuring callers are not counted by the word-usage
// collection, drawing ones are.
constexpr std::int64_t measuring = 125;
constexpr std::int64_t drawing = 0;

// Set -1 bypasses the replacement entirely, so the code has no effect then.
QString replaced(const QString& text, std::int64_t set, std::int64_t code)
{
    return set == -1 ? text : textReplace::replace(text, set, code);
}

} // namespace

double strWid(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set)
{
    return double(graphics->StringWidth(replaced(text, set, measuring)));
}

std::int64_t strWidN(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set)
{
    return graphics->StringWidth(replaced(text, set, measuring));
}

std::int64_t textHYC(const platform::Ref<GrophicsCustom>& context, std::int64_t boxHeight)
{
    return context->TextHYC(boxHeight, false, 1.0);
}

std::int64_t textHYCD(const platform::Ref<GrophicsCustom>& context, std::int64_t boxHeight)
{
    return textHYC(context, boxHeight);
}

void DrawStrLimitW(const platform::Ref<Grophics>& graphics, std::int64_t maximumWidth, const QString& text,
                   std::int64_t set, std::int64_t x, std::int64_t y)
{
    QString cut = replaced(text, set, drawing);
    // Measures again after each cut, and stops at an empty string even when the maximum is zero or
    // negative. A character stored as a surrogate pair loses both halves at once, so no broken
    // half is drawn.
    while (!cut.isEmpty() && strWid(graphics, cut, 0) > double(maximumWidth))
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
    DrawStrTC(graphics, cut, set, x, y);
}

void DrawStrTC(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set, std::int64_t x,
               std::int64_t y)
{
    graphics->DrawString(replaced(text, set, drawing), x, y, 0, false);
}

void DrawStrTC_GZ(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set, std::int64_t x,
                  std::int64_t y)
{
    const double zoom = ProGrophics::guizoom2;
    // Kept because the text size belongs to the caller's graphics. Each value is truncated by
    // itself: at zoom 1.5, size 11 becomes 16 and x = 5 becomes 7.
    const std::int64_t size = graphics->TextSize();
    graphics->TextSize(platform::Trunc(double(size) * zoom));
    DrawStrTC(graphics, text, set, platform::Trunc(double(x) * zoom), platform::Trunc(double(y) * zoom));
    graphics->TextSize(size);
}

} // namespace Globals
