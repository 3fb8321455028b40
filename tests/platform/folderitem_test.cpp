// File items: lookup, listing order, renaming, file operations, URL paths and
// the special folders.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "scratch.h"

#include "platform/folderitem.h"

using namespace platform;

namespace {

// Items are counted from 1, and Count is asked again on each pass.
QStringList listed(const FolderItem& folder)
{
    QStringList names;
    for (int i = 1; i <= folder.Count(); ++i)
        names << folder.Item(i)->Name();
    return names;
}

} // namespace

TEST(FolderItem, ChildIgnoresCaseOnlyWhenNoEntryHasTheExactName)
{
    const FolderItem folder = scratchFolder("child");
    // Each file holds its own name as content, so reading the child back proves which of two names
    // differing in case was opened. The test needs a file system that keeps such names apart.
    for (const char* name : {"Track.MP3", "track.mp3", "Cover.JPG", "cover.Jpg", "Notes"})
        writeFile(folder.NativePath() + "/" + name, name);

    struct Case {
        const char* asked;
        const char* found; // name of the item given back
        bool exists;
    };
    // An exact name wins. Otherwise the first match in name order does, and there a capital comes
    // before its small letter, so COVER.jpg finds Cover.JPG. A name without a match is kept as it
    // was asked for.
    const Case cases[] = {
        {"track.mp3", "track.mp3", true},  // exact, though Track.MP3 comes first
        {"Track.MP3", "Track.MP3", true},
        {"TRACK.mp3", "Track.MP3", true},  // no exact entry: the first match in name order
        {"COVER.jpg", "Cover.JPG", true},
        {"notes", "Notes", true},
        {"Missing.txt", "Missing.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const Ref<FolderItem> child = folder.Child(c.asked);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->Name(), c.found);
        EXPECT_EQ(child->Exists(), c.exists);
        if (c.exists) {
            EXPECT_EQ(fileBytes(child->NativePath()), QByteArray(c.found));
        }
        EXPECT_EQ(*child->Parent(), folder);
    }
    // These are not names of a single entry in the folder, so the answer is null and not an item
    // that does not exist.
    for (const char* bad : {"", ".", "..", "a/b"})
        EXPECT_EQ(folder.Child(bad), nullptr) << bad;
    // A child below a folder that does not exist is an item all the same.
    const Ref<FolderItem> deep = folder.Child("none")->Child("deeper");
    ASSERT_TRUE(deep);
    EXPECT_FALSE(deep->Exists());
    EXPECT_EQ(deep->NativePath(), folder.NativePath() + "/none/deeper");
}

TEST(FolderItem, ItemsAreInNameOrderAndTheOrderIsStable)
{
    const FolderItem folder = scratchFolder("order");
    for (const char* name : {"b2", "C", ".hidden", "a", "B10", "A", "b"})
        writeFile(folder.NativePath() + "/" + name, "x");
    QDir().mkdir(folder.NativePath() + "/Folder");

    // Letter case is ignored first and then decides between equal names, so A stands before a.
    // Digits compare one by one, not as numbers: B10 comes before b2 because 1 is less than 2. The
    // folder is sorted among the files, not apart from them.
    const QStringList expected{".hidden", "A", "a", "b", "B10", "b2", "C", "Folder"};
    EXPECT_EQ(listed(folder), expected);
    // A second item for the same path must number its entries alike, as callers address them by
    // position.
    EXPECT_EQ(listed(FolderItem(folder.NativePath())), expected);
    // Valid positions run from 1 to Count; one outside on either side gives null.
    EXPECT_EQ(folder.Item(0), nullptr);
    EXPECT_EQ(folder.Item(folder.Count() + 1), nullptr);
    // Item 1 is .hidden, and the leading dot is what makes it invisible. It is still counted and
    // listed.
    EXPECT_FALSE(folder.Item(1)->Visible());
    EXPECT_TRUE(folder.Item(2)->Visible());
    EXPECT_TRUE(folder.Item(8)->IsFolder());

    // Changes show at the next look, however soon they come.
    writeFile(folder.NativePath() + "/0first", "x");
    EXPECT_EQ(folder.Count(), 9);
    // The new name sorts after .hidden and before A, so it takes position 2 and moves the later
    // items up by one.
    EXPECT_EQ(folder.Item(2)->Name(), "0first");
    QFile::remove(folder.NativePath() + "/C");
    EXPECT_EQ(folder.Count(), 8);
    // Eight entries remain once 0first is added and C is gone, with Folder as the last of them.
    EXPECT_EQ(folder.Item(8)->Name(), "Folder");
    // Also once the folder has been left alone for a while.
    QThread::msleep(300);
    EXPECT_EQ(folder.Count(), 8);
    writeFile(folder.NativePath() + "/Z", "x");
    EXPECT_EQ(folder.Count(), 9);
    EXPECT_EQ(folder.Item(9)->Name(), "Z");

    EXPECT_EQ(folder.Child("a")->Count(), 0) << "a file has no items";
    EXPECT_EQ(folder.Child("missing")->Count(), 0);
}

TEST(FolderItem, SettingTheNameRenamesTheFile)
{
    const FolderItem folder = scratchFolder("rename");
    writeFile(folder.NativePath() + "/old.txt", "content");
    writeFile(folder.NativePath() + "/taken.txt", "other");

    FolderItem item(folder.NativePath() + "/old.txt");
    // Renaming acts on the disk at once, and the item follows the file to its new path, so the
    // same object can be used for the next rename.
    item.SetName("new.txt");
    EXPECT_EQ(item.LastErrorCode(), 0);
    EXPECT_EQ(item.Name(), "new.txt");
    EXPECT_EQ(item.NativePath(), folder.NativePath() + "/new.txt");
    EXPECT_FALSE(QFile::exists(folder.NativePath() + "/old.txt"));
    EXPECT_EQ(fileBytes(folder.NativePath() + "/new.txt"), "content");

    // An existing file of the new name is never replaced.
    item.SetName("taken.txt");
    EXPECT_EQ(item.LastErrorCode(), FileError::DuplicateName);
    EXPECT_EQ(item.Name(), "new.txt");
    EXPECT_EQ(fileBytes(folder.NativePath() + "/taken.txt"), "other");
    EXPECT_EQ(fileBytes(folder.NativePath() + "/new.txt"), "content");

    // A slash would make the name a path into another folder. It is refused, and the item keeps
    // both its name and its file.
    item.SetName("bad/name");
    EXPECT_EQ(item.LastErrorCode(), FileError::InvalidName);
    EXPECT_EQ(item.Name(), "new.txt");

    // An item that does not exist only changes its name.
    FolderItem planned(folder.NativePath() + "/song");
    // With no file on the disk there is nothing to rename; the item just points at the new path,
    // and no file is made.
    planned.SetName("song.wav");
    EXPECT_EQ(planned.LastErrorCode(), 0);
    EXPECT_EQ(planned.Name(), "song.wav");
    EXPECT_FALSE(planned.Exists());
}

TEST(FolderItem, CopyMoveDeleteAndCreateFolder)
{
    const FolderItem folder = scratchFolder("ops");
    const QString root = folder.NativePath();
    writeFile(root + "/a.mp3", "audio");
    FolderItem dest(root + "/dest");
    dest.CreateAsFolder();
    EXPECT_EQ(dest.LastErrorCode(), 0);
    EXPECT_TRUE(dest.IsFolder());
    dest.CreateAsFolder();
    EXPECT_EQ(dest.LastErrorCode(), 0) << "an existing folder is fine";
    // Only the last folder of a path is made. Here the parent is missing, so neither the parent
    // nor the child appears.
    FolderItem(root + "/no/such").CreateAsFolder();
    EXPECT_FALSE(QFile::exists(root + "/no"));

    FolderItem source(root + "/a.mp3");
    EXPECT_EQ(source.Length(), 5);
    // When the destination is an existing folder, the copy goes inside it under the source's own
    // name.
    source.CopyFileTo(dest);
    EXPECT_EQ(source.LastErrorCode(), 0);
    EXPECT_EQ(fileBytes(root + "/dest/a.mp3"), "audio");
    // When the destination does not exist but its parent does, it is taken as the full path of the
    // copy, new name included.
    source.CopyFileTo(*dest.Child("b.mp3"));
    EXPECT_EQ(fileBytes(root + "/dest/b.mp3"), "audio");

    // Nothing is replaced: the existing copy stays as it is.
    writeFile(root + "/dest/a.mp3", "older");
    // The copy in dest now has other content than the source, so an overwrite would show in the
    // next check.
    source.CopyFileTo(dest);
    EXPECT_EQ(source.LastErrorCode(), FileError::DuplicateName);
    EXPECT_EQ(fileBytes(root + "/dest/a.mp3"), "older");
    // The parent folder of the destination is missing; that is reported as its own error.
    source.CopyFileTo(FolderItem(root + "/missing/x.mp3"));
    EXPECT_EQ(source.LastErrorCode(), FileError::DestinationDoesNotExist);

    // A folder is copied with everything in it, but never into itself.
    FolderItem(root + "/dest").CopyFileTo(FolderItem(root + "/copy"));
    // The path copy did not exist, so it became the copy of dest itself: the file lies at
    // copy/b.mp3, not at copy/dest/b.mp3.
    EXPECT_EQ(fileBytes(root + "/copy/b.mp3"), "audio");
    FolderItem itself(root + "/dest");
    // The destination is an existing folder, so by the rule above the target would be dest/dest,
    // inside the very folder being copied.
    itself.CopyFileTo(dest);
    EXPECT_EQ(itself.LastErrorCode(), FileError::InvalidName);
    EXPECT_FALSE(QFile::exists(root + "/dest/dest"));

    // Unlike a copy, a move changes the item: source points at dest/moved.mp3 afterwards, and the
    // delete below acts on that file.
    source.MoveFileTo(*dest.Child("moved.mp3"));
    EXPECT_EQ(source.LastErrorCode(), 0);
    EXPECT_FALSE(QFile::exists(root + "/a.mp3"));
    EXPECT_EQ(source.NativePath(), root + "/dest/moved.mp3");
    EXPECT_EQ(fileBytes(root + "/dest/moved.mp3"), "audio");

    // Delete removes files and empty folders only.
    dest.Delete();
    // The folder still holds a.mp3, b.mp3 and moved.mp3, so it is refused and stays in place.
    EXPECT_EQ(dest.LastErrorCode(), FileError::FileInUse);
    EXPECT_TRUE(dest.Exists());
    source.Delete();
    EXPECT_EQ(source.LastErrorCode(), 0);
    EXPECT_FALSE(source.Exists());
    // The item outlives its file, and a second delete reports the missing file instead of passing
    // quietly.
    source.Delete();
    EXPECT_EQ(source.LastErrorCode(), FileError::FileNotFound);
    EXPECT_EQ(FolderItem(root + "/missing").Length(), 0);
    EXPECT_EQ(dest.Length(), 0) << "a folder has no length";
}

TEST(FolderItem, MovingIntoTheTrashFilesTheItemInTheUsersTrash)
{
    const FolderItem folder = scratchFolder("trashing");
    const Ref<FolderItem> trash = SpecialFolder::Trash();
    ASSERT_TRUE(trash);
    for (int i = 0; i < 2; ++i) { // the second has a name the trash holds already
        // The content is the pass number, which tells the two files apart although both were
        // called gone.wav.
        writeFile(folder.NativePath() + "/gone.wav", QByteArray::number(i));
        FolderItem item(folder.NativePath() + "/gone.wav");
        item.MoveFileTo(*trash);
        EXPECT_EQ(item.LastErrorCode(), 0);
        EXPECT_FALSE(QFile::exists(folder.NativePath() + "/gone.wav"));
        // The item follows its file into the trash. Its name is read from the item below, since
        // the second file cannot keep the name the first one has taken.
        EXPECT_EQ(*item.Parent(), *trash);
        EXPECT_EQ(fileBytes(item.NativePath()), QByteArray::number(i));
        // The freedesktop.org trash keeps a .trashinfo file for each trashed file in the info
        // folder beside files; without it a file manager cannot tell where the file came from.
        EXPECT_TRUE(QFile::exists(trash->NativePath() + "/../info/" + item.Name() + ".trashinfo"));
    }
    // The count holds only if the trash was empty at the start, so the test depends on having a
    // home folder of its own.
    EXPECT_EQ(trash->Count(), 2);
}

TEST(FolderItem, URLPathsWithPercentEscapes)
{
    const FolderItem folder = scratchFolder("url");
    const QString name = QString::fromUtf8("My Müsic #1 [50%]");
    // The folder has to exist, because the slash at the end of its URL depends on it being a
    // folder on the disk.
    QDir().mkdir(folder.NativePath() + "/" + name);
    const FolderItem item(folder.NativePath() + "/" + name);
    // The home path is escaped in the same way with its slashes left alone, so the expected URL
    // fits whatever folder the test runs in.
    const QString home = QString::fromUtf8(QDir::homePath().toUtf8().toPercentEncoding("/"));
    // Letters outside ASCII are escaped byte by byte in UTF-8, so ü becomes %C3%BC. The percent
    // sign itself becomes %25, or it would be read back as the start of an escape.
    EXPECT_EQ(item.URLPath(), "file://" + home + "/url/My%20M%C3%BCsic%20%231%20%5B50%25%5D/");
    EXPECT_EQ(FolderItem(folder.NativePath() + "/a b.mp3").URLPath(), "file://" + home + "/url/a%20b.mp3");
    // The root is a folder whose path already ends in a slash, and no second one is added.
    EXPECT_EQ(FolderItem("/").URLPath(), "file:///");

    EXPECT_EQ(*FolderItem::FromURLPath(item.URLPath()), item);
    struct Case {
        const char* url;
        const char* path; // nullptr: no item
    };
    // The scheme may be in any letter case and the host may be empty or localhost. Another host,
    // another scheme, no scheme or a path that does not start at the root gives null. A slash at
    // the end is dropped.
    const Case cases[] = {
        {"file:///a/b%20c.mp3", "/a/b c.mp3"},
        {"FILE:///a/b.mp3", "/a/b.mp3"},
        {"file://localhost/a/b.mp3", "/a/b.mp3"},
        {"file:///Music/", "/Music"},
        {"file:///M%C3%BCsic/%E2%99%AB", "/Müsic/♫"},
        {"http://host/a.mp3", nullptr},
        {"file://host/a.mp3", nullptr},
        {"/a/b.mp3", nullptr},
        {"file:a.mp3", nullptr},
    };
    for (const Case& c : cases) {
        const Ref<FolderItem> found = FolderItem::FromURLPath(QString::fromUtf8(c.url));
        // A null path stands for a URL that must be refused; the loop goes on here so that the
        // null result is not dereferenced below.
        if (!c.path) {
            EXPECT_EQ(found, nullptr) << c.url;
            continue;
        }
        ASSERT_TRUE(found) << c.url;
        EXPECT_EQ(found->NativePath(), QString::fromUtf8(c.path)) << c.url;
    }
}

TEST(FolderItem, ModificationDateIsTheLocalTimeOfTheLastChange)
{
    const FolderItem folder = scratchFolder("dates");
    const QString path = folder.NativePath() + "/song.mp3";
    writeFile(path, "x");
    // Without a time zone argument QDateTime takes these values as local time, which is how the
    // expected Date below is compared.
    const QDateTime stamp(QDate(2020, 5, 17), QTime(12, 34, 56));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt sets a file's time only while the file is open, hence the open before it; nothing is
    // written, so the stamp stays.
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    const auto date = FolderItem(path).ModificationDate();
    ASSERT_TRUE(date);
    EXPECT_EQ(date->TotalSeconds(), Date(2020, 5, 17, 12, 34, 56).TotalSeconds());
    // A missing file gives an empty result rather than some default date, so callers have to test
    // it before use.
    EXPECT_FALSE(FolderItem(folder.NativePath() + "/missing").ModificationDate());
}

TEST(FolderItem, PathsAndParents)
{
    // The path is tidied as text: double slashes, single dots and the slash at the end go, and
    // c/.. cancels out.
    EXPECT_EQ(FolderItem("/a//b/./c/../d/").NativePath(), "/a/b/d");
    EXPECT_EQ(FolderItem("/a").Parent()->NativePath(), "/");
    // The root has no parent, so a loop that climbs through Parent ends on null.
    EXPECT_EQ(FolderItem("/").Parent(), nullptr);
    EXPECT_EQ(FolderItem("relative").NativePath(), QDir::current().absoluteFilePath("relative"));
    FolderItem typed("/a/b");
    typed.SetMacType("TEXT");
    typed.SetMacCreator("ZMBR");
    // The Mac type is accepted and then dropped: it reads back empty even after it was set.
    EXPECT_EQ(typed.MacType(), QString());
}

TEST(SpecialFolder, FoldersLieInTheUsersXdgFolders)
{
    const QString home = QDir::homePath();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as an empty string and fails here too, so the test stops before it
    // compares folders outside its own home.
    ASSERT_TRUE(config.startsWith(home + "/")) << "the test runs with its own HOME";
    ASSERT_TRUE(data.startsWith(home + "/"));

    struct Case {
        const char* what;
        // A pointer to the function is held, not its result, so each folder is looked up inside
        // the loop, after the checks on the environment.
        Ref<FolderItem> (*folder)();
        QString path;
    };
    const Case cases[] = {
        {"preferences", SpecialFolder::Preferences, config},
        {"application data", SpecialFolder::ApplicationData, data},
        {"documents", SpecialFolder::Documents, home + "/Documents"},
        {"music", SpecialFolder::Music, home + "/Music"},
        {"desktop", SpecialFolder::Desktop, home + "/Desktop"},
        {"trash", SpecialFolder::Trash, data + "/Trash/files"},
        {"temporary", SpecialFolder::Temporary, QDir::tempPath()},
    };
    for (const Case& c : cases) {
        const Ref<FolderItem> folder = c.folder();
        ASSERT_TRUE(folder) << c.what;
        EXPECT_EQ(folder->NativePath(), c.path) << c.what;
    }
}
