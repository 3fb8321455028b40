// The tab and library items: "New Tab..." named from the library's selection
// or the first deck and built from three answers, "Detect BPM for Selected"
// on the focused list, "Check for New Files" without watched folders, the
// missing-files check over the whole library, and the "Editor " items that
// need a visible composition editor.
#include "menus1test.h"

#include "composition/complayer.h"
#include "composition/complayermenu.h"
#include "composition/complayermod.h"
#include "ui/composition/complayerrenderwin.h"
#include "composition/complayermod.h"
#include "app/system/chooserservice.h"
#include "tests/support/showncomposition.h"
#include "model/lists/plit.h"
#include "platform/softlib.h"

#include <QFile>
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "tests/platform/scratch.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "ui/library/missing/missingfileswin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/missingfileschecker.h"
#include "model/library/tabmodule.h"
#include "model/library/watchedfolders.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/library/playlists/selectionbpm.h"

namespace {

using platform::New;
using platform::Ref;

// Makes a list entry over a new song that has only a title set. A caller that needs a file behind
// the entry sets its path itself, as the missing-files test does.
Ref<plit> track(const QString& title)
{
    auto song = New<Song>();
    song->SetTitle(title);
    return New<plit>(song);
}

// The list shows a playlist of these titles, none selected.
void show(const Ref<songListsc>& list, const QStringList& titles)
{
    auto playlist = New<plitli>();
    for (const QString& title : titles)
        playlist->itemvalue.append(track(title));
    list->lockload[0] = 0;
    list->LoadPlaylist(New<plitlivie>(playlist), -1);
    // Each case reloads its lists through here, so a row selected by the case before can't decide
    // the outcome of the next one.
    list->UnSelectAll();
}

class LibraryTabs : public menus1test::Fixture {};

TEST_F(LibraryTabs, ANewTabIsNamedFromTheSelectionOrTheFirstDeckAndAddedWhateverTheAnswers)
{
    struct Case {
        const char* name;
        bool selected;  // a library row is selected
        bool deckLoaded; // the first deck holds a track
        // In the order the questions are asked: Sources, Library, Main Playlist. So {true, false,
        // true} must give a tab with sources and the playlist but no library.
        std::initializer_list<bool> answers;
        const char* tabName;
        bool sources, library, playlist;
    };
    // The first case has both a selected row and a loaded deck, so it shows that the selection
    // wins over the deck. The second takes the selection away and the third takes both away, which
    // leaves the fixed name. Three No answers still add a tab; they only turn its three areas off.
    const Case cases[] = {
        {"selection, three No", true, true, {false, false, false}, "Selected Song", false, false, false},
        {"first deck, Yes No Yes", false, true, {true, false, true}, "Deck Song", true, false, true},
        {"neither, all Yes", false, false, {true, true, true}, "New Tab", true, true, true},
    };
    // The deck's item is static state that outlives this test, so it is kept here and put back
    // after the loop.
    const Ref<plit> savedItem = mawra::pla[0]->TheItem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(mawra::tlist, {QStringLiteral("Selected Song")});
        if (c.selected)
            mawra::tlist->Selected(0, true, true);
        mawra::pla[0]->TheItem = c.deckLoaded ? track(QStringLiteral("Deck Song")) : nullptr;
        // Dropped before the command runs, so that the comparison below sees the three questions
        // of this case alone.
        windows.questions.clear();
        answer(c.answers);
        // The tabs of earlier cases stay in the list, so the checks are relative to this count. It
        // is also the index of the tab about to be added: with 2 tabs before, the new one is
        // number 2, which CurrentTab() must then return.
        const qsizetype tabs = Globals::MainTabs.size();
        const std::int64_t loads = main->MainTabPanel->loads;
        const std::int64_t passes = maw::UpdUICount;

        choose(QStringLiteral("New Tab..."));

        EXPECT_EQ(questions(), QStringList({"with Sources?", "with Library?", "with Main Playlist?"}));
        ASSERT_EQ(Globals::MainTabs.size(), tabs + 1);
        const Ref<TabClass> tab = Globals::MainTabs.last();
        EXPECT_EQ(tab->Name, QString::fromLatin1(c.tabName));
        EXPECT_EQ(tab->ShowSourcesVal, c.sources);
        EXPECT_EQ(tab->showlibraryval, c.library);
        EXPECT_EQ(tab->Showplaylistval, c.playlist);
        EXPECT_EQ(Globals::CurrentTab(), tabs) << "made current";
        EXPECT_EQ(Globals::ctab, tab);
        EXPECT_EQ(main->MainTabPanel->loads, loads + 1);
        EXPECT_EQ(main->MainTabPanel->TabName.last(), tab->Name) << "the strip shows it";
        // Only an increase is asked for, as the number of layout passes isn't part of what is
        // tested.
        EXPECT_GT(maw::UpdUICount, passes) << "laid out";
    }
    mawra::pla[0]->TheItem = savedItem;
    EXPECT_TRUE(guitest::saveScreen(menus1test::label, QStringLiteral("menus1-new-tab"), canvasImage()));
}

TEST_F(LibraryTabs, DetectBpmWorksOnTheMainPlaylistListOnlyWhileItHasTheFocus)
{
    // A window opens only for a list with a selected row, so the list with
    // the selection tells which list the command took.
    struct Case {
        const char* name;
        bool playlistFocused;
        bool librarySelected;
        bool opens;
    };
    // The batch window runs on the bundle's engine.
    const std::filesystem::path savedDirectory = platform::executableDirectory();
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    // Exactly one list has a selected row in each case, so a window opens just when the command
    // takes that list. The playlist is taken when it has the focus, the library otherwise. In the
    // second case the focused playlist has nothing selected, and the command doesn't fall back to
    // the library's row.
    const Case cases[] = {
        {"main playlist focused, its row selected", true, false, true},
        {"main playlist focused, a library row selected", true, true, false},
        {"no list focused, a library row selected", false, true, true},
        {"no list focused, a main playlist row selected", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(mawra::tlist, {QStringLiteral("L")});
        show(mawra::sublist, {QStringLiteral("P")});
        (c.librarySelected ? mawra::tlist : mawra::sublist)->Selected(0, true, true);
        // The library's flag is false in every case, so the third case shows that the library is
        // taken by default and needs no focus of its own.
        mawra::tlist->HasFocus = false;
        mawra::sublist->HasFocus = c.playlistFocused;
        // Windows already listed before the command are left out of the count below, so one left
        // from an earlier case isn't taken for a new one.
        const QList<Ref<BPMDetectionWin>> before = selectionbpm::RunningWindows();
        choose(QStringLiteral("Detect BPM for Selected"));
        qsizetype opened = 0;
        for (const Ref<BPMDetectionWin>& window : selectionbpm::RunningWindows())
            opened += before.contains(window) ? 0 : 1;
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        for (const Ref<BPMDetectionWin>& window : selectionbpm::RunningWindows())
            window->cancelbutton_UpActionValid();
        // Runs the events still pending from the cancelled windows before the next case takes its
        // own list of running windows.
        QCoreApplication::processEvents();
    }
    for (const Ref<BPMDetectionWin>& window : selectionbpm::RunningWindows())
        window->cancelbutton_UpActionValid();
    mawra::sublist->HasFocus = false;
    platform::SetExecutableDirectory(savedDirectory);
}

TEST_F(LibraryTabs, CheckForNewFilesWithoutWatchedFoldersOpensTheirWindow)
{
    tabmodule::CheckForNewFilesArray().clear();
    choose(QStringLiteral("Check for New Files"));
    // An ASSERT, so that instance() below is reached only once the command has made the window.
    ASSERT_TRUE(CheckForNewFilesWin::exists());
    EXPECT_FALSE(CheckForNewFilesWin::instance()->closed()) << "shown";
    // Closed again while the application is there to take its widgets.
    CheckForNewFilesWin::instance()->Done();
    EXPECT_FALSE(CheckForNewFilesWin::exists());
}

TEST_F(LibraryTabs, TheMissingFilesCheckRunsOverTheWholeLibraryBeforeTheHandlerReturns)
{
    // 23 entries, more than two calls' worth; every fifth file is gone.
    const QString folder = scratchFolder("menus1-missing").NativePath();
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    // A copy of the entries, since clear() on the next line empties the real library playlist
    // through the reference.
    const QList<Ref<plit>> saved = library->itemvalue;
    library->itemvalue.clear();
    for (int i = 0; i < 23; ++i) {
        const QString path = folder + QStringLiteral("/%1.wav").arg(i);
        // Files 0, 5, 10, 15 and 20 are not created, which makes the 5 expected below. The other
        // 18 are created empty, so being there is enough for a file not to count as missing.
        if (i % 5 != 0) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const Ref<plit> entry = track(QString::number(i));
        entry->Path(QStringLiteral("file://") + path);
        library->itemvalue.append(entry);
    }
    choose(QStringLiteral("Check for Missing Files..."));
    const Ref<MissingFilesChecker> check = MissingFilesChecker::missfile;
    ASSERT_TRUE(check);
    // No events are processed between choosing the item and this line, so a check that still had
    // calls to come would fail here.
    EXPECT_EQ(check->lasti, -1) << "the check has ended";
    EXPECT_EQ(check->listed.size(), 5);
    ASSERT_TRUE(MissingFilesWin::exists());
    EXPECT_EQ(MissingFilesWin::instance()->nummissingtext->TextValue, QStringLiteral("5 files are missing."));
    MissingFilesWin::instance()->Close();
    library->itemvalue = saved;
    MissingFilesChecker::missfile = nullptr;
}

TEST_F(LibraryTabs, EditorItemsActOnTheVisibleCompositionOnlyAndTheLaterTestsStillRun)
{
    // Every chooser the items open is recorded and cancelled.
    std::vector<FileBrowserModule::ChooserRequest> asked;
    // The chooser writes to the local list by reference, so it must be taken out again before the
    // test ends. The null item it returns stands for a cancelled choice.
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        asked.push_back(request);
        return Ref<platform::FolderItem>();
    });
    // No editor shown: nothing happens.
    choose(QStringLiteral("editor open..."));
    EXPECT_TRUE(asked.empty());
    // Shows that the item did reach the menu handler, so the empty list above means that it was
    // turned down there.
    EXPECT_EQ(main->lastMainMenuItem, QStringLiteral("editor open..."));

    auto document = New<compLayer>();
    const ShownComposition shown(document);
    // Save on this new document asks for a file just as Save As does, hence mode 2 for both.
    const struct {
        const char* item;
        int chooserMode; // 0: none
        bool opensRenderDialog;
    } cases[] = {{"Editor Open...", 1, false},
                 {"Editor Save", 2, false},
                 {"Editor Save As...", 2, false},
                 {"Editor Render...", 0, true},
                 // No current part: nothing renders and nothing asks.
                 {"Editor Render Part to New Part", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        asked.clear();
        const qsizetype shownMessages = windows.messages.size();
        choose(QString::fromLatin1(c.item));
        if (c.chooserMode != 0) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].mode, c.chooserMode);
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(windows.messages.size(), shownMessages);
        }
        // Looked up for every item, so the other four also prove that they open no render dialog.
        // Closing it below matters for the next case, which expects none.
        const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current();
        EXPECT_EQ(bool(dialog), c.opensRenderDialog);
        if (dialog) {
            EXPECT_EQ(dialog->clp, document) << "on the visible editor's document";
            EXPECT_TRUE(complayermod::compLayerRenderWinopen);
            dialog->Closer();
            EXPECT_FALSE(complayermod::compLayerRenderWinopen);
        }
    }
    // "Editor New" on a changed document asks first; Cancel keeps it.
    document->addPart(0, nullptr);
    // Button 1 of the question is Cancel and button 0 is Don't Save. The press is scripted before
    // the item is chosen, because the question is put and answered within that call.
    windows.Script(ScriptedWindows::PressButton(1));
    const qsizetype questions = windows.questions.size();
    choose(QStringLiteral("Editor New"));
    ASSERT_EQ(windows.questions.size(), questions + 1);
    EXPECT_EQ(windows.questions.back().message, QStringLiteral("Editor: Save changes before closing current document?"));
    EXPECT_EQ(document->PartCountAll(), 1);
    windows.Script(ScriptedWindows::PressButton(0));
    choose(QStringLiteral("Editor New"));
    // The count is read from the same document object, so the new document comes from emptying
    // this one in place.
    EXPECT_EQ(document->PartCountAll(), 0) << "Don't Save: a new document";

    asked.clear();
    // An unknown item with the "Editor " prefix does nothing even while an editor is visible.
    choose(QStringLiteral("Editor Something"));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(compLayerRenderWin::current());
    FileBrowserModule::SetChooser({});
}

} // namespace
