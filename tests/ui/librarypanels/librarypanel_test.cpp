// The library panel's construction and its button events: the children's
// names, sizes and links, which children send their events to the panel,
// the registry entries; the add button clicked through the canvas with two
// library rows selected, the helper buttons' tab flags, the event codes that
// act; and a grab of the whole panel.
#include "librarypaneltest.h"

#include "model/lists/openfailed.h"
#include "model/lists/plit.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "ui/main/library/playlists/selectionbpm.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tageditor/tageditwin.h"

#include <QCoreApplication>
#include <QTest>

using namespace librarypaneltest;

namespace {

// Tests the library panel at three levels: the state right after construction, clicks sent through
// the canvas with QTest, and direct calls of interfacEvents. The fixture's build() must come first
// wherever the panel is used, since it makes the children. The click tests then need a layout
// pass, because the points they click are worked out from the controls' current positions. What a
// click did is read from shared state: the tab's ShowLibrarySub flags, the rows of the live list,
// the panel's selection and the counters in maw and mawra.
class LibraryPanel : public Fixture {
protected:
    void clickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        // The fixture's clock moves on before each press, so two clicks in a row are 60 ticks
        // apart on it rather than at the same tick.
        clock.advanceTicks(60);
        QTest::mousePress(canvas->canvas(), button, mods, p);
        QTest::mouseRelease(canvas->canvas(), button, mods, p);
    }
    // The modifier is sent both as a key press and as the mouse events' modifiers, so the panel
    // sees it held whichever of the two it reads. A key other than Shift gets the Control
    // modifier. The release at the end keeps the key from counting as held in the next click.
    void clickHolding(Qt::Key modifier, QPoint p)
    {
        const Qt::KeyboardModifiers mods = modifier == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(canvas->canvas(), modifier, mods);
        clickAt(p, Qt::LeftButton, mods);
        QTest::keyRelease(canvas->canvas(), modifier, {});
    }
    // The middle of a row, counted from the top of the list's host, so it matches the list's own
    // row number only while the list is not scrolled. With a line height of 16, row 2 would give 2
    // * 16 + 8 = 40 below the top.
    QPoint listRow(std::int64_t row) const
    {
        const plistertsyd& h = *panel->tlistviewp;
        return QPoint(int(h.lef + 30), int(h.topp + row * lineHeight + lineHeight / 2));
    }
    // Flags are set before the layout that reads them, and the canvas is drawn once before a test
    // clicks on it.
    void standardLayout()
    {
        flags({3, 6});
        layout(10, 10, 900, 600);
        canvas->DrawAll(nullptr, false, 0);
    }
};

TEST_F(LibraryPanel, ChildrenAreMadeNamedAndLinked)
{
    // A container that was only allocated has no children; the null pointers here show that they
    // are not made by New alone.
    const auto before = New<LibraryContainer>();
    EXPECT_FALSE(before->AddToPlaylistButton);
    EXPECT_FALSE(before->tlistp);
    for (const auto& b : before->Browser)
        EXPECT_FALSE(b);
    for (const auto& b : before->HelperButton)
        EXPECT_FALSE(b);
    EXPECT_FALSE(before->ShowFileBrowser);

    build();
    // An empty name skips the name check and a size of -1 skips that size, for children where only
    // the rest is fixed.
    struct Named {
        sc* control;
        const char* name;
        std::int64_t w, h;
    };
    // These are the sizes from construction, before a layout pass changes some of them: the mini
    // player is 126 wide here, but a layout 800 wide with prelisten on makes it 760 * 33 / 100 =
    // 250.
    const Named made[] = {
        {panel->AddToPlaylistButton.get(), "addtoplaylistbutton", 47, 22},
        {panel->Alphabets.get(), "alphabetCanvas", 660, 24},
        {panel->ArtworkBrowser.get(), "artworkbrowser", 124, 128},
        {panel->HelperButton[0].get(), "bpmfindbutton", 37, 22},
        {panel->HelperButton[1].get(), "tagbutton", 37, 22},
        {panel->HelperButton[2].get(), "artworkbutton", 37, 22},
        {panel->HelperButton[3].get(), "browserbutton", 37, 22},
        {panel->HelperButton[4].get(), "alphabetbutton", 37, 22},
        {panel->BackButton.get(), "libraryBackButton", 37, 22},
        {panel->ListHeading.get(), "tlistheader", 100, 17},
        {panel->ListScrollbar.get(), "tlistscrollbar", 18, -1},
        {panel->MiniPlayer.get(), "previewView0", 126, 29},
        {panel->SearchField.get(), "searchfield", 327, 29},
        {panel->DrawerListHeading.get(), "drawerlistheader", 100, 17},
        {panel->locationslistcaption.get(), "locationscaption", 65, 22},
        {panel->zoomer.get(), "zoom", 21, 69},
        {panel->bm.get(), "", 512, 27},
        {panel->waver.get(), "", -1, 71},
    };
    for (const Named& n : made) {
        // Stops the test at a missing child, because the checks below go through the pointer.
        ASSERT_TRUE(n.control) << n.name;
        if (*n.name)
            EXPECT_EQ(n.control->s_name, QString::fromLatin1(n.name));
        if (n.w >= 0)
            EXPECT_EQ(n.control->wid, n.w) << n.name;
        if (n.h >= 0)
            EXPECT_EQ(n.control->hei, n.h) << n.name;
    }
    EXPECT_EQ(panel->tlistp->RealName, QStringLiteral("tlist"));
    EXPECT_EQ(panel->DrawerListp->RealName, QStringLiteral("drawerlist"));
    // The headings are their lists' own, which answer for the tab's sets.
    EXPECT_TRUE(dynamic_cast<tlistheader*>(panel->ListHeading.get()));
    EXPECT_TRUE(dynamic_cast<drawerlistheader*>(panel->DrawerListHeading.get()));
    EXPECT_TRUE(panel->tlistp->ManualRedraw && panel->tlistp->NeedsFocusFirst);
    // Left and right ends of the segmented rows.
    EXPECT_TRUE(panel->HelperButton[0]->LeftSide && !panel->HelperButton[0]->RightSide);
    EXPECT_TRUE(!panel->HelperButton[4]->LeftSide && panel->HelperButton[4]->RightSide);
    // A button standing alone is both ends of its row.
    EXPECT_TRUE(panel->BackButton->LeftSide && panel->BackButton->RightSide);
    // The zoom strip stays where it was added until a layout pass.
    EXPECT_EQ(panel->zoomer->lef, 918);
    EXPECT_EQ(panel->zoomer->topp, 59);
    // The link is checked both ways, since the waveform and the zoom strip each hold a reference
    // to the other.
    EXPECT_EQ(panel->waver->zoomcontv, panel->zoomer);
    EXPECT_EQ(panel->zoomer->wave, panel->waver);

    // The buttons, the letter bar, the artwork browser, the mini player and
    // the search field send their events to the panel; the lists' hosts,
    // headings, bars and strips do not.
    const Ref<scContainer> self = panel;
    // The casts give the braced list one element type, without which the loop would not compile
    // over different control classes.
    for (const sc* routed : {static_cast<sc*>(panel->AddToPlaylistButton.get()),
                             static_cast<sc*>(panel->Alphabets.get()), static_cast<sc*>(panel->ArtworkBrowser.get()),
                             static_cast<sc*>(panel->BackButton.get()), static_cast<sc*>(panel->MiniPlayer.get()),
                             static_cast<sc*>(panel->SearchField.get()), static_cast<sc*>(panel->HelperButton[2].get())})
        EXPECT_EQ(routed->parentInv, self) << routed->s_name.toStdString();
    for (const sc* other :
         {static_cast<sc*>(panel->tlistviewp.get()), static_cast<sc*>(panel->ListHeading.get()),
          static_cast<sc*>(panel->ListScrollbar.get()), static_cast<sc*>(panel->statusbar.get()),
          static_cast<sc*>(panel->bm.get()), static_cast<sc*>(panel->waver.get()),
          static_cast<sc*>(panel->zoomer.get()), static_cast<sc*>(panel->Browser[0].get())})
        EXPECT_FALSE(other->parentInv) << other->s_name.toStdString();

    // Hosts and their bars, and the registry.
    EXPECT_EQ(panel->tlistviewp->ScrollBar, panel->ListScrollbar);
    EXPECT_EQ(panel->tlistviewp->HScrollBar, panel->ListHScrollbar);
    EXPECT_EQ(panel->DrawerListviewp->ScrollBar, panel->DrawerListScrollbar);
    EXPECT_EQ(panel->locationslistviewp->ScrollBar, panel->locationslistscrollbar);
    EXPECT_EQ(mawra::tlist, Ref<songListsc>(panel->tlistp));
    EXPECT_EQ(mawra::drawerlist, Ref<songListsc>(panel->DrawerListp));
    EXPECT_EQ(mawra::tlistview, panel->tlistviewp);
    EXPECT_EQ(mawra::DrawerListview, panel->DrawerListviewp);
    EXPECT_EQ(mawra::searchfieldp, panel->SearchField);
    EXPECT_EQ(mawra::previewview[0], panel->MiniPlayer);
    EXPECT_EQ(static_cast<sc*>(mawra::browser[1].get()), panel->Browser[1].get());
    // The lists themselves are never on the canvas; their hosts are.
    const auto& on = canvas->Controls;
    // Exactly one, so adding the host a second time fails as well.
    EXPECT_EQ(std::count(on.begin(), on.end(), Ref<sc>(panel->tlistviewp)), 1);
    // Only the bare addresses are compared, so the list and the canvas controls need no common
    // type.
    EXPECT_TRUE(std::none_of(on.begin(), on.end(), [&](const Ref<sc>& c) { return static_cast<const void*>(c.get()) == static_cast<const void*>(panel->tlistp.get()); }));
    // The locations list's host is made and tied to its scroll bar, yet build() leaves it off the
    // canvas.
    EXPECT_EQ(std::count(on.begin(), on.end(), Ref<sc>(panel->locationslistviewp)), 0);
}

TEST_F(LibraryPanel, AddButtonAppendsCopiesOfTheSelectedLibraryRows)
{
    build();
    // One row is there beforehand, so that appending (new rows at 1 and 2) can be told from
    // inserting at the top.
    live->Addrows({New<plit>(songs(1)->itemvalue[0]->oso)});
    ASSERT_EQ(live->ListCount(), 1);
    standardLayout();

    clickAt(listRow(1));
    clickHolding(Qt::Key_Shift, listRow(3));
    ASSERT_EQ(panel->tlistp->Selcount(), 3);
    // Shift has selected rows 1 to 3; the Control click takes row 2 out again. The gap left
    // between 1 and 3 shows that only selected rows are added, not the range.
    clickHolding(Qt::Key_Control, listRow(2));
    ASSERT_EQ(panel->tlistp->Selcount(), 2);
    clickAt(inside(*panel->AddToPlaylistButton));

    ASSERT_EQ(live->ListCount(), 3);
    for (const auto& [liveRow, libraryRow] : {std::pair{1, 1}, std::pair{2, 3}}) {
        const Ref<plit> copy = live->plit(liveRow);
        const Ref<plit> original = panel->tlistp->plit(libraryRow);
        // The live list gets its own entry, but both entries point to the same song object.
        EXPECT_NE(copy, original) << liveRow;
        EXPECT_EQ(copy->oso, original->oso) << liveRow;
    }
    // The library keeps its rows.
    EXPECT_EQ(panel->tlistp->ListCount(), 8);

    // A right click puts them at the top instead.
    clickAt(inside(*panel->AddToPlaylistButton), Qt::RightButton);
    // The selection outlives the first click, so the same two rows are added again: 3 + 2 = 5.
    // They go in at 0 and 1 in library order, not reversed.
    ASSERT_EQ(live->ListCount(), 5);
    EXPECT_EQ(live->plit(0)->oso, panel->tlistp->plit(1)->oso);
    EXPECT_EQ(live->plit(1)->oso, panel->tlistp->plit(3)->oso);
}

TEST_F(LibraryPanel, AddButtonWithoutSelectionAddsNothing)
{
    build();
    standardLayout();
    // The layout is the same as in the test above, so the empty selection is what makes the
    // difference.
    panel->tlistp->listn(false, -1);
    clickAt(inside(*panel->AddToPlaylistButton));
    EXPECT_EQ(live->ListCount(), 0);
}

TEST_F(LibraryPanel, HelperButtonsSwitchTheTabsSubPanelsOnAReleasedClick)
{
    build();
    standardLayout();
    struct Case {
        // A reference to the panel's own member, so the panel has to outlive the table.
        const Ref<genbutra>& button;
        Qt::MouseButton mouse;
        int flag;
    };
    // The cases run on one tab without a reset. Flag 2 goes on with the left click and off again
    // with the right one, and flag 0 does the same, while flags 1 and 10 stay switched.
    const Case cases[] = {
        {panel->HelperButton[2], Qt::LeftButton, 1},   // artwork browser
        {panel->HelperButton[3], Qt::LeftButton, 2},   // top browser
        {panel->HelperButton[3], Qt::RightButton, 2},  // the same on a right click
        {panel->HelperButton[4], Qt::LeftButton, 0},   // letter bar
        {panel->HelperButton[4], Qt::RightButton, 0},
        {panel->BackButton, Qt::RightButton, 10},      // left browser column
    };
    for (const Case& c : cases) {
        const auto before = tab->ShowLibrarySub;
        const std::int64_t layouts = maw::UpdUICount;
        clickAt(inside(*c.button), c.mouse);
        // The whole set of flags is compared, so a click that also switched another flag fails
        // too.
        auto expected = before;
        expected[std::size_t(c.flag)] = !expected[std::size_t(c.flag)];
        EXPECT_EQ(tab->ShowLibrarySub, expected) << c.button->s_name.toStdString() << " " << c.mouse;
        // The click must also ask for a new layout of the window; how many times is left open.
        EXPECT_GT(maw::UpdUICount, layouts) << c.button->s_name.toStdString();
        // A switched sub-panel can move the buttons, and the next click reads its button's
        // position, so the panel is laid out again first.
        layout(10, 10, 900, 600);
    }
    // The BPM button opens a batch BPM window on the library list's
    // selection, the tag button the tag editor on it, on either click.
    panel->tlistp->listn(false, 1);
    // Taken as a baseline, so the check below holds even if BPM windows are already running.
    const qsizetype bpm = selectionbpm::RunningWindows().size();
    const Ref<maw> savedMain = Globals::mainWindow;
    const Ref<maw> main = New<maw>();
    main->window = New<windowm>();
    main->window->setGeometry(0, 0, 1200, 800);
    Globals::mainWindow = main;
    clickAt(inside(*panel->HelperButton[0]), Qt::RightButton);
    clickAt(inside(*panel->HelperButton[1]));
    const QList<Ref<BPMDetectionWin>> running = selectionbpm::RunningWindows();
    ASSERT_EQ(running.size(), bpm + 1);
    running.last()->cancelbutton_UpActionValid();
    prefmo::openfailedwin.clear();
    const Ref<TagEditWin> editor = TagEditWin::current();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->window()->isVisible());
    // The editor works on the library's own entry, not on a copy as the add button makes.
    EXPECT_EQ(editor->Item, library->itemvalue[1]);
    editor->cancelbutton_UpActionValid();
    // Qt otherwise leaves objects given to deleteLater until an event loop runs; this destroys
    // them while the temporary main window is still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::mainWindow = savedMain;
}

TEST_F(LibraryPanel, OnlyAReleasedClickOnOneOfTheButtonsActs)
{
    build();
    standardLayout();
    const Ref<sc> artwork = panel->HelperButton[2];
    // None of these codes may act, even though the sender is a button that does act on code 6.
    for (std::int64_t code : {8, 10, 48, 49, 0, 2}) {
        const platform::Variant answer = panel->interfacEvents(artwork->s_name, {}, code, 0, artwork, false, false);
        EXPECT_TRUE(answer.IsNull()) << code;
        EXPECT_FALSE(tab->ShowArtworkBrowser()) << code;
    }
    // Other routed children reach the handler and change nothing.
    for (const Ref<sc>& other : {Ref<sc>(panel->SearchField), Ref<sc>(panel->Alphabets), Ref<sc>(panel->ArtworkBrowser),
                                 Ref<sc>(panel->MiniPlayer)}) {
        // Code 6 is the one that switches the buttons' flags, so here it is the sender alone that
        // makes the event count for nothing.
        const auto before = tab->ShowLibrarySub;
        EXPECT_TRUE(panel->interfacEvents(other->s_name, {}, 6, 0, other, false, false).IsNull());
        EXPECT_EQ(tab->ShowLibrarySub, before);
    }
    // Two clicks on the artwork button leave the flag as it was.
    EXPECT_TRUE(panel->interfacEvents(artwork->s_name, {}, 6, 0, artwork, false, false).IsNull());
    // The answer is null whether or not the event acted, so the flag has to show it.
    EXPECT_TRUE(tab->ShowArtworkBrowser());
    panel->interfacEvents(artwork->s_name, {}, 6, 0, artwork, false, false);
    EXPECT_FALSE(tab->ShowArtworkBrowser());
}

TEST_F(LibraryPanel, AlbumArtRefreshDropsThePendingArtworkUpdate)
{
    // Any value but 0 would do; it makes the reset visible. No panel is built, as only mawra's own
    // state is involved.
    mawra::artdelayticks = 1234;
    const std::int64_t before = mawra::albumArtRefreshes;
    mawra::LibraryAlbumArtChanged();
    EXPECT_EQ(mawra::artdelayticks, 0);
    EXPECT_EQ(mawra::albumArtRefreshes, before + 1);
}

TEST_F(LibraryPanel, GrabShowsThePanelWithBrowserAndASelectedRow)
{
    build();
    flags({2, 3, 6, 7});
    // Set before the layout, which hands out the heights.
    tab->BrowserHeight = 100;
    layout(10, 10, 980, 680);
    // The columns are fitted after the layout has given the browsers their widths.
    for (const auto& b : panel->Browser)
        b->SetWidths();
    // The click comes before the drawing so that the picture contains the selected row.
    clickAt(listRow(2));
    const QImage image = [&] {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }();
    EXPECT_TRUE(panel->tlistp->Selected(2));
    EXPECT_TRUE(panel->Browser[0]->s_Visibleget());
    EXPECT_TRUE(guitest::saveScreen("ui-library-panels", "librarypanel", image));
}

} // namespace
