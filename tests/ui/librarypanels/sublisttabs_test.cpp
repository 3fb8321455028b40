// The main playlist panel's two lists through the canvas: the tab buttons
// switch the host between the main playlist and the requests box and light
// the active one; an empty requests box shows "Requests" centred; a context
// click on a requests row asks for the song-list menu of that row.
#include "tests/ui/songlist/painttest.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/library/playlistcontainer.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

using platform::New;
using platform::Ref;

namespace {

class SubListTabs : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // The top-folder controller that the library list reports its
        // playlists to.
        mawra::sourcesextp = platform::New<sourcesext>();
        makeCanvas(600, 400);
        subhost = New<plistertsyd>();
        subhost->s_name = QStringLiteral("sublistview");
        subhost->bounder(10, 40, 420, 300);
        subhost->AddTo(canvas, 10, 40);
        mawra::sublistview = subhost;
        main = makeSongList<songListsc>(songs(3));
        requests = makeSongList<requestsboxsc>(songs(0));
        mawra::sublist = main;
        mawra::requestsbox = requests;
        subhost->SetItem(main);

        panel = New<PlaylistContainer>();
        mawra::playlistarea = panel;
        panel->playlisttabbutton = tabButton<playlisttabbuttonsc>("Playlist", 10);
        panel->RequestsTabbutton = tabButton<RequestsTabButtonsc>("Requests", 92);
    }
    void TearDown() override
    {
        for (const Ref<songListsc>& l : {main, Ref<songListsc>(requests)})
            if (l)
                l->preparetoClose();
        mawra::sublistview = nullptr;
        mawra::sublist = nullptr;
        mawra::requestsbox = nullptr;
        mawra::playlistarea = nullptr;
        maw::songlistMenuList = nullptr;
        maw::LastFocus = nullptr;
        panel = nullptr;
        mawra::sourcesextp = nullptr;
        painttest::Fixture::TearDown();
    }

    template <class T> Ref<T> makeSongList(const Ref<plitli>& playlist)
    {
        auto l = New<T>();
        l->Construct();
        l->DefaultRowHeight(lineHeight, lineHeight);
        l->DefaultTextSize = 12;
        l->DefaultFont = QStringLiteral("Geneva");
        l->UpdateColumns(columns({{{"Title"}, 200}, {{"Artist"}, 160}}), 1);
        l->LoadPlaylist(New<plitlivie>(playlist), -1);
        return l;
    }
    template <class T> Ref<T> tabButton(const char* label, std::int64_t left)
    {
        auto b = New<T>();
        b->s_name = QString::fromLatin1(label).toLower() + QStringLiteral("tabbutton");
        b->labeli = QString::fromLatin1(label);
        b->wid = 80;
        b->hei = 20;
        canvas->adder(0, b, left, 15, false, false);
        return b;
    }
    void clickOn(const sc& c, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        const QPoint p(int(c.lef + 10), int(c.topp + 8));
        QTest::mousePress(canvas->canvas(), button, {}, p);
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }
    bool showing(const Ref<songListsc>& l) const
    {
        return static_cast<const void*>(subhost->Item.get()) == static_cast<const void*>(l.get());
    }

    Ref<plistertsyd> subhost;
    Ref<songListsc> main;
    Ref<requestsboxsc> requests;
    Ref<PlaylistContainer> panel;
};

TEST_F(SubListTabs, TabButtonsSwitchTheListTheHostShows)
{
    ASSERT_TRUE(showing(main));
    struct Step {
        bool requestsButton;
        bool requestsShown;
    };
    // Pressing the shown list's button again keeps it and the lights.
    const Step steps[] = {{true, true}, {true, true}, {false, false}, {false, false}, {true, true}};
    for (const Step& s : steps) {
        clickOn(s.requestsButton ? static_cast<sc&>(*panel->RequestsTabbutton)
                                 : static_cast<sc&>(*panel->playlisttabbutton));
        EXPECT_EQ(showing(Ref<songListsc>(requests)), s.requestsShown);
        EXPECT_EQ(showing(main), !s.requestsShown);
        EXPECT_EQ(panel->RequestsTabbutton->Toggle(), s.requestsShown);
        EXPECT_EQ(panel->playlisttabbutton->Toggle(), !s.requestsShown);
        EXPECT_FALSE(panel->RequestsTabbutton->Down());
    }
    // The redraws the refresh-rate limit held back run on the canvas timer.
    clock.advanceTicks(60);
    canvas->RefreshRatetimer();
    canvas->DrawAll(nullptr, false, 0);
    const QImage image = canvas->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen("ui-library-panels", "tabbuttons", image));
    // The active "Requests" tab's label is drawn in the icon colour, the
    // idle one's dimmed: the brightest pixel of each tab tells them apart.
    const auto brightest = [&](const sc& b) {
        int most = 0;
        for (int y = int(b.topp); y < int(b.topp + b.hei); ++y)
            for (int x = int(b.lef); x < int(b.lef + b.wid); ++x)
                most = std::max(most, qGray(image.pixel(x, y)));
        return most;
    };
    EXPECT_GT(brightest(*panel->RequestsTabbutton), brightest(*panel->playlisttabbutton) + 40);
}

TEST_F(SubListTabs, BothLooksOfATabComeFromOnePictureBuiltOnceAlsoOnABlackSkin)
{
    const Ref<RequestsTabButtonsc> tab = panel->RequestsTabbutton;
    tab->RightSide = true;
    tab->Create();
    ASSERT_TRUE(tab->StoredPocture);
    EXPECT_EQ(tab->StoredPocture->width(), 80);
    EXPECT_EQ(tab->StoredPocture->height(), 40) << "the idle look above, the selected one below";
    // The two halves differ only in the label's colour.
    const Ref<Grophics>& g = tab->StoredPocture->Grophics();
    int differing = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x)
            differing += g->Pixel(x, y) != g->Pixel(x, y + 20) ? 1 : 0;
    EXPECT_GT(differing, 20) << "the label in two colours";
    EXPECT_LT(differing, 800) << "on the same face";

    // A skin whose darker back colour is black still builds the picture at
    // the first drawing.
    const platform::Color saved = Colormods::getbackcolordarker;
    Colormods::getbackcolordarker = platform::Color{0, 0, 0};
    auto fresh = New<RequestsTabButtonsc>();
    fresh->labeli = QStringLiteral("Requests");
    fresh->wid = 81;
    fresh->hei = 21;
    canvas->adder(0, fresh, 200, 15, false, false);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(fresh->StoredPocture) << "built on a black skin too";
    Colormods::getbackcolordarker = saved;
}

TEST_F(SubListTabs, EmptyRequestsBoxShowsItsLabelCentred)
{
    clickOn(*panel->RequestsTabbutton);
    ASSERT_TRUE(showing(Ref<songListsc>(requests)));
    canvas->DrawAll(nullptr, false, 0);
    const QImage image = canvas->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen("ui-library-panels", "requestsempty", image));

    // The label's text pixels: their box is centred across the list and
    // stands around 21 above its middle.
    const QRect area(int(subhost->lef), int(subhost->topp), int(subhost->wid), int(subhost->hei));
    int l = 10000, r = -1, t = 10000, b = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (painttest::sameColour(painttest::colourOf(image.pixel(x, y)), Colormods::gettextcolor)) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    ASSERT_GE(r, 0) << "no label drawn";
    const int centre = area.left() + area.width() / 2;
    EXPECT_NEAR((l + r) / 2.0, centre, 3.0);
    EXPECT_GT(r - l, 60);
    const int middle = area.top() + area.height() / 2;
    EXPECT_GT(t, middle - 45);
    EXPECT_LT(b, middle + 10);
    const int labelPixels = painttest::pixelsOf(image, QRect(l, t, r - l + 1, b - t + 1), Colormods::gettextcolor);

    // With one row the label is gone.
    requests->Addrows({New<plit>(New<Song>())});
    canvas->DrawAll(nullptr, false, 0);
    const QImage after = canvas->dbpv->pv->image();
    EXPECT_LT(painttest::pixelsOf(after, QRect(l, t, r - l + 1, b - t + 1), Colormods::gettextcolor),
              labelPixels / 4);
}

TEST_F(SubListTabs, ContextClickOnARequestRowAsksForItsMenu)
{
    requests->Addrows({New<plit>(New<Song>()), New<plit>(New<Song>())});
    clickOn(*panel->RequestsTabbutton);
    maw::songlistMenuRow = -1;
    clock.advanceTicks(60);
    const QPoint p(int(subhost->lef + 30), int(subhost->topp + lineHeight + 5));
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, p);
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, p);
    EXPECT_EQ(maw::songlistMenuRow, requests->listn());
    EXPECT_EQ(maw::songlistMenuY, subhost->topp + lineHeight + 5);
    EXPECT_EQ(maw::songlistMenuX, subhost->lef + 30);
    EXPECT_EQ(maw::songlistMenuList, Ref<songListsc>(requests));
    // A plain click opens nothing.
    maw::songlistMenuRow = -1;
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, p);
    EXPECT_EQ(maw::songlistMenuRow, -1);
}

} // namespace
