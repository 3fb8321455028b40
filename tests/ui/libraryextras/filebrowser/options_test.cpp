// The file-browser options menu carried out by the locations list's host:
// switches stored and applied, the size filter and the listing limit, the
// comparison sides, and the listing in the library track list following
// the options it depends on.
#include "locationstest.h"

#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using locationstest::FolderItem;
using locationstest::New;
using locationstest::Ref;

// A library panel that notes for which tab it was laid out.
class RecordingPanel : public LibraryContainer {
public:
    // Recorded instead of carried out: the base class's SetPositions is not called, so a test
    // reads the layout requests from laidOut in the order they came.
    void SetPositions(const Ref<TabClass>& tab) override { laidOut.push_back(tab); }
    std::vector<Ref<TabClass>> laidOut;
};

// Adds to the locations fixture the state that the options menu touches and the base does not
// restore: the known file extensions, the sub-list registration, the listing cache and the
// folders-only mode.
class Options : public locationstest::Fixture {
protected:
    void SetUp() override
    {
        locationstest::Fixture::SetUp();
        extensions = filemod::fileExtensionsmac;
        // With MP3 as the one known extension, a file such as notes.txt is listed only while All
        // File Types is on.
        filemod::fileExtensionsmac = {QStringLiteral("MP3")};
        savedSublist = mawra::sublist;
    }
    void TearDown() override
    {
        // The options' own globals go back first; the base TearDown comes last because it ends by
        // applying the options again, once the lists are closed and the saved objects are back.
        filemod::fileExtensionsmac = extensions;
        mawra::sublist = savedSublist;
        FileBrowserModule::cachedict.clear();
        FileBrowserModule::folderListMode = 0;
        locationstest::Fixture::TearDown();
    }
    // Chooses the entry of the menu, as the menu hands its choice to the
    // host.
    void choose(const QString& menuName, const QStringList& entries, const QString& entry)
    {
        // The menu is never shown. It is filled, given its selected index and passed straight to
        // the host's handler. An entry that is missing from the list would select index -1.
        auto menu = New<DMenu>();
        menu->name = menuName;
        for (const QString& e : entries)
            menu->AddItem(e, QString());
        menu->SelectedItem(entries.indexOf(entry));
        view->menuselectionev(menu);
    }
    // The entry always stands at index 1 behind the "-" item, so its position says nothing about
    // the choice and the host has to go by the text.
    void choose(const QString& entry) { choose(QStringLiteral("file browser"), {QStringLiteral("-"), entry}, entry); }
    // The entries are the bare numbers from 0 to count - 1, so text and position agree. The index
    // has to be below count, since it is used to look up the entry.
    void chooseIndex(const QString& menuName, int count, int index)
    {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << QString::number(i);
        choose(menuName, entries, entries[index]);
    }
    // The default of -1 tells a key that was never stored from a switch stored as off, which reads
    // 0.
    std::int64_t setting(const char* key) const { return Globals::Prefs->Int(QString::fromLatin1(key), -1); }
    // The titles of the library track list's rows.
    QStringList rows() const
    {
        // Read from the playlist, not from the list control, so the tests check ListCount as well
        // to see that the control followed.
        QStringList titles;
        for (const Ref<plit>& entry : tracks->Current->playlist->itemvalue)
            titles << entry->Title(0);
        return titles;
    }

    QStringList extensions;
    Ref<songListsc> savedSublist;
};

TEST_F(Options, EachSwitchIsStoredOnAtTheFirstChoiceAndOffAtTheNext)
{
    build({nullptr});
    // Swapped in after build, which sets ShowFileBrowser on the panel registered at that time. The
    // base TearDown puts the saved panel back.
    auto panel = New<RecordingPanel>();
    mawra::libraryarea = panel;
    const struct {
        const char* entry;
        const char* key;
    } switches[] = {
        {"Import All File Types", "file all file types import"},
        {"All File Types", "file all file types"},
        {"Video File Viewing", "file video file viewing"},
        {"Entire Folder Contents as List (Caps-Lock)", "file entire contents"},
        {"Folders Only (Shift)", "file entire folders"},
        {"Use Cache", "file browser cache"},
        {"Right-Click Options", "file conversion opt"},
        {"Browser Lists", "file browser browser"},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.entry);
        EXPECT_EQ(setting(s.key), -1) << "never stored before";
        // From the unstored -1 the first choice stores 1 and the second 0, so every switch is off
        // again when the next loop starts.
        for (const std::int64_t expected : {1, 0}) {
            choose(QString::fromLatin1(s.entry));
            EXPECT_EQ(setting(s.key), expected);
        }
    }
    // What the switches set where the options are applied.
    const struct {
        const char* entry;
        // A function rather than a value, because the global has to be read after each choice and
        // not when the table is built.
        std::function<std::int64_t()> value;
    } applied[] = {
        {"Import All File Types", [] { return std::int64_t(FileBrowserModule::importAnyfile); }},
        {"All File Types", [] { return std::int64_t(FileBrowserModule::alltypes); }},
        {"Entire Folder Contents as List (Caps-Lock)", [] { return std::int64_t(FileBrowserModule::entirefoldercontents); }},
        {"Folders Only (Shift)", [] { return FileBrowserModule::folderListMode; }},
        {"Use Cache", [] { return FileBrowserModule::cache(); }},
    };
    for (const auto& a : applied) {
        SCOPED_TRACE(a.entry);
        choose(QString::fromLatin1(a.entry));
        EXPECT_EQ(a.value(), 1);
        choose(QString::fromLatin1(a.entry));
        EXPECT_EQ(a.value(), 0);
    }
    // The browser lists lay the panel out for the current tab and the
    // window again.
    panel->laidOut.clear();
    const std::int64_t layouts = maw::UpdUICount;
    choose(QStringLiteral("Browser Lists"));
    // Comparing the whole vector also checks the count: one choice gives exactly one layout, for
    // the current tab.
    EXPECT_EQ(panel->laidOut, std::vector<Ref<TabClass>>{Globals::ctab});
    EXPECT_EQ(maw::UpdUICount, layouts + 1);
}

TEST_F(Options, AllFileTypesAndTheSizeFilterRebuildTheShownListing)
{
    // The sizes lie well to either side of 50 KB, 60000 bytes against 100, so a size limit there
    // separates the two songs. The text file differs by its extension.
    const Ref<FolderItem> music = folder(QStringLiteral("Music"));
    folder(QStringLiteral("Music/Sub"));
    file(QStringLiteral("Music/big.mp3"), 60000);
    file(QStringLiteral("Music/notes.txt"), 10);
    file(QStringLiteral("Music/small.mp3"), 100);
    build({music});
    clickRow(0);
    ASSERT_EQ(rows(), (QStringList{"big.mp3", "small.mp3", "Sub"}));

    choose(QStringLiteral("All File Types"));
    EXPECT_EQ(rows(), (QStringList{"big.mp3", "notes.txt", "small.mp3", "Sub"}));
    EXPECT_EQ(tracks->ListCount(), 4) << "the list shows the new listing";
    // Switched off again so that the size cases below start from the two songs and the folder,
    // without notes.txt.
    choose(QStringLiteral("All File Types"));
    EXPECT_EQ(rows(), (QStringList{"big.mp3", "small.mp3", "Sub"}));

    // Folders always stay; 50 KB at most, the 250 MB maximum that also
    // leaves out files under 50 KB, 50 KB at least, no size.
    const struct {
        int index;
        QStringList rows;
    } sizes[] = {
        {1, {"small.mp3", "Sub"}},
        {5, {"big.mp3", "Sub"}},
        {7, {"big.mp3", "Sub"}},
        {6, {"big.mp3", "small.mp3", "Sub"}},
        {11, {"Sub"}},
        {0, {"big.mp3", "small.mp3", "Sub"}},
    };
    // The filters follow one another without a reset. Index 1 leaves small.mp3 and index 5 then
    // brings big.mp3 back, so each listing has to be built from the folder and not narrowed from
    // the rows already shown. Index 0 at the end restores both songs.
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.index);
        chooseIndex(QStringLiteral("filesize min"), 12, s.index);
        EXPECT_EQ(setting("file min file size"), s.index);
        EXPECT_EQ(rows(), s.rows);
        EXPECT_EQ(tracks->ListCount(), s.rows.size());
    }
}

TEST_F(Options, ANewLimitHoldsFromTheNextFolderOpened)
{
    const Ref<FolderItem> many = folder(QStringLiteral("Many"));
    // Empty files 0000.mp3 to 1000.mp3, one more than the smallest limit of 1000, so that limit
    // cuts off exactly one row.
    for (int i = 0; i < 1001; ++i)
        file(QStringLiteral("Many/%1.mp3").arg(i, 4, 10, QLatin1Char('0')));
    build({many});
    clickRow(0);
    ASSERT_EQ(tracks->ListCount(), 1001) << "50000 by default";

    chooseIndex(QStringLiteral("limit to k items"), 4, 0);
    EXPECT_EQ(setting("file browser limit"), 0);
    EXPECT_EQ(FileBrowserModule::maxfiles, 1000);
    EXPECT_EQ(tracks->ListCount(), 1001) << "the shown listing stays";

    // A second location, the top level, gives the list somewhere else to go: choosing row 1 leaves
    // the folder, and choosing row 0 opens it anew under the new limit, with 1000 rows instead of
    // 1001.
    FileBrowserModule::mawLocations.append(nullptr);
    maw::LoadLocations();
    clickRow(1);
    clickRow(0);
    EXPECT_EQ(tracks->ListCount(), 1000);

    const struct {
        int index;
        std::int64_t limit;
    } limits[] = {{1, 5000}, {2, 50000}, {3, 100000}};
    for (const auto& l : limits) {
        chooseIndex(QStringLiteral("limit to k items"), 4, l.index);
        EXPECT_EQ(FileBrowserModule::maxfiles, l.limit);
    }
}

TEST_F(Options, ComparisonChoicesMarkTheShownFolderListing)
{
    const Ref<FolderItem> music = folder(QStringLiteral("Music"));
    build({music});
    // The library track list is registered as the sub-list too, so both names lead to the listing
    // checked below.
    mawra::sublist = tracks;

    // The library list shows a library playlist: nothing but the options.
    for (const char* entry : {"Compare Select A", "Name Size Not", "Name"}) {
        choose(QString::fromLatin1(entry));
        EXPECT_FALSE(FileBrowserModule::selectcompare[0]);
        EXPECT_FALSE(FileBrowserModule::selectcompare[1]);
    }

    clickRow(0);
    // Kept for all the cases: the modes are read back from this object, so a choice that put a new
    // listing in its place would fail here.
    const auto shownListing = platform::Cast<filebrowserplitli>(tracks->Current->playlist);
    ASSERT_TRUE(shownListing);
    choose(QStringLiteral("Compare Select A"));
    EXPECT_EQ(FileBrowserModule::selectcompare[0], shownListing);
    EXPECT_FALSE(FileBrowserModule::selectcompare[1]);

    // Name alone is mode 1, name with size mode 2, and "Not" sets the invert flag. The entries
    // begin alike, so the whole text has to decide. The mode changes at every step, so a value
    // left from the case before shows up.
    const struct {
        const char* entry;
        std::int64_t mode;
        std::int64_t invert;
    } comparisons[] = {
        {"Name Size Not", 2, 1},
        {"Name", 1, 0},
        {"Name Size", 2, 0},
        {"Name Not", 1, 1},
    };
    for (const auto& c : comparisons) {
        SCOPED_TRACE(c.entry);
        choose(QString::fromLatin1(c.entry));
        EXPECT_EQ(FileBrowserModule::selectcompare[1], shownListing);
        EXPECT_EQ(shownListing->compMode, c.mode);
        EXPECT_EQ(shownListing->compNot, c.invert);
    }
}

TEST_F(Options, OtherEntriesOnlyApplyTheOptions)
{
    build({nullptr});
    FileBrowserModule::cachedict.insert(QStringLiteral("/somewhere"), Module2::NewFileBrowserPlaylist(1));
    // Written past the menu, so the stored limit and the one in force differ until something
    // applies the options: maxfiles is still 50000 here.
    Globals::Prefs->SetInt(QStringLiteral("file browser limit"), 0);
    ASSERT_EQ(FileBrowserModule::maxfiles, 50000);

    choose(QStringLiteral("Something Else"));
    EXPECT_EQ(FileBrowserModule::maxfiles, 1000) << "the options were applied";
    // An entry the host has no action for leaves the cached listing alone; the refresh entry below
    // is the one that empties the cache.
    EXPECT_EQ(FileBrowserModule::cachedict.size(), 1);

    choose(QStringLiteral("Refresh Entire Folder Contents Cache"));
    EXPECT_TRUE(FileBrowserModule::cachedict.isEmpty());
}

} // namespace
