// The list key actions on the library panel's other controls: the search
// field, the artwork strip (the page back turns it even while hidden, the
// other steps only while shown), the keyboard focus between the library
// list and the main playlist, the playlist panel's two lists, the
// transition view and the list-scroll factor.
#include "tests/ui/commands/listkeys/listkeystest.h"

#include "input/midi/midimod.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

using ListViewKeys = listkeystest::Fixture;

TEST_F(ListViewKeys, SearchSelectFocusesTheFieldWithItsWholeTextSelectedAndClearEmptiesIt)
{
    const Ref<searchfieldsc>& field = mawra::searchfieldp;
    ASSERT_TRUE(field);
    field->Text(0, QStringLiteral("house"));
    field->SelStart(false, 2);
    focusLibrary();

    press(QStringLiteral("Lists: search select"));
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(field));
    EXPECT_EQ(field->SelStart(), 0);
    EXPECT_EQ(field->SelLength(), 5);

    press(QStringLiteral("Lists: clear search"));
    EXPECT_TRUE(field->Text().isEmpty());
    EXPECT_EQ(field->SelLength(), 0);
}

TEST_F(ListViewKeys, ArtworkKeysMoveTheStripOnlyWhileShownExceptThePageBack)
{
    // Ten albums on a strip of four covers a page, standing at cover 4.
    const Ref<ArtworkBrowserClasssc> grid = panel->ArtworkBrowser;
    ASSERT_TRUE(grid);
    const Ref<songListsc> library = panel->tlistp;
    struct Case {
        bool shown;
        std::int64_t scroll;   // after the five keys
        std::int64_t filter;   // Code of the album filter, 0 for none
    };
    // Shown: back a page to 0, forward to 4, then Previous starts from the
    // position before the last turn (0) and the two Next steps reach album 2.
    for (const Case c : {Case{false, 0, 0}, Case{true, 0, 102}}) {
        SCOPED_TRACE(c.shown ? "shown" : "hidden");
        library->AlbumFilter(nullptr);
        grid->AlbumItems.clear();
        grid->Art.clear();
        for (std::int64_t i = 0; i < 10; ++i) {
            auto album = New<zembrioartworkitem>();
            album->streamposition = 100 + i;
            album->dataposition = 1000 + i;
            grid->AlbumItems.append(album);
            grid->Art.append(album);
        }
        grid->Count = 10;
        grid->wid = 600;
        grid->hei = 130;
        grid->scroll = 4;
        grid->naviinit = -1;
        grid->s_Visibleget(c.shown);
        for (const char* name : {"Lists: Artwork Browser Previous Page", "Lists: Artwork Browser Next Page",
                                 "Lists: Artwork Browser Previous", "Lists: Artwork Browser Next",
                                 "Lists: Artwork Browser Next"})
            press(QString::fromLatin1(name));
        EXPECT_EQ(grid->scroll, c.scroll);
        const Ref<zembrioartworkitem> filter = library->AlbumFilter();
        EXPECT_EQ(filter ? filter->Code() : 0, c.filter);
    }
    library->AlbumFilter(nullptr);
}

TEST_F(ListViewKeys, SwitchBetweenLibraryAndPlaylistMovesTheFocusBetweenTheTwoLists)
{
    auto host = New<plistertsyd>();
    host->s_name = QStringLiteral("playlisthost");
    host->bounder(0, 620, 300, 60);
    host->AddTo(canvas, 0, 620);
    host->SetItem(live);
    const Ref<songListsc> library = panel->tlistp;
    const auto press = [] { listkeystest::Fixture::press(QStringLiteral("Lists: Switch Between Library/Playlist")); };

    focusLibrary();
    press();
    EXPECT_TRUE(live->HasFocus);
    EXPECT_FALSE(library->HasFocus);
    press();
    EXPECT_TRUE(library->HasFocus);
    EXPECT_FALSE(live->HasFocus);

    // Neither focused: the one that had the focus last, else the playlist.
    canvas->SetFocusedControl(nullptr);
    ASSERT_FALSE(library->HasFocus || live->HasFocus);
    press();
    EXPECT_TRUE(library->HasFocus) << "the library list had it last";
    canvas->SetFocusedControl(nullptr);
    maw::LastFocus = nullptr;
    press();
    EXPECT_TRUE(live->HasFocus);

    canvas->SetFocusedControl(nullptr);
    host->SetItem(nullptr);
    maw::LastFocus = nullptr;
}

TEST_F(ListViewKeys, MainPlaylistRequestsFlipsThePanelOnlyInATabOfferingTheRequests)
{
    const Ref<plistertsyd> savedHost = mawra::sublistview;
    const Ref<songListsc> savedRequests = mawra::requestsbox;
    auto host = New<plistertsyd>();
    host->bounder(0, 620, 300, 60);
    host->AddTo(canvas, 0, 620);
    host->SetItem(live);
    auto requests = New<songListsc>();
    requests->Construct();
    mawra::sublistview = host;
    mawra::requestsbox = requests;
    const auto shown = [&] { return host->Item == Ref<plisterSuper>(requests) ? "requests" : "playlist"; };

    tab->ShowPlaylistSub[2] = false;
    press(QStringLiteral("Lists: Main Playlist/Requests"));
    EXPECT_STREQ(shown(), "playlist") << "the tab offers no Requests list";
    tab->ShowPlaylistSub[2] = true;
    press(QStringLiteral("Lists: Main Playlist/Requests"));
    EXPECT_STREQ(shown(), "requests");
    press(QStringLiteral("Lists: Main Playlist/Requests"));
    EXPECT_STREQ(shown(), "playlist");

    host->SetItem(nullptr);
    mawra::sublistview = savedHost;
    mawra::requestsbox = savedRequests;
    requests->preparetoClose();
}

TEST_F(ListViewKeys, TheTransitionViewFollowsEditTransitionAndTheEditingAdds)
{
    const Ref<transViewsc> savedView = mawra::fadeview;
    const std::int64_t savedMode = Globals::MixModeValue;
    mawra::fadeview = New<transViewsc>();
    Globals::MixModeValue = 2; // automatic: every transition of the playlist can be shown

    live->LoadPlaylist(New<plitlivie>(songs(5)), -1);
    live->rTopRow = 1;
    live->listn(false, 3);
    press(QStringLiteral("Lists: Edit Transition"));
    EXPECT_EQ(live->audioNavi, 2) << "the current row counted from the start row";

    struct Case {
        const char* name;
        std::int64_t transition;
    };
    const Case cases[] = {
        {"Lists: add selected to Main Playlist (Edit)", 3},             // the first added entry
        {"Lists: add selected to Main Playlist Before Last (Edit)", 2}, // in front of the last row
        {"Lists: add selected to Main Playlist Top (Edit)", 0},
        {"Lists: add selected to Main Playlist", -1},                   // no edit: the view stays
    };
    focusLibrary();
    for (const Case& c : cases) {
        live->LoadPlaylist(New<plitlivie>(songs(3)), -1);
        live->rTopRow = 0;
        live->audioNavi = -1;
        selectRows({1, 3});
        press(QString::fromLatin1(c.name));
        EXPECT_EQ(live->audioNavi, c.transition) << c.name;
    }
    mawra::fadeview = savedView;
    Globals::MixModeValue = savedMode;
}

TEST_F(ListViewKeys, ControllerScrollSwitchesTheListScrollFactorBetweenOneAndTen)
{
    const std::int64_t saved = midiMod::listsscroll10x;
    std::vector<std::int64_t> factors;
    for (const std::int64_t start : {1, 10, 3}) {
        midiMod::listsscroll10x = start;
        press(QStringLiteral("Lists: Controller Scroll 1x/10x"));
        factors.push_back(midiMod::listsscroll10x);
    }
    EXPECT_EQ(factors, (std::vector<std::int64_t>{10, 1, 1}));
    midiMod::listsscroll10x = saved;
}

} // namespace
