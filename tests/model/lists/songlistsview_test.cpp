// The model's requests to the song lists that show its playlists: with none
// installed they do nothing; installed, each comes once, after the change it
// reports and with the list it was given.
#include "model/lists/songlistsview.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "modeltest.h"

#include <QList>
#include <QString>

using platform::New;
using platform::Ref;

namespace {

// Song lists with a main playlist of their own that note each request, with
// what the model had done by then.
class RecordingLists final : public SongListsView {
public:
    Ref<plitli> mainPlaylist() const override { return main; }
    void mainListRestored() override { requests.append(QStringLiteral("restored %1").arg(main->itemvalue.size())); }
    void browserItemGone() override { requests.append(QStringLiteral("browser item gone")); }
    void playlistStamped() override
    {
        requests.append(stamped && stamped->lastmodified ? QStringLiteral("stamped after") : QStringLiteral("stamped before"));
    }

    Ref<plitli> main = New<plitli>();
    Ref<plitli> stamped;
    QList<QString> requests;
};

class SongListRequests : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        before = setSongListsView(&lists);
    }
    void TearDown() override
    {
        setSongListsView(before);
        playbackOptions::defaultrestore.clear();
        ModelTest::TearDown();
    }

    RecordingLists lists;
    SongListsView* before = nullptr;
};

TEST(SongListsNone, AnswerNothingAndDoNothing)
{
    SongListsView* const before = setSongListsView(nullptr);
    SongListsView& none = songListsView();
    EXPECT_FALSE(none.mainPlaylist());
    EXPECT_EQ(none.audioCount(nullptr), 0);
    EXPECT_FALSE(none.audioItem(nullptr, 0));
    EXPECT_FALSE(none.showsWeb(nullptr));
    none.mainListRestored();
    none.browserItemGone();
    none.playlistStamped();
    // Without lists there is no main list, so the model's walks over it end
    // at once, and no transition view.
    EXPECT_FALSE(none.mainList());
    EXPECT_EQ(none.rowCount(nullptr), 0);
    EXPECT_EQ(none.audioCountT(nullptr), 0);
    EXPECT_FALSE(none.audioItemT(nullptr, 0, 0));
    EXPECT_FALSE(none.transiResetList(nullptr));
    EXPECT_FALSE(none.hasTransitionView());
    none.removeItem(nullptr, nullptr, true);
    none.timeEvent(nullptr, 0, 90);
    EXPECT_EQ(setSongListsView(before), nullptr) << "installing gives back the lists installed before";
}

TEST_F(SongListRequests, RestoreFillsTheMainPlaylistBeforeTheListReloads)
{
    auto copy = New<plitli>();
    copy->itemvalue = {entry(QStringLiteral("a")), entry(QStringLiteral("b"))};
    playbackOptions::defaultrestore = {copy};
    playbackOptions::defaultRestoreRestore(1);
    EXPECT_TRUE(lists.requests.isEmpty()) << "past the last copy the lists are not asked";
    playbackOptions::defaultRestoreRestore(0);
    EXPECT_EQ(lists.main->itemvalue, copy->itemvalue);
    EXPECT_EQ(lists.requests, QList<QString>({QStringLiteral("restored 2")}));
}

TEST_F(SongListRequests, ANewChangeStampReachesTheSourceListAfterItIsTaken)
{
    lists.stamped = New<plitli>();
    lists.stamped->modified_for_recent_set();
    EXPECT_EQ(lists.requests, QList<QString>({QStringLiteral("stamped after")}));
}

TEST_F(SongListRequests, AGoneBrowserItemAsksTheBrowserListOnce)
{
    const auto song = New<Song>();
    EXPECT_FALSE(song->FileBrowserItem()) << "a song without a browser item has none";
    EXPECT_EQ(lists.requests, QList<QString>({QStringLiteral("browser item gone")}));
}

} // namespace
