// The library track list's events reach the library panel: the status line
// goes to the panel's status bar, the letter flags to its letter bar, the
// browser question to the tab, and removal from the library asks first
// unless the setting says otherwise.
#include "tests/ui/songlist/painttest.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"

#include "base/settings/prefs.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/decks/ppla.h"
#include "model/lists/playlistkinds.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A prelisten player whose play state the test sets.
class PrelistenDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

class TlistTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // The top-folder controller that the library list reports its
        // playlists to.
        mawra::sourcesextp = platform::New<sourcesext>();
        mawra::libraryarea = New<LibraryContainer>();
        mawra::libraryarea->statusbar = New<StatusBarsc>();
        mawra::libraryarea->Alphabets = New<AlphabetCanvasClasssc>();
    }
    void TearDown() override
    {
        if (areyousurewinskin::exists())
            areyousurewinskin::instance()->Save(false);
        if (tlist)
            tlist->preparetoClose();
        tlist = nullptr;
        mawra::libraryarea = nullptr;
        mawra::tlistview = nullptr;
        mawra::drawerlist = nullptr;
        mawra::playlistmenuc = nullptr;
        mawra::searchfieldp = nullptr;
        mawra::PreviewItem = nullptr;
        maw::PreviewPlayer = nullptr;
        maw::LastFocus = nullptr;
        maw::songlistMenuList = nullptr;
        maw::songlistMenuRow = -1;
        maw::songlistMenuText.clear();
        mawra::sourcesextp = nullptr;
        painttest::Fixture::TearDown();
    }
    void makeTlist(const Ref<plitli>& playlist)
    {
        makeCanvas(500, 300);
        host = New<plistertsyd>();
        host->bounder(10, 10, 440, 240);
        host->AddTo(canvas, 10, 10);
        tlist = New<tlistsc>();
        tlist->Construct();
        tlist->DefaultRowHeight(lineHeight, lineHeight);
        tlist->DefaultTextSize = 12;
        tlist->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(tlist);
        tlist->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}}), 1);
        tlist->LoadPlaylist(New<plitlivie>(playlist), -1);
        mawra::tlist = tlist;
        mawra::tlistview = host;
    }
    Ref<tlistsc> tlist;
};

TEST_F(TlistTest, StatusLineReachesThePanelStatusBar)
{
    makeTlist(songs(3));
    const QString loaded = mawra::libraryarea->statusbar->textval;
    EXPECT_TRUE(loaded.contains(QStringLiteral("items"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QStringLiteral("selected")));
    // A click through the canvas selects a row; the bar follows.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(30, 8));
    EXPECT_EQ(mawra::libraryarea->statusbar->textval, loaded + QStringLiteral("  1 selected"));
}

TEST_F(TlistTest, LetterFlagsAndBrowserQuestionGoToThePanelAndTab)
{
    makeTlist(songs(2));
    std::array<bool, 27> flags{};
    flags[3] = true;
    tlist->AlphabetsAvailable(flags);
    EXPECT_EQ(mawra::libraryarea->Alphabets->HasAlpha, flags);
    Globals::ctab->ShowBrowser(true);
    EXPECT_TRUE(tlist->BrowserVisiblee());
    Globals::ctab->ShowBrowser(false);
    EXPECT_FALSE(tlist->BrowserVisiblee());
}

TEST_F(TlistTest, RemovingFromTheLibraryAsksUnlessTheSettingIsOff)
{
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    for (const Ref<plitli>& entries = songs(3); const auto& entry : entries->itemvalue)
        library->itemvalue.append(entry);
    makeTlist(library);
    tlist->listn(true, 1);
    tlist->RemoveSelected(0);
    EXPECT_EQ(tlist->ListCount(), 3); // asked first: nothing removed yet
    ASSERT_TRUE(areyousurewinskin::exists());
    areyousurewinskin::instance()->Save(false);
    EXPECT_EQ(tlist->ListCount(), 3);

    Globals::Prefs->SetInt(QStringLiteral("confirm lib remove"), 0);
    tlist->listn(true, 1);
    tlist->RemoveSelected(0);
    ASSERT_EQ(tlist->ListCount(), 2);
    EXPECT_EQ(tlist->plit(1)->oso->titlevalue, QStringLiteral("Title 2"));
    EXPECT_FALSE(tlist->libraryconfirmed);
}

// A context click opens the song-list menu with the text of the field under
// the mouse; a plain click opens nothing.
TEST_F(TlistTest, ContextClickOpensTheMenuWithTheClickedField)
{
    makeTlist(songs(3));
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(30, 8 + lineHeight));
    EXPECT_EQ(maw::songlistMenuRow, -1);
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, at(30, 8 + 2 * lineHeight));
    EXPECT_EQ(maw::songlistMenuRow, 2);
    EXPECT_EQ(maw::songlistMenuText, QStringLiteral("Title 2"));
    EXPECT_EQ(maw::songlistMenuList, tlist);
}

// Prelisten follows the selection only while the player plays, "prel
// double" is 1, the song differs and the entry is no search entry.
TEST_F(TlistTest, PrelistenFollowsTheSelectionWhileThePlayerPlays)
{
    guitest::MawRequests requests;
    struct Case {
        const char* name;
        int prelDouble;
        bool playing;
        bool sameSong;
        bool search;
        bool loads;
    } cases[] = {
        {"playing", 1, true, false, false, true},
        {"stopped", 1, false, false, false, false},
        {"setting off", 0, true, false, false, false},
        {"same song", 1, true, true, false, false},
        {"search entry", 1, true, false, true, false},
    };
    makeTlist(songs(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto deck = New<PrelistenDeck>();
        deck->playing = c.playing;
        deck->TheItem = c.sameSong ? tlist->plit(1) : tlist->plit(0);
        maw::PreviewPlayer = deck;
        requests.lastPreview = nullptr;
        Globals::Prefs->SetInt(QStringLiteral("prel double"), c.prelDouble);
        tlist->plit(1)->searchLink = c.search ? 1 : 0;
        tlist->listn(true, 1);
        tlist->Changee(false);
        EXPECT_EQ(requests.lastPreview == tlist->plit(1), c.loads);
        tlist->plit(1)->searchLink = 0;
    }
}

TEST_F(TlistTest, DoubleClickPrelistensOneRowOrFollowsASearch)
{
    guitest::MawRequests requests;
    makeTlist(songs(3));
    Globals::ctab->ShowLibrarySub[4] = false;
    tlist->listn(true, 1);
    tlist->DoubleClicke(0, 0);
    EXPECT_FALSE(requests.lastPreview) << "the tab shows no prelisten player";

    Globals::ctab->ShowLibrarySub[4] = true;
    tlist->SelectAll();
    tlist->DoubleClicke(0, 0);
    EXPECT_FALSE(requests.lastPreview) << "several rows selected";

    tlist->listn(true, 2);
    tlist->DoubleClicke(0, 0);
    EXPECT_EQ(requests.lastPreview, tlist->plit(2));

    // A search entry shows the library with its search, even without the
    // prelisten player.
    Globals::ctab->ShowLibrarySub[4] = false;
    requests.lastPreview = nullptr;
    tlist->plit(0)->searchLink = 1;
    tlist->plit(0)->oso->path(QStringLiteral("Artist 1"));
    tlist->listn(true, 0);
    tlist->DoubleClicke(0, 0);
    EXPECT_FALSE(requests.lastPreview);
    ASSERT_TRUE(tlist->Current);
    EXPECT_EQ(tlist->Current->playlist, tabmodule::libraryPlaylist());
    EXPECT_EQ(tlist->Current->SearchStringvalue, QStringLiteral("Artist 1"));
}

TEST_F(TlistTest, GotFocusMakesItTheFocusedList)
{
    makeTlist(songs(1));
    tlist->GotFocus();
    EXPECT_EQ(maw::LastFocus, tlist);
}

// With "prel remem" on, showing a playlist with a remembered entry loads it
// into the prelisten player without playing; showing it again right after
// restores nothing; another remembered playlist in between lets it restore.
TEST_F(TlistTest, ARememberedPrelistenEntryIsRestoredOncePerVisit)
{
    guitest::MawRequests requests;
    Globals::Prefs->SetInt(QStringLiteral("prel remem"), 1);
    const Ref<plitli> a = songs(3);
    a->UniqueID = 11;
    a->prel = 2;
    const Ref<plitli> b = songs(2);
    b->UniqueID = 12;
    b->prel = 0;
    auto deck = New<PrelistenDeck>();
    maw::PreviewPlayer = deck;
    makeTlist(a);
    EXPECT_EQ(requests.lastPreview, tlist->plit(2));

    requests.lastPreview = nullptr;
    tlist->LoadPlaylist(New<plitlivie>(a), -1);
    EXPECT_FALSE(requests.lastPreview) << "the same playlist again restores nothing";

    tlist->LoadPlaylist(New<plitlivie>(b), -1);
    EXPECT_EQ(requests.lastPreview, tlist->plit(0));
    tlist->LoadPlaylist(New<plitlivie>(a), -1);
    EXPECT_EQ(requests.lastPreview, tlist->plit(2));

    Globals::Prefs->SetInt(QStringLiteral("prel remem"), 0);
    requests.lastPreview = nullptr;
    tlist->LoadPlaylist(New<plitlivie>(b), -1);
    EXPECT_FALSE(requests.lastPreview) << "the setting off restores nothing";
}

// After a load the search field shows the view's search, keeping as many
// characters selected at its end as stood behind the caret.
TEST_F(TlistTest, TheSearchFieldTakesTheLoadedViewsSearch)
{
    auto field = New<searchfieldsc>();
    field->Text(0, QStringLiteral("abcdef"));
    field->SelStart(false, 4);
    mawra::searchfieldp = field;
    const Ref<plitli> playlist = songs(2);
    auto view = New<plitlivie>(playlist);
    view->SearchStringvalue = QStringLiteral("rock");
    makeTlist(songs(1));
    tlist->LoadPlaylist(view, -1);
    EXPECT_EQ(field->Text(), QStringLiteral("rock"));
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(field->SelLength(), 2);

    // A typed search pending keeps the field as it is.
    mawra::SearchTicks = 5;
    view->SearchStringvalue = QStringLiteral("jazz");
    tlist->LoadPlaylist(view, -1);
    EXPECT_EQ(field->Text(), QStringLiteral("rock"));
    EXPECT_EQ(mawra::SearchTicks, 0);
}

// An editable user playlist chosen while the tab shows the drawer list goes
// to the drawer list; the library playlist and folders stay in the library
// list.
TEST_F(TlistTest, EditablePlaylistsGoToTheDrawerListWhenItIsShown)
{
    makeTlist(songs(2));
    auto drawer = New<drawerlistsc>();
    drawer->Construct();
    mawra::drawerlist = drawer;
    Globals::ctab->ShowLibrarySub[7] = true;

    auto user = songs(2);
    user->Name(QStringLiteral("Mine"));
    ASSERT_TRUE(Module2::IsEditablePlaylist(user));
    auto view = New<plitlivie>(user);
    EXPECT_TRUE(tlist->CheckDrawerListe(view));
    EXPECT_EQ(drawer->Current, view);

    auto folder = songs(0);
    folder->IsFolder = true;
    EXPECT_FALSE(tlist->CheckDrawerListe(New<plitlivie>(folder)));
    EXPECT_FALSE(tlist->CheckDrawerListe(New<plitlivie>(tabmodule::libraryPlaylist())));

    Globals::ctab->ShowLibrarySub[7] = false;
    EXPECT_FALSE(tlist->CheckDrawerListe(New<plitlivie>(songs(1))));
    drawer->preparetoClose();
}

// The locations list shows while the library list shows a file-browser
// listing; the layout runs only when that changes.
TEST_F(TlistTest, TheLocationsListFollowsFileBrowserListings)
{
    makeTlist(songs(2));
    const std::int64_t layouts = maw::UpdUICount;
    tlist->Current = New<plitlivie>(New<filebrowserplitli>());
    tlist->FileBrowserupd();
    EXPECT_TRUE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 1);
    tlist->Current = New<plitlivie>(New<filebrowserplitli>());
    tlist->FileBrowserupd();
    EXPECT_EQ(maw::UpdUICount, layouts + 1) << "another folder listing changes nothing";
    tlist->Current = New<plitlivie>(songs(1));
    tlist->FileBrowserupd();
    EXPECT_FALSE(mawra::libraryarea->ShowFileBrowser);
    EXPECT_EQ(maw::UpdUICount, layouts + 2);
}

// The free-standing artwork browser takes the last load phase's entries
// while its view is shown, and nothing while it is hidden.
TEST_F(TlistTest, TheArtworkBrowserPanelTakesTheLastPhasesEntriesWhileShown)
{
    makeTlist(songs(3));
    auto panel = New<artworkbrowserdev>();
    panel->Constructor();
    panel->view->tlist = tlist;
    ArtworkModule::artworkbrowserdevp = panel;
    tlist->PhaseItems[4] = New<ItemContainer>();
    tlist->PhaseItems[4]->Item = {0, 2};
    // A load starts the grid at its top; the songs have no artwork, so the
    // grid stays empty.
    panel->view->scrollpositionv = 5;
    panel->view->s_Visibleget(false);
    tlist->LoadArtworkBrowser();
    EXPECT_EQ(panel->view->scrollpositionv, 5) << "hidden: nothing loaded";
    panel->view->s_Visibleget(true);
    tlist->LoadArtworkBrowser();
    EXPECT_EQ(panel->view->scrollpositionv, 0) << "shown: the phase's entries loaded";
    EXPECT_EQ(panel->view->Count, 0);
    ArtworkModule::artworkbrowserdevp = nullptr;
}

} // namespace
