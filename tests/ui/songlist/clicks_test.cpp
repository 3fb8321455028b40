// The song list's answers to the mouse, through QTest presses on the
// offscreen canvas: rating presses and drags on a selected row's stars and
// the zone around them, a press on an unselected row's stars, double clicks
// on and below the rows, the interface-event receiver, a picture list's
// right-click menu and image-list double click, and HasAction's walk over
// the entries after the current top entry.
#include "painttest.h"

#include "model/lists/imgdata.h"
#include "model/songs/bpmratingdict.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/piclistsc.h"

using namespace painttest;
using platform::New;
using platform::Ref;

namespace {

class SongListClicks : public Fixture {
protected:
    // Three stacked lines in the first column, the rating second: its stars
    // stand on the top line of each row.
    void makeRatedList(int count = 20)
    {
        makeList(songs(count), columns({{{"Title", "Artist", "Album"}, 200}, {{"My Rating"}, 100}, {{"Time"}, 80}}),
                 3);
    }
    // A press and release of the list point, a good while after the last.
    void clickList(std::int64_t x, std::int64_t y)
    {
        clock.advanceTicks(60);
        click(at(x, y));
    }
    std::int64_t rating(std::int64_t row) const { return list->plit(row)->Rating(); }
    std::int64_t rowY(std::int64_t row, std::int64_t within = 6) const
    {
        return row * list->DefaultRowHeight() + within;
    }
};

TEST_F(SongListClicks, PressesOnASelectedRowsStarsSetItsRating)
{
    makeRatedList();
    clickList(20, rowY(2));
    ASSERT_TRUE(list->Selected(2));
    drawn();
    const std::int64_t L = list->StarRatingLeft;
    EXPECT_EQ(L, 200 + 2);
    EXPECT_EQ(list->StarRatingTop, 0);

    struct Case {
        std::int64_t dx;
        std::int64_t stars;
    };
    const Case cases[] = {{-5, 0}, {3, 0}, {4, 1}, {17, 1}, {18, 2}, {60, 5}, {85, 5}, {31, 2}, {32, 3}};
    for (const Case& c : cases) {
        list->events.clear();
        clickList(L + c.dx, rowY(2));
        EXPECT_EQ(rating(2), c.stars * 20) << c.dx;
        EXPECT_TRUE(list->events.isEmpty()) << c.dx;
        EXPECT_TRUE(list->Selected(2));
    }
    // The store of ratings given by hand has the entry.
    EXPECT_EQ(BPMRatingDict::Lookup(BPMRatingDict::Key(QStringLiteral("Title 2"), QStringLiteral("Artist 2"),
                                                       QStringLiteral("Album 2")))
                  ->rating,
              60);

    clickList(L + 18, rowY(2));
    ASSERT_EQ(rating(2), 40);
    EXPECT_TRUE(guitest::saveScreen("ui-songlist", "rating", drawn()));

    // Past the zone, or below the stars' 14 pixels, a press is an ordinary
    // click on the rating column.
    for (const auto& [x, y] : {std::pair{L + 86, rowY(2)}, std::pair{L + 18, rowY(2, 15)}}) {
        list->events.clear();
        clickList(x, y);
        EXPECT_EQ(rating(2), 40);
        EXPECT_EQ(list->events, QStringList{QStringLiteral("CellClick(2,1)")});
    }
}

TEST_F(SongListClicks, StarsOnASecondStackedLineTakePressesOnThatLine)
{
    makeList(songs(6), columns({{{"Title", "My Rating", "Album"}, 200}, {{"Time"}, 80}}), 3);
    clickList(100, rowY(1));
    drawn();
    const std::int64_t L = list->StarRatingLeft;
    EXPECT_EQ(L, 2);
    EXPECT_EQ(list->StarRatingTop, 16);
    clickList(L + 32, rowY(1, 20));
    EXPECT_EQ(rating(1), 60);
    // On the title line above the stars a press is an ordinary click.
    list->events.clear();
    clickList(L + 60, rowY(1, 6));
    EXPECT_EQ(rating(1), 60);
    EXPECT_EQ(list->events, QStringList{QStringLiteral("CellClick(1,0)")});
}

TEST_F(SongListClicks, StarsOfAnUnselectedRowTakeAnOrdinaryClick)
{
    makeRatedList();
    clickList(20, rowY(2));
    drawn();
    const std::int64_t L = list->StarRatingLeft;
    const std::int64_t before = rating(3);
    clickList(L + 60, rowY(3));
    EXPECT_EQ(rating(3), before);
    EXPECT_TRUE(list->Selected(3));
    EXPECT_FALSE(list->Selected(2));

    // Without a selected row painted there are no stars to press.
    list->listn(false, -1);
    drawn();
    EXPECT_EQ(list->StarRatingLeft, -1);
}

TEST_F(SongListClicks, DraggingFromARatingPressFollowsThePointer)
{
    makeRatedList();
    clickList(20, rowY(2));
    drawn();
    const std::int64_t L = list->StarRatingLeft;
    clock.advanceTicks(60);
    press(at(L + 18, rowY(2)));
    ASSERT_EQ(rating(2), 40);
    QTest::mouseMove(canvas->canvas(), at(L + 250, rowY(2)));
    EXPECT_EQ(rating(2), 100);
    QTest::mouseMove(canvas->canvas(), at(L + 45, rowY(2, 30)));
    EXPECT_EQ(rating(2), 60);
    QTest::mouseMove(canvas->canvas(), at(L - 20, rowY(2)));
    EXPECT_EQ(rating(2), 0);
    // Over a row that is not selected the drag sets nothing.
    const std::int64_t other = rating(4);
    QTest::mouseMove(canvas->canvas(), at(L + 60, rowY(4)));
    EXPECT_EQ(rating(4), other);
    release(at(L + 60, rowY(4)));
    EXPECT_TRUE(list->events.filter(QStringLiteral("DragRow")).isEmpty());
}

TEST_F(SongListClicks, ADoubleClickActsOnTheCurrentEntry)
{
    makeRatedList();
    clickList(20, rowY(3));
    list->events.clear();
    clock.advanceTicks(15);
    click(at(20, rowY(3)));
    EXPECT_EQ(list->events, QStringList{QStringLiteral("DoubleClick")});
    EXPECT_EQ(list->loaded, list->plit(3));

    // Too slow for a double click: two cell clicks.
    list->events.clear();
    clickList(20, rowY(4));
    clock.advanceTicks(16);
    click(at(20, rowY(4)));
    EXPECT_EQ(list->events, (QStringList{QStringLiteral("CellClick(4,0)"), QStringLiteral("CellClick(4,0)")}));

    // Below the last row no row is current: nothing to act on.
    dropList();
    makeRatedList(2);
    clickList(20, rowY(4));
    list->events.clear();
    click(at(20, rowY(4)));
    EXPECT_TRUE(list->events.filter(QStringLiteral("DoubleClick")).isEmpty());
    EXPECT_EQ(list->listn(), -1);
}

TEST_F(SongListClicks, AReceiverTakesTheClicksInsteadOfTheOwner)
{
    makeRatedList();
    auto receiver = New<Receiver>();
    list->evre = receiver;
    list->id_ = QStringLiteral("deckview_list1");
    // Of what the receiver hears, the clicks (code 12) and double clicks
    // (code 9).
    auto clicks = [&] {
        QStringList out;
        for (const QString& line : receiver->got)
            if (line.endsWith(QStringLiteral(":12")) || line.endsWith(QStringLiteral(":9")))
                out << line;
        return out;
    };
    clickList(20, rowY(3));
    EXPECT_EQ(clicks(), QStringList{QStringLiteral("deckview_list1:3:12")});
    EXPECT_TRUE(list->events.isEmpty());

    // A double click tells the receiver and the owner.
    receiver->got.clear();
    receiver->answer = false;
    clickList(20, rowY(2));
    click(at(20, rowY(2)));
    EXPECT_EQ(clicks(), (QStringList{QStringLiteral("deckview_list1:2:12"), QStringLiteral("deckview_list1:0:9")}));
    EXPECT_EQ(list->events, QStringList{QStringLiteral("DoubleClick")});
}

TEST_F(SongListClicks, APictureListsRightClickOffersItsMenu)
{
    struct Case {
        std::int64_t picmode, tmode;
        const char* id;
        QStringList items; // none: no menu, the owner hears the click
    };
    const QStringList imageItems{"Remove",
                                 "Rename",
                                 "Duplicate",
                                 "Copy",
                                 "Remove Copied",
                                 "Show in Finder",
                                 "Remove Missing",
                                 "Remove Duplicates",
                                 "Remove if in folder/file name...",
                                 "Rename by Order...",
                                 "Rename as Letter Number...",
                                 "Replace with same Name from...",
                                 "Copy Address"};
    const Case cases[] = {
        {1, 0, "history", {"Remove", "Rename", "Copy Address", "Add to Bookmarks"}},
        {1, 2, "pictures", imageItems},
        {0, 2, "history", {}},
    };
    for (const Case& c : cases) {
        makeRatedList(4);
        auto panel = New<piclistsc>();
        panel->tmode = c.tmode;
        list->weblist = panel;
        list->picmode = c.picmode;
        list->id_ = QString::fromUtf8(c.id);
        // A plain click opens nothing.
        clickList(20, rowY(2));
        EXPECT_FALSE(canvas->CurrentMenu) << c.id;
        list->events.clear();
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(20, rowY(1)));
        const Ref<DMenu> menu = canvas->CurrentMenu;
        if (c.items.isEmpty()) {
            EXPECT_FALSE(menu) << c.id;
            EXPECT_TRUE(list->events.contains(QStringLiteral("CellClick(1,0)"))) << c.id;
        } else {
            ASSERT_TRUE(menu) << c.id;
            QStringList texts;
            for (const Ref<DMenuitem>& item : menu->Items)
                texts << item->text;
            EXPECT_EQ(texts, c.items) << c.id;
            EXPECT_EQ(menu->name, QStringLiteral("web1"));
            EXPECT_EQ(menu->returnto(), Ref<sc>(host));
            EXPECT_TRUE(list->events.isEmpty()) << c.id;
        }
        dropList();
    }
}

TEST_F(SongListClicks, ADoubleClickInItsImageListShowsTheEntryWithoutItsEdits)
{
    for (const bool ownList : {true, false}) {
        makeRatedList(4);
        auto panel = New<piclistsc>();
        panel->tmode = 2;
        if (ownList)
            panel->list = list;
        list->weblist = panel;
        const Ref<plit> entry = list->plit(1);
        entry->imgDatap = New<imgData>();
        entry->imgDatap->iv[0] = 7;
        clickList(20, rowY(1));
        click(at(20, rowY(1)));
        EXPECT_EQ(entry->imgDatap->iv[0], ownList ? 0 : 7);
        EXPECT_EQ(list->events, (QStringList{QStringLiteral("CellClick(1,0)"), QStringLiteral("DoubleClick")}));
        dropList();
    }
}

TEST(SongListHasAction, LooksAtTheSpecialEntriesAfterTheTopEntry)
{
    const coretest::ListSurroundings surroundings;
    struct Case {
        std::vector<std::int64_t> actions; // of the entries, the top one first
        std::array<std::int64_t, 4> codes;
        bool answer;
    };
    const Case cases[] = {
        {{0, 1, 4}, {4, -1, -1, -1}, true},  // a pause, then a fade with a new file
        {{0, 0, 4}, {4, -1, -1, -1}, false}, // an ordinary track comes first
        {{0, 2, 3}, {1, 3, 4, 5}, true},     // text entries are passed over
        {{0, 3}, {1, -1, -1, -1}, false},    // the end of the list
        {{0}, {-1, -1, -1, -1}, false},
        {{0, 5}, {-1, -1, -1, 5}, true},
        {{0, 5}, {-1, -1, 5, -1}, true},
        {{0, 5}, {-1, 5, -1, -1}, true},
    };
    for (const Case& c : cases) {
        auto playlist = Module2::NewEditPlaylist();
        for (const std::int64_t action : c.actions) {
            auto song = New<Song>();
            song->Action = action;
            playlist->itemvalue.append(New<plit>(song));
        }
        auto list = New<songListsc>();
        list->Construct();
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        EXPECT_EQ(list->HasAction(c.codes[0], c.codes[1], c.codes[2], c.codes[3]), c.answer) << c.actions.size();
    }
    // An empty list has no top entry.
    auto list = New<songListsc>();
    list->Construct();
    list->LoadPlaylist(New<plitlivie>(Module2::NewEditPlaylist()), -1);
    EXPECT_FALSE(list->HasAction(-1, -1, -1, -1));
}

} // namespace
