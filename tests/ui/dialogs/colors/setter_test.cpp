// The colour setter's presses, drags and conversions, on the interface
// colour editor's setter (450 x 250), and its drawing.
#include "tests/ui/dialogs/colors/colourtest.h"

using colourtest::rgb;
using platform::Color;
using platform::Ref;

namespace {

// Sends presses and drags straight to the methods of the editor's colour setter, and checks its
// callbacks, its stored components and its painted pixels. SetUp opens the editor and puts
// counters in place of the setter's three callbacks, so a test reads how often each was raised.
// Positions are worked out from the setter's width and row height: buttons at the top right, three
// bars from y = 24, then the swatch. Components run from 0 to 1 in the order hue, saturation,
// brightness.
class Setter : public colourtest::Fixture {
protected:
    void SetUp() override
    {
        colourtest::Fixture::SetUp();
        editor = openEditor();
        setter = editor->ColorSetter;
        // Set after the editor has opened, so changes raised while it opens are not counted. The
        // lambdas hold this fixture, and TearDown closes the editor before the fixture goes.
        setter->Copy = [this](SkinColorSetter&) { ++copies; };
        setter->Paste = [this](SkinColorSetter&) { ++pastes; };
        setter->ValueChanged = [this](SkinColorSetter&, Color) { ++changes; };
    }
    Ref<colorwin> editor;
    Ref<SkinColorSetter> setter;
    int copies = 0;
    int pastes = 0;
    int changes = 0;
};

TEST_F(Setter, PressesHitTheButtonsAndBarsWhereTheyLie)
{
    const std::int64_t w = setter->wid;
    const double d = setter->rowHeight();
    struct Case {
        const char* what;
        std::int64_t x;
        std::int64_t y;
        bool taken;
        int copies;
        int pastes;
        std::int64_t adjusted; // the bar pressed, -1 for none
    };
    // The points sit on the edges: Paste starts at w - 40, Copy covers w - 80 to w - 41, and row
    // 17 is the buttons' last. A press on the border of two bars counts for the upper one.
    const Case cases[] = {
        {"Paste at its bottom row", w - 40, 17, true, 0, 1, -1},
        {"below the buttons, above the bars", w - 20, 18, false, 0, 0, -1},
        {"Copy at its left end", w - 41, 5, true, 1, 0, -1},
        {"left of Copy", w - 81, 5, false, 0, 0, -1},
        {"the hue bar's top", 100, 24, true, 0, 0, 0},
        {"the border of hue and saturation", 100, std::int64_t(24 + d), true, 0, 0, 0},
        {"the brightness bar", 100, std::int64_t(24 + 2.5 * d), true, 0, 0, 2},
        {"the swatch", 100, std::int64_t(24 + 3.5 * d), false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copies = pastes = changes = 0;
        // Bar 1 is not pressed in any case, so an index still at 1 shows that a miss left it
        // alone.
        setter->AdjustIndex = 1;
        EXPECT_EQ(setter->MouseDown(c.x, c.y, true), c.taken);
        setter->MouseUp(c.x, c.y);
        EXPECT_EQ(copies, c.copies);
        EXPECT_EQ(pastes, c.pastes);
        // A press on a bar raises one change by itself, and the release adds none.
        EXPECT_EQ(changes, c.adjusted >= 0 ? 1 : 0);
        EXPECT_EQ(setter->AdjustIndex, c.adjusted >= 0 ? c.adjusted : 1);
    }
}

TEST_F(Setter, DragsSetTheComponentWithinItsRange)
{
    // Starts in mid-range, so reaching either end is a visible change.
    setter->SetColor(platform::HSV(0.5, 0.5, 0.5));
    const std::int64_t y = std::int64_t(24 + 1.5 * setter->rowHeight());
    ASSERT_TRUE(setter->MouseDown(4, y, true));
    EXPECT_EQ(setter->value[1], 0.0);
    // Beyond the right end the value stops at 1, and beyond the left end at 0.
    setter->MouseDrag(setter->wid + 50, y);
    EXPECT_EQ(setter->value[1], 1.0);
    setter->MouseDrag(-30, y);
    EXPECT_EQ(setter->value[1], 0.0);
    setter->MouseUp(-30, y);
    // While Copy is held a drag changes nothing.
    setter->MouseDown(setter->wid - 50, 5, true);
    setter->MouseDrag(200, y);
    // On the saturation bar x = 200 would give about (200 - 4) / (450 - 8) = 0.44, so 0 shows the
    // drag was ignored.
    EXPECT_EQ(setter->value[1], 0.0);
    setter->MouseUp(200, y);
}

TEST_F(Setter, SetColorRaisesOneChangeWithTheRebuiltColour)
{
    // Drops the changes counted so far, so the 1 below belongs to this call alone.
    changes = 0;
    setter->SetColor(rgb(200, 40, 40));
    EXPECT_EQ(changes, 1);
    const Color back = setter->GetColor();
    EXPECT_NEAR(back.red, 200, 1);
    EXPECT_NEAR(back.green, 40, 1);
    EXPECT_NEAR(back.blue, 40, 1);
    // Index 3 is past the three components and gives an empty name.
    EXPECT_TRUE(SkinColorSetter::ValueString(3).isEmpty());
    EXPECT_EQ(SkinColorSetter::ValueString(1), QStringLiteral("Saturat"));
}

TEST_F(Setter, ShiftingAColourWrapsOrMirrorsItsHue)
{
    const Color c = platform::HSV(0.8, 0.4, 0.7);
    // 0.8 + 0.3 = 1.1 wraps to 0.1 with the last argument true; with false it is mirrored at 1,
    // giving 2 - 1.1 = 0.9.
    EXPECT_NEAR(platform::Hue(SkinColorSetter::ADjusthuesatbri(c, 0.3, 0, 0, true)), 0.1, 0.01);
    EXPECT_NEAR(platform::Hue(SkinColorSetter::ADjusthuesatbri(c, 0.3, 0, 0, false)), 0.9, 0.01);
    EXPECT_NEAR(platform::Value(SkinColorSetter::ADjusthuesatbri(c, 0.3, 0, 0.5, true)), 0.7, 0.01);
}

TEST_F(Setter, DrawsThreeBarsWithMarkersAndASwatch)
{
    // Pure red, with saturation and brightness full, so their markers stand at the right ends.
    setter->SetColor(platform::HSV(0.0, 1.0, 1.0));
    const QImage image = grab(*editor, QStringLiteral("editorsetter"));
    const int left = int(setter->RealLeft());
    const int top = int(setter->RealTop());
    const double d = setter->rowHeight();
    // Takes points relative to the setter and adds its position, since the grab shows the whole
    // editor.
    const auto at = [&](int x, double y) { return QColor(image.pixel(left + x, top + int(y))); };
    // The hue bar runs through the hues: red at its left, cyan halfway.
    EXPECT_GT(at(5, 24 + d / 2).red(), 200);
    // The bar spans the width less 4 pixels at each side; its middle is hue 0.5, cyan, hence the
    // strong blue.
    EXPECT_GT(at(int(4 + (setter->wid - 8) / 2), 24 + d / 2).blue(), 200);
    // The saturation bar from white to red; the brightness bar from black.
    EXPECT_GT(at(5, 24 + 1.5 * d).green(), 200);
    // x = 5 is one pixel into the bar, where brightness is close to 0.
    EXPECT_LT(at(5, 24 + 2.5 * d).red(), 30);
    // The markers at the right ends of the full saturation and brightness
    // bars are inverted: cyan in a red bar.
    const QColor marker = at(int(4 + (setter->wid - 8)), 24 + 2.5 * d);
    EXPECT_LT(marker.red(), 30);
    EXPECT_GT(marker.green(), 200);
    // The swatch shows the colour.
    const QColor swatch = at(setter->wid / 2, 24 + 3.5 * d);
    // Exact, as hue 0 with full saturation and brightness converts to red without rounding.
    EXPECT_EQ(swatch, QColor(255, 0, 0));
}

} // namespace
