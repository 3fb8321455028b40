// The sources panel: its children as made, the layout inside its rectangle
// for the settings and tab flags, its buttons driven by clicks on the
// canvas, the top-folder pop-up's answers and menu, the names typed for top
// folders, the two pop-ups' refills, the source-list refresh reaction, and a
// grab of the laid-out panel.
#include "sourcespaneltest.h"

#include "base/common/dictvalues.h"
#include "base/globals/globalaccessors.h"
#include "ui/kit/menus/menutextsizes.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "tests/support/mawrequests.h"

using platform::New;
using platform::Ref;
using platform::Variant;
using sourcespaneltest::Fixture;

namespace {

// The name and size a control must have as made. A negative width means that neither width nor
// height is checked.
struct Child {
    const char* name;
    std::int64_t wid;
    std::int64_t hei;
};

} // namespace

TEST_F(Fixture, ConstructMakesNineCanvasChildrenWiredToThePanel)
{
    // The list host is entered with -1 because its size is not part of this check; the layout test
    // covers it.
    const std::vector<std::pair<Ref<sc>, Child>> children = {
        {panel->DeletePlaylistButton, {"deleteplaylistbutton", 34, 22}},
        {panel->iTunesButton, {"iTunesbutton", 64, 22}},
        {panel->playlistmenucviewp, {"playlistmenucview", -1, -1}},
        {panel->ListScrollbar, {"playlistmenucscrollbar", 18, 100}},
        {panel->NewFolderButton, {"addfolderbutton", 34, 22}},
        {panel->NewPlaylistButton, {"addplaylistbutton", 34, 22}},
        {panel->dualselectformainb, {"selectformainview", 34, 22}},
        {panel->libpopup, {"multiple libs", 100, 20}},
        {panel->topfolderpop, {"sources top folders", 100, 20}},
    };
    for (const auto& [control, look] : children) {
        SCOPED_TRACE(look.name);
        // Stops the test on a null child, since the checks below dereference it.
        ASSERT_TRUE(control);
        EXPECT_EQ(control->s_name, QString::fromLatin1(look.name));
        EXPECT_TRUE(onCanvas(control));
        // The library pop-up belongs to the selector and not directly to the panel, so it is left
        // out here and its owner is checked separately below.
        if (control != panel->libpopup)
            EXPECT_EQ(control->parentPGUi(), canvas) << "finds the main window's canvas";
        if (look.wid >= 0) {
            EXPECT_EQ(control->wid, look.wid);
            EXPECT_EQ(control->hei, look.hei);
        }
    }
    // The buttons and the top-folder pop-up report to the panel; the library
    // pop-up to the selector, which reports to the panel and is on no canvas.
    for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{panel->DeletePlaylistButton, panel->iTunesButton,
                                                                 panel->NewFolderButton, panel->NewPlaylistButton,
                                                                 panel->dualselectformainb, panel->topfolderpop})
        EXPECT_EQ(control->parentInv, panel) << control->s_name;
    EXPECT_EQ(panel->libpopup->parentInv, panel->libselect);
    EXPECT_EQ(panel->libselect->parentInv, panel);
    EXPECT_EQ(panel->libselect->libpop, panel->libpopup);
    EXPECT_FALSE(onCanvas(panel->libselect));
    EXPECT_EQ(panel->libselect->parentPGUi(), canvas) << "through the panel";

    EXPECT_EQ(panel->libpopup->Item, (QStringList{"Main Library", "Club"}));
    EXPECT_EQ(panel->libpopup->addedFunctions, (QStringList{"New Library", "Rename", "Delete Library"}));
    EXPECT_TRUE(panel->topfolderpop->Item.isEmpty()) << "filled by the first layout pass";
    EXPECT_EQ(panel->topfolderpop->addedFunctions,
              (QStringList{"New Top Folder...", "Rename", "Delete Top Folder", "-", "List Without Folders",
                           "List Recent First"}));

    // The button group's end caps, lights and the list's flags.
    EXPECT_TRUE(panel->NewPlaylistButton->LeftSide);
    EXPECT_TRUE(panel->dualselectformainb->RightSide);
    EXPECT_TRUE(panel->iTunesButton->LeftSide && panel->iTunesButton->RightSide);
    EXPECT_EQ(panel->iTunesButton->Labeli, "iTunes");
    EXPECT_DOUBLE_EQ(panel->iTunesButton->led_hue, 0.65);
    EXPECT_DOUBLE_EQ(panel->dualselectformainb->led_hue, 0.75);
    EXPECT_EQ(panel->playlistmenucviewp->ScrollBar, panel->ListScrollbar);
    EXPECT_FALSE(panel->playlistmenucviewp->Item) << "the main window binds the list later";
    EXPECT_EQ(mawra::playlistmenuc, panel->playlistmenucp);
    EXPECT_EQ(mawra::playlistmenucview, panel->playlistmenucviewp);
    EXPECT_EQ(panel->playlistmenucp->RealName, "playlistmenuc");
    EXPECT_TRUE(panel->playlistmenucp->SelectOnMouseUp);
}

TEST_F(Fixture, LayoutPlacesEveryChildInsideTheRectangle)
{
    // One layout: the settings and tab flags going in, then the places expected. Tops and lefts
    // are relative to the panel's corner, and the pop-up sizes are read only when a pop-up is
    // shown.
    struct Case {
        const char* what;
        std::int64_t multipleLibs;
        bool s7, s14, iTunes, visible;
        std::int64_t menuTextSize; // "cmenutextsize": 11 is scale 1
        std::int64_t width;
        // Expected: button row top (from T), list top (from T), iTunes left
        // (from L), pop-up height, pop-up width.
        std::int64_t rowTop, listTop, iTunesLeft, popHeight, popWidth;
    };
    // Each shown pop-up takes 24 from the top, 20 of height and a gap of 4, so both together put
    // the button row at 48. The list starts 28 below the button row, at 76. Dual select adds one
    // button width of 34, moving iTunes from 110 to 144. A pop-up is 280 wide but no wider than
    // the panel: 300 gives 280, while 220 gives 220.
    const Case cases[] = {
        {"plain", 0, false, false, true, true, 11, 200, 0, 28, 110, 0, 0},
        {"dual select", 0, true, false, true, true, 11, 240, 0, 28, 144, 0, 0},
        {"library pop-up", 1, false, false, true, true, 11, 200, 24, 52, 110, 20, 200},
        {"both pop-ups", 1, false, true, true, true, 11, 300, 48, 76, 110, 20, 280},
        {"top folders only", 0, false, true, false, true, 11, 300, 24, 52, 110, 20, 280},
        {"hidden panel", 1, true, true, true, false, 11, 220, 48, 76, 144, 20, 220},
    };
    // The corner is away from zero and differs on the two axes, so a child placed without the
    // panel's origin, or with the axes swapped, fails.
    const std::int64_t L = 20, T = 30, H = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes all the settings and flags, also the ones it leaves off, because the
        // same panel is laid out again and would otherwise keep those of the case before.
        Globals::Prefs->SetInt(QStringLiteral("multiple libs"), c.multipleLibs);
        Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), c.menuTextSize);
        Globals::ctab->ShowLibrarySub[7] = c.s7;
        Globals::ctab->ShowLibrarySub[14] = c.s14;
        Globals::useituneslibrary = c.iTunes;
        layout(L, T, c.width, H, c.visible);

        // The group's buttons stand edge to edge: lefts of 4, 38, 72 and 106 are 34 apart, which
        // is exactly one button's width.
        EXPECT_EQ(panel->NewPlaylistButton->lef, L + 4);
        EXPECT_EQ(panel->NewFolderButton->lef, L + 38);
        EXPECT_EQ(panel->DeletePlaylistButton->lef, L + 72);
        for (const Ref<genbutra>& b : {panel->NewPlaylistButton, panel->NewFolderButton, panel->DeletePlaylistButton,
                                       panel->iTunesButton})
            EXPECT_EQ(b->topp, T + c.rowTop) << b->s_name;
        if (c.s7)
            EXPECT_EQ(panel->dualselectformainb->lef, L + 106);
        // Exactly one button closes the group on the right. Without dual select that is the delete
        // button.
        EXPECT_EQ(panel->DeletePlaylistButton->RightSide, !c.s7) << "the group's right end";
        EXPECT_EQ(panel->iTunesButton->lef, L + c.iTunesLeft);

        const Ref<plistertsyd>& host = panel->playlistmenucviewp;
        EXPECT_EQ(host->ActualLeft(), L);
        EXPECT_EQ(host->ActualTop(), T + c.listTop);
        EXPECT_EQ(host->ActualWidth(), c.width);
        // The list takes whatever height remains: of 300, the plain case leaves 272 and the case
        // with both pop-ups leaves 224.
        EXPECT_EQ(host->ActualTop() + host->ActualHeight(), T + H) << "the list reaches the bottom edge";

        // Taken from the setting without regard to c.visible, so in the hidden-panel case the
        // library pop-up stays shown while the controls checked below are hidden.
        const bool libShown = c.multipleLibs == 1;
        EXPECT_EQ(panel->libpopup->s_Visibleget(), libShown) << "follows the setting alone";
        if (libShown) {
            EXPECT_EQ(panel->libpopup->topp, T);
            EXPECT_EQ(panel->libpopup->hei, c.popHeight);
            EXPECT_EQ(panel->libpopup->wid, c.popWidth);
        }
        if (c.s14) {
            // The top-folder pop-up moves up to the panel's top edge when no library pop-up stands
            // above it.
            EXPECT_EQ(panel->topfolderpop->topp, T + (libShown ? 24 : 0));
            EXPECT_EQ(panel->topfolderpop->wid, c.popWidth);
        }
        EXPECT_EQ(panel->topfolderpop->s_Visibleget(), c.s14 && c.visible);
        EXPECT_EQ(panel->dualselectformainb->s_Visibleget(), c.s7 && c.visible);
        EXPECT_EQ(panel->iTunesButton->s_Visibleget(), c.iTunes && c.visible);
        for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{
                 panel->NewPlaylistButton, panel->NewFolderButton, panel->DeletePlaylistButton, host,
                 panel->ListScrollbar})
            EXPECT_EQ(control->s_Visibleget(), c.visible) << control->s_name;

        // Every shown child lies inside the panel's rectangle.
        for (const Ref<sc>& control : canvas->Controls) {
            // Only shown children must fit; where a hidden one was left is of no concern to the
            // layout.
            if (!control->s_Visibleget())
                continue;
            SCOPED_TRACE(control->s_name.toStdString());
            EXPECT_GE(control->lef, L);
            EXPECT_GE(control->topp, T);
            EXPECT_LE(control->lef + control->wid, L + c.width);
            EXPECT_LE(control->topp + control->hei, T + H);
        }
        // The minimum follows the iTunes library setting alone. The hidden-panel case still
        // expects 176, although its iTunes button is not shown.
        EXPECT_EQ(panel->MinWidth(), c.iTunes ? 176 : 150);
    }
}

TEST_F(Fixture, LargeScaleMakesThePopupsAsWideAsThePanel)
{
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), 22);
    Globals::ctab->ShowLibrarySub[14] = true;
    const double s = prefmo::contextualMenutextsize_scaling();
    // Makes sure the case does what it is for: from a scale of 1.5 the wanted width is 420 or
    // more, well over the panel's 250, so the limit on the width is what gets tested.
    ASSERT_GT(s, 1.5);
    layout(0, 0, 250, 300);
    // The scaled height is cut down to a whole number, and the positions below build on the cut
    // value.
    const std::int64_t h = std::int64_t(20 * s);
    for (const Ref<PopupscRA>& pop : {panel->libpopup, panel->topfolderpop}) {
        EXPECT_EQ(pop->hei, h);
        EXPECT_EQ(pop->wid, std::min<std::int64_t>(std::int64_t(280 * s), 250));
    }
    // Only the pop-ups grow; the gap of 4 and the button row's 28 keep their size. At a scale of
    // exactly 2 the height would be 40, which puts the second pop-up at 44, the buttons at 88 and
    // the list at 116.
    EXPECT_EQ(panel->topfolderpop->topp, h + 4);
    EXPECT_EQ(panel->NewPlaylistButton->topp, 2 * (h + 4));
    EXPECT_EQ(panel->playlistmenucviewp->ActualTop(), 2 * (h + 4) + 28);
}

TEST_F(Fixture, ButtonClicksOnTheCanvasReachTheirActions)
{
    // Counts the requests that the clicks send to the main window, and must exist before the first
    // click.
    guitest::MawRequests requests;
    // The dual-select button is shown only with this flag, and it has to be on the canvas to be
    // clicked further down.
    Globals::ctab->ShowLibrarySub[7] = true;
    layout(0, 0, 260, 300);
    canvas->DrawAll(nullptr, false, 0);
    const Ref<maw>& window = Globals::mainWindow;
    // The delete button asks about the playlist last selected in the
    // source list.
    auto gig = Module2::NewEditPlaylist();
    gig->Name(QStringLiteral("Gig"));
    gig->itemvalue.append(New<plit>(New<Song>()));
    tabmodule::curlibp()->playlist.append(gig);
    mawra::playlistmenuc->lastselectedplaylist = gig;

    click(panel->NewPlaylistButton);
    // Clicked twice, so that the counts of 1 and 2 tell the two buttons apart; a mix-up of their
    // actions would swap the numbers.
    click(panel->NewFolderButton);
    click(panel->NewFolderButton);
    click(panel->DeletePlaylistButton);
    EXPECT_EQ(requests.newPlaylistRequests, 1);
    EXPECT_EQ(requests.newFolderRequests, 2);
    ASSERT_TRUE(areyousurewinskin::exists());
    // The question carries the playlist itself as its value, so the dialog knows what to delete
    // without looking at the selection again.
    EXPECT_EQ(areyousurewinskin::instance()->actionval.ObjectValue(), Ref<platform::Object>(gig));
    // Closed without an answer, so the playlist remains in the library and is taken out by hand
    // below.
    areyousurewinskin::instance()->CloseWindow();
    // Cleared before the playlist leaves the library, so the source list does not go on pointing
    // at one that is gone.
    mawra::playlistmenuc->lastselectedplaylist = nullptr;
    tabmodule::curlibp()->playlist.removeAll(gig);

    click(panel->dualselectformainb);
    EXPECT_TRUE(mawra::sourcesdualselectformain);
    EXPECT_TRUE(panel->dualselectformainb->ToggleValue);
    // The second click shows that the button is a toggle, and it also puts the global flag back to
    // false for the tests that follow.
    click(panel->dualselectformainb);
    EXPECT_FALSE(mawra::sourcesdualselectformain);
    EXPECT_FALSE(panel->dualselectformainb->ToggleValue);

    // The iTunes button acts on its press: the setting flips and the button
    // shows it.
    const std::int64_t loadsBefore = mawra::playlistmenuc->loads;
    (void)loadsBefore;
    click(panel->iTunesButton);
    EXPECT_TRUE(Globals::ShowiTunesPlaylistsValue);
    EXPECT_TRUE(panel->iTunesButton->ToggleValue);
    click(panel->iTunesButton);
    EXPECT_FALSE(Globals::ShowiTunesPlaylistsValue);
    EXPECT_FALSE(panel->iTunesButton->ToggleValue);
}

TEST_F(Fixture, LibraryPopupPressesReachTheSelectorNotThePanel)
{
    guitest::MawRequests requests;
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    layout(0, 0, 200, 300);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_EQ(panel->libpopup->Text(), "Main Library");
    click(panel->libpopup);
    ASSERT_TRUE(canvas->CurrentMenu) << "the selector opened the library menu";
    EXPECT_EQ(canvas->CurrentMenu->returnto(), panel->libselect);
    // Choosing the second row makes that library current.
    const Ref<DMenu> menu = canvas->CurrentMenu;
    canvas->ShowMenu(nullptr, 0, 0);
    // The choice is made by hand: rows count from 0, so 1 is "Club". The menu then goes straight
    // to the selector, the object it names as its receiver.
    menu->SelectedItemval = 1;
    panel->libselect->MenuSelectionev(menu);
    EXPECT_EQ(tabmodule::curlib, 1);
    EXPECT_EQ(panel->libpopup->Text(), "Club");
    // Both counters together must be 0: a press on the library pop-up that also reached the panel
    // could have set off one of its buttons' actions.
    EXPECT_EQ(requests.newFolderRequests + requests.newPlaylistRequests, 0);
}

TEST_F(Fixture, TopFolderPopupAnswersItsQuestions)
{
    layout(0, 0, 200, 300);
    const Ref<sourcesext>& model = mawra::sourcesextp;
    // Puts one question to the panel the way a control does. In this test code 0 asks which row to
    // show, 52 whether a command carries a check mark, and 2 comes with a press that may open the
    // menu.
    const auto ask = [&](std::int64_t code, std::int64_t value, const Ref<sc>& sender) {
        return panel->interfacEvents(sender->s_name, Variant(value), code, 0, sender, false, false);
    };
    // Row 4 is current and just one of the two list options is on, so that the answers for the row
    // and for each option can be told apart.
    model->currenttopfolder = 4;
    model->listplaylistswithoutfolders = true;
    model->listrecentfirst = false;
    EXPECT_EQ(ask(0, 0, panel->topfolderpop).IntegerValue(), 4);
    // With code 52 the value is a position in addedFunctions and not a top-folder row: 4 is "List
    // Without Folders" and 5 is "List Recent First".
    EXPECT_TRUE(ask(52, 4, panel->topfolderpop).BooleanValue());
    EXPECT_FALSE(ask(52, 5, panel->topfolderpop).BooleanValue());
    // False and null are different answers: false is an option that is switched off, null a
    // command that has no check mark at all.
    EXPECT_FALSE(ask(52, 5, panel->topfolderpop).IsNull());
    // Positions 0 to 3 are New, Rename, Delete and the separator, none of which is an option.
    for (std::int64_t n = 0; n < 4; ++n)
        EXPECT_TRUE(ask(52, n, panel->topfolderpop).IsNull()) << "no check mark for command " << n;
    // Other senders get no answer, the library pop-up included.
    EXPECT_TRUE(ask(0, 0, panel->libpopup).IsNull());
    EXPECT_TRUE(ask(0, 0, panel->playlistmenucviewp).IsNull());

    // The iTunes library shows its first row and opens no menu.
    tabmodule::curlibp()->tmode = 1;
    // The model still holds 4 from above, so the 0 comes from the library's mode and not from the
    // stored row.
    EXPECT_EQ(ask(0, 0, panel->topfolderpop).IntegerValue(), 0);
    // A menu is put in place first, so that finding none on the canvas shows the panel declined to
    // open it.
    panel->topfolderpop->themenu = topMenu(-1, QString());
    // The press is answered with 0 here, while an own library answers null once it has opened the
    // menu.
    EXPECT_EQ(ask(2, 0, panel->topfolderpop).IntegerValue(), 0);
    EXPECT_FALSE(canvas->CurrentMenu);

    // An own library opens the menu on the canvas, aimed back at the panel,
    // with Rename and Delete disabled on a program entry.
    tabmodule::curlibp()->tmode = 0;
    // Row 0 is "All Playlists", an entry of the program that cannot be renamed or deleted.
    model->currenttopfolder = 0;
    EXPECT_TRUE(ask(2, 0, panel->topfolderpop).IsNull());
    ASSERT_EQ(canvas->CurrentMenu, panel->topfolderpop->themenu);
    EXPECT_EQ(canvas->CurrentMenu->name, "topfolderpop");
    EXPECT_EQ(canvas->CurrentMenu->returnto(), panel);
    EXPECT_TRUE(canvas->CurrentMenu->Items[std::size_t(itemOf("Rename"))]->Disabled);
    // Takes the menu off the canvas and then lets go of it in the pop-up, so neither holds it when
    // the fixture is torn down.
    canvas->ShowMenu(nullptr, 0, 0);
    panel->topfolderpop->themenu = nullptr;
}

TEST_F(Fixture, TopFolderMenuChoicesCarryOutTheirCommands)
{
    // The pop-up is empty as made and gets its rows from the first layout, so this has to come
    // before any menu row is looked up.
    layout(0, 0, 200, 300);
    const Ref<sourcesext>& model = mawra::sourcesextp;
    // Rows 0 to 2 belong to the program and 3 and 4 are the user's; the numbers used below rest on
    // this order.
    ASSERT_EQ(panel->topfolderpop->Item, (QStringList{"All Playlists", "Not In Any", "-", "Rock", "Pop"}));
    // Starting point for counting reloads: both options and a newly chosen row each have to reload
    // the source list exactly once.
    const std::int64_t loads = mawra::playlistmenuc->loads;

    panel->MenuSelectionev(topMenu(itemOf("List Without Folders")));
    EXPECT_TRUE(model->listplaylistswithoutfolders);
    panel->MenuSelectionev(topMenu(itemOf("List Recent First")));
    EXPECT_TRUE(model->listrecentfirst);
    EXPECT_EQ(mawra::playlistmenuc->loads, loads + 2);

    panel->MenuSelectionev(topMenu(4));
    EXPECT_EQ(model->currenttopfolder, 4) << "Pop chosen";
    EXPECT_EQ(mawra::playlistmenuc->loads, loads + 3);

    // A menu of another name changes nothing.
    panel->MenuSelectionev(topMenu(3, QStringLiteral("other")));
    EXPECT_EQ(model->currenttopfolder, 4);

    // Deleting asks the user only for a user top folder; on a program entry
    // nothing is asked and nothing goes.
    model->currenttopfolder = 0;
    panel->MenuSelectionev(topMenu(itemOf("Delete Top Folder")));
    EXPECT_EQ(panel->topfolderpop->Item.size(), 5);
    // Asking for a name: a new one always, a rename only for a user folder.
    panel->MenuSelectionev(topMenu(itemOf("New Top Folder...")));
    panel->MenuSelectionev(topMenu(itemOf("Rename")));
    // Row 0 is still current, so Rename asks nothing and only "New Top Folder..." counts.
    EXPECT_EQ(model->nameRequests, 1);

    // A user folder named like a command, in another case, runs the command.
    tabmodule::curlibp()->topfolders->item.append(platform::New<topfolder>(QStringLiteral("list recent first"), 0));
    panel->Refreshtopfolders();
    model->currenttopfolder = 1;
    // Row 5 is the new folder, but its text equals "List Recent First" apart from case and
    // commands are matched first. The option, on since earlier, goes off, and the current row
    // stays 1 instead of becoming 5.
    panel->MenuSelectionev(topMenu(5));
    EXPECT_FALSE(model->listrecentfirst);
    EXPECT_EQ(model->currenttopfolder, 1);
}

TEST_F(Fixture, TypedNamesReachTheTopFolderModelByTag)
{
    layout(0, 0, 200, 300);
    const Ref<sourcesext>& model = mawra::sourcesextp;
    // The arguments are the code, the tag that says what the name is for, and the name typed. The
    // tag is matched without regard to case, as the capitals here show.
    panel->actione(54, Variant("NewTopFolder"), Variant("Jazz"), Variant(), Variant());
    ASSERT_EQ(panel->topfolderpop->Item.size(), 6);
    EXPECT_EQ(panel->topfolderpop->Item.value(qsizetype(model->currenttopfolder)), "Jazz") << "made current";
    // Renaming applies to the current top folder, so this relies on Jazz having become current
    // when it was made.
    panel->actione(54, Variant("renametopfolder"), Variant("Blues"), Variant(), Variant());
    EXPECT_TRUE(panel->topfolderpop->Item.contains("Blues"));
    EXPECT_FALSE(panel->topfolderpop->Item.contains("Jazz"));
    // Another code or tag does nothing.
    panel->actione(53, Variant("newtopfolder"), Variant("Soul"), Variant(), Variant());
    panel->actione(54, Variant("rename lib"), Variant("Soul"), Variant(), Variant());
    EXPECT_EQ(panel->topfolderpop->Item.size(), 6);
}

// "New Top Folder..." opens the name dialog over the window with its preset
// selected; the name typed and Return make the folder; "Rename" proposes the
// current folder's name; Escape sends nothing.
TEST_F(Fixture, TheNameDialogAsksForTopFolderNamesAndAnswersThePanel)
{
    layout(0, 0, 200, 300);
    panel->MenuSelectionev(topMenu(itemOf("New Top Folder...")));
    ASSERT_TRUE(namewinSkin::exists());
    Ref<namewinSkin> dialog = namewinSkin::instance();
    EXPECT_EQ(dialog->NameField->Text(), QStringLiteral("New Top Folder"));
    // All 14 characters of "New Top Folder" are selected, so the first key typed replaces the
    // preset and the name becomes "Jazz" alone.
    EXPECT_EQ(dialog->NameField->SelLength(), 14);
    // The keys go to the canvas of the dialog's own window, where the name field is drawn, and not
    // to the panel's canvas.
    QWidget* field = dialog->window()->pg()->canvas();
    QTest::keyClicks(field, QStringLiteral("Jazz"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(namewinSkin::exists());
    ASSERT_TRUE(panel->topfolderpop->Item.contains(QStringLiteral("Jazz")));

    // Rename has something to propose because the new folder became the current one.
    panel->MenuSelectionev(topMenu(itemOf("Rename")));
    ASSERT_TRUE(namewinSkin::exists());
    // Fetched again, because the variable still holds the first dialog, which Return has closed.
    dialog = namewinSkin::instance();
    EXPECT_EQ(dialog->NameField->Text(), QStringLiteral("Jazz"));
    QTest::keyClick(dialog->window()->pg()->canvas(), Qt::Key_Escape);
    EXPECT_FALSE(namewinSkin::exists());
    EXPECT_TRUE(panel->topfolderpop->Item.contains(QStringLiteral("Jazz")));
}

TEST_F(Fixture, RefreshesRefillThePopupsAndMendTheCurrentTopFolder)
{
    const Ref<sourcesext>& model = mawra::sourcesextp;
    struct Case {
        std::int64_t current, expected;
    };
    // Of the five rows, 2 is the separator and 9 lies past the end, so both fall back to row 0.
    // Row 4 is Pop and row 1 an entry of the program; both are valid and stay.
    for (const Case c : {Case{2, 0}, Case{9, 0}, Case{4, 4}, Case{1, 1}}) {
        model->currenttopfolder = c.current;
        panel->Refreshtopfolders();
        EXPECT_EQ(model->currenttopfolder, c.expected) << "from " << c.current;
    }
    EXPECT_EQ(panel->topfolderpop->Item.size(), 5);

    // A third library is added and made current behind the panel's back, so both pop-ups are out
    // of date until the refresh.
    tabmodule::libraries().append(platform::New<plitLibrary>());
    tabmodule::curlib = 2;
    panel->RefreshLibs();
    EXPECT_EQ(panel->libpopup->Item, (QStringList{"Main Library", "Club", "Library"}));
    EXPECT_EQ(panel->libpopup->listn(), 2) << "the selector answers with the current library";
    // Refreshing the libraries refills the top folders too. Rock and Pop belong to the first
    // library and must be gone, leaving the three program entries.
    EXPECT_EQ(panel->topfolderpop->Item, (QStringList{"All Playlists", "Not In Any", "-"}))
        << "the new library's own top folders";
}

TEST_F(Fixture, SourceListReactionReloadsAndShowsTheSetting)
{
    layout(0, 0, 200, 300);
    const std::int64_t loads = mawra::playlistmenuc->loads;
    // Set directly and not by a click, so the button can only show it if the reaction passes the
    // setting on.
    Globals::ShowiTunesPlaylistsValue = true;
    sourcespanel::SourceListChanged();
    EXPECT_EQ(mawra::playlistmenuc->loads, loads + 1);
    EXPECT_TRUE(panel->iTunesButton->ToggleValue);
}

TEST_F(Fixture, GrabOfTheLaidOutPanel)
{
    Globals::Prefs->SetInt(QStringLiteral("multiple libs"), 1);
    Globals::ctab->ShowLibrarySub[7] = true;
    Globals::ctab->ShowLibrarySub[14] = true;
    layout(10, 10, 260, 360);
    // The source list in its host with one column, filled with the
    // library's rows, as the window's construction leaves it.
    const Ref<SourceListbox>& sources = panel->playlistmenucp;
    // The host has no list as made, so the test binds one and gives it row height, font and column
    // before loading; the drawing below needs all of these.
    panel->playlistmenucviewp->SetItem(sources);
    sources->DefaultRowHeight(-1, 18);
    sources->DefaultTextSize = 12;
    sources->DefaultFont = QStringLiteral("Geneva");
    sources->UpdateColumns(Globals::SingleColumnStore(QString(), 1000), 0);
    sources->LoadList(-1, false);
    // Guards the pixel checks: with no rows loaded there would be no text to find.
    ASSERT_GE(sources->ListCount(), 4);
    canvas->DrawAll(nullptr, false, 0);
    // The cut starts at the canvas corner, so canvas positions are also image positions. Its 300
    // by 400 hold the whole panel, which ends at 270 and 370.
    const QImage image = canvas->dbpv->pv->image().copy(0, 0, 300, 400);
    guitest::saveScreen(sourcespaneltest::label, QStringLiteral("sourcespanel"), image);
    // The rows draw over the list host: its first row is not one colour.
    const Ref<plistertsyd>& host = panel->playlistmenucviewp;
    // Rows are 18 high, so 9 below the host's top runs through the middle of the first row, where
    // its text should be. The first pixel is the reference the rest of the line is compared with.
    const QRgb first = image.pixel(int(host->lef + 2), int(host->topp + 9));
    bool rowDrawn = false;
    for (int x = int(host->lef) + 2; x < int(host->lef + host->wid) - 2 && !rowDrawn; ++x)
        rowDrawn = image.pixel(x, int(host->topp + 9)) != first;
    EXPECT_TRUE(rowDrawn) << "the first source row shows its text";
    // The buttons draw over the canvas background inside their rectangles.
    for (const Ref<genbutra>& b : {panel->NewPlaylistButton, panel->DeletePlaylistButton, panel->iTunesButton}) {
        const QRect box(int(b->lef), int(b->topp), int(b->wid), int(b->hei));
        bool drawn = false;
        // Looks along the button's middle line, 4 pixels in from either end to keep clear of the
        // edges, and stops at the first pixel that is not background.
        for (int x = box.left() + 4; x < box.right() - 4 && !drawn; ++x)
            drawn = hosttest::at(image, x, box.center().y()) != hosttest::background;
        EXPECT_TRUE(drawn) << b->s_name;
    }
}
