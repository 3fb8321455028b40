// The general edit field's pictures and drawing on an offscreen canvas with
// the generated skin: the frame and text background and when they are
// built again, the caret and its blink, the selection, the characters at
// their map positions less the scroll; a grab to build/screens/ui-text/.
#include "editfieldtest.h"

#include "ui/kit/gfx/pocture.h"

using edittest::columnsWith;
using edittest::field;
using edittest::Field;
using edittest::near;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

const Color ink{250, 20, 240};     // skin colour 2: text and caret of the plain field
const Color caretOnLight{20, 240, 60}; // skin colour 1: caret of the light field
const Color iconInk{240, 200, 10};  // skin colour 15: text of the light field

// Columns of the rectangle where the two images differ.
std::vector<int> changedColumns(const QImage& a, const QImage& b, const QRect& area)
{
    std::vector<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

class GeneralFieldDrawing : public edittest::Fixture {
protected:
    void SetUp() override
    {
        edittest::Fixture::SetUp();
        MoreGlobals::ListColors[1] = caretOnLight;
        MoreGlobals::ListColors[2] = ink;
        MoreGlobals::ListColors[15] = iconInk;
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
};

} // namespace

TEST_F(GeneralFieldDrawing, TheTextBackgroundIsTwoThirdsHighAndBuiltOnlyWhenStale)
{
    for (const auto& [height, expected] : {std::pair{20, 13}, {22, 14}, {24, 16}, {30, 20}}) {
        const auto f = field(120, height);
        f->CreateBackground();
        f->CreateTextBackground(15);
        ASSERT_TRUE(f->TextBackground);
        EXPECT_EQ(f->TextBackground->height(), expected) << height;
        EXPECT_EQ(f->TextBackground->width(), 115);
    }
    const auto f = field(120, 22);
    f->CreateBackground();
    f->CreateTextBackground(15);
    const Ref<Pocture> built = f->TextBackground;
    f->CreateTextBackground(15);
    EXPECT_EQ(f->TextBackground, built) << "current: kept";
    f->CreateTextBackground(16);
    EXPECT_NE(f->TextBackground, built) << "another text height";
    const Ref<Pocture> second = f->TextBackground;
    Colormods::getbackcolor = Color{1, 2, 3};
    f->CreateTextBackground(16);
    EXPECT_NE(f->TextBackground, second) << "another back colour";
    Colormods::LoadColors();
}

TEST_F(GeneralFieldDrawing, TheFrameIsOpaqueWithRoundEndsOrLightWithoutTheRing)
{
    const auto ring = field(120, 22);
    ring->CreateBackground();
    const QImage ringMask = ring->p->mask()->pv->image();
    EXPECT_EQ(qRed(ringMask.pixel(60, 11)), 0) << "opaque inside";
    EXPECT_EQ(qRed(ringMask.pixel(0, 0)), 255) << "its corner rounded away";

    const auto light = field(120, 22);
    light->NoOuterRing = true;
    light->CreateBackground();
    const QImage lightMask = light->p->mask()->pv->image();
    EXPECT_EQ(qRed(lightMask.pixel(60, 11)), 189) << "about 26 % opaque";
    EXPECT_EQ(qRed(lightMask.pixel(1, 11)), 189) << "only slightly rounded";
    EXPECT_EQ(qRed(lightMask.pixel(0, 0)), 255);
}

TEST_F(GeneralFieldDrawing, TheCaretStandsAtTheMapAndBlinksEveryThirtyOneTicks)
{
    makeCanvas(300, 60);
    const auto f = field(200, 22);
    f->Text("");
    canvas->adder(0, f, 10, 10, false, false);
    f->SetFocusUp();
    // The focus leaves the blink phase alone; a selection change shows the
    // caret.
    f->SelStart(false, 0);
    QImage image = drawn();
    EXPECT_EQ(columnsWith(image, QRect(10, 10, 200, 22), ink), std::vector<int>{15}) << "a 1-pixel caret at x 5";

    // The text background sits at y 3 of a 22-pixel field.
    EXPECT_NE(image.pixel(100, 10 + 2), image.pixel(100, 10 + 3)) << "its top edge";

    // Update: 30 ticks do nothing, 31 flip the phase and redraw.
    const std::int64_t shown = f->BlinkCursorTicks;
    clock.advanceTicks(30);
    f->Update();
    EXPECT_FALSE(f->BlinkCursorValue);
    EXPECT_EQ(f->BlinkCursorTicks, shown);
    clock.advanceTicks(1);
    f->Update();
    EXPECT_TRUE(f->BlinkCursorValue);
    EXPECT_FALSE(f->Modified) << "the host drew it at once";
    image = canvas->dbpv->pv->image();
    EXPECT_TRUE(columnsWith(image, QRect(10, 10, 200, 22), ink).empty()) << "hidden phase";

    // A key shows the caret again at once; typed text moves it.
    f->KeyDown("W");
    image = drawn();
    const std::int64_t caret = 10 + f->CharMap(2);
    const std::vector<int> inked = columnsWith(image, QRect(10, 10, 200, 22), ink);
    EXPECT_NE(std::find(inked.begin(), inked.end(), int(caret)), inked.end()) << "caret after the W";
    for (const int x : inked)
        EXPECT_GE(x, 10 + 6) << "nothing left of the first character";

    // Without the focus only the blink time is renewed.
    f->LostFocus();
    f->Modified = false;
    clock.advanceTicks(40);
    f->Update();
    EXPECT_FALSE(f->Modified);
    EXPECT_EQ(f->BlinkCursorTicks, platform::Ticks());
    EXPECT_TRUE(f->BlinkCursor()) << "an unfocused field draws no caret";
}

TEST_F(GeneralFieldDrawing, CharactersAndSelectionFollowTheScroll)
{
    makeCanvas(400, 140);
    // Plain, focused, with a selection.
    const auto plain = field(200, 22, "Select me");
    canvas->adder(0, plain, 10, 10, false, false);
    plain->SetFocusUp();
    plain->SelStart(false, 1);
    plain->SelLength(false, 3);
    // Light: no text background, the text in the icon colour.
    const auto light = field(200, 22, "Light field");
    light->NoOuterRing = true;
    light->Text("Light field");
    canvas->adder(0, light, 10, 40, false, false);
    // Scrolled: a text wider than the field.
    const auto wide = field(90, 22, "The end stays visible");
    canvas->adder(0, wide, 10, 70, false, false);
    // Empty and focused, caret only.
    const auto empty = field(90, 22);
    empty->Text("");
    canvas->adder(0, empty, 10, 100, false, false);

    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-text", "generalfields", image.copy(0, 0, 240, 130)));

    // The selection spans CharMap(2) to CharMap(5): drawn without the
    // focus and without the selection, only those columns change.
    plain->LostFocus();
    EXPECT_EQ(plain->SelLength(), 3) << "the plain field keeps its selection";
    const QImage withSelection = drawn();
    plain->SelLength(false, 0);
    const std::vector<int> selected = changedColumns(withSelection, drawn(), QRect(10, 10, 200, 22));
    ASSERT_FALSE(selected.empty());
    EXPECT_GE(selected.front(), 10 + plain->CharMap(2));
    EXPECT_LT(selected.back(), 10 + plain->CharMap(5));
    EXPECT_GT(selected.back() - selected.front(), (plain->CharMap(5) - plain->CharMap(2)) / 2);

    // The light field's text is in the icon colour, none in skin colour 2.
    EXPECT_FALSE(columnsWith(image, QRect(10, 40, 200, 22), iconInk).empty());
    EXPECT_TRUE(columnsWith(image, QRect(10, 40, 200, 22), ink).empty());

    // The wide field shows its last character inside the right margin, and
    // it is drawn where the map puts it less the scroll.
    ASSERT_GT(wide->scrollposition, 0);
    const std::int64_t n = wide->numchars() - 1;
    const std::int64_t lastLeft = 10 + wide->CharMap(n) - wide->scrollposition;
    const std::int64_t lastRight = 10 + wide->CharMap(n + 1) - wide->scrollposition;
    EXPECT_LE(lastRight, 10 + 90 - 5);
    wide->Text("");
    const std::vector<int> inked = changedColumns(image, drawn(), QRect(10, 70, 90, 22));
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.back(), lastLeft);
    EXPECT_LT(inked.back(), lastRight);
    EXPECT_EQ(inked.front(), 10) << "characters scrolled out are drawn to the field's left edge";
}
