// Moving and copying the files of entries into a folder: the chooser's
// folder reaches the run through the action buffer; a missing file is
// skipped and counted; a name clash is answered "Replace", "Rename" or
// "Cancel"; a file already in the destination keeps its name and bytes; a
// move deletes nothing that was not copied whole.
#include "tests/ui/commands/canvas/canvastest.h"

#include "base/dialogs/actioncontainer.h"
#include "app/library/playlistfiles.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "model/library/filebrowserstate.h"
#include "platform/folderitem.h"
#include "ui/library/fileops/fileoperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Each test gets its own temporary directory with two sibling folders, "from" and "to", and a
// scripted object in place of the dialog windows: it answers questions from the test's script and
// collects the messages shown. The staged entries and the chosen folder are static members of
// FileBrowserModule, so they outlive a test and have to be reset between tests.
class MoveCopy : public canvastest::Fixture {
protected:
    void SetUp() override
    {
        canvastest::Fixture::SetUp();
        // SetWindows hands back the object installed before, which TearDown needs to put back.
        previous = SetWindows(&scripted);
        QDir().mkpath(source());
        QDir().mkpath(destination());
    }
    void TearDown() override
    {
        // The scripted windows are a member of the fixture and die with it, so they must be
        // uninstalled before that or the global pointer would dangle.
        SetWindows(previous);
        FileBrowserModule::movecopytotemp.clear();
        FileBrowserModule::SingleLocation = nullptr;
        canvastest::Fixture::TearDown();
    }
    QString source() const { return dir.filePath(QStringLiteral("from")); }
    QString destination() const { return dir.filePath(QStringLiteral("to")); }
    // Returns void because ASSERT_TRUE needs that. A failed open leaves only this helper, not the
    // calling test. The bytes reach the disk when the QFile closes at the end of the scope.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    // Staged entries of the files in the folder (written when bytes given).
    void stage(const QString& folder, const QList<std::pair<QString, QByteArray>>& files)
    {
        FileBrowserModule::movecopytotemp.clear();
        for (const auto& [name, bytes] : files) {
            const QString path = QDir(folder).filePath(name);
            // A null array, QByteArray(), stages an entry whose file is never created. An empty
            // but non-null array would create a file of zero bytes.
            if (!bytes.isNull())
                write(path, bytes);
            auto song = New<Song>();
            // The song holds an encoded file URL rather than a plain path. Percent-encoding leaves
            // only ASCII, so the Latin-1 conversion loses nothing.
            song->path(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
            FileBrowserModule::movecopytotemp.append(New<plit>(song));
        }
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : scripted.messages)
            texts.append(window->text);
        return texts;
    }
    // Sorted by name, so the expected lists must be in name order. Subfolders are left out, and a
    // folder that does not exist gives an empty list.
    static QStringList files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    ScriptedWindows scripted;
    DialogWindows* previous = nullptr;
};

TEST_F(MoveCopy, TheChoosersFolderReceivesTheFilesAMissingOneIsCounted)
{
    stage(source(), {{"a.mp3", "AAAA"}, {"gone.mp3", QByteArray()}, {"b.mp3", "BB"}});
    FileBrowserModule::SingleLocation = New<FolderItem>(destination());
    window->ActionBuffer(ActionContainer(QStringLiteral("Copy To")));
    EXPECT_EQ(files(destination()), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_EQ(files(source()), (QStringList{"a.mp3", "b.mp3"})) << "a copy keeps the sources";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("1 files were missing and were skipped")});

    // The copies of the first run have to go, or the move would meet name clashes. The staged
    // entries and the chosen folder are not set again, so the second run relies on the first
    // having kept them.
    QDir(destination()).removeRecursively();
    QDir().mkpath(destination());
    // Without this the first run's message would still be in the list compared below.
    scripted.messages.clear();
    window->ActionBuffer(ActionContainer(QStringLiteral("move to")));
    EXPECT_EQ(files(destination()), (QStringList{"a.mp3", "b.mp3"}));
    EXPECT_EQ(read(QDir(destination()).filePath(QStringLiteral("a.mp3"))), QByteArray("AAAA"));
    EXPECT_TRUE(files(source()).isEmpty()) << "a move takes the files away";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("1 files were missing and were skipped")});
}

TEST_F(MoveCopy, ANameClashIsAnsweredReplaceRenameOrCancel)
{
    struct Case {
        const char* what;
        ScriptedWindows::Reply reply;
        QStringList after;
        const char* clashBytes; // what "song.mp3" in the destination holds then
    };
    const Case cases[] = {
        {"Replace", ScriptedWindows::PressButton(0), {"song.mp3"}, "new"},
        {"Rename", ScriptedWindows::PressReturn(), {"song.mp3", "song_2.mp3"}, "old"},
        {"Cancel", ScriptedWindows::PressEscape(), {"song.mp3"}, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(destination()).removeRecursively();
        QDir().mkpath(destination());
        write(QDir(destination()).filePath(QStringLiteral("song.mp3")), "old");
        // Writes the source file anew for each case, so every answer starts with "new" in the
        // source and "old" in the destination, whatever the case before did.
        stage(source(), {{"song.mp3", "new"}});
        scripted.Script(c.reply);
        FileBrowserModule::movecopyto(1, New<FolderItem>(destination()));
        ASSERT_FALSE(scripted.questions.isEmpty());
        EXPECT_EQ(scripted.questions.last().message, QStringLiteral("File with same name already exists at that location!"));
        EXPECT_EQ(files(destination()), c.after) << "no temp_ file is left";
        EXPECT_EQ(read(QDir(destination()).filePath(QStringLiteral("song.mp3"))), QByteArray(c.clashBytes));
    }
}

TEST_F(MoveCopy, AFileAlreadyInTheDestinationKeepsItsNameAndBytes)
{
    stage(source(), {{"here.mp3", "HERE"}});
    for (std::int64_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // The recorded questions add up over the loop, so the check compares with the count taken
        // before the run.
        const qsizetype asked = scripted.questions.size();
        scripted.Script(ScriptedWindows::PressButton(0)); // "Replace", were it asked
        const FileBrowserModule::MoveCopyCounts counts = FileBrowserModule::movecopyto(mode, New<FolderItem>(source()));
        EXPECT_EQ(scripted.questions.size(), asked) << "nothing to ask";
        EXPECT_EQ(files(source()), QStringList{"here.mp3"});
        EXPECT_EQ(read(QDir(source()).filePath(QStringLiteral("here.mp3"))), QByteArray("HERE"));
        EXPECT_EQ(counts.failedCopies + counts.failedMoves + counts.failedReplacements, 0);
    }
}

// "Move to Trash...": the found files go into the Trash with their
// information files and their songs leave every list; a missing file is not
// counted and its entry waits; a file that cannot reach the Trash keeps its
// song everywhere, and one message counts it.
TEST_F(MoveCopy, TheTrashTakesTheFoundFilesAndOnlyTheirSongsLeaveTheLists)
{
    Globals::Prefs->SetInt(QStringLiteral("enable trash"), 1);
    // Both lists are shared beyond this fixture and TearDown does not restore them, so the test
    // keeps them and puts them back at its end.
    const Ref<plitli> savedTrash = prefmo::trashplaylist;
    const Ref<plitli> savedMain = Globals::MasterPlaylist;
    const QString trashFiles = platform::SpecialFolder::Trash()->NativePath();
    // The listing below is compared exactly, so the folder must hold nothing from before.
    QDir(trashFiles).removeRecursively();
    const auto run = [&](const QList<std::pair<QString, QByteArray>>& files) {
        stage(source(), files);
        prefmo::trashplaylist = New<plitli>();
        Globals::MasterPlaylist = New<plitli>();
        std::int64_t id = 100;
        for (const Ref<plit>& entry : FileBrowserModule::movecopytotemp) {
            // Ids follow the staging order from 101: t1.mp3 gets 101, lost.mp3 102 and t2.mp3 103.
            // The id 102 left in the main list is therefore the missing file's song.
            entry->oso->LibraryUniqueID = ++id;
            prefmo::trashplaylist->itemvalue.append(entry);
            // The main list gets a new entry around the same song, while the trash list holds the
            // staged entry itself. Songs can leave the main list only if they are matched by song,
            // not by entry.
            Globals::MasterPlaylist->itemvalue.append(New<plit>(entry->oso));
        }
        scripted.Script(ScriptedWindows::PressReturn());
        FileBrowserModule::movetrashask();
    };

    // Two files of 1 MiB each make the "2 files (2 MB)" of the question; the missing one adds to
    // neither number.
    run({{"t1.mp3", QByteArray(1024 * 1024, 'a')}, {"lost.mp3", QByteArray()}, {"t2.mp3", QByteArray(1024 * 1024, 'b')}});
    ASSERT_FALSE(scripted.questions.isEmpty());
    EXPECT_EQ(scripted.questions.last().message,
              QStringLiteral("Are you sure you want to move 2 files (2 MB) to your computer trash?"));
    EXPECT_EQ(files(trashFiles), (QStringList{"t1.mp3", "t2.mp3"}));
    EXPECT_TRUE(QFile::exists(trashFiles + QStringLiteral("/../info/t1.mp3.trashinfo")));
    EXPECT_TRUE(files(source()).isEmpty());
    ASSERT_EQ(Globals::MasterPlaylist->itemvalue.size(), 1) << "the trashed songs left the main playlist";
    EXPECT_EQ(Globals::MasterPlaylist->itemvalue[0]->oso->LibraryUniqueID, 102);
    ASSERT_EQ(prefmo::trashplaylist->itemvalue.size(), 1) << "the missing file's entry waits";
    EXPECT_TRUE(messages().isEmpty());

    // A Trash that cannot take files: every song stays, one message.
    QDir(trashFiles).removeRecursively();
    // A plain file now occupies the path of the Trash folder, so nothing can be moved into it. It
    // is removed after the run to free the path again.
    write(trashFiles, "not a folder");
    run({{"k1.mp3", "k1"}, {"k2.mp3", "k2"}});
    QFile::remove(trashFiles);
    EXPECT_EQ(files(source()), (QStringList{"k1.mp3", "k2.mp3"}));
    EXPECT_EQ(Globals::MasterPlaylist->itemvalue.size(), 2);
    EXPECT_EQ(prefmo::trashplaylist->itemvalue.size(), 2);
    // The first run was checked to leave no message, so the list needs no clearing and this one
    // comes from the second run.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("2 files could not be moved to the Trash and were kept")});
    Globals::Prefs->SetInt(QStringLiteral("enable trash"), 0);
    prefmo::trashplaylist = savedTrash;
    Globals::MasterPlaylist = savedMain;
}

} // namespace
