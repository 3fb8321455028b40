// The main playlist list over fake decks: how many rows stay in place in
// each mix mode, that edits leave them alone, the pause armed from the
// special entries after the current entry, the temporary fade-out entry, the
// prelisten mark and the caption of the empty list.
#include "tests/ui/songlist/painttest.h"

#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/settings/prefmo.h"
#include "platform/gui/keystate.h"
#include "input/keys/timedhooks.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/transitions/transviewsc.h"
#include "tests/support/mawrequests.h"

using platform::New;
using platform::Ref;

namespace {

// A main deck whose playing state the test sets.
class FakeDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

class SublistTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        savedMode = Globals::MixModeValue;
        savedNow = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        savedAutomated = amo::SetPauseAfterCurrentSongAutomated;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        Colormods::LoadColors();
        decks = {New<FakeDeck>(), New<FakeDeck>()};
        mawra::pla = {decks[0], decks[1]};
    }
    void TearDown() override
    {
        mawra::pla.clear();
        mawra::editorplayer = nullptr;
        mawra::fadeview = nullptr;
        mawra::sublist = nullptr;
        mawra::sublistview = nullptr;
        mawra::playlistarea = nullptr;
        maw::songlistMenuRow = -1;
        maw::songlistMenuText.clear();
        maw::songlistMenuList = nullptr;
        maw::LastFocus = nullptr;
        prefmo::mainplaylistnavi = savedNavi;
        platform::KeyState::Clear();
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedNow;
        Globals::otherdeck = savedOther;
        amo::SetPauseAfterCurrentSongAutomated = savedAutomated;
        if (sub)
            sub->preparetoClose();
        sub = nullptr;
        painttest::Fixture::TearDown();
    }

    // A main playlist of songs with these action codes (0: an ordinary song
    // "Title n"), shown in a sublist on the canvas.
    void makeSub(const std::vector<std::int64_t>& actions)
    {
        auto playlist = songs(int(actions.size()));
        for (std::size_t n = 0; n < actions.size(); ++n)
            if (actions[n] != 0) {
                playlist->itemvalue[qsizetype(n)]->oso->Action = actions[n];
                playlist->itemvalue[qsizetype(n)]->oso->SetTitle(QStringLiteral("Special %1").arg(actions[n]));
            }
        makeCanvas(420, 260);
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("sublist");
        host->bounder(10, 10, 380, 220);
        host->AddTo(canvas, 10, 10);
        sub = New<sublistsc>();
        sub->Construct();
        sub->DefaultRowHeight(lineHeight, lineHeight);
        sub->DefaultTextSize = 12;
        sub->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(sub);
        sub->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}, {{QStringLiteral("Artist")}, 150}}), 1);
        sub->LoadPlaylist(New<plitlivie>(playlist), -1);
        mawra::sublist = sub;
        mawra::sublistview = host;
    }
    QString titleAt(std::int64_t row) const { return sub->plit(row)->oso->titlevalue; }

    std::vector<Ref<FakeDeck>> decks;
    Ref<sublistsc> sub;
    std::int64_t savedMode = 0, savedNow = 0, savedOther = 1, savedAutomated = 0;
    std::int64_t savedNavi = prefmo::mainplaylistnavi;
};

struct LockCase {
    const char* name;
    std::int64_t mode;
    bool nowPlays;
    bool otherPlays;
    std::int64_t topRow;
    std::vector<std::int64_t> actions;
    std::int64_t locked;
};

TEST_F(SublistTest, LockedRowsFollowMixModeDecksAndCurrentEntry)
{
    const std::vector<std::int64_t> eight(8, 0);
    const std::vector<LockCase> cases = {
        {"automatic, now-playing deck only", 2, true, false, 0, eight, 1},
        {"automatic, both decks", 2, true, true, 0, eight, 2},
        {"automatic, now-playing deck only, three played above", 2, true, false, 3, eight, 4},
        {"automatic, both decks, three played above", 2, true, true, 3, eight, 5},
        {"semi-automatic, now-playing deck only", 1, true, false, 0, eight, 1},
        {"manual, both decks", 0, true, true, 3, eight, 0},
        {"automatic, both decks stopped", 2, false, false, 3, eight, 0},
        {"automatic, only the other deck", 2, false, true, 0, eight, 2},
        {"automatic, current is the last audio entry, both decks", 2, true, true, 7, eight, 1},
        {"automatic, pause entry between current and next", 2, true, true, 0, {0, 1, 0, 0, 0}, 3},
        {"automatic, text line and pause entry after current", 2, true, true, 1, {0, 0, 2, 1, 0, 0}, 5},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeSub(c.actions);
        Globals::MixModeValue = c.mode;
        decks[0]->playing = c.nowPlays;
        decks[1]->playing = c.otherPlays;
        sub->rTopRow = c.topRow;
        EXPECT_EQ(sub->LockedRow(), c.locked);
        sub->preparetoClose();
        sub = nullptr;
        dropList();
    }
}

TEST_F(SublistTest, LockedRowsFollowTheNowPlayingDeckNumber)
{
    makeSub(std::vector<std::int64_t>(6, 0));
    Globals::MixModeValue = 2;
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    decks[1]->playing = true; // deck B plays now, deck A waits
    EXPECT_EQ(sub->LockedRow(), 1);
    decks[0]->playing = true;
    EXPECT_EQ(sub->LockedRow(), 2);
}

TEST_F(SublistTest, RemovingRowsLeavesTheLockedRowsInPlace)
{
    makeSub(std::vector<std::int64_t>(6, 0));
    Globals::MixModeValue = 2;
    decks[0]->playing = true;
    decks[1]->playing = true;
    ASSERT_EQ(sub->LockedRow(), 2);
    sub->bRemoveRows({0, 1, 2, 3}, true, false);
    ASSERT_EQ(sub->ListCount(), 4);
    EXPECT_EQ(titleAt(0), QStringLiteral("Title 0"));
    EXPECT_EQ(titleAt(1), QStringLiteral("Title 1"));
    EXPECT_EQ(titleAt(2), QStringLiteral("Title 4"));

    // In manual mode the same edit takes the rows it names.
    Globals::MixModeValue = 0;
    sub->bRemoveRows({0, 1}, true, false);
    ASSERT_EQ(sub->ListCount(), 2);
    EXPECT_EQ(titleAt(0), QStringLiteral("Title 4"));
}

TEST_F(SublistTest, GrabsOfTheLockedRows)
{
    makeSub({0, 0, 0, 1, 0, 0, 0, 0});
    Globals::MixModeValue = 2;
    decks[0]->playing = true;
    decks[1]->playing = true;
    sub->rTopRow = 2;
    ASSERT_EQ(sub->LockedRow(), 5); // three entries down to the one after the pause entry
    const QImage shot = drawn();
    guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("sublist-locked-rows"), shot);
    // Every row is drawn: text ink in the first and the last row.
    for (int row : {0, 7}) {
        const int top = int(host->topp + row * lineHeight);
        const platform::Color back = painttest::colourOf(shot.pixel(380, top + 2));
        EXPECT_GT(painttest::inkAgainst(shot, QRect(12, top + 1, 150, 14), back), 10) << "row " << row;
    }
}

struct ArmCase {
    const char* name;
    std::vector<std::int64_t> actions; // the current entry is row 0
    std::int64_t armed;
};

TEST_F(SublistTest, SpecialEntriesAfterTheCurrentEntryArmThePause)
{
    const std::vector<ArmCase> cases = {
        {"pause playlist", {0, 1, 0}, 1},
        {"fade out", {0, 3, 0}, 1},
        {"fade out and new recording file", {0, 4, 0}, 2},
        {"temporary fade out", {0, 5, 0}, 1},
        {"text line passed over before a new-file fade", {0, 2, 4, 0}, 2},
        {"pause entry after the next ordinary song", {0, 0, 1}, 0},
        {"text line only", {0, 2, 0}, 0},
    };
    for (const ArmCase& c : cases) {
        SCOPED_TRACE(c.name);
        amo::SetPauseAfterCurrentSongAutomated = 0;
        makeSub(c.actions);
        sub->topRowChanged();
        EXPECT_EQ(amo::SetPauseAfterCurrentSongAutomated, c.armed);
        sub->preparetoClose();
        sub = nullptr;
        dropList();
    }
}

TEST_F(SublistTest, TemporaryFadeOutEntryIsTakenOutOnlyFromTheSecondRow)
{
    // Removed even though the decks lock the first rows.
    makeSub({0, 5, 0});
    Globals::MixModeValue = 2;
    decks[0]->playing = true;
    decks[1]->playing = true;
    EXPECT_TRUE(sub->pauseplaylistaction_fadeout());
    ASSERT_EQ(sub->ListCount(), 2);
    EXPECT_EQ(titleAt(1), QStringLiteral("Title 2"));
    EXPECT_FALSE(sub->pauseplaylistaction_fadeout_remove()); // gone already

    struct Kept {
        const char* name;
        std::vector<std::int64_t> actions;
    };
    for (const Kept& c : {Kept{"pause entry in the second row", {0, 1, 0}}, Kept{"one row", {5}},
                          Kept{"fade-out entry in the third row", {0, 0, 5}}}) {
        SCOPED_TRACE(c.name);
        sub->preparetoClose();
        dropList();
        makeSub(c.actions);
        EXPECT_FALSE(sub->pauseplaylistaction_fadeout_remove());
        EXPECT_EQ(sub->ListCount(), std::int64_t(c.actions.size()));
    }
}

TEST_F(SublistTest, PrelistenMarkFollowsTheMainPlaylistPrelistenPlayer)
{
    makeSub({0, 0});
    const Ref<::plit> first = sub->plit(0);
    const Ref<::plit> second = sub->plit(1);
    EXPECT_TRUE(sub->PreviewItem(nullptr)); // no player: two missing songs match
    EXPECT_FALSE(sub->PreviewItem(first));
    mawra::editorplayer = New<FakeDeck>();
    mawra::editorplayer->TheItem = New<::plit>(first->oso); // another entry, same song
    EXPECT_TRUE(sub->PreviewItem(first));
    EXPECT_FALSE(sub->PreviewItem(second));
    EXPECT_FALSE(sub->PreviewItem(nullptr));
}

TEST_F(SublistTest, EmptyListShowsItsCaptionCentred)
{
    // Pixels in the text colour of the caption; the row stripes and column
    // lines behind it are other colours.
    const auto captionInk = [](const QImage& image, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (painttest::nearColour(painttest::colourOf(image.pixel(x, y)), Colormods::gettextcolor, 30))
                    ++n;
        return n;
    };
    makeSub({});
    const QImage empty = drawn();
    guitest::saveScreen(QStringLiteral("ui-library-panels"), QStringLiteral("sublist-empty"), empty);
    // The caption sits around the middle of the list: ink there, about as
    // much left of the centre as right of it, none near the top or bottom.
    const int centreX = 10 + 380 / 2;
    const int left = captionInk(empty, QRect(centreX - 90, 70, 90, 40));
    const int right = captionInk(empty, QRect(centreX, 70, 90, 40));
    EXPECT_GT(left, 40);
    EXPECT_GT(right, 40);
    EXPECT_LT(std::abs(left - right), (left + right) / 3);
    EXPECT_EQ(captionInk(empty, QRect(10, 10, 380, 50)), 0);
    EXPECT_EQ(captionInk(empty, QRect(10, 120, 380, 100)), 0);
    sub->preparetoClose();
    dropList();

    makeSub({0});
    const QImage one = drawn();
    EXPECT_EQ(captionInk(one, QRect(centreX - 90, 70, 180, 40)), 0);
}

// A context click opens the song-list menu with the clicked field; the
// status line and the focus go to the main playlist panel and the window.
TEST_F(SublistTest, ContextClickStatusAndFocusReachTheirOwners)
{
    makeSub({0, 0, 0});
    mawra::playlistarea = New<PlaylistContainer>();
    mawra::playlistarea->statusbar = New<StatusBarsc>();
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {}, QPoint(int(host->lef + 230), int(host->topp + 8 + lineHeight)));
    EXPECT_EQ(maw::songlistMenuRow, 1);
    EXPECT_EQ(maw::songlistMenuText, QStringLiteral("Artist 1"));
    sub->UpdateStatusbarEv(QStringLiteral("3 items"));
    EXPECT_EQ(mawra::playlistarea->statusbar->textval, QStringLiteral("3 items"));
    sub->GotFocus();
    EXPECT_EQ(maw::LastFocus, sub);
}

// With "main playlist navi" on in an automatic mode, selecting a row moves
// the transition view to the transition that starts there, unless Caps Lock
// is down; in manual mixing it stays.
TEST_F(SublistTest, SelectionMovesTheTransitionViewWhenNavigationIsOn)
{
    makeSub({0, 0, 0, 0, 0});
    mawra::fadeview = New<transViewsc>();
    struct Case {
        const char* name;
        std::int64_t navi;
        std::int64_t mode;
        bool caps;
        std::int64_t expected;
    } cases[] = {
        {"automatic", 1, 2, false, 2},
        {"navigation off", 0, 2, false, 0},
        {"manual", 1, 0, false, 0},
        {"caps lock down", 1, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sub->audioNavi = 0;
        sub->rTopRow = 1;
        prefmo::mainplaylistnavi = c.navi;
        Globals::MixModeValue = c.mode;
        platform::KeyState::Clear();
        if (c.caps)
            QTest::keyPress(canvas->canvas(), Qt::Key_CapsLock);
        ASSERT_EQ(wlogm11::wCapskey(), c.caps);
        sub->listn(true, 3);
        sub->Changee(false);
        EXPECT_EQ(sub->audioNavi, c.expected);
    }
}

// Prelisten follows the selection while the main playlist side's player
// plays a different song; a double click prelistens one row when the tab
// shows the playlist's waveform or prelisten panel.
TEST_F(SublistTest, SelectionAndDoubleClickDriveThePlaylistPrelistenPlayer)
{
    guitest::MawRequests requests;
    makeSub({0, 0, 0});
    auto player = New<FakeDeck>();
    mawra::editorplayer = player;
    player->TheItem = sub->plit(0);
    sub->listn(true, 1);
    sub->Changee(false);
    EXPECT_FALSE(requests.lastSubPreview) << "the player is stopped";
    player->playing = true;
    sub->Changee(false);
    EXPECT_EQ(requests.lastSubPreview, sub->plit(1));
    EXPECT_TRUE(mawra::LastPreviewWasSubValue);

    requests.lastSubPreview = nullptr;
    player->playing = false;
    Globals::ctab->ShowPlaylistSub[0] = false;
    Globals::ctab->ShowPlaylistSub[1] = false;
    sub->DoubleClicke(0, 0);
    EXPECT_FALSE(requests.lastSubPreview) << "neither sub-panel shown";
    Globals::ctab->ShowPlaylistSub[1] = true;
    sub->SelectAll();
    sub->DoubleClicke(0, 0);
    EXPECT_FALSE(requests.lastSubPreview) << "several rows selected";
    sub->listn(true, 2);
    sub->DoubleClicke(0, 0);
    EXPECT_EQ(requests.lastSubPreview, sub->plit(2));
}

} // namespace
