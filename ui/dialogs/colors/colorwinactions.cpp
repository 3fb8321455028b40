// The interface colour editor's "Functions" menu, the shifts of all colours
// by its panel's drag strips, and the main menu's "Invert".
#include "ui/dialogs/colors/colorwin.h"

#include "base/system/keyboardstate.h"
#include "platform/gui/colorhsv.h"
#include "platform/random.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>
#include <array>
#include <functional>

using platform::Color;
using platform::Ref;

namespace {

// Tags the menu made in menubutton_MouseDown, so that menubutton_MenuSelectionev can tell its own
// menu from another one.
const QString colorwinEditMenuName = QStringLiteral("colorwin edit menu");

// Greys of entries 4 to 9 for "White Lists", "Black Lists", "Dark Lists".
struct colorwinListPreset {
    const char* text;
    std::array<std::uint8_t, 6> greys;
};
constexpr std::array<colorwinListPreset, 3> colorwinListPresets{{
    {"White Lists", {255, 245, 0, 190, 255, 0}},
    {"Black Lists", {0, 10, 255, 65, 0, 255}},
    {"Dark Lists", {35, 45, 230, 40, 35, 230}},
}};

// Entries that "Restore Keeping Displays, Lists and Menus" takes from the
// image set's defaults; every other entry 0 to 21 keeps its value.
constexpr std::array<int, 8> colorwinRestoredEntries{2, 3, 14, 15, 16, 17, 18, 21};

// A uniform number from a generator of its own.
double colorwinRandom() { return platform::Random().Number(); }

// The second pass of "Random", in ascending order: target, source, whether
// the source is inverted.
struct colorwinDerived {
    int target;
    int source;
    bool inverse;
};
// The order matters because some sources are earlier targets: 9 copies 6 after 6 has become the
// inverse of 4, and 12 copies 11 after 11 has become the inverse of 10.
constexpr std::array<colorwinDerived, 10> colorwinRandomDerived{{
    {1, 0, true},
    {2, 21, true},
    {6, 4, true},
    {8, 4, false},
    {9, 6, false},
    {11, 10, true},
    {12, 11, false},
    {13, 10, false},
    {15, 21, true},
    {16, 21, true},
}};

} // namespace

// Inverts each channel on its own and sets the fourth component to 0, whatever it was: (255, 200,
// 0) gives (0, 55, 255). A second call brings the three channels back.
Color colorwin::invertcolor(Color colour)
{
    return Color{std::uint8_t(255 - colour.red), std::uint8_t(255 - colour.green), std::uint8_t(255 - colour.blue), 0};
}

void colorwin::menubutton_MouseDown()
{
    auto menu = platform::New<DMenu>();
    menu->name = colorwinEditMenuName;
    // Menuaction recognises a choice by these very captions, so a caption changed here must change
    // there, or in colorwinListPresets, as well.
    for (const char* text : {"Invert", "Invert Brightness", "Random", "Fully Random", "-", "White Lists",
                             "Black Lists", "Dark Lists", "-", "Restore Keeping Displays, Lists and Menus"})
        menu->AddItem(QString::fromLatin1(text), QString());
    menu->returnto(menubutton);
    Main->ShowMenu(menu, menubutton);
}

void colorwin::menubutton_MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu && platform::TextEquals(menu->name, colorwinEditMenuName))
        Menuaction(menu->text());
}

// Changes only the working copy in valued; the live list stays as it is until ApplyInfo copies
// valued into it, except that the restoring entry goes through restore(0). A text that matches
// nothing leaves the colours alone.
void colorwin::Menuaction(const QString& text)
{
    // An inclusive upper bound, hence the <= in the loops below; it has to stay under 30, the size
    // of valued.
    const int last = int(Colormods::colorsUb());
    const auto is = [&](const char* name) { return platform::TextEquals(text, QLatin1String(name)); };
    const auto fullyRandom = [&] {
        for (int i = 0; i <= last; ++i) {
            const double hue = colorwinRandom();
            const double saturation = colorwinRandom();
            const double value = colorwinRandom();
            valued[std::size_t(i)] = platform::HSV(hue, saturation, value);
        }
    };
    if (is("Invert")) {
        for (int i = 0; i <= last; ++i)
            valued[std::size_t(i)] = invertcolor(valued[std::size_t(i)]);
    } else if (is("Invert Brightness")) {
        for (int i = 0; i <= last; ++i) {
            const Color c = valued[std::size_t(i)];
            // Only the brightness is mirrored: 0.3 becomes 0.7 at the same hue and saturation.
            // Pure red, at brightness 1, turns black, and as black holds no hue a second run gives
            // white, not red.
            valued[std::size_t(i)] = platform::HSV(platform::Hue(c), platform::Saturation(c), 1 - platform::Value(c));
        }
    } else if (is("Fully Random")) {
        fullyRandom();
    } else if (is("Random")) {
        fullyRandom();
        // Each step reads valued afresh, so it sees what the steps before it wrote. Entries that
        // are no target keep their random colour.
        for (const colorwinDerived& d : colorwinRandomDerived) {
            const Color source = valued[std::size_t(d.source)];
            valued[std::size_t(d.target)] = d.inverse ? invertcolor(source) : source;
        }
    } else if (is("Restore Keeping Displays, Lists and Menus")) {
        // The copy has to be taken before restore(0) brings in the image set's defaults, since the
        // entries to be kept are put back from it afterwards.
        const std::array<Color, 30> before = valued;
        restore(0);
        for (int i = 0; i <= last; ++i)
            if (std::find(colorwinRestoredEntries.begin(), colorwinRestoredEntries.end(), i) == colorwinRestoredEntries.end())
                valued[std::size_t(i)] = before[std::size_t(i)];
    } else {
        for (const colorwinListPreset& preset : colorwinListPresets) {
            if (!is(preset.text))
                continue;
            // Grey k goes to entry 4 + k, so "Black Lists" sets entry 4 to 0, entry 6 to 255 and
            // entry 9 to 255.
            for (std::size_t k = 0; k < preset.greys.size(); ++k) {
                const std::uint8_t grey = preset.greys[k];
                valued[4 + k] = Color{grey, grey, grey, 0};
            }
        }
    }
    // The setter still holds the selected entry's former colour. Without this reload, the next
    // drag on one of its bars would start from that colour and write it over the new one.
    showSelected();
}

void colorwin::Hueadjust(double x)
{
    // Read once before the loop, so that all entries are treated alike: with Shift down x is the
    // new hue itself, otherwise it is added to each entry's own hue.
    const bool setting = Keyboard::AsyncShiftKey();
    for (int i = 0; i < entryCount; ++i) {
        const Color c = valued[std::size_t(i)];
        double hue = setting ? x : platform::Hue(c) + x;
        // Hue is a circle, so it wraps instead of stopping at an end: 0.9 + 0.25 gives 0.15, and
        // 0.1 - 0.25 gives 0.85. Exactly 1 is left as it is.
        while (hue > 1)
            hue -= 1;
        while (hue < 0)
            hue += 1;
        valued[std::size_t(i)] = platform::HSV(hue, platform::Saturation(c), platform::Value(c));
    }
    showSelected();
}

// Adds x to each entry's saturation and stops at 0 and 1. Entries that reach a limit lose their
// distance from one another: 0.9 + 0.25 is held at 1, and a later -0.25 gives 0.75, not 0.9.
void colorwin::Saturationadjust(double x)
{
    for (int i = 0; i < entryCount; ++i) {
        const Color c = valued[std::size_t(i)];
        const double saturation = std::max(0.0, std::min(1.0, platform::Saturation(c) + x));
        valued[std::size_t(i)] = platform::HSV(platform::Hue(c), saturation, platform::Value(c));
    }
    showSelected();
}

// Works like Saturationadjust, on the brightness. An entry pushed down to 0 is black and has lost
// its hue and saturation, so a later shift upwards turns it grey.
void colorwin::valueadjust(double x)
{
    for (int i = 0; i < entryCount; ++i) {
        const Color c = valued[std::size_t(i)];
        const double value = std::max(0.0, std::min(1.0, platform::Value(c) + x));
        valued[std::size_t(i)] = platform::HSV(platform::Hue(c), platform::Saturation(c), value);
    }
    showSelected();
}

void colorwin::invert()
{
    // Keeps the window alive until the method ends, even if CloseWindow drops the last other
    // reference.
    const Ref<colorwin> keep = platform::Self(this);
    construct();
    // With this flag popper_Changed restores the new set's default colours, and with nomessflag1
    // it neither asks nor applies, which leaves the one Apply to this method. Both are set after
    // construct(), as loadpop clears nomessflag1 when it ends.
    restoreflag1 = 1;
    nomessflag1 = true;
    const std::int64_t rows = popper->Count();
    // Steps to the next image set and from the last back to the first: with 3 rows, row 2 leads to
    // (2 + 1) % 3 = 0. The test above keeps an empty list from dividing by zero.
    if (rows > 0)
        popper->listn((popper->listn() + 1) % rows);
    restoreflag1 = 0;
    nomessflag1 = true;
    Apply();
    CloseWindow();
}
