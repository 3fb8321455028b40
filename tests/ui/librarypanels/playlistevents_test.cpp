// The main playlist panel's tool buttons and move button driven by QTest
// through the canvas: which act at the press and which at a complete click,
// that they follow the list the host shows, the move between the main
// playlist and the requests box, the two menus, and a grab of the panel.
#include "playlistpaneltest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace {

// Each test starts with the panel placed at (10, 10), 420 by 480, for a tab with flags 2, 3 and 4,
// with eight rows in the main playlist and none in the requests box. The mouse events go to the
// canvas at the centre of a control, so the canvas itself has to find the button under the
// pointer.
class PlaylistPanelEvents : public playlistpaneltest::Fixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then build(), because place() and both fill() calls work
        // on the panel that build() makes.
        playlistpaneltest::Fixture::SetUp();
        build();
        place(tabWith({2, 3, 4}), 10, 10, 420, 480);
        fill(panel->sublistp, 8);
        fill(panel->requestsboxp, 0);
    }
    void press(const Ref<sc>& b, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), button, {}, centre(b));
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }
    // Press and release at the same point make a complete click. Tests that need only half of one
    // call press() alone, or release() somewhere else.
    void clickOn(const Ref<sc>& b)
    {
        press(b);
        release(centre(b));
    }
    // The host shows the requests box instead of the main playlist.
    void showRequests() { panel->sublistviewp->SetItem(panel->requestsboxp); }
    const Ref<genbutra>& tool(std::size_t i) const { return panel->ToolButton[i]; }
};

const QStringList eight{"Title 0", "Title 1", "Title 2", "Title 3", "Title 4", "Title 5", "Title 6", "Title 7"};

TEST_F(PlaylistPanelEvents, RemovingActsOnACompleteClickOnTheListTheHostShows)
{
    const auto list = panel->sublistp;
    select(list, {0, 3});
    // The selection of rows 0 and 3 outlives this abandoned press, so the complete click below
    // needs no new selection. It takes away Title 0 and Title 3 and leaves six rows.
    press(tool(3));
    release(QPoint(400, 470));
    EXPECT_EQ(rows(list), eight) << "a press released outside the button does nothing";

    clickOn(tool(3));
    EXPECT_EQ(rows(list), (QStringList{"Title 1", "Title 2", "Title 4", "Title 5", "Title 6", "Title 7"}));

    // With the requests box shown, the button works on it alone.
    fill(panel->requestsboxp, 3);
    showRequests();
    select(panel->requestsboxp, {0});
    // Row 0 is selected in both lists on purpose. If the button worked on the wrong list, or on
    // both, the main playlist would fall below its six rows.
    select(list, {0});
    clickOn(tool(3));
    EXPECT_EQ(rows(panel->requestsboxp), (QStringList{"Title 1", "Title 2"}));
    EXPECT_EQ(rows(list).size(), 6);
}

TEST_F(PlaylistPanelEvents, TheMoveButtonCarriesTheSelectionToTheOtherListAndBack)
{
    const auto main = panel->sublistp;
    const auto requests = panel->requestsboxp;
    clickOn(panel->movebutton);
    EXPECT_EQ(rows(main), eight) << "nothing selected: nothing moves";
    EXPECT_TRUE(rows(requests).isEmpty());

    // The rows are named out of order, 6, 1, 4, but arrive as 1, 4, 6. Eight rows less three
    // leaves five in the main playlist.
    select(main, {6, 1, 4});
    clickOn(panel->movebutton);
    EXPECT_EQ(rows(requests), (QStringList{"Title 1", "Title 4", "Title 6"})) << "in row order";
    EXPECT_EQ(rows(main).size(), 5);
    EXPECT_FALSE(rows(main).contains("Title 4"));

    showRequests();
    // The three moved rows are the whole requests box, so it must end empty. The main playlist
    // still has five rows, at 0 to 4, so mid(5) below is exactly what the move back appended.
    select(requests, {0, 1, 2});
    clickOn(panel->movebutton);
    EXPECT_TRUE(rows(requests).isEmpty());
    EXPECT_EQ(rows(main).mid(5), (QStringList{"Title 1", "Title 4", "Title 6"})) << "appended back";
}

TEST_F(PlaylistPanelEvents, TheInsertAndPanelMenusPopUpAtTheirButtons)
{
    // The button is an index into ToolButton. The toPanel flag tells whether the menu must name
    // the panel itself as the place its selection returns to.
    struct Case {
        std::size_t button;
        QString name;
        QStringList items;
        bool toPanel;
    };
    const Case cases[] = {
        {5, "addtoplaylist", {"Insert Pause Playlist", "Insert Fade Out", "Insert Silent Track...", "Insert Text..."}, false},
        {6, "mainplaylist_menu", {"Save Playlist As..."}, true},
    };
    for (const Case& c : cases) {
        // Any menu left open is dropped before the press, so the CurrentMenu read afterwards can
        // only come from this button.
        canvas->ShowMenu(nullptr, 0, 0);
        press(tool(c.button));
        // The menu is read between press and release, because these two buttons act at the press,
        // unlike the remove button, which waits for the complete click.
        const Ref<DMenu> menu = canvas->CurrentMenu;
        ASSERT_TRUE(menu) << c.name.toStdString();
        EXPECT_EQ(menu->name, c.name);
        QStringList texts;
        for (const auto& item : menu->Items)
            texts << item->text;
        EXPECT_EQ(texts, c.items);
        // For the panel menu the return target must be the panel. For the insert menu the test
        // only asks that it is something else.
        EXPECT_EQ(menu->returnto().get() == static_cast<sc*>(panel.get()), c.toPanel);
        release(centre(tool(c.button)));
        canvas->ShowMenu(nullptr, 0, 0);
    }
}

TEST_F(PlaylistPanelEvents, OnlyThePanelMenusSaveItemSavesTheMainPlaylist)
{
    // The scripted windows live on this test's stack, so SetWindows(nullptr) must run before the
    // end. The body uses EXPECT and not ASSERT, so a failed check doesn't return early and leave a
    // dangling pointer registered.
    ScriptedWindows windows;
    SetWindows(&windows);
    struct Case {
        QString menu, item;
        bool saves;
    };
    // Both the menu name and the item text have to match, and letter case doesn't count. The last
    // two cases each get one of the two right, and must not open a name window.
    const Case cases[] = {
        {"mainplaylist_menu", "Save Playlist As...", true},
        {"MAINPLAYLIST_MENU", "save playlist as...", true},
        {"addtoplaylist", "Save Playlist As...", false},
        {"mainplaylist_menu", "Insert Fade Out", false},
    };
    for (const Case& c : cases) {
        // No mouse is used here: a menu with a single item is made by hand, item 0 is selected,
        // and the menu goes straight to the panel's handler.
        auto menu = platform::New<DMenu>();
        menu->name = c.menu;
        menu->AddItem(c.item, QString());
        menu->SelectedItem(0);
        const qsizetype before = windows.nameWindows.size();
        windows.actions.clear();
        panel->MenuSelectionev(menu);
        EXPECT_EQ(windows.nameWindows.size() - before, c.saves ? 1 : 0) << c.menu.toStdString() << " / "
                                                                       << c.item.toStdString();
        if (c.saves && !windows.nameWindows.isEmpty()) {
            EXPECT_EQ(windows.nameWindows.last()->action, QStringLiteral("saveautolist"));
            // The window is taken off the list and answered with false, so no case leaves an open
            // question to the next.
            windows.nameWindows.takeLast()->Answer(false);
        }
    }
    SetWindows(nullptr);
}

TEST_F(PlaylistPanelEvents, GrabOfThePanelWithASelectedRow)
{
    // The panel is placed again with flags 1 to 5, so the picture shows more strips than the
    // fixture's usual tab.
    place(tabWith({1, 2, 3, 4, 5}), 10, 10, 420, 480);
    select(panel->sublistp, {2});
    canvas->DrawAll(nullptr, false, 0);
    // The panel covers 10 to 430 across and 10 to 490 down, so a 440 by 500 cut keeps a margin of
    // 10 on every side.
    const QImage shot = canvas->dbpv->pv->image().copy(0, 0, 440, 500);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("playlistpanel"), shot));
    // The selected row is filled with the list's highlight colour, its
    // neighbours with the plain row colours.
    const auto host = panel->sublistviewp;
    const int x = int(host->lef + 150);
    // Rows are counted from the top of the list host, and the sample is taken half a line into the
    // row: row 2 is read 2.5 line heights down.
    const auto rowMiddle = [&](int row) { return int(host->topp + row * lineHeight + lineHeight / 2); };
    EXPECT_TRUE(painttest::nearColour(painttest::colourOf(shot.pixel(x, rowMiddle(2))),
                                      imageModul::ListColor_BackSel(), 40));
    for (const int row : {1, 3})
        EXPECT_FALSE(painttest::nearColour(painttest::colourOf(shot.pixel(x, rowMiddle(row))),
                                           imageModul::ListColor_BackSel(), 40))
            << row;
}

} // namespace
