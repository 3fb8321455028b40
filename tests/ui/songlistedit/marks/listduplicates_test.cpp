// The duplicates search of a song list: by file name, name and size, size
// or over the whole list, in the shown playlist or every library, the
// entries without a match instead; the result fills the "Duplicates" list,
// which the song list then shows and the source list lists while it holds
// entries. A long search shows its progress and the cancel keys end it.
#include "tests/ui/librarypanels/sourcelisttest.h"
#include "tests/ui/songlist/edittest.h"

#include "platform/usercancel.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/lists/songlist/listduplicates.h"

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// One entry of the shown playlist: its title, the path of its file and the
// file's size.
struct File {
    const char* title;
    const char* path;
    std::int64_t size;
};

class DuplicatesSearch : public sourcelisttest::Fixture {
protected:
    void SetUp() override
    {
        sourcelisttest::Fixture::SetUp();
        prefmo::duplTempList = Module2::NewEditPlaylist();
        prefmo::duplTempList->Name(QStringLiteral("Duplicates"));
        prefmo::duplTempListView = New<plitlivie>(prefmo::duplTempList);
        mawra::playlistmenuc = sources;
        songs = New<edittest::EditList>();
        songs->Construct();
        shown = Module2::NewEditPlaylist();
        songs->LoadPlaylist(New<plitlivie>(shown), -1);
    }
    void TearDown() override
    {
        platform::SetUserCancelledSource(savedCancel);
        if (waitWin::exists())
            waitWin::instance()->Closer(0);
        mawra::playlistmenuc = nullptr;
        songs = nullptr;
        sourcelisttest::Fixture::TearDown();
    }

    static Ref<plit> fileEntry(const File& f)
    {
        auto song = New<Song>();
        song->titlevalue = QString::fromUtf8(f.title);
        song->path(QString::fromUtf8(f.path));
        song->filesizei = f.size;
        static std::int64_t ids = 5000;
        song->LibraryUniqueID = ++ids;
        return New<plit>(song);
    }
    void fill(const Ref<plitli>& playlist, const std::vector<File>& files)
    {
        playlist->itemvalue.clear();
        for (const File& f : files)
            playlist->itemvalue.append(fileEntry(f));
    }
    static QStringList found() { return edittest::titles(prefmo::duplTempList->itemvalue); }
    void search(std::int64_t kind, bool all = false, bool unmatched = false)
    {
        Globals::Prefs->SetInt(QStringLiteral("dupl all libs"), all ? 1 : 0);
        Globals::Prefs->SetInt(QStringLiteral("dupl not"), unmatched ? 1 : 0);
        prefmo::listDuplicates(songs, kind);
    }

    Ref<edittest::EditList> songs;
    Ref<plitli> shown;
    std::function<bool()> savedCancel = platform::SetUserCancelledSource({});
};

TEST_F(DuplicatesSearch, EachKindListsTheRunsOfMatchingFilesFromTheEndOfItsOrder)
{
    struct Case {
        const char* what;
        std::int64_t kind;
        std::vector<File> files;
        QStringList found;
    };
    const std::vector<File> three = {{"A", "/one/x.mp3", 5}, {"B", "/two/x.mp3", 7}, {"C", "/one/y.mp3", 5}};
    const Case cases[] = {
        {"by name: one name in two folders", 0, three, {"B", "A"}},
        {"by name, letter case aside", 0, {{"A", "/one/Song.MP3", 1}, {"B", "/two/song.mp3", 2}}, {"B", "A"}},
        {"by name and size: sizes differ", 1, three, {}},
        {"by name and size: sizes equal",
         1,
         {{"A", "/one/x.mp3", 5}, {"B", "/two/x.mp3", 5}, {"C", "/one/y.mp3", 4}},
         {"B", "A"}},
        {"by name and size: another name of that size between them",
         1,
         {{"A", "/1/x.mp3", 5}, {"Q", "/2/q.mp3", 5}, {"B", "/3/x.mp3", 5}},
         {}},
        {"by size", 2, three, {"C", "A"}},
        {"full list: every song once, last first", 3, three, {"C", "B", "A"}},
        {"an unknown kind is the full list", 9, three, {"C", "B", "A"}},
        {"full list of one entry", 3, {{"A", "/a.mp3", 1}}, {}},
        {"nothing to search", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(shown, c.files);
        songs->LoadPlaylist(New<plitlivie>(shown), -1);
        search(c.kind);
        EXPECT_EQ(found(), c.found);
        EXPECT_EQ(songs->Current, prefmo::duplTempListView) << "the list shows the result";
        EXPECT_EQ(songs->ListCount(), c.found.size());
        // The result holds new entries of the same songs.
        for (const Ref<plit>& e : prefmo::duplTempList->itemvalue) {
            EXPECT_FALSE(shown->itemvalue.contains(e));
            EXPECT_TRUE(std::any_of(shown->itemvalue.begin(), shown->itemvalue.end(),
                                    [&e](const Ref<plit>& s) { return s->oso == e->oso; }));
        }
        // The source list lists "Duplicates" only while it holds entries.
        EXPECT_EQ(rowOf(prefmo::duplTempList) >= 0, !c.found.isEmpty());
    }
}

TEST_F(DuplicatesSearch, ASongStandingTwiceIsListedOnceAndSongsWithoutALibraryNumberAreTold)
{
    fill(shown, {{"A", "/one/x.mp3", 5}, {"B", "/two/z.mp3", 5}});
    shown->itemvalue.insert(1, New<plit>(shown->itemvalue[0]->oso));
    search(0);
    EXPECT_EQ(found(), (QStringList{"A"}));

    // Songs of a folder listing all carry library number 0; the full list
    // still names each of them.
    fill(shown, {{"A", "/f/a.mp3", 1}, {"B", "/f/b.mp3", 2}, {"C", "/f/c.mp3", 3}});
    for (const Ref<plit>& e : shown->itemvalue)
        e->oso->LibraryUniqueID = 0;
    songs->LoadPlaylist(New<plitlivie>(shown), -1);
    search(3);
    EXPECT_EQ(found(), (QStringList{"C", "B", "A"}));
}

TEST_F(DuplicatesSearch, TheSettingsWidenTheSearchOrListTheEntriesWithoutMatch)
{
    // "dupl not": the entries that match no other.
    fill(shown, {{"A", "/one/x.mp3", 5}, {"B", "/two/x.mp3", 7}, {"C", "/one/y.mp3", 5}, {"D", "/q/w.mp3", 9}});
    search(0, false, true);
    EXPECT_EQ(found(), (QStringList{"C", "D"}));
    songs->LoadPlaylist(New<plitlivie>(shown), -1);
    search(2, false, true);
    EXPECT_EQ(found(), (QStringList{"D", "B"}));

    // "dupl all libs": every library's songs, also while the list shows the
    // result already.
    auto second = New<plitLibrary>();
    tabmodule::libraries().append(second);
    fill(tabmodule::libraries()[0]->library, {{"L0", "/a/x.mp3", 1}, {"M0", "/a/m.mp3", 1}});
    fill(second->library, {{"L1", "/b/x.mp3", 2}});
    ASSERT_EQ(songs->Current, prefmo::duplTempListView);
    search(0, true);
    EXPECT_EQ(found(), (QStringList{"L1", "L0"}));
}

TEST_F(DuplicatesSearch, TheShownResultIsNotSearchedAgainWithinOnePlaylist)
{
    fill(shown, {{"A", "/one/x.mp3", 5}, {"B", "/two/x.mp3", 7}});
    search(0);
    ASSERT_EQ(found(), (QStringList{"B", "A"}));
    const QList<Ref<plit>> result = prefmo::duplTempList->itemvalue;
    sources->DeleteAllRows(false);
    search(3);
    EXPECT_EQ(prefmo::duplTempList->itemvalue, result);
    EXPECT_EQ(sources->ListCount(), 0) << "the source list is not reloaded";
}

TEST_F(DuplicatesSearch, ALongSearchShowsItsProgressAndTheCancelKeysEndIt)
{
    // Nine files of different names; each walked entry takes 100 ticks: the
    // wait window opens past 120 ticks and then shows, at most every 120
    // ticks, how much of the walk is left.
    std::vector<File> files;
    for (const char* path : {"/d/0.mp3", "/d/1.mp3", "/d/2.mp3", "/d/3.mp3", "/d/4.mp3", "/d/5.mp3", "/d/6.mp3",
                             "/d/7.mp3", "/d/8.mp3"})
        files.push_back({"", path, 0});
    fill(shown, files);
    QStringList labels;
    // The first wait window puts the keys in place as the cancel source;
    // this test's own source goes in after it.
    waitWin::instance();
    platform::SetUserCancelledSource([&] {
        labels.append(FileBrowserModule::waitwinopen ? waitWin::instance()->labeli->TextValue + QLatin1Char('|') +
                                                           waitWin::instance()->labelit->TextValue
                                                     : QStringLiteral("-"));
        clock.advanceTicks(100);
        return false;
    });
    search(0);
    const QString window = QStringLiteral("Processing...Hold Cmd and . to Cancel|");
    EXPECT_EQ(labels, (QStringList{"-", "-", window, window, window + "50%", window + "50%", window + "25%",
                                   window + "25%", window + "0%"}));
    EXPECT_FALSE(FileBrowserModule::waitwinopen) << "closed at the end";
    EXPECT_TRUE(found().isEmpty());

    // Three pairs of names; cancelled at the first step, the pair found
    // until then is shown.
    fill(shown, {{"x1", "/1/x.mp3", 0}, {"x2", "/2/x.mp3", 0}, {"y1", "/1/y.mp3", 0}, {"y2", "/2/y.mp3", 0},
                 {"z1", "/1/z.mp3", 0}, {"z2", "/2/z.mp3", 0}});
    songs->LoadPlaylist(New<plitlivie>(shown), -1);
    platform::SetUserCancelledSource({});
    search(0);
    EXPECT_EQ(found(), (QStringList{"z2", "z1", "y2", "y1", "x2", "x1"}));
    songs->LoadPlaylist(New<plitlivie>(shown), -1);
    platform::SetUserCancelledSource([] { return true; });
    search(0);
    EXPECT_EQ(found(), (QStringList{"z2", "z1"}));
    EXPECT_EQ(songs->Current, prefmo::duplTempListView);
}

} // namespace
