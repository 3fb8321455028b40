// The three labels on an offscreen canvas with the generated skin: the small
// label's name, size, cut and colour, its press report and its drag; the
// progress label's swapped colours, its text from the container and its
// press, double press, drag and release reports; the multi-line label's
// rows, height, frame and text placement; a grab to build/screens/ui-menus/.
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/labels/slabelsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/revisionfieldsc.h"

#include <QTest>

#include <functional>

using platform::Color;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Draws the three labels and drives them with simulated presses, then compares positions, colours,
// cut texts and reported events with the expected ones. Labels on a canvas are checked through its
// back buffer and through a panel that answers their text query and logs their reports. Labels
// without a canvas are drawn into a recorder, which keeps each drawn text with its position beside
// the resulting picture. Expected widths and heights come mostly from measuring the font itself.
// The skin colours are replaced before each test and put back after it.
const Color display{20, 30, 120};
const Color selection{240, 220, 40};
const Color icon{200, 60, 60};

// Answers the text query (code 1) and writes down every other event.
class Panel : public scContainer {
public:
    Variant interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                           const Ref<sc>&, bool, bool) override
    {
        if (code == 1)
            return Variant(text);
        // Each entry reads name:code:value, so "pad:8:20" is event 8 from the control "pad" with
        // the value 20.
        heard.push_back(name + ":" + QString::number(code) + ":" + value.StringValue());
        return Variant();
    }
    QString text;
    QStringList heard;
};

class Small : public slabelsc {
public:
    using slabelsc::slabelsc;
    // Overrides only the label's own press event. The report to the panel still arrives in the
    // tests, so the two can be checked apart.
    void mouseDown(std::int64_t x, std::int64_t y, bool) override { presses.push_back({x, y}); }
    std::vector<std::vector<std::int64_t>> presses;
};

// Bold "System" (or as given) on a scratch picture, for expectations taken
// from the font itself.
Ref<Grophics> measuring(std::int64_t size, bool bold)
{
    const Ref<Grophics> g = Globals::DNewPocture(50, 50)->Grophics();
    g->TextFont(QStringLiteral("System"));
    g->TextSize(size);
    g->Bold(bold);
    return g;
}

// A context that writes down the texts drawn through it.
struct Recorder {
    explicit Recorder(std::int64_t w, std::int64_t h)
        : picture(Globals::DNewPocture(w, h)), graphics(New<gfxtest::RecordingGrophics>(picture)),
          context(New<GrophicsCustom>(Ref<Grophics>(graphics)))
    {
    }
    // The declaration order matters: the graphics is built on the picture and the context on the
    // graphics, and members are initialised in this order.
    Ref<Pocture> picture;
    Ref<gfxtest::RecordingGrophics> graphics;
    Ref<GrophicsCustom> context;
};

class Labels : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        // Must come first, since the base fixture saves the colour table that the lines below
        // change.
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        MoreGlobals::ListColors[0] = display;
        MoreGlobals::ListColors[1] = selection;
        MoreGlobals::ListColors[15] = icon;
        // Called after the table entries are set, so that it does not run on the earlier colours.
        Colormods::LoadColors();
        savedDoubleClick = Globals::DoubleClickTime;
        // Set to a known length so the press tests can step the clock to either side of it: 10
        // ticks are within it and 60 are beyond.
        Globals::DoubleClickTime = 16;
    }
    void TearDown() override
    {
        Globals::DoubleClickTime = savedDoubleClick;
        inputtest::Fixture::TearDown();
        // The base TearDown has just put the colour table back, so this load no longer sees the
        // test colours. Moved above it, the test colours would be loaded once more.
        Colormods::LoadColors();
    }
    QImage drawn()
    {
        // Redraws everything and returns the back buffer, so the result does not depend on the
        // window having been painted.
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    void click(std::int64_t x, std::int64_t y)
    {
        // The position is in window pixels, which equal canvas positions here because these tests
        // neither scroll nor zoom.
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(x), int(y)));
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(x), int(y)));
    }

    std::int64_t savedDoubleClick = 0;
};

QRgb rgb(Color c) { return qRgb(c.red, c.green, c.blue); }

// Whether some pixel of the rectangle has exactly the colour.
bool holds(const QImage& image, const QRect& area, Color colour)
{
    // The bottom and right of a QRect are its last row and column, hence the inclusive
    // comparisons. The match is exact apart from alpha, so the softened edge pixels of letters do
    // not count. The rectangle must lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb(colour) & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

TEST_F(Labels, ASmallLabelIsNamedAndSizedByItsBoldTenPixelText)
{
    for (const QString& text : {QStringLiteral("T"), QStringLiteral("Click and drag to swap places")}) {
        const auto label = New<slabelsc>(text);
        const Ref<Grophics> bold10 = measuring(10, true);
        EXPECT_EQ(label->s_name, text + "_slabel");
        // The label adds 10 pixels to the measured width and 2 to the height.
        EXPECT_EQ(label->wid, bold10->StringWidth(text) + 10) << text;
        EXPECT_EQ(label->hei, bold10->TextHeight() + 2) << text;
        EXPECT_EQ(label->TextSize, 10);
        EXPECT_TRUE(label->IconColorb);
        EXPECT_TRUE(label->UseSystemFont);
        EXPECT_EQ(label->scid, 0);
    }

    // The setters compare without regard to case, and never resize.
    const auto label = New<slabelsc>(QStringLiteral("Title"));
    const std::int64_t width = label->wid;
    label->Text(QStringLiteral("TITLE"));
    label->TextFont(QStringLiteral("system"));
    EXPECT_FALSE(label->Modified);
    EXPECT_EQ(label->TextValue, "Title");
    label->Text(QStringLiteral("A much longer title"));
    EXPECT_TRUE(label->Modified);
    // The width still belongs to "Title"; a caller who sets a longer text has to widen the label,
    // or it is cut when drawn.
    EXPECT_EQ(label->wid, width);
}

TEST_F(Labels, ASmallLabelCutsItsTextFromTheEndAtItsEdge)
{
    const QString text = QStringLiteral("ABCDEFGHIJ");
    const Ref<Grophics> bold10 = measuring(10, true);
    auto label = New<slabelsc>(text);
    // Five letters fit with one pixel to spare, which is too little for the F.
    label->wid = bold10->StringWidth("ABCDE") + 1;
    const double whole = double(bold10->StringWidth(text));
    struct Case {
        std::int64_t align;
        std::int64_t x;
    };
    // The text is wider than the label, so right and centred alignment start left of it. If the
    // text is 39 pixels too long, right gives -39 and centred -39 / 2 = -19, rounded towards zero.
    // The unknown value 7 behaves like left.
    for (const Case& c : {Case{0, 0}, Case{2, label->wid - std::int64_t(whole)},
                          Case{1, (label->wid - std::int64_t(whole)) / 2}, Case{7, 0}}) {
        // A new recorder for each case, so exactly one text is expected in it.
        Recorder r(label->wid, label->hei);
        label->TextAlign = c.align;
        label->DrawContent(r.context, false, -1);
        ASSERT_EQ(r.graphics->texts.size(), 1u) << c.align;
        const gfxtest::DrawnText& t = r.graphics->texts[0];
        EXPECT_EQ(t.x, c.x) << c.align;
        EXPECT_EQ(t.y, bold10->TextAscent()) << "the text's top touches the label's";
        EXPECT_TRUE(text.startsWith(t.text)) << c.align;
        // What is drawn fits, one more character would not.
        EXPECT_LE(bold10->StringWidth(t.text) + t.x, label->wid) << c.align;
        // When the whole text is drawn there is no further character to try.
        if (t.text != text) {
            EXPECT_GT(bold10->StringWidth(text.left(t.text.size() + 1)) + t.x, label->wid) << c.align;
        }
    }
    // Left-aligned shows the beginning, right-aligned all of it from the
    // left of the label.
    label->TextAlign = 0;
    Recorder left(label->wid, label->hei);
    label->DrawContent(left.context, false, -1);
    EXPECT_EQ(left.graphics->texts[0].text, "ABCDE");
    label->TextAlign = 2;
    Recorder right(label->wid, label->hei);
    label->DrawContent(right.context, false, -1);
    // Right-aligned, the text starts at a negative x and ends exactly at the label's edge, so
    // nothing is cut from its end; its beginning lies outside the label.
    EXPECT_EQ(right.graphics->texts[0].text, text);
    EXPECT_FALSE(label->Modified);

    // Too narrow for one character: nothing.
    label->TextAlign = 0;
    label->wid = 2;
    // The picture is much wider than the label, so it is the label's width of 2 that leaves no
    // room.
    Recorder none(20, 20);
    label->DrawContent(none.context, false, -1);
    EXPECT_TRUE(none.graphics->texts.empty());
}

TEST_F(Labels, ASmallLabelReportsItsPressAndDragsItsEntry)
{
    makeCanvas(300, 200);
    auto panel = New<Panel>();
    panel->wid = 200;
    panel->hei = 60;
    auto inside = New<Small>(QStringLiteral("Hint"));
    // The label sits at (10, 10) in a panel at (0, 0), so the press at (15, 13) reaches it as (5,
    // 3).
    panel->adder(0, inside, 10, 10, false);
    canvas->adder(0, panel, 0, 0, false, false);
    auto onHost = New<Small>(QStringLiteral("Title"));
    // Gives the label an entry to drag; the drag item is later expected to hold this very object.
    onHost->dragPlitItem = New<plit>(New<Song>());
    canvas->adder(0, onHost, 20, 100, false, false);

    click(15, 13);
    EXPECT_EQ(panel->heard, QStringList{"Hint_slabel:32:0"});
    EXPECT_EQ(inside->presses, (std::vector<std::vector<std::int64_t>>{{5, 3}}));

    // On the host itself: the event is raised, nothing is sent.
    QWidget* view = canvas->canvas();
    // The button stays down here, unlike in click, because the moves that follow must belong to
    // one press. The label is at (20, 100), so its local position is (5, 5).
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(25, 105));
    EXPECT_EQ(onHost->presses, (std::vector<std::vector<std::int64_t>>{{5, 5}}));
    EXPECT_EQ(panel->heard.size(), 1);
    QTest::mouseMove(view, QPoint(27, 107)); // 2 pixels on both axes: nothing
    EXPECT_FALSE(canvas->CurrentDragItem);
    EXPECT_FALSE(onHost->dragstarted);
    QTest::mouseMove(view, QPoint(28, 105)); // 3 across
    // Kept so that the later move can be shown to leave the same item in place and not start a
    // second one.
    const Ref<InternalDragItem> item = canvas->CurrentDragItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Origin, "title_");
    EXPECT_TRUE(item->ShowPoctureAlways);
    ASSERT_EQ(item->plit.size(), 1u);
    EXPECT_EQ(item->plit[0], onHost->dragPlitItem);
    QTest::mouseMove(view, QPoint(40, 120));
    EXPECT_EQ(canvas->CurrentDragItem, item) << "one drag per press";
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, 120));

    // The next press clears the started drag.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(25, 105));
    EXPECT_FALSE(onHost->dragstarted);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(25, 105));
}

TEST_F(Labels, ASmallLabelTakesTheColourOfItsMode)
{
    // Given a fixed value so that the mixed colour in the third case is known.
    MoreGlobals::ListColors[17] = Color{40, 40, 40};
    struct Case {
        const char* mode;
        std::function<void(slabelsc&)> set;
        Color colour;
    };
    const Case cases[] = {
        {"display selection", [](slabelsc& l) { l.DefaultColor = true; }, selection},
        {"icon", [](slabelsc& l) { l.IconColorb = true; }, icon},
        {"mix of 17 and 15", [](slabelsc& l) { l.iconcolori = 2; },
         Colormods::JoinColors(MoreGlobals::ListColors[17], icon)},
        {"its own", [](slabelsc& l) { l.TextColor(Color{0, 150, 200}); }, Color{0, 150, 200}},
    };
    for (const Case& c : cases) {
        // Made without a text, so its text and size are set by hand. Being new for each case, it
        // carries only the one colour setting under test.
        slabelsc label;
        label.TextValue = QStringLiteral("MW");
        // Large letters have strokes with solid pixels, which the exact colour search needs.
        label.TextSize = 18;
        label.wid = 60;
        label.hei = 30;
        c.set(label);
        Recorder r(60, 30);
        label.DrawContent(r.context, false, -1);
        EXPECT_TRUE(holds(r.picture->pv->image(), QRect(0, 0, 60, 30), c.colour)) << c.mode;
    }
}

TEST_F(Labels, AProgressLabelShowsItsLeftPartInSwappedColours)
{
    makeCanvas(200, 100);
    auto panel = New<Panel>();
    panel->wid = 140;
    panel->hei = 60;
    panel->text = QStringLiteral("Cue Cue Cue Cue");
    auto label = New<labelscRA>();
    label->s_name = "progress";
    label->wid = 100;
    label->hei = 20;
    // With these two settings the background is drawn in the display colour and the text in the
    // selection colour; the progress part exchanges them.
    label->DefaultColor = true;
    label->addBK = true;
    label->hasProgress = 1;
    label->TextSize = 12;
    panel->adder(0, label, 10, 10, false);
    canvas->adder(0, panel, 10, 10, false, false);
    // The panel is at 10 on the canvas and the label at 10 in the panel, on both axes.
    const int left = 20;
    const int top = 20;

    struct Case {
        double progress;
        int swapped; // columns drawn in the swapped colours
    };
    // The number of swapped columns is the progress times the width of 100, cut down to a whole
    // number: 0.255 gives 25.5 and so 25. Values below 0 or above 1 are held to 0 and 100 columns.
    for (const Case& c : {Case{0.5, 50}, Case{0, 0}, Case{-1, 0}, Case{1, 100}, Case{2, 100}, Case{0.255, 25}}) {
        label->updateProgress(c.progress);
        // Only the label's top row is compared, because no letter reaches it and each pixel there
        // is plain background.
        const QImage image = drawn();
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(image.pixel(left + x, top), rgb(x < c.swapped ? selection : display))
                << "progress " << c.progress << " column " << x;
        if (c.progress == 0.5) {
            EXPECT_TRUE(guitest::saveScreen("ui-menus", "progresslabel", image.copy(left, top, 100, 20)));
            // The text in the other colour on each side.
            EXPECT_TRUE(holds(image, QRect(left, top + 2, 50, 16), display));
            EXPECT_TRUE(holds(image, QRect(left + 50, top + 2, 50, 16), selection));
        }
    }
    // The text is cut at the label's edge; the cut text never equals the
    // answer, so the label counts as changed at every check.
    EXPECT_TRUE(panel->text.startsWith(label->lasttext));
    // Proves that the text really was too long; otherwise the check on the next line would fail.
    EXPECT_LT(label->lasttext.size(), panel->text.size());
    EXPECT_TRUE(label->ContentChanged());

    // Off, the label shows no overlay at any progress.
    label->hasProgress = 0;
    // At 0.7 the first 70 columns would be swapped, so column 10 shows whether any overlay was
    // drawn.
    label->updateProgress(0.7);
    label->DrawDirt();
    EXPECT_EQ(drawn().pixel(left + 10, top), rgb(display));
}

TEST_F(Labels, AProgressLabelTakesItsTextFromItsContainer)
{
    auto panel = New<Panel>();
    auto label = New<labelscRA>();
    label->s_name = "shown";
    label->wid = 80;
    label->hei = 20;
    label->TextSize = 11;
    // Linked to the panel directly and not through adder; this is enough for the text query, and
    // no canvas is needed.
    label->parentInv = panel;
    label->default_ = QStringLiteral("none");
    label->addBK = true;
    // Picks the background from entry 4 of the skin colour table, which the pixel check below
    // reads back.
    label->addbk_coloridx = 4;
    struct Case {
        QString answer;
        std::int64_t align;
        QString drawn;
        bool leftPlus3;
    };
    // An empty answer falls back to the default text. The right-aligned case checks the text but
    // leaves its position open.
    for (const Case& c : {Case{"Cue", 0, "Cue", true}, Case{"", 0, "none", true}, Case{"Cue", 2, "Cue", false}}) {
        panel->text = c.answer;
        label->TextAlign = c.align;
        Recorder r(80, 20);
        label->DrawContent(r.context, false, -1);
        ASSERT_EQ(r.graphics->texts.size(), 1u);
        EXPECT_EQ(r.graphics->texts[0].text, c.drawn);
        if (c.leftPlus3) {
            EXPECT_EQ(r.graphics->texts[0].x, 3) << "in from a filled background";
        }
        EXPECT_EQ(r.picture->pv->image().pixel(40, 0), rgb(MoreGlobals::ListColors[4]));
    }
    // Unchanged text (in any case) needs no redraw; another does.
    panel->text = QStringLiteral("cue");
    // The last text drawn was "Cue", and the comparison takes no account of case.
    EXPECT_FALSE(label->ContentChanged());
    panel->text = QStringLiteral("Loop");
    EXPECT_TRUE(label->ContentChanged());

    // The table has 30 entries, 0 to 29, so this is the first index past its end.
    label->addbk_coloridx = 30;
    Recorder r(80, 20);
    EXPECT_THROW(label->DrawContent(r.context, false, -1), platform::OutOfRangeException);
}

TEST_F(Labels, AProgressLabelReportsPressesDragsAndReleases)
{
    makeCanvas(200, 100);
    auto panel = New<Panel>();
    panel->wid = 150;
    panel->hei = 80;
    auto label = New<labelscRA>();
    label->s_name = "pad";
    label->wid = 100;
    label->hei = 40;
    label->vstep = 1;
    panel->adder(0, label, 10, 10, false);
    canvas->adder(0, panel, 0, 0, false, false);
    QWidget* view = canvas->canvas();

    // Two presses within the double-click time, then a third right after.
    click(30, 30);
    clock.advanceTicks(10);
    click(31, 30);
    clock.advanceTicks(1);
    click(32, 30);
    // Event 8 carries the local x of the press (30 - 10 = 20), and event 33 follows each release.
    // The second press comes 10 ticks after the first, so event 9 is sent ahead of its own event
    // 8. The third comes just 1 tick later but raises no event 9: a double press uses up both of
    // its presses.
    EXPECT_EQ(panel->heard, (QStringList{"pad:8:20", "pad:33:0", "pad:9:0", "pad:8:21", "pad:33:0", "pad:8:22",
                                         "pad:33:0"}));

    struct Case {
        double vstep;
        QPoint to;
        QString value;
    };
    // The axis with the longer movement counts, with right and up as positive, multiplied by
    // vstep. To (50, 25) is 20 right and 5 up, giving 20. To (40, 40) is 10 on each axis, and the
    // tie goes to the vertical: -10. To (30, 10) is 20 up, and half of that is 10.
    for (const Case& c : {Case{1, {40, 40}, "-10"}, Case{1, {50, 25}, "20"}, Case{0, {60, 60}, "0"},
                          Case{0.5, {30, 10}, "10"}}) {
        // Longer than the double-click time of 16, so the press that follows is not reported as a
        // double one.
        clock.advanceTicks(60);
        panel->heard.clear();
        label->vstep = c.vstep;
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseMove(view, c.to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, c.to);
        EXPECT_EQ(panel->heard, (QStringList{"pad:8:20", "pad:25:" + c.value, "pad:33:0"})) << c.value;
    }
}

TEST_F(Labels, AMultiLineLabelIsAsHighAsItsRows)
{
    // The size at which "System" is 14 pixels high.
    const std::int64_t size = 12;
    // The fixed heights below rest on this, so a different font stops the test here with a clear
    // cause.
    ASSERT_EQ(measuring(size, false)->TextHeight(), 14);

    auto label = New<labelscMultiLine>();
    label->Constructor();
    label->wid = 200;
    label->TextSize = size;
    label->Setheightfromtext();
    EXPECT_EQ(label->hei, 15) << "no rows before the text is applied";

    label->Text(QStringLiteral("First line\nSecond line\rThird"));
    // Both \n and \r end a row.
    EXPECT_EQ(label->rv->rows, (QStringList{"First line", "Second line", "Third"}));
    label->Setheightfromtext();
    // Three rows of 14 pixels plus 15.
    EXPECT_EQ(label->hei, 57);

    // The same text in other letters' case rebuilds nothing.
    label->Modified = false;
    label->Text(QStringLiteral("FIRST LINE\nSECOND LINE\rTHIRD"));
    EXPECT_FALSE(label->Modified);
    EXPECT_EQ(label->rv->rows.front(), "First line");

    // Bold at another size: the height follows that font's text height.
    label->Bold = true;
    label->TextSize = 16;
    // Setting the same text again would be ignored, so the rows are rebuilt by a direct call once
    // the font settings have changed.
    label->Text_apply();
    label->Setheightfromtext();
    EXPECT_EQ(label->hei, 3 * measuring(16, true)->TextHeight() + 15);
}

TEST_F(Labels, AMultiLineLabelBreaksItsTextToItsWidth)
{
    auto label = New<labelscMultiLine>();
    label->wid = 120;
    label->TextSize = 11;
    // Holds one example of each breaking rule: a double blank, a word wider than the label, an
    // empty line, and a (B) mark, which makes its row bold and is not shown.
    label->Text(QStringLiteral("The quick brown fox jumps over the lazy dog and  runs Supercalifragilisticexpialidocious "
                               "away\n\n(B)Done"));
    const Ref<Grophics> g = measuring(11, false);
    // Refers to the label's live rows, so the comparison after resizing needs its own copy, and
    // this name should not be used once the text is applied again.
    const QStringList& rows = label->rv->rows;
    ASSERT_GE(rows.size(), 5);
    QStringList words;
    for (const QString& row : rows) {
        // The rows have the label's width less 8 pixels, here 112.
        EXPECT_LE(g->StringWidth(row), 120 - 8) << row.toStdString();
        words << row;
    }
    // A run of blanks stays as typed; only the blank at a break is dropped.
    EXPECT_TRUE(rows.join(' ').contains("and  runs"));
    EXPECT_TRUE(rows.contains(QString())) << "an empty line is an empty row";
    EXPECT_EQ(rows.back(), "Done");
    EXPECT_TRUE(label->rv->rowb.back());
    // The long word is split without losing a letter.
    EXPECT_TRUE(words.join("").contains("Supercalifragilisticexpialidocious"));
    // Each row is as full as it can be: the next row's first word would not fit.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        // These rows end at a line break in the text and not for lack of room, so the fullness
        // check does not apply to them.
        if (rows[i].isEmpty() || rows[i + 1].isEmpty() || rows[i + 1] == "Done")
            continue;
        const QString next = rows[i + 1].section(' ', 0, 0);
        EXPECT_GT(g->StringWidth(rows[i] + " " + next), 120 - 8) << rows[i].toStdString();
    }

    // Resizing does not rebuild; applying the text does.
    const QStringList before = rows;
    label->wid = 400;
    EXPECT_EQ(label->rv->rows, before);
    label->Text_apply();
    // The label is now 400 wide, so more words fit in a row and fewer rows remain.
    EXPECT_LT(label->rv->rows.size(), before.size());
}

TEST_F(Labels, AMultiLineLabelFramesAndPlacesItsRows)
{
    auto label = New<labelscMultiLine>();
    label->wid = 160;
    label->hei = 60;
    label->TextSize = 12;
    label->rBTextColorValue = Color{10, 120, 10};
    label->TextAlign = 1;
    label->Text(QStringLiteral("A text of a few words that runs over two rows"));
    ASSERT_EQ(label->rv->rows.size(), 2);
    const Ref<Grophics> g = measuring(12, false);
    const std::int64_t rowHeight = g->TextHeight();

    // Centred on the whole text's width: every row starts left of the label.
    Recorder plain(160, 60);
    label->DrawContent(plain.context, false, -1);
    ASSERT_EQ(plain.graphics->texts.size(), 2u);
    // The width of the whole text is used and not that of each row. The text needs two rows and is
    // wider than 160, so the result is negative.
    const std::int64_t x = (160 - g->StringWidth(label->TextValue)) / 2;
    EXPECT_LT(x, 0);
    for (const auto& t : plain.graphics->texts)
        EXPECT_EQ(t.x, x);
    EXPECT_EQ(plain.graphics->texts[1].y - plain.graphics->texts[0].y, rowHeight);

    // With the frame, 4 in and 4 down whatever the alignment.
    label->RoundedBox = true;
    Recorder framed(160, 60);
    label->DrawContent(framed.context, false, -1);
    ASSERT_EQ(framed.graphics->texts.size(), 2u);
    EXPECT_EQ(framed.graphics->texts[0].x, 4);
    // Compared with the unframed drawing, so the font's own offset within a row drops out of the
    // sum.
    EXPECT_EQ(framed.graphics->texts[0].y, plain.graphics->texts[0].y + 4);
    const QImage image = framed.picture->pv->image();
    EXPECT_EQ(image.pixel(0, 30), rgb(label->rBTextColorValue)) << "the frame in the text colour";
    EXPECT_EQ(image.pixel(1, 30), rgb(label->rBTextColorValue));
    EXPECT_EQ(image.pixel(2, 30), qRgb(255, 255, 255)) << "two pixels wide";
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "rounded corners";

    // The frame is kept while its colour stays.
    const Ref<Pocture> first = label->RoundedBoxPic;
    // What is drawn into this recorder is thrown away; the call is there to show that a second
    // drawing reuses the frame picture.
    label->DrawContent(Recorder(160, 60).context, false, -1);
    EXPECT_EQ(label->RoundedBoxPic, first);
    // Changes the frame to the display colour, so the kept picture no longer fits and a new one
    // has to be made.
    label->defaultcolorbk = true;
    Recorder recoloured(160, 60);
    label->DrawContent(recoloured.context, false, -1);
    EXPECT_NE(label->RoundedBoxPic, first);
    EXPECT_EQ(recoloured.picture->pv->image().pixel(0, 30), rgb(display));
}

TEST_F(Labels, GrabOfTheLabels)
{
    makeCanvas(320, 170);
    auto panel = New<Panel>();
    panel->wid = 300;
    panel->hei = 150;
    panel->text = QStringLiteral("Tempo 50%");
    auto small = New<slabelsc>(QStringLiteral("Click and drag to swap places"));
    panel->adder(0, small, 10, 10, false);
    auto progress = New<labelscRA>();
    progress->s_name = "progress";
    progress->wid = 140;
    progress->hei = 20;
    progress->DefaultColor = true;
    progress->addBK = true;
    progress->addbk_roundedges = 8;
    progress->hasProgress = 1;
    progress->TextSize = 12;
    // Set as a field before the first drawing, with no call to updateProgress.
    progress->progress = 0.5;
    panel->adder(0, progress, 10, 35, false);
    auto text = New<labelscMultiLine>();
    text->Constructor();
    text->wid = 280;
    text->TextSize = 12;
    text->IconColorb = true;
    text->RoundedBox = true;
    // The width and font size have to be set before this, because the rows are broken when the
    // text is applied and a later change of width does not rebuild them. The height comes after
    // it, since it is counted from those rows.
    text->Text(QStringLiteral("The file could not be opened. It may have been moved or deleted; "
                              "choose another one or look for it."));
    text->Setheightfromtext();
    panel->adder(0, text, 10, 65, false);
    canvas->adder(0, panel, 10, 10, false, false);

    const QImage image = drawn();
    // The panel's offset of 10 is added to the label's own 10; for the multi-line label below, 10
    // + 65 gives 75.
    const QRect smallArea(20, 20, int(small->wid), int(small->hei));
    EXPECT_TRUE(holds(image, smallArea, icon)) << "the small label in the icon colour";
    EXPECT_TRUE(holds(image, QRect(20, 75, int(text->wid), int(text->hei)), icon));
    // Saves a grab of the widget itself, while the colour checks above read the back buffer.
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "labels", canvas->canvas()->grab().toImage()));
}
