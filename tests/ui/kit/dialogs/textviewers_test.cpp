// The about text viewer's rows, scroll range and drawing, and the revision
// window ("What's New?") on the bundle's revision text: wrapping at the
// view's width, the scroll bar coupled both ways, and its keys.
#include "tests/ui/kit/dialogs/smallwinstest.h"

#include "ui/dialogs/revisionwin.h"
#include "ui/kit/dialogs/aboutviewer.h"
#include "platform/gui/picture.h"
#include "ui/kit/dialogs/aboutwin.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/widgets/revisionfieldsc.h"

#include <QImage>

using platform::New;
using platform::Ref;

namespace {

using TextViewers = smallwinstest::Fixture;

// A viewer of that width and height over a plain background.
Ref<aboutviewer> viewer(std::int64_t width, std::int64_t height = 100)
{
    // The viewer belongs to no window; the tests call its row, scroll and drawing methods
    // directly. It gets its size first, then a background filled with one colour, from which it
    // also keeps an inverted copy.
    auto v = New<aboutviewer>();
    v->wid = width;
    v->hei = height;
    const Ref<Pocture> back = Globals::DNewPocture(width, height);
    back->Grophics()->ForeColor(platform::Color{40, 80, 120});
    back->Grophics()->FillRect(0, 0, width, height);
    v->bd(back);
    v->tsize = 12;
    return v;
}

// Measures on a picture of its own, with the viewer's text size and the "System" font. The limits
// checked with it hold just as long as the viewer draws its rows in that same font.
double widthOf(const aboutviewer& v, const QString& text)
{
    const Ref<Pocture> scratch = Globals::DNewPocture(50, 50);
    scratch->Grophics()->TextSize(v.tsize);
    scratch->Grophics()->TextFont(QStringLiteral("System"));
    return Globals::strWid(scratch->Grophics(), text, 0);
}

TEST_F(TextViewers, RowsBreakAtLineEndsAndTheMarkerAsTheViewerRulesSay)
{
    struct Case {
        const char* text;
        QStringList rows;
        QList<bool> marks;
    };
    // A carriage return and a line feed are two line ends, so the pair leaves an empty row between
    // them. A line end at the very end adds no row, while a second one adds an empty row. The
    // marker is taken off in either case and noted in rowb, but a blank after it stays in the row.
    const Case cases[] = {
        {"", {}, {}},
        {"one\n\ntwo", {"one", "", "two"}, {false, false, false}},
        {"one\r\ntwo", {"one", "", "two"}, {false, false, false}},
        {"one\n", {"one"}, {false}},
        {"one\n\n", {"one", ""}, {false, false}},
        {"(B)Title here", {"Title here"}, {true}},
        {"(b)Title", {"Title"}, {true}},
        {"(B) word", {" word"}, {true}},
        {"a  b", {"a  b"}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ref<aboutviewer> v = viewer(400);
        v->CreateRows(QString::fromLatin1(c.text));
        EXPECT_EQ(v->rows, c.rows);
        EXPECT_EQ(v->rowb, c.marks);
        // The height is the rows plus a fixed 60 pixels, so even the empty text, with no rows,
        // counts as 60 high.
        EXPECT_EQ(v->Countheight(), v->RowCount() * v->trowheight + 60);
        EXPECT_EQ(v->mainp->width(), 400);
    }
}

TEST_F(TextViewers, LongTextWrapsSoThatNoRowIsWiderThanTheViewUnlessOneWordIs)
{
    const Ref<aboutviewer> v = viewer(160);
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps running far away "
                                        "Supercalifragilisticexpialidocious ends it");
    v->CreateRows(text);
    ASSERT_GT(v->RowCount(), 4);
    // Eight pixels of the width are not available to text, which leaves 152 here. The About
    // window's rows are held to the same margin.
    const double usable = 160 - 8;
    QString joined;
    for (const QString& row : v->rows) {
        EXPECT_LE(widthOf(*v, row), usable) << row.toStdString();
        joined += row;
    }
    // Every character is kept: the row breaks drop only the wrapping blanks.
    QString compact = text;
    // Blanks are removed from both strings because wrapping may drop them. What remains must match
    // exactly, so a letter lost or doubled at a break is noticed.
    compact.remove(QLatin1Char(' '));
    joined.remove(QLatin1Char(' '));
    EXPECT_EQ(joined, compact);
    // The long word is cut at the longest prefix that fits; its rest starts
    // the next row.
    qsizetype cut = -1;
    // Finding a row that starts with the long word also shows that the word begins a row of its
    // own instead of filling up the one before.
    for (qsizetype i = 0; i < v->rows.size() && cut < 0; ++i)
        if (v->rows[i].startsWith(QStringLiteral("Supercal")))
            cut = i;
    ASSERT_GE(cut, 0) << v->rows.join('|').toStdString();
    // The row with the next row's first character added must be too wide. If it still fitted, the
    // word would have been cut too early.
    EXPECT_GT(widthOf(*v, v->rows[cut] + v->rows[cut + 1].left(1)), usable);

    // A narrower width rebuilds the rows at the next draw, back at the top.
    v->ScrollPosition(30);
    const qsizetype before = v->RowCount();
    // Setting the width does not touch the rows. The next draw finds that it differs from
    // createrows_wid, the width they were built for, and builds them again.
    v->wid = 100;
    v->DrawContent(New<GrophicsCustom>(Globals::DNewPocture(100, 100)), false, 0);
    EXPECT_EQ(v->createrows_wid, 100);
    EXPECT_GT(v->RowCount(), before);
    EXPECT_EQ(v->ScrollPosition(), 0);
}

TEST_F(TextViewers, ScrollRequestsAreClampedAndReportedAndTheWheelMovesTenPixelsAStep)
{
    const Ref<aboutviewer> v = viewer(300, 100);
    // Each report holds the view's height, the text's full height and the position, in that order.
    QList<std::array<std::int64_t, 3>> reports;
    v->UpdateScrollbar = [&reports](std::int64_t h, std::int64_t t, std::int64_t p) { reports.append({h, t, p}); };
    v->Text(true, QStringLiteral("short"));
    EXPECT_EQ(v->ScrollPosition(), 0);
    // Three steps would be 30 pixels, but there is no range to scroll, so the position stays at 0.
    v->MouseWheel(0, 0, 0, 3);
    EXPECT_EQ(v->ScrollPosition(), 0) << "a text shorter than the view does not scroll";

    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("Line %1").arg(i));
    v->Text(true, lines.join('\n'));
    // Drops what setting the text may have reported. The three reports counted below then come
    // from the wheel, the request far past the end and the negative one.
    reports.clear();
    EXPECT_FALSE(v->MouseWheel(0, 0, 0, 3)) << "the wheel is not consumed";
    EXPECT_EQ(v->ScrollPosition(), 30);
    v->ScrollPosition(100000);
    // The furthest position puts the end of the text at the bottom of the 100-pixel view.
    EXPECT_EQ(v->ScrollPosition(), v->Countheight() - 100);
    v->ScrollPosition(-5);
    EXPECT_EQ(v->ScrollPosition(), 0);
    ASSERT_EQ(reports.size(), 3);
    // Holds the clamped position, not the 100000 that was asked for.
    EXPECT_EQ(reports[1], (std::array<std::int64_t, 3>{100, v->Countheight(), v->Countheight() - 100}));
    // While locked, a request is lost and not kept for later: neither the position nor the number
    // of reports changes.
    v->LockScrollPosition = true;
    v->ScrollPosition(50);
    EXPECT_EQ(v->ScrollPosition(), 0) << "dropped while locked";
    EXPECT_EQ(reports.size(), 3);

    // An attached bar is set directly: no report.
    v->LockScrollPosition = false;
    // From here on the bar gets its maximum and value straight from the viewer, and
    // UpdateScrollbar is no longer called.
    v->fieldscrollbar = New<ZembrioScrollbarsc>();
    v->ScrollPosition(40);
    EXPECT_EQ(reports.size(), 3);
    EXPECT_EQ(v->fieldscrollbar->Maximum(), v->Countheight() - 100);
    EXPECT_EQ(v->fieldscrollbar->Value(), 40);
}

TEST_F(TextViewers, TheTextShowsInTheInvertedBackgroundAndTheCopyIsPasted)
{
    const Ref<aboutviewer> v = viewer(200, 80);
    // Red 40, green 80, blue 120 inverts to 215, 135 (from blue), 175.
    EXPECT_EQ(v->bdinv->pv->Pixel(5, 5), (platform::Color{215, 135, 175}));
    v->CreateRows(QStringLiteral("MMMM"));
    const Ref<Pocture> out = Globals::DNewPocture(200, 80);
    v->DrawContent(New<GrophicsCustom>(out), false, 0);
    // One pixel of exactly the inverse colour is enough. Smoothed glyph edges may blend the two
    // colours, and the broad strokes of the letters leave solid pixels to find.
    bool inverted = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            inverted |= out->pv->Pixel(x, y) == platform::Color{215, 135, 175};
    EXPECT_TRUE(inverted) << "text pixels show the inverse";
    EXPECT_EQ(out->pv->Pixel(150, 70), (platform::Color{40, 80, 120})) << "elsewhere the background";

    v->Copy();
    // The pasted text is added after a line end, not put in place of the old text, and the rows
    // are rebuilt from the result.
    v->paste();
    EXPECT_EQ(v->inputorig, QStringLiteral("MMMM\nMMMM"));
    EXPECT_EQ(v->rows, (QStringList{"MMMM", "MMMM"}));
}

TEST_F(TextViewers, TheAboutWindowsRowsFitItsViewer)
{
    const Ref<AboutWin> about = AboutWin::instance();
    about->Construct();
    about->ShowModeless();
    exposed(*about);
    const Ref<aboutviewer>& v = about->aboutviewerp;
    ASSERT_GT(v->RowCount(), 5);
    // Rows of a single word are left out, as a word may be wider than the view. Trimming first
    // keeps a leading or trailing blank from counting as a gap between words.
    for (const QString& row : v->rows)
        if (row.trimmed().contains(QLatin1Char(' ')))
            EXPECT_LE(widthOf(*v, row), double(v->wid - 8)) << row.toStdString();
    const QImage shown = smallwinstest::Fixture::grab(*about, QStringLiteral("about"));
    // Two points far apart differ in colour, so the window was not painted in one flat colour.
    EXPECT_NE(shown.pixel(10, 50), shown.pixel(700, 400)) << "not blank";
    about->Closer();
}

TEST_F(TextViewers, RevisionWindowWrapsTheRevisionTextAndEscapeEnterOrReturnCloseIt)
{
    QStringList text{QStringLiteral("Version 2.0")};
    for (int i = 0; i < 80; ++i)
        text.append(QStringLiteral("A longer line of revision notes that has to wrap in the view, as it is much "
                                   "wider than the view's width of about six hundred pixels, number %1")
                        .arg(i));
    // Has to outlive the loop: each Construct() takes the revision text from this bundle, and its
    // destructor switches back to the build's own.
    smallwinstest::TextsBundle bundle({{QStringLiteral("revision"), text.join('\n').toUtf8()}});
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Return}) {
        // The key at the end of each round closes the window, so every round starts with a new
        // instance.
        const Ref<revisionwin> window = revisionwin::instance();
        window->Construct();
        window->Show();
        exposed(*window);
        EXPECT_EQ(window->RevisionField->wid, 598);
        EXPECT_EQ(window->RevisionField->hei, 456);
        EXPECT_EQ(window->FieldScrollbar->lef, 610);
        // The text has 81 lines, the heading and 80 long ones, so more than 81 rows means that
        // some of them wrapped.
        EXPECT_GT(window->RevisionField->RowCount(), 81) << "the long lines wrap";
        EXPECT_GT(window->FieldScrollbar->Maximum(), 0);
        // The bar and the ordinary key need testing once, so they run in the first round, before
        // the key that closes the window.
        if (key == Qt::Key_Escape) {
            // The bar moves the view and the view's first row follows.
            window->FieldScrollbar->Value(7.0);
            EXPECT_EQ(window->RevisionField->ScrollPositionv, 7);
            smallwinstest::Fixture::grab(*window, QStringLiteral("revision"));
            QTest::keyClick(window->Main->canvas(), Qt::Key_A);
            EXPECT_TRUE(revisionwin::exists()) << "other keys leave it open";
        }
        QTest::keyClick(window->Main->canvas(), key);
        EXPECT_FALSE(revisionwin::exists()) << key;
    }
}

TEST_F(TextViewers, AnEmptyRevisionTextOpensAnEmptyViewWithNothingToScroll)
{
    // An empty revision file and no file at all must both lead to an empty view.
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        QMap<QString, QByteArray> texts;
        if (present)
            texts.insert(QStringLiteral("revision"), QByteArray());
        smallwinstest::TextsBundle bundle(texts);
        const Ref<revisionwin> window = revisionwin::instance();
        window->Construct();
        window->Show();
        exposed(*window);
        EXPECT_EQ(window->FieldScrollbar->Maximum(), 0);
        // With a maximum of 0 there is nowhere to go, and the view must stay on its first row.
        window->FieldScrollbar->Value(5.0);
        EXPECT_EQ(window->RevisionField->ScrollPositionv, 0);
        // Constructed again while open: one window, at the top.
        window->Construct();
        EXPECT_EQ(revisionwin::instance(), window);
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(200, 200));
        // The close also clears the way for the second round, which would otherwise be handed this
        // same window.
        EXPECT_FALSE(revisionwin::exists()) << "a click closes";
    }
}

} // namespace
