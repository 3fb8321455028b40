// The edit field's frame pictures and drawing on an offscreen canvas with
// the generated skin: the label and the frame right of it, the first
// character at the text margin, the placeholder, the dimmed extension, the
// faint disabled frame, the selection and the caret; a grab to
// build/screens/ui-text/.
#include "editfieldtest.h"

#include "ui/kit/gfx/pocture.h"

using edittest::columnsWith;
using edittest::edit;
using edittest::near;
using platform::Color;

namespace {

const Color listBack{20, 30, 200}; // skin colour 4: the frame
const Color listInk{250, 250, 20}; // skin colour 6: label, text and placeholder
const Color caretInk{20, 240, 60}; // skin colour 1: the caret
// Smoothed glyph edges count as ink when they are at least half ink.
const int inkTolerance = 120;

class EditFieldDrawing : public edittest::Fixture {
protected:
    void SetUp() override
    {
        edittest::Fixture::SetUp();
        MoreGlobals::ListColors[1] = caretInk;
        MoreGlobals::ListColors[4] = listBack;
        MoreGlobals::ListColors[6] = listInk;
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // A 100 × 22 field, with a label 30 pixels wide when asked.
    platform::Ref<edittest::Edit> place(std::int64_t top, bool labelled, const QString& text)
    {
        const auto f = edit(100, 22);
        if (labelled) {
            f->labelv = "Name:";
            f->labelw = 30;
        }
        if (!text.isEmpty())
            f->Text(text);
        canvas->adder(0, f, 10, top, false, false);
        return f;
    }
};

} // namespace

TEST_F(EditFieldDrawing, TheFrameIsRoundedAndShadedAndHasAFaintCopy)
{
    for (const auto& [labelled, width] : {std::pair{false, 100}, {true, 65}}) {
        const auto f = edit(100, 22);
        if (labelled) {
            f->labelv = "Name:";
            f->labelw = 30;
        }
        f->CreateBackground();
        ASSERT_TRUE(f->p && f->hp);
        EXPECT_EQ(f->p->width(), width);
        EXPECT_EQ(f->p->height(), 22);
        EXPECT_EQ(f->hp->width(), width);
        const QImage mask = f->p->mask()->pv->image();
        const QImage faint = f->hp->mask()->pv->image();
        EXPECT_EQ(qRed(mask.pixel(0, 0)), 255) << "a transparent corner";
        EXPECT_EQ(qRed(mask.pixel(width / 2, 11)), 0) << "opaque inside";
        EXPECT_EQ(qRed(faint.pixel(0, 0)), 255);
        EXPECT_EQ(qRed(faint.pixel(width / 2, 11)), 223) << "the disabled frame is faint";
        // The upper half is the list background, the lower half shaded
        // towards the list text colour.
        const QImage colours = f->p->pv->image();
        EXPECT_TRUE(near(colours.pixel(width / 2, 5), listBack, 0));
        EXPECT_FALSE(near(colours.pixel(width / 2, 20), listBack, 10));
    }
}

TEST_F(EditFieldDrawing, TheLabelTakesTheLeftAndTheTextStartsAtTheMargin)
{
    makeCanvas(240, 140);
    const auto plain = place(10, false, "Wall");
    const auto labelled = place(40, true, "Wall");
    const auto hint = place(70, true, "");
    hint->defaultv = "Title";
    const auto ext = place(100, false, "Song");
    ext->Ext("mp3");
    ext->Text("Song");
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-text", "editfieldsc", image.copy(0, 0, 240, 140)));

    // Without a label the frame starts at the field's left, the text at 5.
    EXPECT_TRUE(near(image.pixel(10 + 3, 10 + 5), listBack, 0));
    std::vector<int> ink = columnsWith(image, QRect(10, 10 + 2, 100, 9), listInk, inkTolerance);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), 10 + 5);
    EXPECT_LE(ink.front(), 10 + 6);

    // With a 30-pixel label: the label at 2, the frame from 35, 65 wide,
    // the first character at 40.
    const QRect row(10, 40 + 2, 100, 9);
    const std::vector<int> frame = columnsWith(image, row, listBack);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front(), 10 + 35);
    EXPECT_EQ(frame.back(), 10 + 99);
    ink = columnsWith(image, row, listInk, inkTolerance);
    ASSERT_FALSE(ink.empty());
    EXPECT_LE(ink.front(), 10 + 4) << "the label";
    std::vector<int> inFrame;
    for (const int x : ink)
        if (x >= 10 + 35)
            inFrame.push_back(x);
    ASSERT_FALSE(inFrame.empty());
    EXPECT_GE(inFrame.front(), 10 + 40);
    EXPECT_LE(inFrame.front(), 10 + 41);
    EXPECT_EQ(labelled->CharMap(1), 40);

    // The placeholder of the empty, unfocused field, also from 40.
    std::vector<int> hinted;
    for (const int x : columnsWith(image, QRect(10, 70 + 2, 100, 9), listInk, inkTolerance))
        if (x >= 10 + 35)
            hinted.push_back(x);
    ASSERT_FALSE(hinted.empty());
    EXPECT_GE(hinted.front(), 10 + 40);
    EXPECT_LE(hinted.front(), 10 + 41);

    // The extension is drawn dimmed right after the text: it is all that
    // differs from the same field without one, and no pixel of it is ink.
    const QRect extRow(10, 100, 100, 22);
    ext->Ext("");
    ext->SetModified();
    const QImage without = drawn();
    std::vector<int> changed;
    int brightest = 0;
    for (int x = extRow.left(); x <= extRow.right(); ++x)
        for (int y = extRow.top(); y <= extRow.bottom(); ++y)
            if (image.pixel(x, y) != without.pixel(x, y)) {
                if (changed.empty() || changed.back() != x)
                    changed.push_back(x);
                brightest = std::max(brightest, qRed(image.pixel(x, y)));
            }
    ASSERT_FALSE(changed.empty());
    EXPECT_GE(changed.front(), 10 + ext->CharMap(5));
    EXPECT_LE(changed.front(), 10 + ext->CharMap(5) + 2);
    EXPECT_LT(brightest, 200) << "dimmed, not in the text colour";
}

TEST_F(EditFieldDrawing, FocusDisabledAndSelectionChangeWhatIsDrawn)
{
    makeCanvas(240, 60);
    const auto f = place(10, true, "");
    f->defaultv = "Title";
    f->mehasfocus = true;
    f->SelStart(false, 0);
    QImage image = drawn();
    const QRect area(10, 10, 100, 22);
    EXPECT_EQ(columnsWith(image, area, caretInk), std::vector<int>{10 + 40}) << "only the caret, at the margin";
    const QRect upper(10, 10 + 2, 100, 9); // above the shading
    for (const int x : columnsWith(image, upper, listInk, inkTolerance))
        EXPECT_LT(x, 10 + 35) << "no placeholder while focused";

    // A selection is highlighted from the map entry of its start; disabled,
    // the faint frame and no highlight.
    f->Text("abcd");
    f->SelStart(true, 1);
    f->SelLength(false, 2);
    image = drawn();
    EXPECT_TRUE(columnsWith(image, area, caretInk).empty());
    const QRgb highlighted = image.pixel(10 + f->CharMap(2) + 1, 10 + 11);
    EXPECT_FALSE(near(highlighted, listBack, 10)) << "the selection colour";
    f->Enabled(false);
    image = drawn();
    EXPECT_FALSE(near(image.pixel(10 + f->CharMap(2) + 1, 10 + 3), listBack, 10)) << "the faint frame";
    EXPECT_FALSE(near(image.pixel(10 + 95, 10 + 3), listBack, 10));
    EXPECT_FALSE(columnsWith(image, upper, listInk, inkTolerance).empty()) << "the text stays in the list text colour";

    // Enabled again, the normal frame is back.
    f->Enabled(true);
    image = drawn();
    EXPECT_TRUE(near(image.pixel(10 + 95, 10 + 3), listBack, 0));
}

TEST_F(EditFieldDrawing, UpdateBlinksAFocusedFieldAfterThirtyTicks)
{
    const auto f = edit(100, 22, "ab");
    f->mehasfocus = true;
    f->NoBlink();
    const std::int64_t shown = f->BlinkCursorTicks;
    clock.advanceTicks(30);
    f->Update();
    EXPECT_FALSE(f->BlinkCursorValue);
    EXPECT_EQ(f->BlinkCursorTicks, shown);
    clock.advanceTicks(1);
    f->Modified = false;
    f->Update();
    EXPECT_TRUE(f->BlinkCursorValue);
    EXPECT_TRUE(f->Modified);
    // Disabled through the base nothing happens; unfocused only the time.
    f->s_disabledget = true;
    clock.advanceTicks(40);
    f->Update();
    EXPECT_TRUE(f->BlinkCursorValue);
    f->s_disabledget = false;
    f->mehasfocus = false;
    f->Modified = false;
    f->Update();
    EXPECT_FALSE(f->Modified);
    EXPECT_EQ(f->BlinkCursorTicks, platform::Ticks());
}

TEST_F(EditFieldDrawing, TheClearAreaIsCentredAtTheRightEnd)
{
    const auto f = edit(120, 22, "ab");
    ASSERT_EQ(f->ClearButtonWidth(), 14);
    EXPECT_EQ(f->ClearButtonTop(), 4);
    EXPECT_EQ(f->ClearButtonLeft(), 119);
    f->Modified = false;
    f->ClearActive(false);
    EXPECT_FALSE(f->Modified) << "no change, no redraw";
    f->ClearActive(true);
    EXPECT_TRUE(f->Modified);
}
