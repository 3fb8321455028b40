// Recording to new files and the batch export on the started program with
// the real engine on the JACK server's paced device, reached by clicks on
// the menu bar. The "Main List" menu's "Export as Audio Singly..." renders
// two entries of the main playlist into files of their own in a chosen
// folder, gathers them into a playlist and puts the main playlist back; a
// batch stopped in the render progress window puts it back too. The "File"
// menu's "Record Mic/Line-In to New File..." opens the record window, whose
// takes start and stop on editor A's composition; a saved take lands in
// "Recorded Mic/Line-in" and the prelisten player and takes the typed name.
// Grabs to build/screens/ui-recording/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"
#include "tests/support/wavefile.h"

#include "app/system/chooserservice.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "recording/micrecwin.h"
#include "app/prefmo/recordwindowopener.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/recording/bouncewindow.h"
#include "ui/recording/micrec/micrecview.h"
#include "ui/recording/micrec/micrecwin.h"
#include "ui/recording/recdonewindow.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

const QString toFileGrabs = QStringLiteral("ui-recording");

class RecordToFile : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        if (const Ref<individualexportwin> batch = individualexportwin::current())
            batch->Closer();
        if (const Ref<micrecwin> record = micrecwin::current())
            record->Closer();
        if (const Ref<RecDoneWindow> open = platform::Cast<RecDoneWindow>(amo::recdonewin1)) {
            open->confirmed = 1;
            open->Close();
        }
        if (Globals::complayerp[0] && Globals::complayerp[0]->isrec)
            Globals::complayerp[0]->recordCancel(5);
    }

    static QPoint middleOf(const Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    static void press(DrawnDialog& dialog, const Ref<sc>& control)
    {
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, middleOf(control));
    }
    static QImage grab(DrawnDialog& dialog, const QString& name)
    {
        dialog.Main->DrawAll(nullptr, false, 0);
        const QImage image = dialog.Main->dbpv->pv->image();
        guitest::saveScreen(toFileGrabs, name, image);
        return image;
    }
    static int drawnPixels(const QImage& image)
    {
        int count = 0;
        const QRgb first = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                count += image.pixel(x, y) != first;
        return count;
    }
    static QStringList titlesOf(const Ref<songListsc>& list)
    {
        QStringList titles;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            titles.append(list->plit(row) ? list->plit(row)->Title(0) : QString());
        return titles;
    }
    // Two tones in the library, both added to the main playlist. A test that
    // stops the batch midway gives them a length the render cannot get
    // through while the test looks at the progress window, however slow the
    // machine.
    static bool twoEntriesOnTheMainPlaylist(double seconds = 3)
    {
        const QString folder = roadtest::homeFolder(QStringLiteral("batchsources"));
        roadtest::writeTone(folder + QStringLiteral("/Intro.wav"), seconds, 440);
        roadtest::writeTone(folder + QStringLiteral("/Night Drive.wav"), seconds, 660);
        const Ref<songListsc> library = mawra::tlist;
        const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
        if (!dropFiles({folder}, middle) || !guitest::waitUntil([&] { return library->ListCount() >= 2; }, 10000) ||
            !folderAddEnded())
            return false;
        library->UnSelectAll();
        for (std::int64_t row = 0; row < library->ListCount(); ++row) {
            const QString title = library->plit(row) ? library->plit(row)->Title(0) : QString();
            if (title == QLatin1String("Intro") || title == QLatin1String("Night Drive"))
                library->Selected(row, true, true);
        }
        click(mawra::libraryarea->AddToPlaylistButton);
        return guitest::waitUntil([] { return mawra::sublist->ListCount() >= 2; }, 10000);
    }
    // The batch window as the user opens it: the "Main List" menu's
    // "Export as Audio Singly...", chosen by clicks on the main window.
    static Ref<individualexportview> openBatch()
    {
        frontMainWindow();
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("Main List"));
        if (!menu || !clickMenuEntry(menu, QStringLiteral("Export as Audio Singly...")))
            return nullptr;
        guitest::waitUntil([] { return bool(individualexportwin::openView()); }, 3000);
        return individualexportwin::openView();
    }
    // The main window in front, as a click on it makes it.
    static void frontMainWindow()
    {
        QTest::qWait(700);
        main()->window->raise();
        main()->window->activateWindow();
        guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
    }
};

} // namespace

TEST_F(RecordToFile, TheBatchExportRendersEachEntryIntoItsOwnFileAndPutsTheMainPlaylistBack)
{
    ASSERT_TRUE(twoEntriesOnTheMainPlaylist());
    const Ref<songListsc> playlist = mawra::sublist;
    const QStringList before = titlesOf(playlist);

    const Ref<individualexportview> panel = openBatch();
    ASSERT_TRUE(panel) << "the menu item opens the batch export window";
    const Ref<individualexportwin> window = individualexportwin::current();
    EXPECT_EQ(panel->playlistMode, 1);
    EXPECT_GT(drawnPixels(grab(*window, QStringLiteral("batch"))), 1000);

    const QString target = roadtest::homeFolder(QStringLiteral("exported"));
    std::int64_t chooserAsked = 0;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        ++chooserAsked;
        return New<FolderItem>(target);
    });
    panel->destpop->listn(individualexportview::OtherFolder);
    panel->formatpopup->listn(3); // "WAVE"
    press(*window, panel->exportButton);
    EXPECT_EQ(chooserAsked, 1) << "\"Other...\" asks for the folder";
    ASSERT_TRUE(guitest::waitUntil([] { return BounceWindow::current() != nullptr; }, 5000)) << "the render starts";
    EXPECT_EQ(playlist->ListCount(), 1) << "the main playlist holds only the entry being rendered";
    // A second "Export" while the batch runs starts nothing.
    const qsizetype items = panel->item.size();
    const Ref<plitli> copy = panel->plistcopy;
    panel->StartExport();
    EXPECT_EQ(panel->item.size(), items);
    EXPECT_EQ(panel->plistcopy, copy);
    EXPECT_EQ(chooserAsked, 1);

    ASSERT_TRUE(guitest::waitUntil([] { return !individualexportwin::current(); }, 60000)) << "the batch ends";
    EXPECT_EQ(Globals::individualexportwinopen, 0);
    QStringList files = QDir(target + QStringLiteral("/edit")).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"1_Intro_edit.wav", "2_Night Drive_edit.wav"}));
    EXPECT_EQ(titlesOf(playlist), before) << "the main playlist is put back";
    // The files in a new playlist, titled from their sources and the folder
    // name.
    Ref<plitli> made;
    for (const Ref<plitli>& list : tabmodule::curlibp()->playlist)
        if (list && list->Name().contains(QLatin1String("batch")))
            made = list;
    ASSERT_TRUE(made) << "a playlist of the exported files";
    QStringList titles;
    for (const Ref<plit>& entry : made->itemvalue)
        titles.append(entry->Title(0));
    EXPECT_EQ(titles, (QStringList{"Intro_edit", "Night Drive_edit"}));
}

TEST_F(RecordToFile, StopInTheProgressWindowEndsTheBatchAndPutsTheMainPlaylistBack)
{
    const Ref<songListsc> playlist = mawra::sublist;
    if (playlist->ListCount() < 2) {
        ASSERT_TRUE(twoEntriesOnTheMainPlaylist(120));
    }
    const QStringList before = titlesOf(playlist);
    const Ref<individualexportview> panel = openBatch();
    ASSERT_TRUE(panel);
    const QString target = roadtest::homeFolder(QStringLiteral("stopped"));
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) { return New<FolderItem>(target); });
    panel->destpop->listn(individualexportview::OtherFolder);
    panel->formatpopup->listn(3);
    press(*individualexportwin::current(), panel->exportButton);
    ASSERT_TRUE(guitest::waitUntil([] { return BounceWindow::current() != nullptr; }, 5000));
    const Ref<BounceWindow> progress = BounceWindow::current();
    QTest::qWait(50);
    ASSERT_FALSE(progress->IsClosed()) << "the batch is still rendering";
    progress->Update();
    // The batch's own counter, not the main playlist's "1 of 1"; a slow
    // machine may see the render on its second item already.
    const QString counter = progress->durationtext->TextValue.section(QStringLiteral("   "), 0, 0);
    EXPECT_TRUE(counter == QLatin1String("1 of 2") || counter == QLatin1String("2 of 2"))
        << "the progress window counts the batch's items: " << counter.toStdString();
    press(*progress, progress->cancelbutton);
    EXPECT_TRUE(progress->IsClosed());
    EXPECT_FALSE(individualexportwin::current()) << "the batch window closes";
    EXPECT_EQ(titlesOf(playlist), before);
    EXPECT_FALSE(amo::Bouncing());
    EXPECT_TRUE(QDir(target + QStringLiteral("/edit")).entryList(QDir::Files).isEmpty());
}

TEST_F(RecordToFile, ATakeRecordedToANewFileLandsInItsPlaylistAndThePrelistenUnderItsName)
{
    const Ref<compLayer> editor = Globals::complayerp[0];
    ASSERT_TRUE(editor);
    // Not while editor A records.
    // The "File" menu's "Record Mic/Line-In to New File...", by clicks.
    const auto chooseRecord = [] {
        frontMainWindow();
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("File"));
        return menu && clickMenuEntry(menu, QStringLiteral("Record Mic/Line-In to New File..."));
    };
    amo::GetInputs();
    Ref<Device> input;
    for (const Ref<Device>& device : amo::InputDevice)
        if (device->Name == QStringLiteral("system"))
            input = device;
    ASSERT_TRUE(input) << "the engine lists no JACK input";
    amo::CurrentInput = New<Device>(input->Name, 0, 0, 0);
    app().RestartSoundSystem();
    ASSERT_TRUE(amo::audioStartupOK);
    editor->isrec = true;
    ASSERT_TRUE(chooseRecord());
    QTest::qWait(200);
    EXPECT_FALSE(prefmo::micrecwinopen);
    EXPECT_FALSE(micrecwin::current());
    editor->isrec = false;
    ASSERT_TRUE(chooseRecord());
    ASSERT_TRUE(guitest::waitUntil([] { return bool(micrecwin::current()); }, 3000));
    const Ref<micrecwin> window = micrecwin::current();
    const Ref<micrecview> panel = window->view;
    EXPECT_EQ(window->Width(), 500);
    EXPECT_EQ(window->Height(), 316);
    EXPECT_EQ(panel->clp, editor);
    for (const Ref<fourmodebuttonRA>& button : panel->filebuttons)
        EXPECT_FALSE(button->s_Visibleget()) << "no take yet";

    // "Record", then "Save", on editor A's composition, recording the
    // JACK server's input, which keeps time as a sound card does.
    const std::int64_t calls = editor->recordCalls.size();
    press(*window, panel->btn[0]);
    EXPECT_TRUE(editor->isrec);
    EXPECT_EQ(panel->interfacEvents(QStringLiteral("Record"), {}, 30, 0, nullptr, false, false).StringValue(),
              QStringLiteral("Save"));
    EXPECT_EQ(grab(*window, QStringLiteral("micrec")).isNull(), false);
    ASSERT_TRUE(editor->recConv);
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->recConv->recDuration() >= 2; }, 10000))
        << "the input arrives";
    press(*window, panel->btn[0]);
    EXPECT_FALSE(editor->isrec);
    ASSERT_EQ(editor->recordCalls.size(), calls + 2);
    const Ref<FolderItem> folder = editor->recordCalls.last().folder;
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Name(), QStringLiteral("Recorded Mic Line In"));
    EXPECT_EQ(editor->recordCalls[calls].mode, 0) << "the input, not the main output";

    // The review window saves the take into the folder and hands it back.
    const QString take = folder->NativePath() + QStringLiteral("/Recorded_Mic_Line_In.wav");
    ASSERT_TRUE(guitest::waitUntil([&] { return bool(panel->lastrecfile); }, 15000));
    const QString savedPath = panel->lastrecfile->NativePath();
    EXPECT_TRUE(savedPath.startsWith(folder->NativePath())) << savedPath.toStdString();
    const WaveRead saved = readWave(savedPath.toStdString());
    EXPECT_TRUE(saved.ok);
    EXPECT_GE(saved.seconds(), 1.9);
    ASSERT_TRUE(panel->pp);
    EXPECT_EQ(panel->pp->Name(), QStringLiteral("Recorded Mic/Line-in"));
    ASSERT_EQ(panel->pp->itemvalue.size(), 1);
    EXPECT_EQ(panel->pp->itemvalue[0]->Song()->artist(), QStringLiteral("ZembrioRecorded Mic/Line-in"));
    const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
    ASSERT_TRUE(guitest::waitUntil(
        [&] { return preview->TheItem && preview->TheItem->Song() == panel->lastpl->Song(); }, 5000))
        << "in the prelisten";
    for (const Ref<fourmodebuttonRA>& button : panel->filebuttons)
        EXPECT_TRUE(button->s_Visibleget());
    EXPECT_GT(drawnPixels(grab(*window, QStringLiteral("micrec"))), 1000);

    // A typed name with "/" names no file here: its letters and digits do.
    panel->ef->Text(QStringLiteral("take a/b"));
    press(*window, panel->btn.back());
    EXPECT_FALSE(prefmo::micrecwinopen) << "\"Done\" closes the window";
    EXPECT_TRUE(QFileInfo::exists(folder->NativePath() + QStringLiteral("/takeab.wav")));
    EXPECT_FALSE(QFileInfo::exists(take));
}
