// The main window's action buffer: names matched whole and letter case
// aside, the confirmation gate of the dialog commands, the silent track
// from its window to the main playlist, the file choosers' folder, and the
// export queued on the action timer, which runs two posts in one firing,
// the device tab editor's answer, a chosen sample file and an empty
// library import.
#include "tests/ui/commands/canvas/canvastest.h"
#include "tests/support/wavefile.h"

#include "base/dialogs/scriptedwindows.h"
#include "model/songs/song.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/export/exportmodule.h"
#include "model/bridge/filemod.h"
#include "model/lists/plitli.h"
#include "platform/folderitem.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/fileops/fileoperations.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/window/mainthreadtimer.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplersourceview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// The action timer, counting its firings.
class CountingTimer : public MainThreadTimer {
public:
    // The firing is counted before the base class runs the queued actions, so the number includes
    // a firing whose actions are still running.
    void Event_Action() override
    {
        ++firings;
        MainThreadTimer::Event_Action();
    }
    int firings = 0;
};

// Builds the answer a dialog would post. What the three values mean depends on the command: value
// 0 is the confirmation for some, the minutes for the silent track and the index for the device
// tab editor.
ActionContainer action(const QString& name, platform::Variant v0 = {}, platform::Variant v1 = {},
                       platform::Variant v2 = {})
{
    ActionContainer a(name);
    a.Value[0] = std::move(v0);
    a.Value[1] = std::move(v1);
    a.Value[2] = std::move(v2);
    return a;
}

class ActionBuffer : public canvastest::Fixture {
protected:
    void SetUp() override
    {
        canvastest::Fixture::SetUp();
        list = mawra::sublist;
        savedLength = Globals::SilentTrackLength;
    }
    // These are globals that the tests change, so they are put back even when a test stops at a
    // failed assertion. The base fixture goes last.
    void TearDown() override
    {
        Globals::SilentTrackLength = savedLength;
        FileBrowserModule::SetChooser({});
        FileBrowserModule::SingleLocation = nullptr;
        ExportModule::ExportList.clear();
        ExportModule::writtenplaylistdict.clear();
        canvastest::Fixture::TearDown();
    }
    QStringList titles() const { return guitest::rowTitles(list); }

    Ref<songListsc> list;
    std::int64_t savedLength = 0;
};

} // namespace

// The commands run one after another on the same list and library, so the expected columns give
// the state after each step. The playlist stays deleted once "DeletePlaylist" has run, and the
// sixth row stays once "Insert Text" has run.
TEST_F(ActionBuffer, NamesMatchWholeIgnoringCaseAndConfirmedCommandsNeedTheirConfirmation)
{
    // A playlist of the current library: a confirmed "deleteplaylist"
    // removes it from the library.
    const Ref<plitli> playlist = New<plitli>();
    // This refers to the library's own list and is not a copy, so a deletion by the command is
    // seen here directly.
    QList<Ref<plitli>>& playlists = tabmodule::curlibp()->playlist;
    playlists.append(playlist);
    struct Case {
        const char* name;
        bool confirmed;
        bool deleted;
        std::int64_t rows;
    };
    // The trailing blank in the second case is deliberate: it is confirmed and would delete the
    // playlist if names were trimmed or matched by their beginning.
    for (const Case& c : {Case{"deleteplaylist", false, false, 5}, Case{"deleteplaylist ", true, false, 5},
                          Case{"DeletePlaylist", true, true, 5}, Case{"insert text", false, true, 5},
                          Case{"Insert Text", true, true, 6}, Case{"samplename", true, true, 6},
                          Case{"no such command", true, true, 6}}) {
        // Each command gets the same three values, confirmation, playlist and text, so the name
        // and the confirmation alone decide what happens.
        window->ActionBuffer(action(QString::fromUtf8(c.name), c.confirmed, playlist, QStringLiteral("Words")));
        EXPECT_EQ(!playlists.contains(playlist), c.deleted) << c.name << " " << c.confirmed;
        EXPECT_EQ(list->ListCount(), c.rows) << c.name << " " << c.confirmed;
    }
    playlists.removeAll(playlist);
    EXPECT_TRUE(titles().contains(QStringLiteral("Words"))) << titles().join(", ").toStdString();

    // The naming answers act whatever value 0 holds: the playlist is
    // renamed, the folder and the playlist are made in the current library.
    const QList<Ref<plitLibrary>> savedLibraries = tabmodule::libraries();
    const qsizetype savedCurrent = tabmodule::curlib;
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    tabmodule::curlibp()->playlist = {playlist};
    window->ActionBuffer(action(QStringLiteral("renameplaylist"), false, playlist, QStringLiteral("Renamed")));
    window->ActionBuffer(action(QStringLiteral("newfoldernamed"), false, {}, QStringLiteral("Folder")));
    window->ActionBuffer(action(QStringLiteral("NewPlaylistNamed"), {}, {}, QStringLiteral("List")));
    EXPECT_EQ(playlist->Name(), "Renamed");
    QStringList made;
    for (const Ref<plitli>& p : tabmodule::curlibp()->playlist)
        made << p->Name() + (p->IsFolder ? QStringLiteral("/") : QString());
    // The folder and the new list come before "Renamed" although that playlist was there first.
    // The slash is added by the loop above to mark the folder.
    EXPECT_EQ(made, (QStringList{"Folder/", "List", "Renamed"}));
    tabmodule::libraries() = savedLibraries;
    tabmodule::curlib = savedCurrent;
}

// The new entry takes the selected row's place, so a selection at 3 puts it at row 3. With nothing
// selected it goes to row 0.
TEST_F(ActionBuffer, ASilentTrackOfMinutesAndSecondsGoesToTheSelectedRow)
{
    struct Case {
        std::int64_t minutes, seconds, selected;
        const char* title;
        std::int64_t row;
    };
    for (const Case& c : {Case{2, 5, 3, "Silence 02:05", 3}, Case{0, 0, 1, "Silence 00:00", 1},
                          Case{1, 30, -1, "Silence 01:30", 0}}) {
        // A selected row of -1 comes with a count of 0, which stands for no selection.
        select(c.selected, c.selected < 0 ? 0 : 1);
        const std::int64_t before = list->ListCount();
        window->ActionBuffer(action(QStringLiteral("addsilenttrack"), c.minutes, c.seconds));
        ASSERT_EQ(list->ListCount(), before + 1) << c.title;
        const Ref<plit> silent = list->plit(c.row);
        ASSERT_TRUE(silent && silent->Song()) << c.title;
        EXPECT_EQ(silent->Title(0), c.title);
        // The length is kept in seconds, so 2 minutes and 5 seconds make 125.
        EXPECT_EQ(silent->Song()->timev, double(c.minutes * 60 + c.seconds)) << c.title;
        EXPECT_TRUE(silent->Song()->Silentnew) << c.title;
        EXPECT_EQ(silent->Song()->path(), "") << c.title;
    }

    // From the window: nine hours are capped at eight and remembered; the
    // answer it posts makes a 480-minute entry. Cancel posts nothing.
    ScriptedWindows scripted;
    // While the scripted windows are in place, an action posted by the dialog is recorded and not
    // carried out.
    DialogWindows* previous = SetWindows(&scripted);
    for (const bool ok : {false, true}) {
        const Ref<SilentTrackWin> silence = SilentTrackWin::instance();
        silence->Construct();
        // 540 minutes are nine hours. Saving caps them at 28800 seconds, which the answer carries
        // as 480 minutes and 0 seconds.
        silence->minutefield->Text(QStringLiteral("540"));
        silence->secondfield->Text(QStringLiteral("0"));
        silence->Save(ok);
        EXPECT_FALSE(SilentTrackWin::exists()) << "either way the window closes";
    }
    // The earlier windows are put back before the first assertion that can leave the test, because
    // scripted is a local object.
    SetWindows(previous);
    ASSERT_EQ(scripted.actions.size(), 1);
    EXPECT_EQ(Globals::SilentTrackLength, 28800);
    EXPECT_EQ(scripted.actions[0].Value[0].IntegerValue(), 480);
    EXPECT_EQ(scripted.actions[0].Value[1].IntegerValue(), 0);
    select(0, 1);
    // The recorded answer is handed over by hand. The title counts in minutes throughout, so eight
    // hours read 480:00 and not 08:00:00.
    window->ActionBuffer(scripted.actions[0]);
    EXPECT_EQ(list->plit(0)->Title(0), "Silence 480:00");
}

// The entries to work on wait in movecopytotemp and the chosen folder in SingleLocation; the
// action's name decides between copying and moving. Copying leaves the entries in place, so the
// move below works on the same ones.
TEST_F(ActionBuffer, TheChoosersFolderIsCopiedOrMovedTo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("one.mp3"));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("one");
    made.close();
    QDir(dir.path()).mkdir(QStringLiteral("copies"));
    QDir(dir.path()).mkdir(QStringLiteral("moved"));
    auto song = New<Song>();
    // The song's path is given as an encoded file URL, so the commands have to turn it back into a
    // local path before they find the file.
    song->path(QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()));
    FileBrowserModule::movecopytotemp = {New<plit>(song)};

    FileBrowserModule::SingleLocation = New<platform::FolderItem>(dir.filePath(QStringLiteral("copies")));
    window->ActionBuffer(action(QStringLiteral("Copy To")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("copies/one.mp3"))));
    EXPECT_TRUE(QFile::exists(file));
    FileBrowserModule::SingleLocation = New<platform::FolderItem>(dir.filePath(QStringLiteral("moved")));
    window->ActionBuffer(action(QStringLiteral("move to")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("moved/one.mp3"))));
    // The move is told from the copy by the source file, which is gone now but was still there
    // after the copy.
    EXPECT_FALSE(QFile::exists(file));
    window->ActionBuffer(action(QStringLiteral("fileconvopts")));
    EXPECT_FALSE(QFile::exists(file)) << "no other action moves or copies";
    // The fixture does not empty this list, so the test does it itself.
    FileBrowserModule::movecopytotemp.clear();
}

// Posting only queues the name and starts the timer. A second post before the timer fires joins
// the same queue, and one firing then works through both.
TEST_F(ActionBuffer, TwoExportPostsWithinTheTimersPeriodRunTwoExportsInOneFiring)
{
    QTemporaryDir dir;
    int asked = 0;
    // The chooser answers with a new file name each time, so two exports leave two files and asked
    // counts how often one was started.
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        ++asked;
        return New<platform::FolderItem>(dir.filePath(QStringLiteral("export %1.zmb").arg(asked)));
    });
    auto playlist = New<plitli>();
    playlist->Name(QStringLiteral("Friday"));
    ExportModule::ExportList = {playlist};
    auto timer = New<CountingTimer>();
    window->MainThreadTimer1 = timer;

    QElapsedTimer elapsed;
    elapsed.start();
    window->ActionBuffer(action(QStringLiteral("export list")));
    EXPECT_EQ(asked, 0) << "nothing runs inside the post";
    // The second post comes about halfway through the first one's 100 ms, late enough to show that
    // the first has not run early.
    while (elapsed.elapsed() < 50)
        QTest::qWait(5);
    // The count is taken before the second post, so the check below tells whether the first export
    // had already fired by itself.
    const int firedBeforeSecond = timer->firings;
    window->ActionBuffer(action(QStringLiteral("Export List")));
    EXPECT_EQ(firedBeforeSecond, 0) << "the first post waits out its 100 ms";
    ASSERT_TRUE(guitest::waitUntil([&] { return timer->firings > 0; }));
    // The extra wait is longer than two periods, so a second firing would have happened by the
    // time the count is checked.
    QTest::qWait(250);
    EXPECT_EQ(timer->firings, 1);
    EXPECT_EQ(asked, 2) << "both exports ran in the one firing";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("export 1.zmb"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("export 2.zmb"))));
    EXPECT_TRUE(timer->action.isEmpty());
}

// The action's value 0 is the sub-tab to select in the first panel, and -1 asks for a reload
// alone. Device 0 starts on sub-tab 1, so keeping it and selecting 0 give different results.
TEST_F(ActionBuffer, TheDeviceTabEditorReloadsBothPanelsAndSelectsOnlyWhenGivenAnIndex)
{
    const Ref<TabClass> savedTab = Globals::ctab;
    auto tab = New<TabClass>();
    tab->Constructor(false);
    auto subTabs = New<tabdevtab>();
    for (const char* name : {"Decks", "Effects"}) {
        auto sub = New<TabClass>();
        sub->Name = QString::fromUtf8(name);
        subTabs->item.append(sub);
    }
    tab->devtabs[0] = subTabs;
    // The second device has no sub-tabs, which shows that its panel is loaded from its own list
    // and not from the first one's.
    tab->devtabs[1] = New<tabdevtab>();
    tab->CurrentDeviceTab(0, 1);
    Globals::ctab = tab;
    // New panels have not been loaded yet, so the count of 2 at the end is one load for each
    // action.
    for (auto& panel : window->devicetabpanel)
        panel = New<MainTabPanelsc>();
    // The counter is shared and keeps running, so the passes are measured from here.
    const std::int64_t passes = maw::UpdUICount;

    window->ActionBuffer(action(QStringLiteral("devicetabwin apply"), -1));
    EXPECT_EQ(window->devicetabpanel[0]->TabName, QStringList({"Decks", "Effects"}));
    EXPECT_TRUE(window->devicetabpanel[1]->TabName.isEmpty());
    EXPECT_EQ(tab->CurrentDeviceTab(0), 1) << "-1 keeps the current sub-tab";
    EXPECT_EQ(maw::UpdUICount, passes + 1);

    window->ActionBuffer(action(QStringLiteral("devicetabwin apply"), 0));
    EXPECT_EQ(tab->CurrentDeviceTab(0), 0);
    EXPECT_EQ(window->devicetabpanel[0]->listn, 0);
    EXPECT_EQ(window->devicetabpanel[0]->loads, 2);
    EXPECT_EQ(maw::UpdUICount, passes + 2) << "one layout pass after both panels";
    Globals::ctab = savedTab;
}

// A source view that counts the loads it is asked for: decoding them is the
// view's own work, tested with the sampler.
namespace {
// The request is noted in fields of the base class and nothing is decoded, so the test can count
// loads and look at the entry that was passed.
struct AskedLoadsView : SamplerSourceView {
    void LoadFile(const Ref<plit>& entry, std::int64_t, std::int64_t, const Ref<ppla>&) override
    {
        ++fileLoads;
        lastFileLoaded = entry;
    }
};
} // namespace

TEST_F(ActionBuffer, ASampleFileChosenLoadsIntoTheSamplerSourceViewAndNoneLoadsNothing)
{
    auto editor = New<samplereditorsc>();
    editor->samplersource = New<AskedLoadsView>();
    const Ref<samplereditorsc> savedEditor = mawra::samplereditor;
    mawra::samplereditor = editor;
    // No file has been chosen at this point, so the command finds no location and must not ask the
    // view for a load.
    window->ActionBuffer(action(QStringLiteral("load to samples")));
    EXPECT_EQ(editor->samplersource->fileLoads, 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clap.wav"));
    // A silent file of 4410 frames at 44100 Hz, a tenth of a second, is enough, because its sound
    // is not looked at.
    writeWave16(path.toStdString(), 4410, 44100, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>{0, 0}; });
    FileBrowserModule::SingleLocation = New<platform::FolderItem>(path);
    const QList<QString> savedTypes = filemod::fileExtensionsmac;
    // The accepted file types are narrowed to wav for this one action and put back right after it,
    // before any assertion can end the test.
    filemod::fileExtensionsmac = {QStringLiteral("wav")};
    window->ActionBuffer(action(QStringLiteral("Load To Samples")));
    filemod::fileExtensionsmac = savedTypes;
    EXPECT_EQ(editor->samplersource->fileLoads, 1);
    ASSERT_TRUE(editor->samplersource->lastFileLoaded && editor->samplersource->lastFileLoaded->Song());
    EXPECT_EQ(QFileInfo(editor->samplersource->lastFileLoaded->Song()->path()).fileName(), "clap.wav");
    mawra::samplereditor = savedEditor;
}

TEST_F(ActionBuffer, AnEmptyAddToLibraryStartsNothingAndClosesTheOpenFileBrowser)
{
    int closed = 0;
    const auto savedHook = faddwin::closeFileBrowser;
    const bool savedVisible = filemod::fileBrowserVisible;
    // The hook stands in for the file browser: it counts the requests to close and reports
    // success.
    faddwin::closeFileBrowser = [&] {
        ++closed;
        return true;
    };
    const Ref<plitli> savedLastImport = Globals::LastImportPlaylist;
    // The playlist gets an entry and threadbasefolders a folder, so the checks at the end can tell
    // a list that was emptied from one that was empty before.
    Globals::LastImportPlaylist = New<plitli>();
    Globals::LastImportPlaylist->Insert(canvastest::entry(QStringLiteral("imported before")));
    window->threadbasefolders = {New<platform::FolderItem>(QStringLiteral("/earlier"))};
    FileBrowserModule::AddList.clear();
    // The command runs first with the browser closed and then with it open. A total of 1 therefore
    // means that the first run did not ask for a close.
    for (const bool open : {false, true}) {
        filemod::fileBrowserVisible = open;
        window->ActionBuffer(action(QStringLiteral("add to library")));
    }
    EXPECT_EQ(closed, 1) << "only the open browser is closed";
    EXPECT_TRUE(window->threadbasefolders.empty()) << "the earlier items are not added again";
    EXPECT_TRUE(Globals::LastImportPlaylist->itemvalue.isEmpty()) << "the last import's playlist is emptied";
    Globals::LastImportPlaylist = savedLastImport;
    filemod::fileBrowserVisible = savedVisible;
    faddwin::closeFileBrowser = savedHook;
}
