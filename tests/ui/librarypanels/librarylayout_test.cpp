// The library panel's minimum sizes and layout pass: the minimum width for
// the flags and modes, the drawer list's threshold and width limits, the
// bands down the list column, the waveform and zoom strips, the browser
// column widths kept in the tab, and every shown child inside the panel.
#include "librarypaneltest.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "ui/kit/lists/plistertsyd.h"

using namespace librarypaneltest;

namespace {

class LibraryLayout : public Fixture {};

TEST_F(LibraryLayout, MinimumWidthFollowsToolbarPrelistenAndFileBrowser)
{
    build();
    struct Case {
        std::initializer_list<int> on;
        bool fileBrowser;
        std::int64_t browserSetting;
        std::int64_t mode;
        std::int64_t expected;
    };
    const Case cases[] = {
        {{}, false, 0, 0, 208},      {{}, false, 0, 1, 208},      {{3}, false, 0, 0, 402},
        {{3, 4}, false, 0, 1, 537},  {{3, 4}, false, 0, 0, 402},  {{4}, false, 0, 1, 343},
        {{3}, true, 0, 0, 208},      {{3}, true, 1, 0, 402},      {{3, 4}, true, 0, 1, 343},
    };
    for (const Case& c : cases) {
        flags(c.on);
        panel->ShowFileBrowser = c.fileBrowser;
        Globals::Prefs->SetInt(QStringLiteral("file browser browser"), c.browserSetting);
        panel->tab = tab;
        EXPECT_EQ(panel->MinWidth(c.mode), c.expected) << c.expected << " mode " << c.mode;
        EXPECT_EQ(panel->eminheight(), 200);
    }
    flags({3});
    panel->ShowFileBrowser = false;
    EXPECT_EQ(panel->eMinWidth(), 402);
    // Without a tab the panel asks for the least.
    panel->tab = nullptr;
    EXPECT_EQ(panel->MinWidth(1), 208);
}

TEST_F(LibraryLayout, DrawerListShowsFromItsThresholdWithinItsLimits)
{
    build();
    struct Case {
        std::int64_t width;
        std::int64_t preferred;
        bool shown;
        std::int64_t drawerWidth;
    };
    const Case cases[] = {
        {294, 150, true, 86}, {293, 150, false, 0}, {600, 50, true, 80}, {600, 500, true, 392}, {600, 150, true, 150},
    };
    for (const Case& c : cases) {
        flags({7});
        tab->DrawerListWidth = c.preferred;
        layout(10, 10, c.width, 500);
        EXPECT_EQ(panel->DrawerListviewp->s_Visibleget(), c.shown) << c.width;
        EXPECT_EQ(panel->DrawerListHeading->s_Visibleget(), c.shown) << c.width;
        EXPECT_EQ(panel->DrawerListviewp->ActualWidth(), c.drawerWidth) << c.width;
        // The list column starts right of the drawer and its gap.
        const std::int64_t column = c.shown ? c.drawerWidth + 6 : 0;
        EXPECT_EQ(panel->tlistviewp->ActualLeft(), 10 + column) << c.width;
        EXPECT_EQ(panel->tlistviewp->ActualWidth(), c.width - column) << c.width;
    }
}

TEST_F(LibraryLayout, BandsStackDownTheListColumn)
{
    build();
    // Nothing on: the search row, then the heading 32 below the top, the
    // list to the bottom.
    flags({});
    layout(20, 30, 700, 500);
    EXPECT_EQ(panel->BackButton->topp, 30);
    EXPECT_EQ(panel->SearchField->topp, 30);
    EXPECT_EQ(panel->ListHeading->topp, 62);
    EXPECT_EQ(panel->tlistviewp->ActualTop(), 62 + panel->ListHeading->hei);
    EXPECT_EQ(panel->tlistviewp->ActualTop() + panel->tlistviewp->ActualHeight(), 530);
    EXPECT_EQ(panel->AddToPlaylistButton->leftwidth(), 20 + 700 - 8 + 4);
    for (const auto& b : panel->HelperButton)
        EXPECT_FALSE(b->s_Visibleget());
    EXPECT_FALSE(panel->MiniPlayer->s_Visibleget());

    // The tab strip takes 22 at the default size; the room tests still use
    // the whole height, and the status bar reserves 20 at the bottom.
    flags({5, 3, 6});
    layout(20, 30, 700, 500);
    EXPECT_EQ(panel->BackButton->topp, 52);
    EXPECT_EQ(panel->HelperButton[0]->lef, 20 + 37 + 3);
    EXPECT_EQ(panel->HelperButton[4]->lef, 20 + 40 + 4 * 37);
    EXPECT_EQ(panel->SearchField->lef, 20 + 40 + 5 * 37 + 8);
    EXPECT_EQ(panel->ListHeading->topp, 84);
    EXPECT_EQ(panel->statusbar->topp, 530 - 18);
    EXPECT_EQ(panel->tlistviewp->ActualTop() + panel->tlistviewp->ActualHeight(), 510);

    // Prelisten with the default share: a third of the room right of the
    // buttons; the waveform 71 high with the zoom strip 69 high 1 below its
    // top, the transport strip under it.
    flags({4, 12, 13});
    layout(0, 0, 800, 600);
    const std::int64_t D = 40;
    EXPECT_EQ(panel->MiniPlayer->lef, D);
    EXPECT_EQ(panel->MiniPlayer->wid, (800 - D) * 33 / 100);
    EXPECT_EQ(panel->waver->topp, 32);
    EXPECT_EQ(panel->waver->hei, 71);
    EXPECT_EQ(panel->zoomer->hei, 69);
    EXPECT_EQ(panel->zoomer->topp, 33);
    EXPECT_EQ(panel->zoomer->leftwidth(), 800);
    EXPECT_EQ(panel->bm->topp, 32 + 72);
    EXPECT_EQ(panel->ListHeading->topp, 32 + 72 + 27);

    prefmo::triplewavesubsetting(true);
    layout(0, 0, 800, 600);
    prefmo::triplewavesubsetting(false);
    EXPECT_EQ(panel->waver->hei, 142);
    EXPECT_EQ(panel->zoomer->hei, 69);
    EXPECT_EQ(panel->zoomer->topp, 32 + 36);

    // "preview width" past 100 counts as 33; 100 gives the whole room.
    for (const auto& [share, width] : {std::pair{150, (800 - D) * 33 / 100}, std::pair{100, 800 - D}}) {
        Globals::Prefs->SetInt(QStringLiteral("preview width"), share);
        layout(0, 0, 800, 600);
        EXPECT_EQ(panel->MiniPlayer->wid, width) << share;
    }
}

TEST_F(LibraryLayout, ArtworkAndBrowsersTakeTheirRoomAndKeepCutWidths)
{
    build();
    // The artwork browser shows from a room above 127 and stays between 120
    // and 320 high; with a heading 20 high the room is the height less 127.
    panel->ListHeading->hei = 20;
    flags({1});
    for (const auto& [height, shown, artHeight] :
         {std::tuple{254, false, 0}, std::tuple{255, true, 120}, std::tuple{600, true, 140}}) {
        layout(0, 0, 600, height);
        EXPECT_EQ(panel->ArtworkBrowser->s_Visibleget(), shown) << height;
        if (shown)
            EXPECT_EQ(panel->ArtworkBrowser->hei, artHeight) << height;
    }
    tab->ArtworkHeight = 500;
    layout(0, 0, 600, 700);
    EXPECT_EQ(panel->ArtworkBrowser->hei, 320);

    // The browser columns: a stored width of 10 becomes 32 and is written
    // back; the top browser sits between them.
    flags({2, 10, 11});
    tab->browserWidth = {0, 10, 100};
    layout(0, 0, 600, 500);
    EXPECT_EQ(tab->browserWidth[1], 32);
    EXPECT_EQ(panel->Browser[1]->wid, 32);
    EXPECT_EQ(panel->Browser[1]->lef, 0);
    EXPECT_EQ(panel->Browser[0]->lef, 36);
    EXPECT_EQ(panel->Browser[0]->wid, 600 - 36 - 103);
    EXPECT_EQ(panel->Browser[2]->lef, panel->tlistviewp->ActualLeft() + panel->tlistviewp->ActualWidth() + 4);
    EXPECT_EQ(panel->Browser[2]->wid, 96);
    EXPECT_EQ(panel->Browser[0]->hei, 120);

    // A narrow panel cuts a column to the free width less 86, and the cut
    // stays when the panel grows again.
    tab->browserWidth = {0, 300, 32};
    flags({10});
    layout(0, 0, 300, 500);
    EXPECT_EQ(tab->browserWidth[1], 214);
    layout(0, 0, 900, 500);
    EXPECT_EQ(tab->browserWidth[1], 214);

    // File-browser mode without "file browser browser": no browser and no
    // helper buttons; the back button and the locations list show.
    flags({2, 3, 8, 10});
    panel->ShowFileBrowser = true;
    layout(0, 0, 700, 500);
    for (const auto& b : panel->Browser)
        EXPECT_FALSE(b->s_Visibleget());
    for (const auto& b : panel->HelperButton)
        EXPECT_FALSE(b->s_Visibleget());
    EXPECT_TRUE(panel->BackButton->s_Visibleget());
    EXPECT_TRUE(panel->locationslistviewp->s_Visibleget());
    EXPECT_EQ(panel->locationslistviewp->ActualWidth(), 150);
    EXPECT_EQ(panel->tlistviewp->ActualLeft(), 156);
}

TEST_F(LibraryLayout, EveryShownChildLiesInsideThePanel)
{
    build();
    struct Case {
        std::initializer_list<int> on;
        bool fileBrowser;
        std::int64_t l, t, w, h;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}, false, 15, 25, 960, 660},
        {{0, 2, 3, 4, 6, 7, 12, 13}, false, 100, 40, 560, 600},
        {{3, 6, 7, 8}, true, 0, 0, 800, 400},
        {{}, false, 50, 50, 300, 300},
    };
    for (const Case& c : cases) {
        flags(c.on);
        panel->ShowFileBrowser = c.fileBrowser;
        layout(c.l, c.t, c.w, c.h);
        for (const auto& [name, child] : children()) {
            if (!child->s_Visibleget())
                continue;
            std::int64_t x = child->lef, y = child->topp, w = child->wid, h = child->hei;
            if (auto* host = dynamic_cast<plistertsyd*>(child)) {
                x = host->ActualLeft(), y = host->ActualTop(), w = host->ActualWidth(), h = host->ActualHeight();
            }
            EXPECT_GE(x, c.l) << name.toStdString() << " in " << c.w;
            EXPECT_GE(y, c.t) << name.toStdString() << " in " << c.w;
            EXPECT_LE(x + w, c.l + c.w) << name.toStdString() << " in " << c.w;
            EXPECT_LE(y + h, c.t + c.h) << name.toStdString() << " in " << c.w;
        }
    }
    // A hidden panel hides every child.
    panel->Visible(false, false);
    for (const auto& [name, child] : children())
        EXPECT_FALSE(child->s_Visibleget()) << name.toStdString();
}

} // namespace
