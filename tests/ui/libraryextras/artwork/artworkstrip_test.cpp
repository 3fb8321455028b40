// The library panel's artwork strip on an offscreen canvas with the
// generated skin and a real artworks store of one-colour covers: its
// measures, the albums collected from the library list's load (grouped by
// stored artwork, incrementally), the album filter chosen and cleared by
// QTest clicks, wheel and arrow paging, the album drag, the cross-fade on
// the manual clock, and a strip too narrow for one cover. Grab:
// build/screens/ui-library-extras/artwork.png.
#include "tests/pictures/artwork/artworktest.h"
#include "tests/support/guiapp.h"
#include "tests/ui/librarypanels/librarypaneltest.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "pictures/artworkmodule.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/artwork/largeartworkview.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "model/lists/plitlivie.h"

#include <QWheelEvent>

#include <initializer_list>

using platform::New;
using platform::Ref;

namespace {

constexpr QRgb colours[] = {0xffd02020, 0xff20c040, 0xff2040d0, 0xffe0c020, 0xff20c0c0, 0xffc020c0,
                            0xff806040, 0xff408060, 0xff604080, 0xffa0a0a0, 0xff303030, 0xffe08040};

class ArtworkStrip : public librarypaneltest::Fixture {
protected:
    void SetUp() override
    {
        librarypaneltest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        QFile::remove(artworktest::artworksPath());
        ArtworkModule::ramloadedartworks_clear();
        Module1::zembrioartworksp = New<zembrioartworksfile>();
        ASSERT_TRUE(Module1::zembrioartworksp->streamget(true));
        flags({1});
        tab->ArtworkHeight = 130;
        build(700, 600, 0);
        layout(0, 0, 700, 600);
        strip = panel->ArtworkBrowser;
        ASSERT_TRUE(strip);
        place(600);
    }
    void TearDown() override
    {
        if (largeartworkwin* window = largeartworkwin::existing())
            delete window;
        ArtworkModule::largeartworkwin_open = false;
        strip = nullptr;
        librarypaneltest::Fixture::TearDown();
        Module1::zembrioartworksp = nullptr;
        ArtworkModule::ramloadedartworks_clear();
        QFile::remove(artworktest::artworksPath());
        Globals::Prefs = savedPrefs;
    }

    // The strip where the panel laid it out, that wide and 130 high.
    void place(std::int64_t width)
    {
        strip->bounder(strip->lef, strip->topp, width, 130);
        strip->s_visible(true, true);
    }
    // The canvas point of a point of the strip.
    QPoint at(std::int64_t x, std::int64_t y) const { return QPoint(int(strip->lef + x), int(strip->topp + y)); }

    // A library entry of the album whose cover of that colour is stored.
    static Ref<plit> entry(const QString& album, QRgb colour)
    {
        const Ref<Song> song = artworktest::songOf(album);
        song->titlevalue = album + QStringLiteral(" song");
        Module1::zembrioartworksp->addartwork(artworktest::picture(64, 64, colour), song);
        return New<plit>(song);
    }
    // Albums "Album 0" .. of one entry each, each with its own colour.
    static std::vector<Ref<plit>> albums(int count)
    {
        std::vector<Ref<plit>> out;
        for (int i = 0; i < count; ++i)
            out.push_back(entry(QStringLiteral("Album %1").arg(i), colours[i % 12] - QRgb(i / 12)));
        return out;
    }
    // The entries become the library list's playlist, loaded as the
    // library loads: the strip is rebuilt from the load's last phase.
    void load(const std::vector<Ref<plit>>& entries)
    {
        library = New<plitli>();
        library->Name(QStringLiteral("Library"));
        for (const Ref<plit>& e : entries)
            library->itemvalue.append(e);
        panel->tlistp->LoadPlaylist(New<plitlivie>(library), -1);
    }
    std::vector<Ref<plit>> rows() const
    {
        std::vector<Ref<plit>> out;
        for (std::int64_t r = 0; r < std::int64_t(panel->tlistp->VisibleItem.size()); ++r)
            out.push_back(panel->tlistp->plit(r));
        return out;
    }
    std::int64_t filterCode() const
    {
        const Ref<zembrioartworkitem> f = panel->tlistp->AlbumFilter();
        return f ? f->Code() : 0;
    }
    QImage frame()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // The canvas point of cover k's centre.
    QPoint cover(std::int64_t k) const
    {
        const std::int64_t s = strip->DrawAreaHeight();
        return at(strip->leftX() + k * s + s / 2, 4 + s / 2);
    }
    void click(QPoint p) { QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, p); }
    void wheel(QPoint p, int angle)
    {
        QWheelEvent event(QPointF(p), QPointF(canvas->canvas()->mapToGlobal(p)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas->canvas(), &event);
    }
    static platform::Color colourAt(const QImage& image, QPoint p) { return painttest::colourOf(image.pixel(p)); }

    Ref<ArtworkBrowserClasssc> strip;
    Ref<plitli> library;
    Ref<pprefs> savedPrefs;
};

TEST_F(ArtworkStrip, MeasuresFollowTheSizeTheArrowModeAndTheItemCount)
{
    struct Case {
        std::int64_t w, h, mode, count;
        std::int64_t side, area, perPage, nav, maxPages, maxScroll, rightArrow;
    } cases[] = {
        {600, 130, 1, 9, 122, 544, 4, 34, 3, 8, 522},   // arrows: 28-pixel margins
        {600, 130, 0, 9, 122, 600, 4, 34, 3, 7, 494},   // no arrows: two short of the count
        {600, 130, 2, 1, 122, 544, 4, 34, 1, 0, 522},   // one cover per step
        {600, 130, 1, 0, 122, 544, 4, 34, 0, 0, 522},   // no items: nothing to draw
        {40, 130, 1, 5, 122, -16, -1, 34, 5, 4, -88},   // narrower than its margins
        {100, 130, 1, 5, 122, 44, 0, 34, 5, 4, 34},     // less than one cover
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " mode " << c.mode << " count " << c.count);
        Globals::Prefs->SetInt(QStringLiteral("artpagemode"), c.mode);
        strip->wid = c.w;
        strip->hei = c.h;
        strip->Count = c.count;
        EXPECT_EQ(strip->DrawAreaHeight(), c.side);
        EXPECT_EQ(strip->DrawAreaWidth(), c.area);
        EXPECT_EQ(strip->PerPage(), c.perPage);
        EXPECT_EQ(strip->NavSpace(), c.nav);
        EXPECT_EQ(strip->MaxPages(), c.maxPages) << "a page counts one cover when none fits";
        EXPECT_EQ(strip->MaxScroll(), c.maxScroll);
        EXPECT_EQ(strip->PerPage() * strip->DrawAreaHeight() + strip->leftX() + 6, c.rightArrow);
    }
    strip->Count = 0;
}

TEST_F(ArtworkStrip, TheCrossFadeFallsFrom100To0OverTheArtFadeSeconds)
{
    struct Case {
        double setting;
        double elapsedSeconds;
        std::int64_t level;
    } cases[] = {
        {0.4, 0.0, 100}, {0.4, 0.1, 75}, {0.4, 0.2, 50}, {0.4, 0.41, 0},
        {0.0, 0.0, 0},                   // 0 turns it off
        {10.0, 4.0, 19}, {10.0, 5.1, 0}, // above 5 counts as 5 seconds
        {-1.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " s, " << c.elapsedSeconds << " s in");
        Globals::Prefs->SetFloat(QStringLiteral("art fade"), c.setting);
        strip->FadeMics = platform::Microseconds();
        clock.advance(c.elapsedSeconds * 1e6);
        EXPECT_EQ(strip->FadeInt(), c.level);
    }
    strip->FadeMics = 0;
    EXPECT_EQ(strip->FadeInt(), 0) << "no turn since the load";
}

TEST_F(ArtworkStrip, AlbumsAreGroupedByStoredArtworkNotByTitle)
{
    // "Blue" and "Navy" share one stored artwork; "Red" was stored twice
    // with different pictures; the song without a picture adds nothing.
    const Ref<plit> blue = entry(QStringLiteral("Blue"), colours[2]);
    const Ref<plit> navy = entry(QStringLiteral("Navy"), colours[3]);
    navy->oso->artworkID = blue->oso->artworkID;
    const Ref<plit> red1 = entry(QStringLiteral("Red"), colours[0]);
    const Ref<plit> red2 = entry(QStringLiteral("Red"), colours[1]);
    ASSERT_NE(red1->oso->artworkID, red2->oso->artworkID);
    const Ref<Song> bare = artworktest::songOf(QStringLiteral("Bare"));
    bare->artworkID = -1;
    const Ref<plit> none = New<plit>(bare);
    Globals::Prefs->SetInt(QStringLiteral("artpagemode"), 0);
    place(3000); // every album on the first page: the load collects them all

    load({blue, none, red1, navy, red2});
    ASSERT_EQ(strip->Count, 3);
    ASSERT_EQ(strip->AlbumItems.size(), 3);
    EXPECT_EQ(strip->AlbumItems[0]->item, (QList<Ref<plit>>{blue, navy})) << "one cover, both titles";
    EXPECT_EQ(strip->AlbumItems[1]->item, (QList<Ref<plit>>{red1}));
    EXPECT_EQ(strip->AlbumItems[2]->item, (QList<Ref<plit>>{red2})) << "one title, two covers";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strip->Art[i], strip->AlbumItems[i]);
    EXPECT_NE(strip->Art[0], Module1::zembrioartworksp->getartwork(blue->oso)) << "fresh copies";
    EXPECT_TRUE(strip->StoredNewItem.empty());
}

TEST_F(ArtworkStrip, ALoadCollectsOnlyWhatTheStripNeedsAndTheRestFollowsAsItMoves)
{
    // Ten entries of one album, then nine more albums.
    std::vector<Ref<plit>> entries;
    const Ref<plit> first = entry(QStringLiteral("First"), colours[0]);
    for (int i = 0; i < 10; ++i) {
        auto again = New<plit>(first->oso);
        entries.push_back(i == 0 ? first : again);
    }
    for (const Ref<plit>& e : albums(9))
        entries.push_back(e);

    // Nothing remembered, no filter: the first album is enough. (The strip
    // is hidden, so no draw continues the collection behind the checks.)
    strip->s_visible(true, false);
    load(entries);
    EXPECT_EQ(strip->Count, 1);
    EXPECT_EQ(strip->AlbumItems[0]->Count(), 1) << "its other entries are still pending";
    EXPECT_EQ(strip->StoredNewItem.size(), 18u);

    // Pending 0 .. 2 collected untested, then on until one album lies
    // beyond the four visible covers.
    strip->LoadItemsContinue(3);
    EXPECT_EQ(strip->AlbumItems[0]->Count(), 10);
    EXPECT_EQ(strip->Count, 5);
    EXPECT_EQ(strip->StoredNewItem.size(), 5u);
    // With enough albums: pending 0 untested, the stop at pending 1.
    strip->LoadItemsContinue(1);
    EXPECT_EQ(strip->Count, 7);
    EXPECT_EQ(strip->StoredNewItem.size(), 3u);

    // A draw collects before it renders: one entry is enough now.
    strip->s_visible(true, true);
    frame();
    EXPECT_EQ(strip->Count, 8);
    strip->s_visible(true, false);

    // Selecting a pending album collects up to it and brings it to the front.
    const Ref<plit> late = entries[17];
    strip->SelectItem(late);
    EXPECT_EQ(strip->Count, 9);
    EXPECT_EQ(strip->scroll, 8);
    EXPECT_EQ(filterCode(), strip->AlbumItems[8]->Code());
    EXPECT_EQ(rows(), std::vector<Ref<plit>>{late}) << "the library list shows that album alone";

    // A rebuild with that filter set collects until the filter's album is
    // the newest and places the strip on it.
    strip->LoadItems(library, {0, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(strip->scroll, 8);
    EXPECT_EQ(strip->Count, 9);
    EXPECT_EQ(strip->StoredNewItem, std::vector<std::int64_t>{18});
    // A rebuild without it clears the filter.
    strip->LoadItems(library, {0, 10, 11});
    EXPECT_EQ(filterCode(), 0);
    EXPECT_EQ(rows().size(), entries.size());
    // The clear icon's remembered position is restored by the next rebuild.
    strip->lastpagex = 2;
    strip->LoadItems(library, {0, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(strip->scroll, 2);
    EXPECT_EQ(strip->lastpagex, -1);
    EXPECT_EQ(strip->Count, 10) << "12 <= Count - 1 never held: every album collected";
    EXPECT_TRUE(strip->StoredNewItem.empty());

    // Positions outside the playlist and entries without a song are passed
    // over.
    auto songless = New<plit>();
    library->itemvalue.append(songless);
    strip->LoadItems(library, {std::int64_t(library->itemvalue.size()) - 1, 999, -3, 12});
    EXPECT_EQ(strip->Count, 1);
}

TEST_F(ArtworkStrip, ClicksFilterTheLibraryListAndTheClearIconRemovesTheFilter)
{
    const std::vector<Ref<plit>> entries = albums(6);
    const Ref<plit> second = New<plit>(entries[2]->oso);
    std::vector<Ref<plit>> all = entries;
    all.push_back(second);
    load(all);
    frame();
    ASSERT_GE(strip->Count, 5);

    click(cover(2));
    EXPECT_EQ(filterCode(), strip->AlbumItems[2]->Code());
    EXPECT_EQ(rows(), (std::vector<Ref<plit>>{entries[2], second})) << "the album's entries alone";
    EXPECT_EQ(strip->hoverflag, 1) << "the chosen cover is marked under the pointer";
    EXPECT_EQ(strip->Count, 6) << "the strip still holds every album";

    QImage image = frame();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-extras"), QStringLiteral("artwork"), image));
    // The filtering cover: its centre shows the cover, its corner the
    // highlight frame laid over it, its bottom the clear icon.
    const QPoint centre = cover(2);
    const std::int64_t s = strip->DrawAreaHeight();
    const QPoint corner = at(strip->leftX() + 2 * s + 2, 4 + 2);
    const platform::Color coverColour = painttest::colourOf(colours[2]);
    EXPECT_TRUE(painttest::nearColour(colourAt(image, centre), coverColour, 8));
    const platform::Color back = Colormods::windowbackgroundcolor();
    const auto blend = [](int a, int b) { return std::uint8_t((a * 3 + b) / 4); };
    const platform::Color framed{blend(back.red, coverColour.red), blend(back.green, coverColour.green),
                                 blend(back.blue, coverColour.blue)};
    EXPECT_TRUE(painttest::nearColour(colourAt(image, corner), framed, 8)) << colourAt(image, corner).red;
    const QPoint otherCorner = at(strip->leftX() + 1 * s + 2, 4 + 2);
    EXPECT_TRUE(painttest::nearColour(colourAt(image, otherCorner), painttest::colourOf(colours[1]), 8))
        << "an unfiltered cover has no frame";
    ASSERT_NE(strip->clearxy[0], -1);
    EXPECT_EQ(strip->clearxy[1], s - strip->CancelIcon->height() - 6);

    const QPoint icon = at(strip->clearxy[0] + strip->CancelIcon->width() / 2,
                           strip->clearxy[1] + strip->CancelIcon->height() / 2);
    click(icon);
    EXPECT_EQ(filterCode(), 0);
    EXPECT_EQ(rows().size(), all.size());
    EXPECT_EQ(strip->lastpagex, 0) << "the position is remembered for the next rebuild";
}

TEST_F(ArtworkStrip, WheelAndArrowsMoveTheStripWithinItsRange)
{
    load(albums(12));
    frame();
    wheel(cover(1), -120);
    const std::int64_t step = strip->scroll;
    EXPECT_GT(step, 0) << "a wheel notch down moves to later covers";
    for (int i = 0; i < 30; ++i)
        wheel(cover(1), -120);
    EXPECT_EQ(strip->scroll, strip->MaxScroll()) << "past the end the wheel stops";
    EXPECT_EQ(strip->MaxScroll(), strip->Count - 1);
    for (int i = 0; i < 30; ++i)
        wheel(cover(1), 120);
    EXPECT_EQ(strip->scroll, 0);

    // The arrows turn a page of four; the left one at 0 stays there.
    struct Press {
        int x;
        std::int64_t scroll;
        std::int64_t forward;
    } presses[] = {{522, 4, 1}, {540, 8, 1}, {10, 4, 0}, {28, 0, 0}, {5, 0, 0}};
    for (const Press& p : presses) {
        click(at(p.x, 60));
        EXPECT_EQ(strip->scroll, p.scroll) << p.x;
        EXPECT_EQ(strip->lastforward, p.forward) << p.x;
    }
    EXPECT_EQ(filterCode(), 0) << "arrow presses choose no album";

    // Keys: Next steps from the position before the last turn.
    strip->navi(1);
    EXPECT_EQ(filterCode(), strip->AlbumItems[1]->Code());
    EXPECT_EQ(strip->hoverflag, 1);
    clock.advanceTicks(40);
    strip->timer();
    EXPECT_EQ(strip->hoverflag, 1) << "40 ticks have not passed yet";
    clock.advanceTicks(2);
    strip->timer();
    EXPECT_EQ(strip->hoverflag, 0);
    strip->navi(9);
    EXPECT_EQ(strip->scroll, 10) << "a cover after the strip becomes the leftmost";
    strip->setVisible(5);
    EXPECT_EQ(strip->scroll, 4) << "one before it aligns to its page";
}

TEST_F(ArtworkStrip, APageTurnFadesTheOldPageOutOverTheNewOne)
{
    Globals::Prefs->SetFloat(QStringLiteral("art fade"), 0.4);
    load(albums(9));
    frame();
    const QPoint first = cover(0);
    const platform::Color oldColour = painttest::colourOf(colours[0]);
    const platform::Color newColour = painttest::colourOf(colours[4]);
    ASSERT_TRUE(painttest::nearColour(colourAt(frame(), first), oldColour, 8));

    strip->nextpage();
    EXPECT_TRUE(painttest::nearColour(colourAt(frame(), first), oldColour, 8)) << "the old page lies on top";
    EXPECT_FALSE(strip->ContentChanged()) << "this level is drawn";
    clock.advance(200000);
    EXPECT_TRUE(strip->ContentChanged()) << "a new level waits to be drawn";
    const platform::Color half = colourAt(frame(), first);
    EXPECT_TRUE(painttest::nearColour(half, platform::Color{std::uint8_t((oldColour.red + newColour.red) / 2),
                                                            std::uint8_t((oldColour.green + newColour.green) / 2),
                                                            std::uint8_t((oldColour.blue + newColour.blue) / 2)},
                                      14));
    clock.advance(250000);
    EXPECT_TRUE(strip->ContentChanged()) << "the end of the fade is drawn once";
    EXPECT_TRUE(painttest::nearColour(colourAt(frame(), first), newColour, 8));
    EXPECT_FALSE(strip->ContentChanged()) << "then nothing is drawn again";

    // With "art fade" 0 a turn shows the new page at once.
    Globals::Prefs->SetFloat(QStringLiteral("art fade"), 0.0);
    strip->prevpage();
    EXPECT_TRUE(painttest::nearColour(colourAt(frame(), first), oldColour, 8));
}

TEST_F(ArtworkStrip, APressMoved8PixelsDragsThePressedAlbumsEntries)
{
    const std::vector<Ref<plit>> entries = albums(4);
    const Ref<plit> again = New<plit>(entries[1]->oso);
    load({entries[0], entries[1], entries[2], again, entries[3]});
    frame();
    struct Case {
        int dx, dy;
        bool drags;
    } cases[] = {{7, 7, false}, {8, 0, true}, {0, -8, true}, {130, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        panel->tlistp->AlbumFilter(nullptr);
        canvas->CurrentDragItem = nullptr;
        const QPoint from = cover(1);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas->canvas(), from + QPoint(c.dx, c.dy));
        const Ref<InternalDragItem> dragged = canvas->CurrentDragItem;
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from + QPoint(c.dx, c.dy));
        ASSERT_EQ(bool(dragged), c.drags);
        if (c.drags) {
            EXPECT_EQ(dragged->plit.size(), 2u) << "the pressed album's entries, even over another cover";
            EXPECT_EQ(dragged->Origin, QStringLiteral("artworkbrowser"));
            EXPECT_EQ(filterCode(), 0) << "a release after a drag chooses nothing";
        } else {
            EXPECT_EQ(filterCode(), strip->AlbumItems[1]->Code());
        }
    }
}

TEST_F(ArtworkStrip, AStripTooNarrowForOneCoverDrawsNoCoverAndStaysInRange)
{
    load(albums(5));
    place(40);
    QImage image;
    ASSERT_NO_THROW(image = frame());
    for (const QPoint p : {at(5, 60), at(20, 60), at(35, 60)}) {
        ASSERT_NO_THROW(click(p));
        ASSERT_NO_THROW(wheel(p, -120));
        EXPECT_GE(strip->scroll, 0);
        EXPECT_LE(strip->scroll, strip->MaxScroll());
    }
    ASSERT_NO_THROW(strip->nextpage());
    ASSERT_NO_THROW(strip->setVisible(3));
    ASSERT_NO_THROW(strip->navi(1));
    ASSERT_NO_THROW(image = frame());
    EXPECT_LE(strip->scroll, strip->MaxScroll());
    // Only background and arrows: no cover colour anywhere.
    for (const QRgb c : colours)
        EXPECT_EQ(painttest::pixelsOf(image, QRect(at(0, 0), QSize(40, 130)), painttest::colourOf(c)), 0);
}

TEST_F(ArtworkStrip, AContextClickOpensTheLargeWindowOnTheCoverWhichThenFollowsTheFilter)
{
    load(albums(5));
    frame();
    const auto shown = [] {
        const Ref<Pocture>& picture = largeartworkwin::instance().largeartworkviewp->p;
        return picture ? artworktest::pixel(picture, 2, 2) : QRgb(0);
    };

    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, cover(1));
    ASSERT_TRUE(largeartworkwin::existing());
    EXPECT_TRUE(ArtworkModule::largeartworkwin_open);
    EXPECT_EQ(filterCode(), strip->AlbumItems[1]->Code());
    EXPECT_EQ(shown(), colours[1]);

    // The open window follows the album chosen next.
    click(cover(3));
    EXPECT_EQ(filterCode(), strip->AlbumItems[3]->Code());
    EXPECT_EQ(shown(), colours[3]);

    // On the left arrow the point still names cover 0, then the page turns.
    strip->scroll = 1;
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(10, 60));
    EXPECT_EQ(filterCode(), strip->AlbumItems[0]->Code());
    EXPECT_EQ(strip->scroll, 0);
}

} // namespace
