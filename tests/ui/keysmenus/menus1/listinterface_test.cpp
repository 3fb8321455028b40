// The main list's document items and the application menu, the interface
// and tool items and the help items: the settings they switch, the windows
// and requests they make, and the items that end the handling at once.
#include "menus1test.h"

#include "app/system/chooserservice.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/library/documents/defaultplaylistrestorewin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/main/canvas/screenshot.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/window/mainthreadtimer.h"
#include "ui/dialogs/revisionwin.h"
#include "platform/gui/graphics.h"
#include "ui/lists/printing/printchooser.h"

namespace {

using platform::New;

class ListAndInterface : public menus1test::Fixture {};

TEST_F(ListAndInterface, CopyAudioFilesSwitchesOnlyForADocumentAndTheDocumentItemsReachIt)
{
    playlistSaveOpts& document = *playbackOptions::saveOpts;
    ASSERT_TRUE(document.mainMode);
    click(QStringLiteral("Main List"), QStringLiteral("Copy Audio Files Next To Saved"),
          QStringLiteral("menus1-main-list"));
    EXPECT_EQ(document.CopyAudioFilesMode, 0) << "the default main list has nothing to copy";

    click(QStringLiteral("Main List"), QStringLiteral("New"));
    EXPECT_FALSE(document.mainMode);
    EXPECT_EQ(document.name, QStringLiteral("Untitled"));
    for (std::int64_t expected : {1, 0}) {
        click(QStringLiteral("Main List"), QStringLiteral("Copy Audio Files Next To Saved"));
        EXPECT_EQ(document.CopyAudioFilesMode, expected);
    }

    // Save and save as ask for a file (the chooser is cancelled), but not
    // while a save runs; Open asks for a file to open.
    QList<int> asked;
    FileBrowserModule::SetChooser([&asked](const FileBrowserModule::ChooserRequest& request) {
        asked.append(request.mode * 10 + request.openFile);
        return platform::Ref<platform::FolderItem>();
    });
    click(QStringLiteral("Main List"), QStringLiteral("Save"));
    click(QStringLiteral("Main List"), QStringLiteral("Save As..."));
    document.savingflag = 1;
    click(QStringLiteral("Main List"), QStringLiteral("Save"));
    document.savingflag = 0;
    click(QStringLiteral("Main List"), QStringLiteral("Open..."));
    FileBrowserModule::SetChooser({});
    EXPECT_EQ(asked, (QList<int>{20, 20, 11}));
    click(QStringLiteral("Main List"), QStringLiteral("Default"));
    EXPECT_TRUE(document.mainMode);

    choose(QStringLiteral("Restore Default Playlist Past..."));
    ASSERT_TRUE(defaultplaylistrestorewin::exists());
    const platform::Ref<defaultplaylistrestorewin> restore = defaultplaylistrestorewin::instance();
    EXPECT_TRUE(restore->IsVisible());
    EXPECT_EQ(restore->IndexText->TextValue, QStringLiteral("Current"));
    restore->closewindow();
    EXPECT_FALSE(defaultplaylistrestorewin::exists());
}

TEST_F(ListAndInterface, HideMinimisesTheMainWindow)
{
    choose(QStringLiteral("Hide Zembrio"));
    EXPECT_TRUE(main->window->windowState() & Qt::WindowMinimized);
    main->window->showNormal();
}

TEST_F(ListAndInterface, SettingItemsStoreOneMinusTheirValueAndLayTheWindowOut)
{
    struct Case {
        const char* item;
        const char* key;
    };
    const Case cases[] = {
        {"Interface Position", "interface positioning"},
        {"Hide Tab Select", "hide tab select"},
        {"Transition Editor Sample", "transition sample"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QString key = QString::fromLatin1(c.key);
        for (std::int64_t start : {0, 1}) {
            Globals::Prefs->SetInt(key, start);
            const std::int64_t passes = maw::UpdUICount;
            choose(QString::fromLatin1(c.item));
            EXPECT_EQ(Globals::Prefs->Int(key, -1), 1 - start);
            EXPECT_GT(maw::UpdUICount, passes) << "laid out";
            choose(QString::fromLatin1(c.item));
            EXPECT_EQ(Globals::Prefs->Int(key, -1), start) << "twice: as before";
        }
    }
}

TEST_F(ListAndInterface, TheThreeBandWaveAsksToReloadOnlyWhenItSwitchesOn)
{
    prefmo::triplewavesetting(true);
    click(QStringLiteral("Decks"), QStringLiteral("3-Band Wave Display"), QStringLiteral("menus1-decks"));
    EXPECT_FALSE(prefmo::triplewavesetting());
    EXPECT_TRUE(questions().isEmpty());
    answer({false});
    click(QStringLiteral("Decks"), QStringLiteral("3-Band Wave Display"));
    EXPECT_TRUE(prefmo::triplewavesetting());
    EXPECT_EQ(questions(), QStringList{QStringLiteral("Stop and reload songs?")});
}

TEST_F(ListAndInterface, ToolItemsMakeTheirRequestsAndPrintingEndsTheHandling)
{
    // Printing asks for the page set-up (cancelled here) and returns: a
    // shortcut group of the same wording is not tried after it.
    struct CancelledSetup : PrintChooser {
        bool PageSetup(PrinterSetup&) override
        {
            ++asked;
            return false;
        }
        platform::Ref<platform::Graphics> Print(PrinterSetup&) override { return nullptr; }
        int asked = 0;
    } chooser;
    PrintChooser* const previousChooser = printing::SetChooser(&chooser);
    choose(QStringLiteral("Print Keyboard Controls..."));
    printing::SetChooser(previousChooser);
    EXPECT_EQ(chooser.asked, 1);

    // The import is only queued on the action timer.
    main->MainThreadTimer1->action.clear();
    choose(QStringLiteral("Import Playlists..."));
    EXPECT_EQ(main->MainThreadTimer1->action, QStringList{QStringLiteral("import playlists...")});
    // Taken off again: the timer would run it during the steps below, and the
    // import opens a file chooser that no one answers here.
    main->MainThreadTimer1->action.clear();

    // The screenshot is the canvas as drawn.
    const std::int64_t shots = Module1::screenshots;
    choose(QStringLiteral("Screenshot"));
    EXPECT_EQ(Module1::screenshots, shots + 1);
    EXPECT_EQ(Module1::lastScreenshot, canvasImage());
    EXPECT_TRUE(guitest::saveScreen(menus1test::label, QStringLiteral("menus1-screenshot"), Module1::lastScreenshot));

    // Placement restore before any click in placement editing: nothing.
    imageModul::devPLacementLastMouseDownSCContainer = nullptr;
    choose(QStringLiteral("Edit Placement Restore..."));
    EXPECT_TRUE(windows.nameWindows.isEmpty());
    choose(QStringLiteral("Edit Placement???"));
    ASSERT_EQ(windows.modalMessages.size(), 1);
    EXPECT_EQ(windows.modalMessages[0]->text,
              QStringLiteral("r-click: set W H\nshift-r-click: last W H\nshift: last Left\nalt: last top"));
}

TEST_F(ListAndInterface, HelpItemsOpenTheSiteAndShowTheSettingsFolder)
{
    QList<QUrl> opened;
    const auto savedOpener = Globals::SetURLOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    choose(QStringLiteral("zembrio website"));
    choose(QStringLiteral("Show Settings Folder"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme().left(4), QStringLiteral("http"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(prefmo::GetSettingsFolder(0)->Parent()->NativePath()));
    Globals::SetURLOpener(savedOpener);

    choose(QStringLiteral("What's New?"));
    ASSERT_TRUE(revisionwin::exists());
    EXPECT_TRUE(revisionwin::instance()->IsVisible());
    revisionwin::instance()->Closer();
}

} // namespace
