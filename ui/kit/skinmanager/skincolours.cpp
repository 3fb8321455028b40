/*
 * Gives fixed roles to positions in the shared colour list and fills that list from a set's text
 * file or from a built-in table. The accessors and the hue, saturation and value functions read
 * the list at each call, so they follow a reload at once; a colour the caller has stored does not.
 */
#include "ui/kit/skinmanager/skincolours.h"

#include "base/files/foitem.h"
#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/text.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/colourlines.h"
#include "base/records/textinputstreamfo.h"
#include "ui/kit/skinmanager/skinsources.h"


#include <algorithm>
#include <array>

using platform::Color;
using platform::Ref;

namespace imageModul {

namespace {

// The position is the role, so the order must match the accessors: entry 15, (230, 230, 230), is
// what iconColor returns, and entry 17 is the window background.
constexpr std::array<Color, 22> builtIn = {{
    {71, 67, 64},    {251, 248, 245}, {198, 198, 198}, {45, 45, 45},    {48, 48, 48},    {67, 63, 60},
    {251, 248, 245}, {102, 96, 91},   {67, 63, 60},    {251, 248, 245}, {38, 36, 34},    {251, 248, 245},
    {251, 248, 245}, {38, 36, 34},    {0, 0, 0},       {230, 230, 230}, {52, 52, 52},    {255, 255, 255},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
}};

Color entry(int index) { return MoreGlobals::ListColors[index]; }

} // namespace

void defaultColors(std::int64_t mode)
{
    if (mode != 0)
        return;
    const Ref<foitem> set = giffFolder();
    const Ref<foitem> file = set ? set->Child(QStringLiteral("Colors.txt")) : nullptr;
    if (!file || !file->exists) {
        std::copy(builtIn.begin(), builtIn.end(), MoreGlobals::ListColors.begin());
        return;
    }
    const Ref<textinputstreamfo> lines = file->openastextfilefo();
    // Steps over the heading. Without this read the heading would be taken as entry 0 and every
    // colour would land one entry too late.
    lines->readline();
    // colorsUb is the last index, not a count, hence the "<=".
    for (int i = 0; i <= Colormods::colorsUb(); ++i)
        MoreGlobals::ListColors[i] = ColorFromLine(lines->readline());
    lines->Close();
}

Color ListColor_Back() { return entry(4); }
Color ListColor_Mod() { return entry(5); }
Color ListColor_Text() { return entry(6); }
Color ListColor_Misc() { return entry(7); }
Color Listcolor_textSelected() { return entry(8); }
Color ListColor_BackSel() { return entry(9); }
Color MenuColor_Back() { return entry(10); }
Color MenuColor_BackSel() { return entry(11); }
Color MenuColor_Text() { return entry(12); }
Color MenuColor_TextSel() { return entry(13); }
Color iconColor() { return entry(15); }
Color window_backcolor() { return entry(17); }
Color ListColor_SCContainerbk() { return entry(21); }
// With the built-in colours, (48, 48, 48) and (251, 248, 245) give (149, 148, 146).
Color ListColor_Backtext() { return Colormods::JoinColors(entry(4), entry(6)); }

// 0.2 gives 0.7, and 0.8 gives 1.3 and then 0.3. Exactly 0.5 gives 1 and stays there, because the
// loop only runs above 1. An input from 0 to 1 therefore never gives 0.
double FindOppositeDarknessValue(double value)
{
    value += 0.5;
    while (value > 1)
        value -= 1;
    return value;
}

} // namespace imageModul

namespace MoreGlobals {

double hueval() { return platform::Hue(ListColors[0]); }
double saturationval() { return platform::Saturation(ListColors[0]); }
double displayvalue() { return platform::Value(ListColors[0]); }
double texthueval() { return platform::Hue(ListColors[1]); }
double textsaturationval() { return platform::Saturation(ListColors[1]); }
double textvalueval() { return platform::Value(ListColors[1]); }
double backhue() { return platform::Hue(ListColors[3]); }
double backsaturation() { return platform::Saturation(ListColors[3]); }
double backvalue() { return platform::Value(ListColors[3]); }

Color listColorsm(std::int64_t first, std::int64_t second, double weight)
{
    return Colormods::Mix2Colors(ListColors.at(first), ListColors.at(second), weight);
}

} // namespace MoreGlobals
