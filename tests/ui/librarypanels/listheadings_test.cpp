// The headings of the three song lists of the library area, driven by QTest
// presses and drags on the canvas: a dragged separator changes the width in
// the current tab's set of that list and the list's own columns (the main
// playlist's also the requests box's), the track list's widths go to the set
// of the kind of playlist it shows, a tab switch is followed at the next
// drawing, the button scrolls only a sorted list back, and the sideways scroll
// offset is followed by all but the drawer heading.

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "tests/ui/songlist/coretest.h"
#include "tests/ui/songlist/notiebreaks.h"

#include "base/globals/globalobjects.h"
#include "model/lists/playlistkinds.h"
#include "base/values/tagmo.h"
#include "platform/dictionary.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/library/librarycontainer.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <array>
#include <functional>
#include <optional>
#include <tuple>

using platform::New;
using platform::Ref;

namespace {

Ref<ColumnStore> columnsOf(std::initializer_list<int> widths)
{
    auto set = New<ColumnStore>();
    int n = 0;
    for (const int w : widths) {
        auto item = New<ColumnStoreItem>();
        item->AddName(n++ % 2 ? QStringLiteral("Artist") : QStringLiteral("Title"));
        item->Width = w;
        set->Add(item);
    }
    return set;
}

Ref<TabClass> tabWithSets()
{
    auto tab = New<TabClass>();
    tab->listcolsv[0] = columnsOf({100, 80, 60});
    tab->listcolsv[1] = columnsOf({100, 80, 60});
    tab->listcolsv[2] = columnsOf({100, 80, 60});
    tab->SubListColumns = columnsOf({100, 80, 60});
    tab->DrawerListColumns = columnsOf({100, 80, 60});
    return tab;
}

Ref<songListsc> listWith(const Ref<ColumnStore>& set)
{
    auto list = New<songListsc>();
    list->Construct();
    list->UpdateColumns(set, 1);
    return list;
}

class ListHeadings : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        surroundings.emplace();
        // Clicks on the headings sort: without tie-break columns.
        tieBreaks.emplace();
        Globals::ctab = tabWithSets();
        mawra::tlist = listWith(Globals::ctab->listcolsv[0]);
        mawra::sublist = listWith(Globals::ctab->SubListColumns);
        mawra::requestsbox = listWith(Globals::ctab->SubListColumns);
        mawra::drawerlist = listWith(Globals::ctab->DrawerListColumns);
        mawra::tlistview = New<plistertsyd>();
        mawra::sublistview = New<plistertsyd>();
        makeCanvas(400, 60);
    }
    void TearDown() override
    {
        heading = nullptr;
        for (Ref<songListsc>* list : {&mawra::tlist, &mawra::sublist, &mawra::requestsbox, &mawra::drawerlist}) {
            if (*list)
                (*list)->preparetoClose();
            *list = nullptr;
        }
        mawra::tlistview = nullptr;
        mawra::sublistview = nullptr;
        inputtest::Fixture::TearDown();
        tieBreaks.reset();
        surroundings.reset();
    }

    // The heading at (10, 10) of the canvas, 300 wide and 20 high, linked to
    // its list as the window links it, and drawn: its drawing lays out the
    // headings that presses and drags find.
    void place(const Ref<columnsc>& h)
    {
        heading = h;
        heading->s_name = QStringLiteral("heading");
        heading->bounder(10, 10, 300, 20);
        canvas->adder(0, heading, 10, 10, false, false);
        heading->group = -1;
        if (dynamic_cast<tlistheader*>(h.get()))
            heading->SetList(mawra::tlist);
        else if (dynamic_cast<sublistheadersc*>(h.get()))
            heading->SetList(mawra::sublist);
        else
            heading->SetList(mawra::drawerlist);
        redraw();
    }
    void redraw() { heading->Draw(nullptr, false, false); }
    // A press at heading x, a drag to heading x2 and the release.
    void drag(std::int64_t x, std::int64_t x2)
    {
        QWidget* w = canvas->canvas();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(int(10 + x), 20));
        QTest::mouseMove(w, QPoint(int(10 + (x + x2) / 2), 20));
        QTest::mouseMove(w, QPoint(int(10 + x2), 20));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(int(10 + x2), 20));
    }
    void press(std::int64_t x)
    {
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(10 + x), 20));
    }

    std::optional<coretest::ListSurroundings> surroundings;
    std::optional<coretest::NoTieBreaks> tieBreaks;
    Ref<columnsc> heading;
};

TEST_F(ListHeadings, ADraggedSeparatorChangesTheTabsSetAndTheListsColumns)
{
    struct Case {
        const char* name;
        std::function<Ref<columnsc>()> make;
        std::function<Ref<ColumnStore>()> set;
        std::function<QList<Ref<songListsc>>()> lists;
    };
    const std::vector<Case> cases = {
        {"track list", [] { return Ref<columnsc>(New<tlistheader>()); },
         [] { return Globals::ctab->listcolsv[0]; }, [] { return QList<Ref<songListsc>>{mawra::tlist}; }},
        {"main playlist and requests box", [] { return Ref<columnsc>(New<sublistheadersc>()); },
         [] { return Globals::ctab->SubListColumns; },
         [] { return QList<Ref<songListsc>>{mawra::sublist, mawra::requestsbox}; }},
        {"drawer list", [] { return Ref<columnsc>(New<drawerlistheader>()); },
         [] { return Globals::ctab->DrawerListColumns; }, [] { return QList<Ref<songListsc>>{mawra::drawerlist}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.make());
        // The separator after column 1 lies at 180.
        drag(180, 150);
        EXPECT_EQ(c.set()->Column[1]->Width, 50);
        EXPECT_EQ(c.set()->Column[0]->Width, 100);
        EXPECT_EQ(c.set()->Column[2]->Width, 60);
        for (const Ref<songListsc>& list : c.lists())
            EXPECT_EQ(list->ColumnWidthStore, (std::vector<std::int64_t>{100, 50, 60}));
        canvas->RemovescItem(heading);
    }
}

TEST_F(ListHeadings, TheTrackListsWidthsGoToTheSetOfTheKindItShows)
{
    place(New<tlistheader>());
    auto log = New<plitli>();
    log->SessionLog = 1;
    mawra::tlist->Current = New<plitlivie>(log);
    redraw();
    drag(100, 130);
    EXPECT_EQ(Globals::ctab->listcolsv[1]->Column[0]->Width, 130);
    EXPECT_EQ(Globals::ctab->listcolsv[0]->Column[0]->Width, 100);

    // Back on an ordinary playlist the ordinary set is the one shown.
    mawra::tlist->Current = New<plitlivie>(New<plitli>());
    EXPECT_EQ(heading->getColumns(), Globals::ctab->listcolsv[0]);
    mawra::tlist->Current = nullptr;
    EXPECT_EQ(heading->getColumns(), Globals::ctab->listcolsv[0]);
    mawra::tlist->Current = New<plitlivie>(log);
    EXPECT_EQ(heading->getColumns()->Column[0]->Width, 130);
}

TEST_F(ListHeadings, ATabSwitchIsFollowedAtTheNextDrawing)
{
    place(New<sublistheadersc>());
    const Ref<TabClass> first = Globals::ctab;
    Globals::ctab = tabWithSets();
    Globals::ctab->SubListColumns->Column[0]->Width = 50;
    // Drawn again as the switch redraws the window, the separator of the new
    // tab's first column is at 50, not at 100.
    redraw();
    drag(50, 70);
    EXPECT_EQ(Globals::ctab->SubListColumns->Column[0]->Width, 70);
    EXPECT_EQ(first->SubListColumns->Column[0]->Width, 100);
}

TEST_F(ListHeadings, TheButtonScrollsOnlyASortedListBack)
{
    place(New<tlistheader>());
    // The track list of 40 rows in its host under the heading, scrolled down.
    auto playlist = Module2::NewEditPlaylist();
    for (int n = 0; n < 40; ++n)
        playlist->itemvalue.append(New<plit>(New<Song>()));
    mawra::tlistview->bounder(10, 30, 300, 120);
    mawra::tlistview->AddTo(canvas, 10, 30);
    mawra::tlistview->SetItem(mawra::tlist);
    mawra::tlist->LoadPlaylist(New<plitlivie>(playlist), -1);
    for (const std::int64_t sorted : {0, 2}) {
        SCOPED_TRACE(sorted);
        mawra::tlist->Current->SortedColumn = sorted;
        mawra::tlist->ScrollPosition(false, 4);
        ASSERT_EQ(mawra::tlist->ScrollPosition(), 4);
        press(300 - 5);
        EXPECT_EQ(mawra::tlist->ScrollPosition(), sorted ? 0 : 4);
        EXPECT_EQ(mawra::tlist->Current->SortedColumn, sorted);
        clock.advanceTicks(60);
    }
    // A press left of the button, off every separator, is no press on the
    // button but a click on the last heading: it sorts the list by "Title".
    press(300 - 30);
    EXPECT_EQ(mawra::tlist->Current->SortedColumn, tagmo::TagStringToIndex(QStringLiteral("Title")));
    EXPECT_FALSE(mawra::tlist->Current->SortDescending);
}

TEST_F(ListHeadings, OnlyTheTrackListAndMainPlaylistHeadingsFollowSidewaysScrolling)
{
    struct Case {
        const char* name;
        std::function<Ref<columnsc>()> make;
        Ref<songListsc> list;
        Ref<plistertsyd> host;
        std::function<Ref<ColumnStore>()> set;
        bool follows;
    };
    const std::vector<Case> cases = {
        {"track list", [] { return Ref<columnsc>(New<tlistheader>()); }, mawra::tlist, mawra::tlistview,
         [] { return Globals::ctab->listcolsv[0]; }, true},
        {"main playlist", [] { return Ref<columnsc>(New<sublistheadersc>()); }, mawra::sublist, mawra::sublistview,
         [] { return Globals::ctab->SubListColumns; }, true},
        {"drawer list", [] { return Ref<columnsc>(New<drawerlistheader>()); }, mawra::drawerlist, nullptr,
         [] { return Globals::ctab->DrawerListColumns; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.make());
        if (c.host)
            c.host->UseHorizontalScrollbar = true;
        c.list->HScrollpositionStore = 40;
        EXPECT_EQ(heading->ScrollPosition(), c.follows ? 40 : 0);
        // Column 0 ends at 100; scrolled by 40 its separator shows at 60.
        drag(60, 90);
        EXPECT_EQ(c.set()->Column[0]->Width, c.follows ? 130 : 100);
        drag(100, 90);
        EXPECT_EQ(c.set()->Column[0]->Width, c.follows ? 130 : 90);
        canvas->RemovescItem(heading);
    }
}

TEST_F(ListHeadings, TheHeadingDrawsItsTitlesShiftedByTheScrollOffset)
{
    place(New<tlistheader>());
    mawra::tlistview->UseHorizontalScrollbar = true;
    const auto drawn = [&] {
        const Ref<Pocture> picture = Globals::DNewPocture(300, 20);
        heading->DrawContent(New<GrophicsCustom>(picture->Grophics(), 0, 0, 300, 20), false, 0);
        return picture->pv->image().copy();
    };
    const QImage before = drawn();
    mawra::tlist->HScrollpositionStore = 40;
    const QImage after = drawn();
    guitest::saveScreen("ui-library-panels", "tlistheader-plain", before);
    guitest::saveScreen("ui-library-panels", "tlistheader-scrolled", after);
    // The separator after column 0 moves from x 99 to 59, the one after
    // column 1 from 179 to 139.
    const Ref<Pocture> separator = imageModul::giff(QStringLiteral("nvlistheadingseparator"));
    ASSERT_TRUE(separator);
    const QRgb line = separator->pv->image().pixel(0, 10) | 0xff000000;
    for (const auto& [x, was, is] : std::vector<std::tuple<int, bool, bool>>{
             {99, true, false}, {59, false, true}, {179, true, false}, {139, false, true}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ((before.pixel(x, 10) | 0xff000000) == line, was);
        EXPECT_EQ((after.pixel(x, 10) | 0xff000000) == line, is);
    }
}

} // namespace
