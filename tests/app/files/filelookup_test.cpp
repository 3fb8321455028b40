// The file of a track from each form of stored location, relocated iTunes
// tracks, file-browser entries, POSIX paths and display texts.
#include "model/files/filelookup.h"
#include "base/files/filelistmbsv.h"

#include "app/appobject.h"
#include "base/files/paths.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "base/system/systemqueries.h"
#include "apptest.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/volumes.h"
#include "model/library/itunesrelocatemod.h"
#include "model/library/tabmodule.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Stores the location exactly as given, so a test can pass a URL, a colon path or plain nonsense.
// Without a second argument the persistent ID stays empty.
Ref<plit> entryAt(const QString& location, const QString& persistentID = {})
{
    auto song = New<Song>();
    song->path1 = location;
    song->persistentID = persistentID;
    return New<plit>(song);
}

// A null item becomes the text "(nothing)", so a failed lookup shows up as a readable mismatch
// instead of a null dereference.
QString nativeOf(const Ref<FolderItem>& item) { return item ? item->NativePath() : QStringLiteral("(nothing)"); }

// The lookups read process-wide state: the extension list, the relocation table, the track
// dictionary and the iTunes switch. SetUp prepares what each test needs and TearDown resets it,
// because those globals outlive the fixture object.
class TrackFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dictionaries and lists a song added to the library goes to.
        app().AfterActivate();
        Globals::Prefs->InitPrefs();
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        folder = emptyFolder(QStringLiteral("Music Library"));
        // Spaces, a dash and an umlaut outside ASCII and a "#" make the name a hard one for URLs.
        // An unescaped "#" would begin a fragment and cut the path short.
        track = folder->Child(QStringLiteral("Side A – ü #1.mp3"));
        // The file must really exist, since ResolvePath gives nothing for a missing one. Its three
        // bytes match the size used in the file-browser test.
        writeFile(track->NativePath(), "mp3");
        filemod::fileExtensionsmac = {"mp3"};
        // Songs made from files measure their durations through the engine.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    }
    void TearDown() override
    {
        // The moved-track test expects the switch to be off at first, so a value left on would
        // change its first lookup.
        Globals::useituneslibrary = false;
        itunesrelocatemod::dict()->Clear();
        tabmodule::trackdict()->Clear();
        filemod::fileExtensionsmac.clear();
        platform::SetExecutableDirectory({});
    }

    // Children of this folder that are never written serve as the missing files.
    Ref<FolderItem> folder;
    Ref<FolderItem> track;
};

} // namespace

TEST_F(TrackFiles, EveryStoredLocationForm)
{
    const QString url = Globals::fpath(track);
    struct Case {
        const char* form;
        QString location;
    };
    const Case cases[] = {
        {"file:/// URL", url},
        {"file://localhost/ URL", Globals::pathlocalhost(url)},
        {"URL in other letter case", QStringLiteral("FILE:///") + url.mid(8)},
        {"colon-separated absolute path", libpaths::AbsolutePathd(track)},
    };
    // Each form takes three routes: as the entry's location, as a text with no entry, and as the
    // text beside an entry whose location is empty.
    for (const Case& c : cases) {
        EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath(entryAt(c.location), QString(), false, 0)),
                  track->NativePath())
            << c.form;
        // A text alone, or an entry without a location and a text.
        EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath(nullptr, c.location, false, 0)), track->NativePath())
            << c.form;
        EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath2(entryAt(QString()), c.location, false)),
                  track->NativePath())
            << c.form;
    }
    // The entry's location wins over the text.
    EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath(entryAt(url), QStringLiteral("file:///elsewhere.mp3"), false, 0)),
              track->NativePath());
}

TEST_F(TrackFiles, LocationsThatNameNoFile)
{
    // A well-formed URL in an existing folder; only the file itself is absent.
    const QString gone = Globals::fpath(folder->Child(QStringLiteral("gone.mp3")));
    for (const QString& location : {gone, QStringLiteral("not a location"), QStringLiteral("http://example.com/a.mp3"),
                                    platform::StartupVolumeName + QStringLiteral(":nowhere:a.mp3"), QString()}) {
        EXPECT_FALSE(FileLookupModule::ResolvePath(entryAt(location), QString(), false, 0)) << location.toStdString();
        EXPECT_FALSE(FileLookupModule::ResolvePath(nullptr, location, false, 1)) << location.toStdString();
    }
    EXPECT_FALSE(FileLookupModule::ResolvePathInternal(entryAt(QString()), QString(), false, 0));
    // A null entry is accepted, as above, but an entry made without a song throws.
    EXPECT_THROW(FileLookupModule::ResolvePath(New<plit>(), QString(), false, 0), platform::MissingObjectException);
}

TEST_F(TrackFiles, AMovedITunesTrackIsFoundAgainThroughTheRelocationTable)
{
    const QString oldLocation = Globals::fpath(folder->Child(QStringLiteral("old place.mp3")));
    const Ref<plit> moved = entryAt(oldLocation, QStringLiteral("9A4F00C1D2E3B4A5"));
    // The table is keyed by persistent ID, so this key must equal the one given to the entry.
    itunesrelocatemod::dict()->SetValue(QStringLiteral("9A4F00C1D2E3B4A5"), Globals::fpath(track));

    // The table is already filled here, which shows that the switch alone holds the relocation
    // back.
    EXPECT_FALSE(FileLookupModule::ResolvePath(moved, QString(), false, 0)) << "the iTunes switch is off";
    Globals::useituneslibrary = true;
    EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath(moved, QString(), false, 0)), track->NativePath());
    EXPECT_FALSE(FileLookupModule::ResolvePath2(moved, QString(), false)) << "ResolvePath2 keeps to the location";
    // Relocation changes the result, not the entry; the stale location stays, so every later
    // lookup depends on the table again.
    EXPECT_EQ(moved->Path(), oldLocation) << "the entry keeps its location";

    // A relocation to a place where the file is not either gives nothing.
    itunesrelocatemod::dict()->SetValue(QStringLiteral("9A4F00C1D2E3B4A5"), oldLocation);
    EXPECT_FALSE(FileLookupModule::ResolvePath(moved, QString(), false, 0));
    // The switch is still on, but this entry has an empty persistent ID and so no key that was put
    // in the table.
    EXPECT_FALSE(FileLookupModule::ResolvePath(entryAt(oldLocation), QString(), false, 0));
}

TEST_F(TrackFiles, FileBrowserEntriesBecomeLibrarySongs)
{
    auto browsed = New<Song>();
    browsed->rareMade().FileBrowserFileList = platform::New<fileListMBSV>(track->Parent(), QList<Ref<FolderItem>>{track});
    // The index counts from 0, so it picks the track, the one item in the list.
    browsed->rareMade().FileBrowserFilelistn = 0;
    browsed->filesizei = 3;
    const Ref<plit> entry = New<plit>(browsed);

    // This lookup has side effects that the expectations below rely on: it gives the entry another
    // song and registers the track.
    EXPECT_EQ(nativeOf(FileLookupModule::ResolvePath(entry, QString(), false, 0)), track->NativePath());
    // An assertion, because the checks that follow describe the replacement song and mean nothing
    // if the browsed one is still in place.
    ASSERT_NE(entry->oso, browsed);
    EXPECT_FALSE(entry->oso->IsFileBrowseritem());
    EXPECT_TRUE(entry->oso->fromfilebrowser);
    // 3 is both the size set on the browsed song and the length of the file, so this holds whether
    // the value is carried over or measured.
    EXPECT_EQ(entry->oso->filesizei, 3);
    EXPECT_EQ(entry->Path(), Globals::fpath(track));
    EXPECT_TRUE(tabmodule::trackdict()->HasKey(entry->Path()));

    // A browsed file that is gone: the internal steps give the browser's item,
    // the checked lookup nothing.
    auto gone = New<Song>();
    // Here the browsed file is set directly, not through a list and an index.
    gone->rareMade().FileBrowserSourceFile = folder->Child(QStringLiteral("deleted.txt"));
    const Ref<plit> goneEntry = New<plit>(gone);
    EXPECT_EQ(nativeOf(FileLookupModule::ResolvePathInternal(goneEntry, QString(), false, 0)),
              folder->NativePath() + QStringLiteral("/deleted.txt"));
    // The failed lookup leaves the browsed song in the entry, unlike the successful one above.
    EXPECT_EQ(goneEntry->oso, gone);
    EXPECT_FALSE(FileLookupModule::ResolvePath(goneEntry, QString(), false, 0));
}

TEST_F(TrackFiles, POSIXPathsAsFileItems)
{
    struct Case {
        QString posix;
        QString native;
    };
    const QString cwd = QDir::currentPath();
    // The /Users/x paths need not exist, since this conversion does not check for the file. A
    // colon inside a name has to survive even though colons separate the parts of the other path
    // form. A relative path is taken from the current directory.
    const Case cases[] = {
        {QStringLiteral("/Users/x/a.mp3"), QStringLiteral("/Users/x/a.mp3")},
        {QStringLiteral("/Users/x/a:b.mp3"), QStringLiteral("/Users/x/a:b.mp3")},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("a.mp3"), cwd + QStringLiteral("/a.mp3")},
        {track->NativePath(), track->NativePath()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nativeOf(FileLookupModule::ResolveNativePath(c.posix)), c.native) << c.posix.toStdString();
    // /Volumes/<name>/... names a volume of that name; there is none here.
    EXPECT_FALSE(FileLookupModule::ResolveNativePath(QStringLiteral("/Volumes/No Such Disk 9/a.mp3")));
}

TEST_F(TrackFiles, DisplayTextsOfEntries)
{
    const Ref<plit> present = entryAt(Globals::fpath(track));
    EXPECT_EQ(FileLookupModule::DisplayURL(present), track->NativePath());
    EXPECT_EQ(FileLookupModule::DisplayURL(entryAt(Globals::fpath(folder->Child(QStringLiteral("gone.mp3"))))),
              QString());
    // A nonzero searchLink blanks the display text although the file is still there, so this has
    // to come after the check of the plain entry.
    present->searchLink = 1;
    EXPECT_EQ(FileLookupModule::DisplayURL(present), QString());
    EXPECT_THROW(FileLookupModule::DisplayURL(Ref<plit>()), platform::MissingObjectException);

    const Ref<plit> spaced = entryAt(QStringLiteral("file:///a%20b/c%2520d.mp3"));
    EXPECT_EQ(spaced->PathDisp(), QString()); // not there
    // Only "%20" turns into a space: "a%20b" becomes "a b", while "c%2520d" does not contain "%20"
    // and stays as it is. Full percent-decoding would have given "c%20d".
    EXPECT_EQ(Globals::pathDisp(QStringLiteral("file:///a%20b/c%2520d.mp3")), QStringLiteral("file:///a b/c%2520d.mp3"));
    EXPECT_EQ(entryAt(Globals::fpath(track))->PathDisp(), track->NativePath());
}
