// Free names for new files, folders, links, revealing files, extensions and
// sizes.
#include "base/files/fileops.h"

#include "base/dialogs/dialogwindows.h"
#include "base/system/desktop.h"
#include "base/dialogs/scriptedwindows.h"
#include "tests/app/apptest.h"
#include "platform/exceptions.h"

#include <QFileInfo>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Builds the start state for a name search: a folder holding the listed names, each a file with
// one byte, since only the presence of a name matters. The cases below reuse one folder name, so
// they rely on emptyFolder dropping what the case before left there.
Ref<FolderItem> folderWith(const QString& name, const QStringList& files)
{
    const Ref<FolderItem> folder = emptyFolder(name);
    for (const QString& file : files)
        writeFile(folder->NativePath() + QLatin1Char('/') + file, "x");
    return folder;
}

} // namespace

// Runs a table of requests against folders with known content. A free name comes back unchanged; a
// taken one gets the first free number from 2 up, placed before the last dot. With "Track.mp3" and
// "Track_2.mp3" present, a request for either gives "Track_3.mp3".
TEST(UniqueChildNames, FreeNamesInAFolder)
{
    struct Case {
        QStringList present;
        const char* requested;
        int mode;
        int limit;
        const char* result;
    };
    // A short number at the end is replaced, not extended, so "Mix_2_3.wav" gives "Mix_2.wav", but
    // the five digits of "Take_12345" count as part of the name. The split is at the last dot:
    // "set.tar.gz" becomes "set.tar_2.gz", and ".hidden" has nothing before its dot, hence
    // "_2.hidden". With mode 1 a name already present is returned, and an empty folder ends at
    // "a_7.txt".
    const Case cases[] = {
        {{}, "Track.mp3", 0, 0, "Track.mp3"},
        {{"Track.mp3", "Track_2.mp3"}, "Track.mp3", 0, 0, "Track_3.mp3"},
        {{"Track.mp3", "Track_2.mp3"}, "Track_2.mp3", 0, 0, "Track_3.mp3"},
        {{"Mix_2_3.wav"}, "Mix_2_3.wav", 0, 0, "Mix_2.wav"},
        {{"Take_12345.aif"}, "Take_12345.aif", 0, 0, "Take_12345_2.aif"},
        {{"notes"}, "notes", 0, 0, "notes_2"},
        {{"set.tar.gz"}, "set.tar.gz", 0, 0, "set.tar_2.gz"},
        {{".hidden"}, ".hidden", 0, 0, "_2.hidden"},
        {{"a_.txt"}, "a_.txt", 0, 0, "a_2.txt"},
        {{"a.txt", "a_2.txt", "a_3.txt"}, "a.txt", 0, 2, "a_3.txt"},
        {{"a_4.txt"}, "a.txt", 1, 0, "a_4.txt"},
        {{}, "a.txt", 1, 0, "a_7.txt"},
        {{"a.txt"}, "a.txt", 1, 0, "a.txt"},
    };
    for (const Case& c : cases) {
        const QString requested = QString::fromUtf8(c.requested);
        SCOPED_TRACE(requested.toStdString() + " among " + c.present.join(QLatin1Char(',')).toStdString());
        const Ref<FolderItem> folder = folderWith(QStringLiteral("unique"), c.present);
        const Ref<FolderItem> child = libpaths::ChildMultiple(folder, requested, c.mode, c.limit);
        // Stops the test on a null result, as the next lines read through the item.
        ASSERT_TRUE(child);
        EXPECT_EQ(child->Name(), QString::fromUtf8(c.result));
        EXPECT_EQ(child->Parent()->NativePath(), folder->NativePath());
    }
    // With the limit, the last name is deleted and used again.
    const Ref<FolderItem> folder = folderWith(QStringLiteral("limit"), {"a.txt", "a_2.txt", "a_3.txt"});
    // "a_3.txt" was written just above, so an item that does not exist shows that the call itself
    // deleted the file.
    EXPECT_FALSE(libpaths::ChildMultiple(folder, QStringLiteral("a.txt"), 0, 2)->Exists());

    // A name with a slash gives null, not an item one level down, while a missing folder raises.
    EXPECT_FALSE(libpaths::ChildMultiple(folder, QStringLiteral("a/b"), 0, 0));
    EXPECT_THROW(libpaths::ChildMultiple(nullptr, QStringLiteral("a"), 0, 0), platform::MissingObjectException);
}

TEST(FileOperations, ExtensionsAndSizes)
{
    struct Case {
        const char* name;
        const char* result;
    };
    // The new extension replaces only what follows the last dot, and a name ending in a dot gets
    // no second one. "Song.WAV" keeps its capitals because the comparison with "wav" ignores case.
    const Case cases[] = {
        {"Song", "Song.wav"},     {"Song.mp3", "Song.wav"}, {"Song.WAV", "Song.WAV"},
        {"a.b.mp3", "a.b.wav"},   {"Song.", "Song.wav"},
    };
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("extensions"));
    for (const Case& c : cases) {
        // Nothing exists on disk under these names, so only the name held by the item can change,
        // and it changes in place.
        const Ref<FolderItem> missing = folder->Child(QString::fromUtf8(c.name));
        Globals::setExtension(missing, QStringLiteral("wav"));
        EXPECT_EQ(missing->Name(), QString::fromUtf8(c.result)) << c.name;
    }
    const Ref<FolderItem> file = folder->Child(QStringLiteral("take.aif"));
    writeFile(file->NativePath(), QByteArray(1234, 'x'));
    // For a file that exists, the file itself is renamed. The item follows it, which the sizes
    // read below through the same item depend on.
    Globals::setExtension(file, QStringLiteral("wav"));
    EXPECT_TRUE(QFileInfo::exists(folder->NativePath() + QStringLiteral("/take.wav")));
    EXPECT_FALSE(QFileInfo::exists(folder->NativePath() + QStringLiteral("/take.aif")));

    EXPECT_EQ(Globals::FileSize(file), 1234);
    EXPECT_EQ(Globals::getfilesize(file), 1234);
    // A folder and a missing file both count as 0 bytes. For null the two size calls differ:
    // getfilesize gives 0, FileSize raises.
    EXPECT_EQ(Globals::FileSize(folder), 0);
    EXPECT_EQ(Globals::FileSize(folder->Child(QStringLiteral("none"))), 0);
    EXPECT_EQ(Globals::getfilesize(nullptr), 0);
    EXPECT_THROW(Globals::FileSize(nullptr), platform::MissingObjectException);
    EXPECT_THROW(Globals::setExtension(nullptr, QStringLiteral("wav")), platform::MissingObjectException);
    EXPECT_FALSE(Globals::isonremotevolume(file));
    EXPECT_EQ(FileProcessing::GetVolumeName(file), QString());
}

TEST(FileOperations, FoldersAndLinks)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("links"));
    const Ref<FolderItem> made = folder->Child(QStringLiteral("made"));
    Globals::existsC(made);
    EXPECT_TRUE(made->IsFolder());
    // Null is ignored here, whereas CreateAsFolderM below raises for it.
    Globals::existsC(nullptr);
    const Ref<FolderItem> other = folder->Child(QStringLiteral("other"));
    Globals::CreateAsFolderM(other);
    EXPECT_TRUE(other->IsFolder());
    EXPECT_THROW(Globals::CreateAsFolderM(nullptr), platform::MissingObjectException);

    // Names the shell would read as syntax are names like any other.
    const Ref<FolderItem> target = folder->Child(QStringLiteral("it's a $(song) `x` & \"y\".mp3"));
    writeFile(target->NativePath(), "music");
    const Ref<FolderItem> link = other->Child(QStringLiteral("link; rm -rf x.mp3"));
    Globals::CreateAliasAt(target, link);
    EXPECT_EQ(QFileInfo(link->NativePath()).symLinkTarget(), target->NativePath());
    EXPECT_EQ(fileBytes(link->NativePath()), "music");
    // Something at the link's place already: nothing happens, nothing is raised.
    Globals::CreateAliasAt(folder, link);
    EXPECT_EQ(QFileInfo(link->NativePath()).symLinkTarget(), target->NativePath());
}

TEST(FileOperations, RevealingFiles)
{
    ScriptedWindows windows;
    SetWindows(&windows);
    QList<QUrl> opened;
    // Records the addresses instead of opening them, and answers true as if the opening had
    // worked.
    const auto previous = Globals::SetURLOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });

    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("reveal"));
    const Ref<FolderItem> file = folder->Child(QStringLiteral("a b.mp3"));
    writeFile(file->NativePath(), "x");
    Globals::Reveal(file, true);
    ASSERT_EQ(opened.size(), 1);
    // What gets opened is the folder around the file, not the file, whose own address would start
    // a player.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder->NativePath()));
    EXPECT_TRUE(windows.messages.isEmpty());

    // The second argument decides whether a missing file is reported: with false neither a missing
    // file nor null shows a message, with true there is exactly one.
    Globals::Reveal(folder->Child(QStringLiteral("gone.mp3")), false);
    Globals::Reveal(nullptr, false);
    EXPECT_TRUE(windows.messages.isEmpty());
    Globals::Reveal(folder->Child(QStringLiteral("gone.mp3")), true);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("File Not Found"));
    EXPECT_EQ(windows.messages[0]->autohidesecs, 0);
    // Still the one address from the first call: a missing file does not open its folder either.
    EXPECT_EQ(opened.size(), 1);

    // The opener refers to the local list and the window hook points at a local object, so both
    // are put back before these go out of scope.
    Globals::SetURLOpener(previous);
    SetWindows(nullptr);
}
