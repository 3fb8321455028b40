// The song-list menu as a right click builds it: the items of the main
// playlist, the library and the Requests list, the mix mode's items, the
// sample slots, the search item's text, the common marking style (with a
// grab of the ticked "Underline"), and what the menu carries for the
// handler of the choice.
#include "songlisttest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

class SongListMenu : public songlisttest::Fixture {};

TEST_F(SongListMenu, RightClickOnTheMainPlaylistShowsItsMenuWithTheClickContext)
{
    rightClick(mainHost, 2);
    const Ref<DMenu> menu = open();
    ASSERT_TRUE(menu) << "the right click shows a drawn menu on the window's canvas";
    EXPECT_EQ(menu->name, QStringLiteral("songlistMenu"));
    EXPECT_EQ(menu->extra.ObjectValue<songListsc>(), Ref<songListsc>(mainList));
    EXPECT_EQ(menu->extra2.IntegerValue(), 2);
    EXPECT_EQ(maw::songlistMenuRow, 2);

    const QStringList items = texts(menu);
    for (const char* present : {"Copy", "Paste", "Remove", "Duplicate", "Load to Left Deck", "Load to Right Deck",
                                "Add to Requests", "Move to Requests", "Shuffle", "Insert", "Color"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(present))) << present;
    for (const char* absent : {"Add to Main Playlist", "Add to Top of Main Playlist", "Move to the Playlist",
                               "Set Playlist Start", "Open File..."})
        EXPECT_FALSE(items.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(items.indexOf(QStringLiteral("Move to Requests")), items.indexOf(QStringLiteral("Add to Requests")) + 1);

    // The clicked cell's text makes the search item, marked for its handler.
    const std::int64_t search = rowOf(menu, QStringLiteral("Search: Title 2"));
    ASSERT_GE(search, 0) << items.join('|').toStdString();
    EXPECT_EQ(menu->Items[std::size_t(search)]->dmmode, 12);

    // Three banks of five slots, bank after bank.
    const Ref<DMenu> samples = submenuOf(menu, QStringLiteral("Load to Samples"));
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->CoUNT(), 15);
    EXPECT_EQ(samples->Items.front()->text, QStringLiteral("Load to Samples 1: 1"));
    EXPECT_EQ(samples->Items[9]->text, QStringLiteral("Load to Samples 2: 5"));
    EXPECT_EQ(samples->Items.back()->text, QStringLiteral("Load to Samples 3: 5"));
    EXPECT_EQ(samples->name, QStringLiteral("songlistMenu"));
    EXPECT_EQ(samples->extra.ObjectValue<songListsc>(), Ref<songListsc>(mainList));

    // The column copies carry the column and the height in the row.
    const Ref<DMenu> misc = submenuOf(menu, QStringLiteral("Misc"));
    ASSERT_TRUE(misc);
    const Ref<DMenuitem> copyColumn = misc->Items[std::size_t(rowOf(misc, QStringLiteral("Copy Column as Text")))];
    EXPECT_EQ(copyColumn->Tag.IntegerValue(), 0);
    EXPECT_EQ(copyColumn->tag2.IntegerValue(), lineHeight / 2);

    // In the automatic mix a right click on one library row offers no start
    // row, which belongs to the main playlist alone.
    mcanvas->StopMenu(true, false);
    Globals::MixModeValue = 2;
    rightClick(libraryHost, 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->extra.ObjectValue<songListsc>(), Ref<songListsc>(libraryList));
    EXPECT_EQ(libraryList->Selcount(), 1);
    EXPECT_FALSE(texts(open()).contains(QStringLiteral("Set Playlist Start")));
    EXPECT_TRUE(texts(open()).contains(QStringLiteral("Search: Title 1")));
    mcanvas->StopMenu(true, false);
    select(mainList, 1, 1);
    EXPECT_TRUE(texts(window->songlistMenuBuild(1, mainList, 0, -1, QString()))
                    .contains(QStringLiteral("Set Playlist Start")));

    // In a list of one row the clicked row becomes the selected one.
    auto single = Module2::NewEditPlaylist();
    single->itemvalue = songs(1)->itemvalue;
    requestsList->LoadPlaylist(New<plitlivie>(single), -1);
    requestsList->listn(true, -1);
    window->songlistMenuBuild(0, requestsList, 0, -1, QString());
    EXPECT_EQ(requestsList->listn(), 0);

    // A row outside the rows of a list outside a deck view: no items.
    const Ref<DMenu> outside = window->songlistMenuBuild(9, mainList, 0, -1, QString());
    EXPECT_EQ(outside->CoUNT(), 0);
    EXPECT_EQ(outside->extra2.IntegerValue(), 9);
}

struct ItemsCase {
    const char* name;
    int list; // 0 the main playlist, 1 the library, 2 the Requests list
    std::int64_t mixMode;
    std::int64_t firstRow;
    std::int64_t selected;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

TEST_F(SongListMenu, ItemsFollowTheShownPlaylistTheSelectionAndTheMixMode)
{
    const std::vector<ItemsCase> cases = {
        {"library in automatic mix", 1, 2, 1, 1,
         {"Remove", "Add to Top of Main Playlist", "Add to Main Playlist", "Add to Requests", "Folders"},
         {"Duplicate", "Shuffle", "Insert", "Set Playlist Start", "Edit Transition", "Move to Requests",
          "Move to the Playlist"}},
        {"requests list", 2, 0, 0, 1,
         {"Add to Top of Main Playlist", "Add to Main Playlist", "Move to the Playlist", "Shuffle", "Insert"},
         {"Add to Requests", "Move to Requests", "Set Playlist Start"}},
        {"main playlist, automatic, one row", 0, 2, 1, 1, {"Set Playlist Start", "Edit Transition"}, {}},
        {"main playlist, semi-automatic, one row", 0, 1, 1, 1, {"Set Playlist Start"}, {"Edit Transition"}},
        {"main playlist, automatic, two rows", 0, 2, 1, 2, {},
         {"Set Playlist Start", "Edit Transition", "Folders"}},
        {"main playlist, manual", 0, 0, 1, 1, {"Folders"}, {"Set Playlist Start", "Edit Transition"}},
    };
    for (const ItemsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<songListsc> list = c.list == 0   ? Ref<songListsc>(mainList)
                                     : c.list == 1 ? Ref<songListsc>(libraryList)
                                                   : Ref<songListsc>(requestsList);
        Globals::MixModeValue = c.mixMode;
        select(list, c.firstRow, c.selected);
        ASSERT_EQ(list->Selcount(), c.selected);
        const Ref<DMenu> menu = window->songlistMenuBuild(c.firstRow, list, 0, -1, QString());
        const QStringList items = texts(menu);
        for (const char* text : c.present)
            EXPECT_TRUE(items.contains(QString::fromLatin1(text))) << text;
        for (const char* text : c.absent)
            EXPECT_FALSE(items.contains(QString::fromLatin1(text))) << text;
        // A library's order submenu holds only the arrange tool.
        const QStringList order = texts(submenuOf(menu, QStringLiteral("Order")));
        if (c.list == 1)
            EXPECT_EQ(order, QStringList{QStringLiteral("Rearrange by Numbers...")});
        else
            EXPECT_EQ(order.size(), 10);
        // Without a cell text there is no search item.
        EXPECT_FALSE(items.join('|').contains(QStringLiteral("Search: ")));
    }
}

TEST_F(SongListMenu, SearchItemCarriesAtMostThirtyFiveCharactersAndSearchesTheLibrary)
{
    guitest::MawRequests requests;
    mainList->listn(true, 1);
    const QString fifty = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    ASSERT_EQ(fifty.size(), 50);
    const Ref<DMenu> menu = window->songlistMenuBuild(1, mainList, 0, -1, fifty);
    const std::int64_t row = rowOf(menu, QStringLiteral("Search: ") + fifty.left(35));
    ASSERT_GE(row, 0) << texts(menu).join('|').toStdString();

    menu->SelectedItem(row);
    window->songlistMenuMenuDone(menu);
    EXPECT_EQ(requests.searchesRun, 1);
    EXPECT_EQ(requests.lastSearchText, QLatin1Char('"') + fifty.left(35) + QLatin1Char('"'));

    // A cell text holding ": " searches the part before it.
    const Ref<DMenu> colon = window->songlistMenuBuild(1, mainList, 0, -1, QStringLiteral("Alpha: Beta"));
    colon->SelectedItem(rowOf(colon, QStringLiteral("Search: Alpha: Beta")));
    window->songlistMenuMenuDone(colon);
    EXPECT_EQ(requests.lastSearchText, QStringLiteral("\"Alpha\""));
}

TEST_F(SongListMenu, MarkedAsTicksTheStyleTheSelectionShares)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> styles; // of rows 1, 2, ...
        std::int64_t ticked;              // -1: none
    };
    const std::vector<Case> cases = {
        {"two underlined rows", {3, 3}, 3},
        {"underlined and boxed", {3, 6}, -1},
        {"one hidden row", {10}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.styles.size(); ++i)
            mainList->plit(std::int64_t(i) + 1)->oso->markedas = c.styles[i];
        select(mainList, 1, std::int64_t(c.styles.size()));
        const Ref<DMenu> marks = submenuOf(window->songlistMenuBuild(1, mainList, 0, -1, QString()),
                                           QStringLiteral("Marked As"));
        ASSERT_TRUE(marks);
        ASSERT_EQ(marks->CoUNT(), 11);
        EXPECT_EQ(marks->name, QStringLiteral("mark as"));
        for (std::int64_t i = 0; i < 11; ++i)
            EXPECT_EQ(marks->Items[std::size_t(i)]->Checked, i == c.ticked) << i;
        // The first seven draw in their own style.
        EXPECT_EQ(marks->Items[3]->markedas, 3);
        EXPECT_EQ(marks->Items[10]->markedas, 0);
    }

    // Drawn: two underlined rows selected, the submenu opened by the pointer.
    mainList->plit(1)->oso->markedas = 3;
    mainList->plit(2)->oso->markedas = 3;
    select(mainList, 1, 2);
    window->songlistMenu(mainHost->lef + 30, mainHost->topp + 20, 1, mainList, 0, -1, -1, QString());
    const Ref<DMenu> menu = open();
    ASSERT_TRUE(menu);
    moveTo(rowPoint(menu, rowOf(menu, QStringLiteral("Marked As"))));
    const Ref<DMenu> marks = menu->submenu;
    ASSERT_TRUE(marks) << "the pointer opens the submenu";
    ASSERT_TRUE(marks->Items[3]->Checked);
    const QImage image = screen();
    EXPECT_TRUE(guitest::saveScreen(songlisttest::label, QStringLiteral("songlist-menu"), image));
    // The submenu's rows on the canvas, right of the top menu's column.
    const int left = int(menu->left + menu->width);
    const int rowHeight = int(marks->RowHeight());
    const auto rowTop = [&](std::int64_t row) {
        return int(menu->top + menu->submenutop + marks->ItemTop[std::size_t(row)]);
    };
    const auto checkColumn = [&](std::int64_t row) { return QRect(left + 3, rowTop(row) + 1, 14, rowHeight - 2); };
    const platform::Color back = painttest::colourOf(image.pixel(left + 6, rowTop(8) + rowHeight / 2));
    EXPECT_GT(painttest::inkAgainst(image, checkColumn(3), back), 6) << "the tick of Underline is drawn";
    EXPECT_LT(painttest::inkAgainst(image, checkColumn(8), back), 2) << "Ovoid carries no tick";
    EXPECT_LT(painttest::inkAgainst(image, checkColumn(2), back), 2) << "Strikeout carries no tick";
}

} // namespace
