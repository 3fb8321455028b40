// The playlist document's backups: an unsaved document leaves one file in
// the settings folder's "backups" after the backup cycle, the document
// keeping its own file, name and remembered document; the next start offers
// it and restores it into the chosen folder, where it is opened; a backup
// whose copy cannot be made whole stays, and one message names it.
#include "app/library/playlistbackups.h"
#include "app/system/chooserservice.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistdocumentview.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plitlivie.h"
#include "model/transitions/playbackoptions.h"
#include "tests/app/library/librarytest.h"
#include "tests/app/settingstest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class DocumentBackups : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshProgram();
        previousWindows = SetWindows(&windows);
        // Without a widget application the interface's answers (its
        // relocate window for the entries' missing files) cannot be shown.
        previousView = setPlaylistDocumentView(&headlessView);
        QDir(settingsFile(QStringLiteral("backups"))).removeRecursively();
        Globals::Prefs->SetInt(QStringLiteral("autosave playlists"), 1);
        backups::playlistBackupsCheckok = true;
        playbackOptions::lastSavedPlaylist = nullptr;
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest&) {
            ++choices;
            return chosen;
        });
        // An unsaved document of two entries that has no file yet.
        document = New<playlistSaveOpts>();
        document->mainMode = false;
        document->name = QStringLiteral("Untitled");
        document->list = Module2::NewEditPlaylist();
        for (const char* title : {"First", "Second"}) {
            auto song = New<Song>();
            song->path(QStringLiteral("/music/%1.mp3").arg(QLatin1String(title)));
            song->SetTitle(QString::fromLatin1(title));
            document->list->itemvalue.append(New<plit>(song));
        }
        document->listvie = New<plitlivie>(document->list);
        playbackOptions::saveOpts = document;
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        setPlaylistDocumentView(previousView);
        SetWindows(previousWindows);
        playbackOptions::saveOpts = nullptr;
        playbackOptions::lastSavedPlaylist = nullptr;
        backups::playlistBackupsCheckok = false;
    }

    static QStringList backupFiles()
    {
        return QDir(settingsFile(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    PlaylistDocumentView headlessView;
    PlaylistDocumentView* previousView = nullptr;
    Ref<playlistSaveOpts> document;
    Ref<FolderItem> chosen;
    int choices = 0;
};

TEST_F(DocumentBackups, AnUnsavedDocumentIsBackedUpOfferedAndRestoredIntoTheChosenFolder)
{
    for (int cycle = 0; cycle < 2; ++cycle)
        backups::playlistBackupsMake();
    EXPECT_EQ(backupFiles(), QStringList{QStringLiteral("untitled.zembrioplist")});
    EXPECT_FALSE(document->savefile) << "the document keeps having no file";
    EXPECT_EQ(document->name, QStringLiteral("Untitled"));
    EXPECT_FALSE(playbackOptions::lastSavedPlaylist) << "the backup is not remembered as the document";

    // A document in Default mode gets none.
    QDir(settingsFile(QStringLiteral("backups"))).removeRecursively();
    document->mainMode = true;
    backups::playlistBackupsMake();
    EXPECT_TRUE(backupFiles().isEmpty());
    document->mainMode = false;
    backups::playlistBackupsMake();

    // The next start offers it; "Yes" and the folder chosen.
    QTemporaryDir folder;
    chosen = New<FolderItem>(folder.path());
    backups::playlistBackupsCheckok = false;
    windows.Script(ScriptedWindows::PressReturn());
    auto next = New<playlistSaveOpts>();
    playbackOptions::saveOpts = next;
    backups::playlistBackupsCheck();
    ASSERT_FALSE(windows.questions.isEmpty());
    EXPECT_EQ(windows.questions.last().message, QStringLiteral("Restore unsaved playlist from previous session?"));
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(backupFiles().isEmpty()) << "the backup left once its copy was there";
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("untitled.zembrioplist"));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_FALSE(next->mainMode) << "the copy is opened as the playlist document";
    ASSERT_TRUE(next->savefile);
    EXPECT_EQ(next->savefile->NativePath(), copy);
    ASSERT_TRUE(next->list);
    EXPECT_EQ(next->list->itemvalue.size(), 2);
    EXPECT_TRUE(backups::playlistBackupsCheckok);
}

TEST_F(DocumentBackups, ABackupWhoseCopyFailsStaysAndIsNamed)
{
    backups::playlistBackupsMake();
    ASSERT_EQ(backupFiles(), QStringList{QStringLiteral("untitled.zembrioplist")});

    // A file-size limit below the backup's size: the copy stops half way.
    QTemporaryDir folder;
    chosen = New<FolderItem>(folder.path());
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    backups::playlistBackupsRestore();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(backupFiles(), QStringList{QStringLiteral("untitled.zembrioplist")}) << "the backup is kept";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("untitled.zembrioplist"))) << messages()[0].toStdString();
}

} // namespace
