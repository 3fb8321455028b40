// The artwork browser view under the pointer, driven by QTest through the
// host canvas: a click makes a cover the list's album filter and shows its
// highlight and cancel icon (filtered.png), the icon clears the filter, a
// press moved 8 pixels drags the album's songs, a right-click on a cover
// opens the large artwork window and one elsewhere the context menu, whose
// choices the view carries out.
#include "artworkbrowsertest.h"

#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"

using namespace artworkbrowsertest;

namespace {

// Each test starts from the same drawn view of two albums and three library entries, sends pointer
// events at fixed canvas positions, and reads the outcome from the list's album filter, the
// canvas's menu or drag item, or the view itself. The positions follow from the 150 pixel cells,
// so another view size or border in SetUp would move the covers away from them.
class BrowserInput : public Fixture {
protected:
    // Abba (red, entries 0 and 2) and Blues (green, entry 1) in a view of
    // 1000 x 150: cells of 150, covers of 144 from (3, 3) and (153, 3).
    void SetUp() override
    {
        Fixture::SetUp();
        // Abba's picture is 300 wide and Blues keeps the default 64. Both differ from the 144 of a
        // drawn cover, so a width alone tells which stored picture a window shows.
        abba1 = entry("Abba", red, 300, 200);
        blues = entry("Blues", green);
        abba2 = entry("Abba", red, 300, 200);
        libraryOf({abba1, blues, abba2});
        place(1000, 150);
        view->LoadItems(playlist, allRows());
        drawn();
    }
    void TearDown() override
    {
        // A test may end with a menu still open, also when a failed assertion leaves it early, so
        // the menu is closed while the canvas and the view still stand.
        canvas->StopMenu(false, true);
        Fixture::TearDown();
    }
    // -1 stands for no filter; otherwise the code can be compared with that of an item in
    // view->Art.
    std::int64_t filterCode() const { return list->AlbumFilter() ? list->AlbumFilter()->Code() : -1; }
    // Separators appear as "-", so comparing the texts also fixes the item indexes that the tests
    // use.
    QStringList texts(const Ref<DMenu>& menu) const
    {
        QStringList out;
        for (const Ref<DMenuitem>& item : menu->Items)
            out.append(item->Separator ? QStringLiteral("-") : item->text);
        return out;
    }

    Ref<plit> abba1, blues, abba2;
};

TEST_F(BrowserInput, AClickMakesTheCoverTheFilterWithItsHighlightAndCancelIcon)
{
    // The middle of the second cell: 150 + 75 across and 75 down.
    const QPoint second(225, 75);
    click(second);
    ASSERT_EQ(filterCode(), view->Art[1]->Code());
    EXPECT_EQ(list->VisibleItem, (std::vector<std::int64_t>{1})) << "the list shows the album alone";
    EXPECT_TRUE(view->cancelicon_visible);

    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("artwork", "filtered", image));
    const platform::Color cover = rgb(green);
    const platform::Color back = Colormods::devicebk();
    // The expected frame is the cover's colour at 63/255 over the background at 192/255, worked
    // out per channel in whole numbers: a channel of 192 over 0 gives 12096 / 255 = 47.
    const auto mix = [&](std::uint8_t c, std::uint8_t b) { return std::uint8_t((c * 63 + b * 192) / 255); };
    const platform::Color frame{mix(cover.red, back.red), mix(cover.green, back.green), mix(cover.blue, back.blue)};
    // x = 155 is two pixels inside the cover's left edge at 153, so it hits the frame; x = 225 in
    // the next check is well within it, and y = 40 stays above the icon.
    EXPECT_TRUE(near(pixelAt(image, 155, 75), frame, 4)) << "the frame: " << pixelAt(image, 155, 75);
    EXPECT_TRUE(near(pixelAt(image, 225, 40), cover)) << "the window shows the cover";
    EXPECT_TRUE(near(pixelAt(image, 75, 75), rgb(red))) << "the other cover has no frame";

    // The icon: centred, its bottom on the cover's bottom edge.
    ASSERT_TRUE(view->cancelicon);
    const int iconW = int(view->cancelicon->width());
    const int iconH = int(view->cancelicon->height());
    const Ref<zembrioartworkitem>& drawnSecond = view->visibleitem[1];
    // The cover starts at 153 and is 144 wide, so half of the width left over goes before the
    // icon. An icon 24 wide would start at 153 + 60 = 213.
    EXPECT_EQ(drawnSecond->viewer_cancelicon_x, 153 + (144 - iconW) / 2);
    EXPECT_EQ(drawnSecond->viewer_cancelicon_y, 3 + 144 - iconH);
    // -1 marks an item that carries no icon; only the filtering cover has a place for one.
    EXPECT_EQ(view->visibleitem[0]->viewer_cancelicon_x, -1);
    const int cx = int(drawnSecond->viewer_cancelicon_x) + iconW / 2;
    const int cy = int(drawnSecond->viewer_cancelicon_y) + iconH / 2;
    EXPECT_TRUE(near(pixelAt(image, cx, cy), imageModul::iconColor(), 40)) << "the cross: " << pixelAt(image, cx, cy);
    // Eight pixels above the centre lies between the arms of the cross, where the disc shows.
    EXPECT_TRUE(near(pixelAt(image, cx, cy - 8), Colormods::getbackcolor, 40))
        << "the disc: " << pixelAt(image, cx, cy - 8);

    // Hovering elsewhere hides the icon, back on the cover shows it.
    QTest::mouseMove(canvas->canvas(), QPoint(75, 75));
    EXPECT_FALSE(view->cancelicon_visible);
    QTest::mouseMove(canvas->canvas(), QPoint(230, 60));
    EXPECT_TRUE(view->cancelicon_visible);

    // A press on the icon, with either button, clears the filter.
    drawn();
    // The right button is the stricter check: on a cover it would open the large window, and
    // beside the covers the menu, so the checks below make sure that neither came up.
    click(QPoint(cx, cy), Qt::RightButton);
    EXPECT_EQ(filterCode(), -1);
    EXPECT_EQ(list->VisibleItem.size(), 3u);
    EXPECT_FALSE(largeartworkwin::existing()) << "the icon wins over the right-click";
    EXPECT_FALSE(canvas->CurrentMenu);
}

TEST_F(BrowserInput, APressMoved8PixelsDragsTheAlbumsSongsAnd7DoesNot)
{
    // Each axis is measured by itself and without its sign: (7, 7) is almost 10 pixels away in a
    // straight line and still no drag, while 8 along one axis is enough in either direction.
    struct Case {
        int dx, dy;
        bool drags;
    } cases[] = {{7, 7, false}, {8, 0, true}, {0, -8, true}, {-7, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Cleared so that a case without a drag cannot find the item left by the case before it.
        canvas->CurrentDragItem = nullptr;
        press(QPoint(75, 75));
        QTest::mouseMove(canvas->canvas(), QPoint(75 + c.dx, 75 + c.dy));
        // Taken before the release and held by its own reference, so the item can still be
        // examined afterwards whatever the canvas does with its own.
        const Ref<InternalDragItem> dragged = canvas->CurrentDragItem;
        EXPECT_EQ(bool(dragged), c.drags);
        EXPECT_EQ(view->dragstarted, c.drags);
        release(QPoint(75 + c.dx, 75 + c.dy));
        if (c.drags) {
            ASSERT_TRUE(dragged);
            EXPECT_EQ(dragged->plit, (std::vector<Ref<plit>>{abba1, abba2})) << "both entries of the album";
            EXPECT_EQ(dragged->Origin, QStringLiteral("artworkbrowser"));
            EXPECT_TRUE(dragged->ShowPoctureAlways);
            EXPECT_EQ(filterCode(), -1) << "a release after a drag changes no filter";
        } else {
            EXPECT_EQ(filterCode(), view->Art[0]->Code()) << "the release selects";
            // The next case may expect no filter after its drag, so the one selected here must not
            // stay.
            list->AlbumFilter(nullptr);
        }
    }

    // A press in empty space dragged onto a cover drags that cover's songs;
    // an entry that links to a playlist brings the playlist's entries.
    auto linked = New<plitli>();
    // Colour 0 stores no picture, and these two entries are not in the library's playlist, so they
    // can reach the drag only through the link.
    const Ref<plit> inner1 = entry("Inner", 0);
    const Ref<plit> inner2 = entry("Inner", 0);
    linked->itemvalue = {inner1, inner2};
    abba2->PlaylistLink = New<plitlivie>(linked);
    canvas->CurrentDragItem = nullptr;
    // x = 400 lies in the third cell, which is empty with two artworks. The songs therefore come
    // from the cover under the pointer when the drag starts, and abba2 is replaced by the entries
    // of its linked playlist.
    press(QPoint(400, 75));
    QTest::mouseMove(canvas->canvas(), QPoint(75, 75));
    ASSERT_TRUE(canvas->CurrentDragItem);
    EXPECT_EQ(canvas->CurrentDragItem->plit, (std::vector<Ref<plit>>{abba1, inner1, inner2}));
    release(QPoint(75, 75));
    abba2->PlaylistLink = nullptr;
}

TEST_F(BrowserInput, ARightClickOnACoverOpensTheLargeWindowAndFiltersByIt)
{
    click(QPoint(75, 75), Qt::RightButton);
    largeartworkwin* window = largeartworkwin::existing();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ArtworkModule::largeartworkwin_open);
    ASSERT_TRUE(window->largeartworkviewp->p);
    EXPECT_EQ(window->largeartworkviewp->p->width(), 300) << "the full picture, not a thumbnail";
    EXPECT_EQ(filterCode(), view->Art[0]->Code());
    EXPECT_FALSE(canvas->CurrentMenu) << "no menu";

    // While the window is open, a filter chosen by a click shows there too.
    click(QPoint(225, 75));
    // 64 is the width of the Blues picture, so the open window has changed from Abba's 300.
    EXPECT_EQ(window->largeartworkviewp->p->width(), 64);
}

TEST_F(BrowserInput, ARightClickBesideTheCoversOpensTheMenuWithTheSettingsChecked)
{
    struct Case {
        QPoint at;
        // The cover reaches down to y = 146, but the bottom 13 pixels of the 150 high view start
        // at 137, so y = 140 counts as beside the covers.
        const char* why;
    } cases[] = {{QPoint(500, 75), "an empty cell"}, {QPoint(75, 140), "over a cover, in the bottom 13 pixels"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        click(c.at, Qt::RightButton);
        const Ref<DMenu> menu = canvas->CurrentMenu;
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, QStringLiteral("rightclick bk"));
        // The indexes below count separators too: Size 1 is item 3, so Size 4 is item 6, and
        // Border is item 14. The last two texts count two artworks for three songs because both
        // Abba entries share one.
        EXPECT_EQ(texts(menu), (QStringList{"Play", "Play Speed", "-", "Size 1", "Size 2", "Size 3", "Size 4",
                                            "Size 5", "Size 6", "Size 7", "Size 8", "Size 9", "Size 10", "-",
                                            "Border", "-", "Full Height", "-", "2 Artworks", "3 Songs"}));
        const Ref<DMenu> speeds = menu->Items[1]->SubMenu;
        ASSERT_TRUE(speeds);
        EXPECT_EQ(texts(speeds), (QStringList{"Slow", "Mid", "Fast"}));
        EXPECT_EQ(speeds->Items[1]->Checked, true) << "Mid, with the setting unset";
        EXPECT_FALSE(speeds->Items[0]->Checked || speeds->Items[2]->Checked);
        EXPECT_TRUE(menu->Items[6]->Checked) << "Size 4";
        // The marks in the submenus are not counted here; Size 4 is the only one in the menu
        // itself.
        EXPECT_EQ(std::count_if(menu->Items.begin(), menu->Items.end(), [](auto& i) { return i->Checked; }), 1);
        const Ref<DMenu> borders = menu->Items[14]->SubMenu;
        ASSERT_TRUE(borders);
        EXPECT_EQ(borders->name, QStringLiteral("border"));
        EXPECT_EQ(texts(borders), (QStringList{"Border Size 0", "Border Size 1", "Border Size 2", "Border Size 3",
                                               "Border Size 4"}));
        EXPECT_TRUE(borders->Items[1]->Checked);
        EXPECT_TRUE(menu->Items[18]->Disabled && menu->Items[19]->Disabled);
        // The submenu hands its choice to the view, just as the menu that opened it does.
        EXPECT_EQ(speeds->returnto(), Ref<sc>(view));
        EXPECT_EQ(filterCode(), -1) << "nothing chosen";
        EXPECT_FALSE(largeartworkwin::existing());
        canvas->StopMenu(false, true);
    }

    // Outside 1 to 10 no size carries the mark; playing the first item reads Pause.
    view->Sizeidx(12);
    view->isplaying = true;
    click(QPoint(500, 75), Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->Items[0]->text, QStringLiteral("Pause"));
    EXPECT_EQ(std::count_if(canvas->CurrentMenu->Items.begin(), canvas->CurrentMenu->Items.end(),
                            [](auto& i) { return i->Checked; }),
              0);
}

TEST_F(BrowserInput, TheMenusChoicesChangeTheSettingsAndReloadTheList)
{
    // Builds a menu by hand with the text at the position it has in the real one, the items before
    // it being fillers, and gives it straight to the view. The events are cleared first, so what
    // the list records afterwards comes from this choice alone.
    const auto choose = [this](const QString& name, const QString& text, std::int64_t position) {
        auto menu = New<DMenu>();
        menu->name = name;
        for (std::int64_t i = 0; i <= position; ++i)
            menu->AddItem(i == position ? text : QStringLiteral("x"), QString());
        menu->SelectedItem(position);
        list->events.clear();
        view->MenuSelectionev(menu);
    };
    // Through the canvas: the speed chosen in the opened submenu.
    click(QPoint(500, 75), Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    // Item 1 is Play Speed, whose selection opens the submenu; item 2 there is Fast. The setting
    // stores that position, and the default of -1 keeps an unset value from passing.
    canvas->CurrentMenu->SelectedItem(1);
    ASSERT_TRUE(canvas->CurrentMenu->submenu);
    canvas->CurrentMenu->submenu->SelectedItem(2);
    canvas->StopMenu(false, false);
    EXPECT_EQ(Globals::Prefs->Int("artworks play speed", -1), 2) << "Fast";

    choose("rightclick bk", "Size 7", 9);
    EXPECT_EQ(view->Sizeidx(), 7);
    EXPECT_TRUE(list->events.contains("LoadArtworkBrowser")) << "the list reloads and refills the view";
    choose("border", "Border Size 3", 3);
    EXPECT_EQ(view->borderSizeidx(), 3);
    EXPECT_TRUE(list->events.contains("LoadArtworkBrowser"));
    choose("play speed menu", "Slow", 0);
    EXPECT_EQ(Globals::Prefs->Int("artworks play speed", -1), 0);
    EXPECT_TRUE(list->events.isEmpty()) << "the speed reloads nothing";
    choose("rightclick bk", "Play", 0);
    EXPECT_TRUE(view->isplaying);
    // The menu itself reads "Pause", so the capitals show that the text is matched whatever its
    // case.
    choose("rightclick bk", "PAUSE", 0);
    EXPECT_FALSE(view->isplaying);
    choose("rightclick bk", "2 Artworks", 18);
    EXPECT_EQ(view->Sizeidx(), 7) << "other texts do nothing";

    // The canvas grows from 150 to 300 while the view keeps its height, so the 300 stored for the
    // tab can only come from the window.
    canvas->canvas()->resize(1016, 300);
    choose("rightclick bk", "Full Height", 16);
    EXPECT_EQ(tab->deviceheightval[0], 300) << "the main window's height";
}

} // namespace
