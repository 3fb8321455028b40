/*
 * Draws and edits a single colour, held as hue, saturation and brightness from 0 to 1 so that each
 * bar can change one without disturbing the others. MouseDown decides whether a press hits a
 * button or a bar and notes the bar in AdjustIndex; drags then keep changing that bar through
 * Adjust, wherever the pointer goes vertically. Adjust and SetColor both redraw and raise
 * ValueChanged, which is how the owner learns of a change.
 */
#include "ui/dialogs/colors/skincolorsetter.h"

#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>

using platform::Color;
using platform::Ref;

namespace {

constexpr std::int64_t setterButtonRows = 24;
constexpr std::int64_t setterButtonWidth = 40;
// The last row that counts as a button, so rows 0 to 17 do; presses on rows 18 to 23 hit nothing.
constexpr std::int64_t setterButtonBottom = 17;
constexpr std::int64_t setterBarInset = 4;

Color setterInverted(Color c) { return Color{std::uint8_t(255 - c.red), std::uint8_t(255 - c.green), std::uint8_t(255 - c.blue), 0}; }

// A shifted half-scale component: mirrored at 0.5, or brought below it by
// whole half turns.
double setterShiftedHalf(double half, double shift, bool wrap)
{
    // Example with a component of 0.8 and a shift of 0.5: the half is 0.4 + 0.25 = 0.65. With wrap
    // it drops to 0.15 and the result is 0.3; without, it is mirrored to 0.35 and the result is
    // 0.7.
    half += 0.5 * shift;
    if (wrap) {
        while (half > 0.5)
            half -= 0.5;
    } else if (half > 0.5) {
        half = 0.5 - (half - 0.5);
    }
    return 2 * half;
}

} // namespace

void SkinColorSetter::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Color{51, 51, 51});
    g->FillRect(0, 0, g->Width(), g->Height());
    g->TextFont(QStringLiteral("System"));
    g->TextSize(10);
    const std::int64_t baseline = g->TextHYC(18, false, 1.0);
    const auto button = [&](const QString& text, bool down, std::int64_t x) {
        g->ForeColor(down ? Color{0, 0, 0} : Color{238, 238, 238});
        g->DrawStrTC(text, 0, x, baseline + (down ? 2 : 0));
    };
    button(QStringLiteral("Paste"), pastedown, wid - setterButtonWidth);
    button(QStringLiteral("Copy"), copydown, wid - 2 * setterButtonWidth);

    const double d = rowHeight();
    const double length = double(wid - 2 * setterBarInset);
    for (int row = 0; row < 3; ++row) {
        // Truncated to a whole column so that it can equal j below. With wid 208 the length is
        // 200, and a value of 0.25 marks column 50, drawn at x 54. A value of 1 marks the last
        // column, which the loop includes.
        const auto marker = std::int64_t(platform::Trunc(value[std::size_t(row)] * length));
        const auto top = std::int64_t(platform::Trunc(setterButtonRows + row * d));
        // Both edges are truncated from the exact position, not from a rounded height, so rows
        // meet without gaps: with hei 90, d is 16.5 and the edges fall at 24, 40, 57 and 73.
        const auto bottom = std::int64_t(platform::Trunc(setterButtonRows + row * d + d));
        for (std::int64_t j = 0; double(j) <= length; ++j) {
            std::array<double, 3> hsv = value;
            hsv[std::size_t(row)] = double(j) / length;
            Color line = platform::HSV(hsv[0], hsv[1], hsv[2]);
            if (j == marker)
                line = setterInverted(line);
            g->ForeColor(line);
            g->DrawLine(j + setterBarInset, top, j + setterBarInset, bottom);
        }
    }
    g->ForeColor(GetColor());
    g->FillRect(setterBarInset, std::int64_t(platform::Trunc(setterButtonRows + 3 * d + 1)), wid - 2 * setterBarInset,
                std::int64_t(platform::Trunc(d - 2)));
}

bool SkinColorSetter::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // A press starts afresh, even if the release of an earlier one never arrived.
    pastedown = false;
    copydown = false;
    // Has to be tested before "Copy", whose test has no right limit and would take presses on
    // "Paste" too.
    if (x >= wid - setterButtonWidth && y <= setterButtonBottom) {
        pastedown = true;
        Draw(nullptr, false, false);
        // The handler is called through a copy, so it may replace or clear the member while it
        // runs. An empty one is skipped.
        if (const auto hook = Paste)
            hook(*this);
        return true;
    }
    if (x >= wid - 2 * setterButtonWidth && y <= setterButtonBottom) {
        copydown = true;
        Draw(nullptr, false, false);
        if (const auto hook = Copy)
            hook(*this);
        return true;
    }
    const double d = rowHeight();
    const double below = double(y - setterButtonRows);
    for (int row = 0; row < 3; ++row) {
        // Both ends count, so a press exactly between two bars goes to the upper one. The swatch
        // below the third bar takes no presses.
        if (below >= row * d && below <= row * d + d) {
            AdjustIndex = row;
            Adjust(x, y);
            return true;
        }
    }
    return false;
}

void SkinColorSetter::MouseDrag(std::int64_t x, std::int64_t y)
{
    // While a button is held, dragging must not move the bar that was used last.
    if (!copydown && !pastedown)
        Adjust(x, y);
}

void SkinColorSetter::MouseUp(std::int64_t, std::int64_t)
{
    if (!copydown && !pastedown)
        return;
    copydown = false;
    pastedown = false;
    Draw(nullptr, false, false);
}

void SkinColorSetter::Adjust(std::int64_t x, std::int64_t)
{
    // With wid 208 the divisor is 201: x 4 gives 0, x 104 about 0.498 and x 205 gives 1. Drags
    // past either end of the bar are held at 0 or 1.
    const double v = double(x - setterBarInset) / double(wid - 2 * setterBarInset + 1);
    value[std::size_t(std::clamp<std::int64_t>(AdjustIndex, 0, 2))] = std::clamp(v, 0.0, 1.0);
    raiseValueChanged();
    Draw(nullptr, false, false);
}

Color SkinColorSetter::GetColor() const { return platform::HSV(value[0], value[1], value[2]); }

void SkinColorSetter::SetColor(Color colour)
{
    // Raises ValueChanged even when the colour is the same, so a ValueChanged handler that called
    // SetColor would run without end.
    value = {platform::Hue(colour), platform::Saturation(colour), platform::Value(colour)};
    Draw(nullptr, false, false);
    raiseValueChanged();
}

void SkinColorSetter::raiseValueChanged()
{
    if (const auto hook = ValueChanged)
        hook(*this, GetColor());
}

QString SkinColorSetter::ValueString(std::int64_t row)
{
    switch (row) {
    case 0:
        return QStringLiteral("Hue");
    case 1:
        return QStringLiteral("Saturat");
    case 2:
        return QStringLiteral("Bright");
    default:
        return QString();
    }
}

Color SkinColorSetter::ADjusthuesatbri(Color colour, double hueShift, double satShift, double, bool wrap)
{
    // The components go in at half scale, as setterShiftedHalf expects, and come back at full
    // scale.
    const double h = setterShiftedHalf(platform::Hue(colour) * 0.5, hueShift, wrap);
    const double s = setterShiftedHalf(platform::Saturation(colour) * 0.5, satShift, wrap);
    return platform::HSV(h, s, platform::Value(colour));
}
