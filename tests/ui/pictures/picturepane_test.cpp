// The picture browser pane drawn into pictures: the page column and the
// single picture placed in the pane (centred, from its middle, at a stored
// position); the interim thumbnail of a small pane; the movie rate handed to
// the player; the quarter turns; the scroll range; and printing on one to
// sixteen pages into PDF files. Grabs to build/screens/ui-picturepane/.
#include "tests/ui/pictures/picturetoolstest.h"

#include "model/library/picmod.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/gui/graphics.h"
#include "tests/support/guiapp.h"
#include "tests/support/moviefiles.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/library/video/movp.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

const QString paneGrabs = QStringLiteral("ui-picturepane");
// These are the numbers SetUp puts into the default background, so a pixel equal to this one shows
// bare pane and no picture or caption. The alpha is opaque because pixel() also forces it to
// opaque before the comparison.
constexpr QRgb paneBack = qRgb(10, 20, 30);

// CountingPane overrides Draw so that it only counts, and the tests here therefore paint by
// calling DrawContentc themselves through drawn(). The default background is a global of picmod,
// which is why it is saved and put back around each test.
class PicturePane : public Fixture {
protected:
    void SetUp() override
    {
        // The base must run first: it replaces Globals::Prefs with fresh settings, and the colour
        // preference set below has to land in those.
        Fixture::SetUp();
        savedBack = picmod::defaultbkColor;
        picmod::defaultbkColor = platform::Color{10, 20, 30, 0};
        Globals::Prefs->SetInt(QStringLiteral("web img default color"), 1);
    }
    void TearDown() override
    {
        picmod::defaultbkColor = savedBack;
        Fixture::TearDown();
    }
    // The pane drawn into a picture of its size.
    static Ref<Pocture> drawn(const Ref<picaltsc>& shown)
    {
        // The target has exactly the pane's size, so the pane coordinates a test expects are also
        // the pixel coordinates it reads back.
        auto target = New<Pocture>(shown->wid, shown->hei, 32);
        shown->DrawContentc(New<GrophicsCustom>(target), 0);
        return target;
    }
    // A record showing the picture as it is.
    static Ref<wapic> shownRecord(const Ref<Pocture>& shown)
    {
        const Ref<wapic> record = tool(shown);
        record->thm(shown);
        return record;
    }
    platform::Color savedBack;
};

// The column starts at 6, 0 and adds up downwards: 0 + 200 + 8 gives 208 for the second picture,
// 208 + 60 + 8 gives 276 for its caption, and 276 + 16 gives 292 for the third. That one ends at
// 692, beyond the pane's 500, so the fourth has no place in view.
TEST_F(PicturePane, ThePageColumnPlacesEachPictureBelowTheLastWithItsGap)
{
    const Ref<CountingPane> shown = pane(300, 500);
    const Ref<wapic> first = shownRecord(picture(120, 200, qRgb(200, 40, 40)));
    const Ref<wapic> second = shownRecord(picture(80, 60, qRgb(40, 200, 40)));
    const Ref<wapic> below = shownRecord(picture(80, 400, qRgb(40, 40, 200)));
    const Ref<wapic> hidden = shownRecord(picture(80, 60, qRgb(40, 40, 200)));
    second->link = QStringLiteral("http://127.0.0.1:8/linked.html");
    shown->main = {first, second, below, hidden};
    shown->picx = shown->main;
    const Ref<Pocture> page = drawn(shown);
    guitest::saveScreen(paneGrabs, QStringLiteral("page"), page->pv->image());
    EXPECT_EQ(first->l, 6);
    EXPECT_EQ(first->t, 0);
    EXPECT_EQ(second->t, 208) << "200 high and a gap of 8";
    EXPECT_EQ(second->linkt, 276) << "the caption of a linked picture below it";
    EXPECT_EQ(second->linkh, 16);
    // The caption's width depends on the font, so only a lower limit is checked.
    EXPECT_GT(second->linkw, 40);
    EXPECT_EQ(below->t, 292);
    // Glyph shapes differ between fonts, so one pixel in the caption's 16 rows that differs from
    // the background is enough.
    bool captionInk = false;
    for (int x = 6; x < 6 + second->linkw; ++x)
        for (int y = 276; y < 292; ++y)
            captionInk = captionInk || pixel(page, x, y) != paneBack;
    EXPECT_TRUE(captionInk) << "the caption is drawn";
    EXPECT_EQ(hidden->t, -10000) << "records below the pane are not drawn";
    EXPECT_EQ(pixel(page, 6, 0), qRgb(200, 40, 40));
    // Column 5 is the last of the left margin and column 6 the first of the picture, so the two
    // checks together fix the edge exactly.
    EXPECT_EQ(pixel(page, 5, 0), paneBack);
    EXPECT_EQ(pixel(page, 6, 204), paneBack) << "the gap";
    EXPECT_EQ(pixel(page, 6, 208), qRgb(40, 200, 40));
}

// The offset is half of the pane size minus the picture size, unless a position is stored. A
// positive offset becomes the left edge; a negative one leaves the left edge at 0 and becomes the
// first source column. For 600 and 1000 the offset is -200, so drawing starts at column 200.
TEST_F(PicturePane, ASinglePictureIsCentredOrShownFromItsStoredPosition)
{
    struct Case {
        const char* what;
        int paneW, paneH, picW, picH;
        // Here -1 stands for no stored position; other values are taken as the signed offset
        // itself, so -350 starts at source column 350.
        std::int64_t posl;
        // The left edge and sx both follow from poslG, and at most one of them is above zero. An
        // odd difference loses its half: (600 - 301) / 2 gives 149.
        std::int64_t left, top, sx, poslG;
    };
    const Case cases[] = {
        {"smaller than the pane: centred", 500, 400, 300, 200, -1, 100, 100, 0, 100},
        {"wider: from its middle", 600, 400, 1000, 300, -1, 0, 50, 200, -200},
        {"wider with a stored position", 600, 400, 1000, 300, -350, 0, 50, 350, -350},
        {"an odd difference", 600, 400, 301, 100, -1, 149, 150, 0, 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<CountingPane> shown = pane(c.paneW, c.paneH, true);
        // The picture's columns say where they come from: red up to 200,
        // green from 200 to 350, blue beyond.
        const Ref<Pocture> source = picture(c.picW, c.picH, qRgb(200, 40, 40));
        QImage& pixels = source->pv->ModifiableImage();
        // The colour borders lie exactly on the expected start columns 200 and 350. Starting one
        // column too early would show the neighbouring colour, red at 199 or green at 349, and
        // fail the check.
        for (int x = 200; x < c.picW; ++x)
            for (int y = 0; y < c.picH; ++y)
                pixels.setPixel(x, y, x < 350 ? qRgb(40, 200, 40) : qRgb(40, 40, 200));
        const Ref<wapic> record = shown->picx[0];
        record->thm(source);
        shown->pl()->imgDatap->posl = c.posl;
        // The vertical position is left unstored in all cases, so the top is the centred one, for
        // example (400 - 300) / 2 = 50.
        shown->pl()->imgDatap->post = -1;
        const Ref<Pocture> page = drawn(shown);
        if (c.posl == -1 && c.picW == 300)
            guitest::saveScreen(paneGrabs, QStringLiteral("single"), page->pv->image());
        EXPECT_EQ(record->l, c.left);
        EXPECT_EQ(record->t, c.top);
        EXPECT_EQ(record->sx, c.sx);
        EXPECT_EQ(record->posl_g, c.poslG);
        const QRgb expected = c.sx >= 350 ? qRgb(40, 40, 200) : c.sx >= 200 ? qRgb(40, 200, 40) : qRgb(200, 40, 40);
        EXPECT_EQ(pixel(page, int(c.left), int(c.top)), expected) << "the first column drawn";
        // With a left edge of 0 there is no background column to read, and x would be -1, outside
        // the image.
        if (c.left > 0) {
            EXPECT_EQ(pixel(page, int(c.left) - 1, int(c.top)), paneBack);
        }
    }
}

// The thumbnail is 3000 wide and the full file 60, so the width of the loaded picture tells which
// file was opened. The cases sit on the limit: 2400 by 2399 still takes the thumbnail, while one
// more in either direction, 2400 by 2400 or a width of 2401 even at a height of 100, goes to the
// full file.
TEST_F(PicturePane, ASmallPaneShowsTheStoredThumbnailFirst)
{
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 1);
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.png"));
    QImage(60, 60, QImage::Format_RGB32).save(full, "PNG");
    const QString thumbName = QStringLiteral("pane-thumb.png");
    QImage(3000, 3000, QImage::Format_RGB32).save(picmod::thumbsFolder()->NativePath() + "/" + thumbName, "PNG");
    struct Case {
        int width, height;
        std::int64_t sourcemode, shownWidth;
    };
    for (const Case c : {Case{2400, 2399, 1, 3000}, Case{2400, 2400, 0, 60}, Case{2401, 100, 0, 60}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        auto song = New<Song>();
        song->path(New<platform::FolderItem>(full)->URLPath());
        song->rareMade().thumbname = thumbName;
        // The entry claims 6000 by 6000 although the file is only 60 by 60, so the recorded size
        // cannot be mistaken for the size that was loaded.
        song->rareMade().picinfo = {6000, 6000, 0};
        const Ref<CountingPane> shown = pane(c.width, c.height, true);
        shown->OpenImage(New<::plit>(song), nullptr, 0);
        EXPECT_EQ(shown->thumbsourcemode, c.sourcemode);
        ASSERT_TRUE(shown->picx[0]->pf);
        EXPECT_EQ(shown->picx[0]->pf->width(), c.shownWidth);
    }
}

// Stands in for the player and keeps the rates in the order they arrive, so the mapping can be
// checked without a movie.
class RatePlayer : public movp {
public:
    void updRate(double rate) override { rates.push_back(rate); }
    std::vector<double> rates;
};

// The lower half of the control doubles its value, so 0.25 gives 0.5 and the middle gives the
// normal rate 1. The upper half climbs four times as steeply, 1 + (value - 0.5) * 8, so 0.75 gives
// 3 and the end gives 5. At zero the rate is 0.005 and not a standstill.
TEST_F(PicturePane, TheMovieRateControlMapsItsHalvesOntoRates)
{
    const Ref<CountingPane> shown = pane(400, 300, true);
    auto player = New<RatePlayer>();
    shown->mp = player;
    for (double value : {0.0, 0.25, 0.5, 0.75, 1.0})
        shown->Mrate(value);
    // Must stop the test on a mismatch, because the loop below indexes five entries.
    ASSERT_EQ(player->rates.size(), 5u);
    const double expected[] = {0.005, 0.5, 1, 3, 5};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(player->rates[size_t(k)], expected[k]);
    // Reading the control back gives its own position, 1.0, and not the rate of 5 that was sent.
    EXPECT_DOUBLE_EQ(shown->Mrate(), 1.0);
}

// A movie entry opens in the picture window's player in place of a picture;
// a picture entry after it empties the player and is shown.
TEST_F(PicturePane, AMovieEntryGoesToThePlayerAndAPictureEntryEmptiesIt)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(moviefiles::movie(clip, {"color=c=red:s=160x90:d=1"}));
    const QString still = dir.filePath(QStringLiteral("still.png"));
    ASSERT_TRUE(QImage(80, 60, QImage::Format_RGB32).save(still, "PNG"));
    const auto entryOf = [](const QString& path, bool movie) {
        auto song = New<Song>();
        song->path(New<platform::FolderItem>(path)->URLPath());
        // The third number decides whether OpenImage treats the entry as a movie. Both kinds claim
        // 160 by 90, so the width of 80 checked later can only come from the still's own file.
        song->rareMade().picinfo = {160, 90, movie ? 1 : 0};
        return New<::plit>(song);
    };
    const Ref<CountingPane> shown = pane(400, 300, true);
    shown->mp = New<movp>();

    const Ref<::plit> movieEntry = entryOf(clip, true);
    shown->OpenImage(movieEntry, nullptr, 0);
    EXPECT_TRUE(shown->mp->hascontent()) << "the player holds the movie";
    EXPECT_EQ(shown->mp->entry, movieEntry);
    EXPECT_EQ(shown->mp->title, QStringLiteral("clip.mp4"));
    EXPECT_EQ(shown->movieView, 1);

    shown->OpenImage(entryOf(still, false), nullptr, 0);
    EXPECT_FALSE(shown->mp->hascontent()) << "a picture empties the player";
    EXPECT_EQ(shown->mp->entry, movieEntry) << "which keeps the entry it had";
    EXPECT_EQ(shown->movieView, 0);
    ASSERT_TRUE(shown->picx[0]->pf);
    EXPECT_EQ(shown->picx[0]->pf->width(), 80);

    // A file that is no movie leaves the player empty and shows nothing.
    const QString broken = dir.filePath(QStringLiteral("broken.mp4"));
    ASSERT_TRUE(moviefiles::bytes(broken, "not a movie"));
    // The entry is marked as a movie, so the player is tried, and it is the file's content that
    // fails. The player is already empty from the picture before it.
    shown->OpenImage(entryOf(broken, true), nullptr, 0);
    EXPECT_FALSE(shown->mp->hascontent());
    EXPECT_EQ(shown->movieView, 0);
}

TEST_F(PicturePane, QuarterTurnsComeBackAfterFourAndTheScrollStaysInItsContent)
{
    const Ref<CountingPane> single = pane(400, 300, true);
    // Starting from 1 makes the count pass its wrap: 2, 3, 0 after three turns, then 1 again after
    // the fourth.
    single->pl()->imgDatap->rotate = 1;
    for (int k = 0; k < 3; ++k)
        single->Rotate90t();
    EXPECT_EQ(single->pl()->imgDatap->rotate, 0);
    single->Rotate90t();
    EXPECT_EQ(single->pl()->imgDatap->rotate, 1);

    const Ref<CountingPane> shown = pane(400, 300);
    for (int k = 0; k < 2; ++k) {
        auto text = New<wapic>();
        text->link = QStringLiteral("http://a/") + QString::number(k);
        shown->link.append(text);
    }
    shown->link.append(New<wapic>()); // no address: no row
    // Three pictures of 100 with a gap of 8 each take 324, and the one caption adds 16. The two
    // link rows make up the other 32 of the 372.
    for (int k = 0; k < 3; ++k) {
        auto record = New<wapic>();
        record->th = picture(50, 100, qRgb(1, 2, 3));
        if (k == 1)
            record->link = QStringLiteral("http://a/l");
        shown->picx.append(record);
    }
    // The largest scroll is the content less the visible height, 372 - (300 - 8) = 80. Values
    // beyond either end are pulled back to it, and 50 stays as it is.
    for (const auto& [wanted, got] : {std::pair{500, 80}, {-20, 0}, {50, 50}}) {
        shown->scrollp = wanted;
        EXPECT_EQ(shown->Scrolla(), got) << "content 372 in 300 - 8";
    }
    shown->hei = 400;
    // The visible height is now 400 - 8 = 392, more than 372, so the largest scroll would be
    // negative and 0 has to win.
    shown->scrollp = 500;
    EXPECT_EQ(shown->Scrolla(), 0) << "content shorter than the pane";
}

// Answers the print dialogs: the set-up confirms or cancels, the print
// dialog gives a PDF file.
class PdfChooser : public PrintChooser {
public:
    bool PageSetup(PrinterSetup& setup) override
    {
        ++setups;
        setup.Printer()->setPageSize(QPageSize(QSizeF(400, 300), QPageSize::Point));
        return confirm;
    }
    Ref<platform::Graphics> Print(PrinterSetup& setup) override
    {
        // Counted before the refusal, so a print dialog that was shown and declined would still be
        // noticed by the test.
        ++prints;
        if (!confirm)
            return nullptr;
        // Format and file name have to be set before painting begins, since QPrinter does not take
        // changes to them while it is printing.
        setup.Printer()->setOutputFormat(QPrinter::PdfFormat);
        setup.Printer()->setOutputFileName(path);
        return platform::Graphics::ForPrinter(setup.Printer());
    }
    bool confirm = true;
    QString path;
    int setups = 0, prints = 0;
};

// Counts the page objects of the PDF. The pattern needs a character other than s after /Page,
// which leaves out the /Pages tree node. Latin-1 turns each byte into one character, so binary
// streams do no harm. A file that cannot be opened counts as 0 pages.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(PicturePane, PrintingLaysThePictureOnOneToSixteenPages)
{
    QTemporaryDir dir;
    PdfChooser chooser;
    PrintChooser* before = printing::SetChooser(&chooser);
    const Ref<CountingPane> shown = pane(400, 300, true);
    const Ref<wapic> first = shown->picx[0];
    first->p = first->pf = picture(400, 1200, qRgb(90, 120, 150));
    shown->pl()->imgDatap->slide[0] = 1;
    first->mThumb(shown);
    // Layout 0 means a single page; the other layouts are themselves the number of pages. All five
    // go through the same pane, so only the first print has to ask for the page set-up.
    for (const auto& [layout, pages] : {std::pair{0, 1}, {2, 2}, {4, 4}, {8, 8}, {16, 16}}) {
        chooser.path = dir.filePath(QStringLiteral("print%1.pdf").arg(layout));
        shown->printer(layout);
        EXPECT_EQ(pdfPages(chooser.path), pages) << "layout " << layout;
    }
    EXPECT_EQ(chooser.setups, 1) << "the stored set-up is used again";
    // The fixture handed the address of keys to Keyboard, so setting the field is enough to hold
    // Shift down, and it must be released again before the next print.
    keys.shift = true;
    chooser.path = dir.filePath(QStringLiteral("shift.pdf"));
    shown->printer(0);
    EXPECT_EQ(chooser.setups, 2) << "Shift shows the page set-up again";
    keys.shift = false;

    chooser.confirm = false;
    const int printsBefore = chooser.prints;
    // A new pane is needed because the first one already holds a set-up and would skip the dialog
    // that is to be cancelled.
    const Ref<CountingPane> fresh = pane(400, 300, true);
    fresh->picx[0]->p = fresh->picx[0]->pf = picture(40, 40, qRgb(1, 2, 3));
    chooser.path = dir.filePath(QStringLiteral("cancelled.pdf"));
    fresh->printer(2);
    EXPECT_EQ(chooser.prints, printsBefore) << "a cancelled page set-up asks for no print";
    EXPECT_FALSE(QFile::exists(chooser.path));
    EXPECT_FALSE(fresh->printsetup);
    // The chooser is a local object, so the previous one goes back before it is destroyed.
    printing::SetChooser(before);
}

} // namespace
