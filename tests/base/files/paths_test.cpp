// File items as references, POSIX paths, stored URL paths and display texts;
// the platform questions.
#include "base/files/paths.h"

#include "base/system/systemqueries.h"
#include "tests/app/apptest.h"
#include "platform/exceptions.h"
#include "platform/volumes.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

// A reference must lead back to the same path, here with a non-ASCII letter in the name. The root
// has one too, although it has no parent; a missing file, a file in a missing folder and null have
// none.
TEST(Paths, ReferencesOnlyForItemsThatExist)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("refs"));
    const Ref<FolderItem> file = folder->Child(QStringLiteral("Track ü.mp3"));
    writeFile(file->NativePath(), "x");

    const Ref<platform::MemoryBlock> reference = Globals::NewFSRef(file);
    ASSERT_TRUE(reference);
    EXPECT_EQ(Globals::POSIXPathFromFsref(reference), file->NativePath());
    EXPECT_TRUE(Globals::NewFSRef(New<FolderItem>(QStringLiteral("/"))));
    EXPECT_FALSE(Globals::NewFSRef(folder->Child(QStringLiteral("missing.mp3"))));
    EXPECT_FALSE(Globals::NewFSRef(folder->Child(QStringLiteral("gone"))->Child(QStringLiteral("a.mp3"))));
    EXPECT_FALSE(Globals::NewFSRef(nullptr));
    EXPECT_EQ(Globals::POSIXPathFromFsref(nullptr), QString());
}

// A path does not depend on the item being there: missing names are appended to the folder's path,
// even below a folder that is missing itself. The root stays a single "/", and an item directly
// below it gets no double slash.
TEST(Paths, POSIXPathsOfExistingAndMissingItems)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("posix"));
    const QString base = folder->NativePath();
    EXPECT_EQ(Globals::POSIXPath(folder), base);
    EXPECT_EQ(Globals::POSIXPath(folder->Child(QStringLiteral("new.wav"))), base + QStringLiteral("/new.wav"));
    EXPECT_EQ(Globals::POSIXPath(folder->Child(QStringLiteral("a"))->Child(QStringLiteral("b.wav"))),
              base + QStringLiteral("/a/b.wav"));
    EXPECT_EQ(Globals::POSIXPath(New<FolderItem>(QStringLiteral("/"))), QStringLiteral("/"));
    EXPECT_EQ(Globals::POSIXPath(New<FolderItem>(QStringLiteral("/no-such-top-folder"))),
              QStringLiteral("/no-such-top-folder"));
    EXPECT_EQ(Globals::POSIXPath(nullptr), QString());
    // Four names of 300 characters make over 1200 characters, more than common file systems allow
    // for a name and more than a path buffer of 1024 bytes would hold. The text must come back
    // uncut. The one arg call fills all four places, since they share the number 1.
    const QString longName(300, QLatin1Char('n'));
    const Ref<FolderItem> deep = folder->Child(longName)->Child(longName)->Child(longName)->Child(longName);
    EXPECT_EQ(Globals::POSIXPath(deep), base + QStringLiteral("/%1/%1/%1/%1").arg(longName));
}

TEST(Paths, StoredURLPathsRoundTrip)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("stored"));
    // The name holds characters with a meaning in URLs: an unescaped "#" would begin a fragment
    // and a bare "%" an escape, and either would lead back to a different file.
    const Ref<FolderItem> file = folder->Child(QStringLiteral("My Song #1 – ü%.mp3"));
    writeFile(file->NativePath(), "x");
    const QString stored = Globals::fpath(file);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("file:///")));
    const Ref<FolderItem> back = Globals::getFolderItemOS(stored, -1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NativePath(), file->NativePath());
    // The same stored text gives an item only with -1; with 0 or 1 the result is null, even though
    // the file exists.
    EXPECT_FALSE(Globals::getFolderItemOS(stored, 0));
    EXPECT_FALSE(Globals::getFolderItemOS(stored, 1));
    EXPECT_THROW(Globals::fpath(nullptr), platform::MissingObjectException);
}

TEST(Paths, DisplayTexts)
{
    struct Case {
        const char* call;
        QString text;
        const char* expected;
    };
    // The calls run while the table is built, and the loop only compares. PathRev puts the last
    // part first, then three spaces, then the rest with each "/" turned into ": ". So
    // "/Users/u/Music/Track.mp3" ends in ": Users: u: Music", and a name without a folder keeps
    // the three spaces. It leaves escapes alone; pathDisp turns "%20" into a space but keeps
    // "%2F".
    const Case cases[] = {
        {"localhost", Globals::pathlocalhost(QStringLiteral("file:///a/b.mp3")), "file://localhost/a/b.mp3"},
        {"localhost case", Globals::pathlocalhost(QStringLiteral("FILE:///a")), "file://localhost/a"},
        {"localhost plain path", Globals::pathlocalhost(QStringLiteral("/a/b.mp3")), ""},
        {"pathDisp", Globals::pathDisp(QStringLiteral("My%20Music%2FA")), "My Music%2FA"},
        {"PathRev path", Globals::PathRev(QStringLiteral("/Users/u/Music/Track.mp3")), "Track.mp3   : Users: u: Music"},
        {"PathRev relative", Globals::PathRev(QStringLiteral("Music/Track.mp3")), "Track.mp3   Music"},
        {"PathRev URL", Globals::PathRev(QStringLiteral("file:///Volumes/Disk/a.wav")), "a.wav   : Volumes: Disk"},
        {"PathRev no /", Globals::PathRev(QStringLiteral("a.mp3")), "a.mp3   "},
        {"PathRev /a.mp3", Globals::PathRev(QStringLiteral("/a.mp3")), "a.mp3   "},
        {"PathRev escapes stay", Globals::PathRev(QStringLiteral("/My%20Music/a.mp3")), "a.mp3   : My%20Music"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.call;

    EXPECT_EQ(Globals::parentname(New<FolderItem>(QStringLiteral("/srv/music/a.mp3"))), QStringLiteral("music"));
    // The root has no parent, and the answer is one space, not an empty text.
    EXPECT_EQ(Globals::parentname(New<FolderItem>(QStringLiteral("/"))), QStringLiteral(" "));
    EXPECT_THROW(Globals::parentname(nullptr), platform::MissingObjectException);
}

TEST(SystemQueries, FixedAnswersAndTheSystemVersion)
{
    EXPECT_EQ(Globals::GetUserName(), QStringLiteral("user"));
    EXPECT_TRUE(Globals::IntelCPU());
    EXPECT_TRUE(Globals::QuicktimeAvailable());
    EXPECT_EQ(Globals::sizeofptr(), 8);
    EXPECT_FALSE(libpaths::carbonevents_enabled());
    EXPECT_TRUE(libpaths::QUALITY_IS_HIGH_AND_LOW_QUALITY_OF_COMPLEX_NUMBERS().IsNull());
    // Only 1 picks the second text; 0 and other numbers such as 2 give the first.
    EXPECT_EQ(Globals::macwinStr(QStringLiteral("Export"), QStringLiteral("Cancel"), 1), QStringLiteral("Cancel"));
    EXPECT_EQ(Globals::macwinStr(QStringLiteral("Export"), QStringLiteral("Cancel"), 0), QStringLiteral("Export"));
    EXPECT_EQ(Globals::macwinStr(QStringLiteral("Export"), QStringLiteral("Cancel"), 2), QStringLiteral("Export"));
    std::int64_t counter = 5;
    // The counter is passed by reference and grows by one per call, so three calls take 5 to 8.
    for (int i = 0; i < 3; ++i)
        Globals::ppp(counter);
    EXPECT_EQ(counter, 8);

    // Version 10.7 is stored as its second number, 7. For 11.2 that would give 2, which would look
    // older than 10.7, so the stored number is 10.
    Globals::macOsVersionSet(10, 7);
    EXPECT_EQ(Globals::macOSVersion, 7);
    Globals::macOsVersionSet(11, 2);
    EXPECT_EQ(Globals::macOSVersion, 10);
    Globals::macOsVersionSet();
    EXPECT_GT(Globals::macOSVersion, 0);
}

TEST(SystemQueries, FileCodesAndAbsolutePaths)
{
    const Ref<FolderItem> missing = New<FolderItem>(QStringLiteral("/no/such/file.mp3"));
    EXPECT_EQ(libpaths::MacTyped(missing), QString());
    // The type of null is an empty text, but asking for the creator or the absolute path of null
    // raises.
    EXPECT_EQ(libpaths::MacTyped(nullptr), QString());
    // Setting a creator on a missing file raises nothing and stores nothing, as the next line
    // shows.
    libpaths::SetMacCreatord(missing, QStringLiteral("ZMB1"));
    EXPECT_EQ(libpaths::MacCreatord(missing), QString());
    EXPECT_THROW(libpaths::MacCreatord(nullptr), platform::MissingObjectException);
    EXPECT_THROW(libpaths::AbsolutePathd(nullptr), platform::MissingObjectException);
    // The path begins with the startup volume's name and has ":" between its parts, so the leading
    // "/" becomes the first colon.
    EXPECT_EQ(libpaths::AbsolutePathd(missing), platform::StartupVolumeName + QStringLiteral(":no:such:file.mp3"));
}
