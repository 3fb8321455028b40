// The recording review on the started program with the real engine on the
// JACK server's paced device: two tones played through the automatic mix's
// hand-over from deck A to deck B while the output records; the record control put off opens the review
// window with one track per tone, whose "Save As..." writes them as WAVE
// files (after a first try on a disk that fills up); a second recording cut in two with the options menu goes to the
// library as AIFF files with their tags. Grabs to build/screens/ui-recording/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"

#include "app/system/chooserservice.h"
#include "base/globals/globalobjects.h"
#include "media/audioinfo.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/widgets/knobs/knob38sc.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "recording/recdonenames.h"
#include "recording/trackfile.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/recording/recdonedisplaysc.h"
#include "ui/recording/recdonewindow.h"
#include "ui/recording/recdonewindowparts.h"
#include "ui/registry/mawra.h"

#include <QDir>
#include <QFile>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-recording");

// The frames of a 16-bit stereo WAVE file's sample data.
qint64 waveFrames(const QString& path) { return (QFileInfo(path).size() - 44) / 4; }

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecordingReview : public roadtest::StartedProgram {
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
        TrackFile::failAfterBytes() = -1;
        // A review left open by a failed step goes before the program does.
        if (const Ref<RecDoneWindow> open = platform::Cast<RecDoneWindow>(amo::recdonewin1)) {
            open->confirmed = 1;
            open->Close();
        }
    }

    static Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // The review window the engine bridge opened, once it is on its review
    // page.
    static Ref<RecDoneWindow> review()
    {
        Ref<RecDoneWindow> window;
        guitest::waitUntil(
            [&] {
                window = platform::Cast<RecDoneWindow>(amo::recdonewin1);
                return window && window->dialog->Main->Currentgroup() == 1;
            },
            10000);
        return window;
    }
    static QWidget* canvasOf(const Ref<RecDoneWindow>& window) { return window->dialog->Main->canvas(); }
    static QImage grab(const Ref<RecDoneWindow>& window, const QString& name)
    {
        window->dialog->Main->DrawAll(nullptr, false, 0);
        const QImage image = window->dialog->Main->dbpv->pv->image();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
    static QPoint middleOf(const Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    static void press(const Ref<RecDoneWindow>& window, const Ref<sc>& control)
    {
        QTest::mouseClick(canvasOf(window), Qt::LeftButton, {}, middleOf(control));
    }
    static bool recording(bool on) { return guitest::waitUntil([on] { return amo::IsRecording == on; }, 5000); }
    // Pixels of the rectangle that differ from its first one.
    static int drawn(const QImage& image, const QRect& rect)
    {
        int count = 0;
        const QRgb first = image.pixel(rect.topLeft());
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += image.pixel(x, y) != first;
        return count;
    }
};

} // namespace

TEST_F(RecordingReview, TwoTonesRecordedThroughTheMixAreSavedAsTracksAndAddedToTheLibrary)
{
    const QString folder = roadtest::homeFolder(QStringLiteral("recorded"));
    roadtest::writeTone(folder + QStringLiteral("/Intro.wav"), 14, 440);
    roadtest::writeTone(folder + QStringLiteral("/Night Drive.wav"), 4, 660);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    const QPoint listMiddle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    ASSERT_TRUE(dropFiles({folder}, listMiddle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() >= 2; }, 10000));
    ASSERT_TRUE(folderAddEnded());
    const auto rowOf = [&](const QString& name) {
        for (std::int64_t row = 0; row < library->ListCount(); ++row)
            if (library->plit(row) && library->plit(row)->Title(0) == name)
                return row;
        return std::int64_t(-1);
    };
    const std::int64_t intro = rowOf(QStringLiteral("Intro"));
    const std::int64_t night = rowOf(QStringLiteral("Night Drive"));
    ASSERT_GE(intro, 0);
    ASSERT_GE(night, 0);

    // Deck A plays the first tone; the record control, then the automatic
    // mix, which hands over to deck B with the second tone.
    const Ref<maincontrolssc> panel = controls();
    ASSERT_TRUE(panel && panel->ltrecbutton && panel->autobutton);
    Globals::StopRecordingAutomatically = false;
    const Ref<ppla> deckA = mawra::pla[0];
    const Ref<ppla> deckB = mawra::pla[1];
    library->UnSelectAll();
    library->Selected(intro, true, true);
    main()->MenuLoadSong(0, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->HasContent(); }, 20000));
    const Ref<songListsc> playlist = mawra::sublist;
    library->UnSelectAll();
    library->Selected(night, true, true);
    click(mawra::libraryarea->AddToPlaylistButton);
    ASSERT_TRUE(guitest::waitUntil([&] { return playlist->ListCount() >= 1; }, 10000));
    deckA->Play();
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 10000));
    // The tone is long enough that the hand-over comes after both clicks
    // also on a loaded machine.
    click(panel->ltrecbutton);
    ASSERT_TRUE(recording(true)) << "the record control starts the recording";
    click(panel->autobutton);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckB->IsPlaying(); }, 20000))
        << "deck B takes over; mix mode " << Globals::MixModeValue;
    QTest::qWait(1500);
    click(panel->ltrecbutton);
    ASSERT_TRUE(recording(false));
    mainwindow::requests().StopPlaylist(false, 0);
    deckA->Stop();
    deckB->Stop();

    const Ref<RecDoneWindow> window = review();
    ASSERT_TRUE(window) << "the review window opens";
    QStringList marks;
    for (const Ref<RecordTrackMarkClass>& mark : window->AutoMarkers)
        marks.append(QStringLiteral("%1 at %2").arg(mark->item->Title(0)).arg(mark->start));
    ASSERT_EQ(window->marks.TrackCount(), 2) << qPrintable(marks.join(QStringLiteral(", ")));
    EXPECT_EQ(window->marks.Markers[0]->Title, QStringLiteral("Intro"));
    EXPECT_EQ(window->marks.Markers[1]->Title, QStringLiteral("Night Drive"));
    EXPECT_EQ(window->TrackList->ListCount(), 3) << "a row per marker and the end";
    // The review player plays the recording from the Play button, and the
    // summary display follows its position.
    ASSERT_TRUE(window->RecPlayer->HasContent()) << "the recording is loaded in the review player";
    // The LED buttons light as the player goes: play while it plays, cue
    // once it is cued.
    press(window, window->EditorPlayButton);
    EXPECT_TRUE(guitest::waitUntil([&] { return window->RecPlayer->IsPlaying(); }, 3000));
    EXPECT_TRUE(window->EditorPlayButton->Value());
    EXPECT_FALSE(window->EditorCueButton->Value());
    EXPECT_TRUE(guitest::waitUntil(
        [&] { return !window->RecDoneDisplay->Text(RecDoneDisplaysc::PositionText).isEmpty(); }, 3000));
    press(window, window->EditorPlayButton);
    EXPECT_TRUE(guitest::waitUntil([&] { return !window->RecPlayer->IsPlaying(); }, 3000));
    EXPECT_FALSE(window->EditorPlayButton->Value());
    // Standing, neither playing nor cued, the play button flashes.
    const std::int64_t blink = window->EditorPlayButton->Blink();
    EXPECT_TRUE(guitest::waitUntil([&] { return window->EditorPlayButton->Blink() != blink; }, 3000));
    press(window, window->EditorCueButton);
    EXPECT_TRUE(window->EditorCueButton->Value());
    EXPECT_FALSE(window->EditorPlayButton->Value());
    EXPECT_EQ(window->EditorPlayButton->Blink(), 0) << "steady while cued";
    // Held, the forward button winds 0.4 s every 60 ms; released, it stops.
    const double wound = window->RecPlayer->Position(0);
    QTest::mousePress(canvasOf(window), Qt::LeftButton, {}, middleOf(window->forwardbutton));
    QTest::qWait(500);
    QTest::mouseRelease(canvasOf(window), Qt::LeftButton, {}, middleOf(window->forwardbutton));
    const double woundTo = window->RecPlayer->Position(0);
    EXPECT_GT(woundTo, wound + 1.2) << "about eight steps of 0.4 s";
    QTest::qWait(200);
    EXPECT_DOUBLE_EQ(window->RecPlayer->Position(0), woundTo) << "the release stops the winding";
    press(window, window->EditorCueButton);
    // A drag to the right on the zoom strip beside the winding buttons
    // zooms the wave view.
    ASSERT_TRUE(window->wavefzoom);
    EXPECT_EQ(window->wavefzoom->wave, window->EditorWave);
    const double zoomBefore = window->EditorWave->pzoom();
    const QPoint zoomFrom = middleOf(window->wavefzoom) - QPoint(20, 0);
    QTest::mousePress(canvasOf(window), Qt::LeftButton, {}, zoomFrom);
    QTest::mouseMove(canvasOf(window), zoomFrom + QPoint(15, 0));
    QTest::mouseMove(canvasOf(window), zoomFrom + QPoint(30, 0));
    QTest::mouseRelease(canvasOf(window), Qt::LeftButton, {}, zoomFrom + QPoint(30, 0));
    EXPECT_NE(window->EditorWave->pzoom(), zoomBefore) << "the strip zooms the wave";
    // The headphone knob is the mixer's headphone level.
    window->headphoneknob->value(0.25);
    EXPECT_DOUBLE_EQ(AudioModule::HeadphoneLevel(), 0.25);
    const QImage reviewed = grab(window, QStringLiteral("review"));
    // The current track's row (row 0) is drawn filled, the next row not.
    const QRect firstRow(int(window->TrackListView->RealLeft() + 2), int(window->TrackListView->RealTop() + 2), 60, 12);
    const QRect thirdRow = firstRow.translated(0, 32);
    EXPECT_NE(reviewed.pixel(firstRow.center()), reviewed.pixel(thirdRow.center()));

    // "WAVE" through "Save As..." into a folder of the test home.
    const QString target = roadtest::homeFolder(QStringLiteral("saved"));
    FileBrowserModule::SetChooser(
        [&](const FileBrowserModule::ChooserRequest&) { return New<FolderItem>(target + QStringLiteral("/Mix")); });
    window->FormatPopupControl->listn(recdonenames::WAVE);
    const double recorded = window->duration;
    // A disk that fills up during the first try: nothing of the track is
    // left, and the window is back to reviewing with the recording loaded.
    TrackFile::failAfterBytes() = 100000;
    press(window, window->saveasbutton);
    ASSERT_TRUE(guitest::waitUntil(
        [&] { return !window->processrunning && window->dialog->Main->Currentgroup() == 1; }, 20000));
    TrackFile::failAfterBytes() = -1;
    EXPECT_TRUE(QDir(target + QStringLiteral("/Mix")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(window->RecPlayer->HasContent());
    EXPECT_FALSE(window->isClosed());
    press(window, window->saveasbutton);
    const QImage processing = grab(window, QStringLiteral("processing"));
    EXPECT_GT(drawn(processing, QRect(189, 266, 408, 18)), 0) << "the progress bar shows";
    ASSERT_TRUE(guitest::waitUntil([&] { return window->isClosed(); }, 30000)) << "saved and closed";
    const QString one = target + QStringLiteral("/Mix/File 1.wav");
    const QString two = target + QStringLiteral("/Mix/File 2.wav");
    ASSERT_TRUE(QFileInfo::exists(one) && QFileInfo::exists(two));
    EXPECT_NEAR(double(waveFrames(one) + waveFrames(two)), recorded * double(amo::OutputSampleRate), 512);
    EXPECT_EQ(bytesOf(one).mid(8, 4), QByteArray("WAVE"));
    EXPECT_FALSE(amo::IsRecordingEditor);

    // A second recording of the first tone on deck A, cut in two at the
    // play position with the options menu, added to the library as AIFF.
    click(panel->ltrecbutton);
    ASSERT_TRUE(recording(true));
    library->UnSelectAll();
    library->Selected(intro, true, true);
    main()->MenuLoadSong(0, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->HasContent(); }, 20000));
    deckA->Play();
    QTest::qWait(2500);
    click(panel->ltrecbutton);
    ASSERT_TRUE(recording(false));
    deckA->Stop();
    const Ref<RecDoneWindow> second = review();
    ASSERT_TRUE(second);
    const std::int64_t before = second->marks.TrackCount();
    second->RecPlayer->Cue(second->duration / 2, false, 0);
    QTest::mouseClick(canvasOf(second), Qt::LeftButton, {}, middleOf(second->optionsbutton));
    ASSERT_TRUE(guitest::waitUntil([&] { return bool(second->dialog->Main->CurrentMenu); }, 2000));
    const Ref<DMenu> options = second->dialog->Main->CurrentMenu;
    EXPECT_EQ(options->name, QStringLiteral("options"));
    ASSERT_EQ(options->Items.size(), 7u);
    grab(second, QStringLiteral("options"));
    const std::size_t add = 0;
    const QPoint entry(int(options->left + 30), int(options->top + options->ItemTop[add] + options->RowHeight() / 2));
    QTest::mouseMove(canvasOf(second), entry + QPoint(3, 0));
    QTest::mouseMove(canvasOf(second), entry);
    QTest::qWait(600);
    QTest::mouseClick(canvasOf(second), Qt::LeftButton, {}, entry);
    EXPECT_EQ(second->marks.TrackCount(), before + 1) << "\"Add File Marker\"";
    const std::int64_t tracks = second->marks.TrackCount();
    second->FormatPopupControl->listn(recdonenames::AIFF);
    // The album typed for the current track, then given to every track
    // with its "All" button.
    second->AlbumField->Text(QStringLiteral("Evening"));
    press(second, second->AllButton[2]);
    press(second, second->addhereb);
    ASSERT_TRUE(guitest::waitUntil([&] { return second->isClosed(); }, 30000));
    ASSERT_EQ(second->ProcessedFiles.size(), tracks);
    for (qsizetype i = 0; i < second->ProcessedFiles.size(); ++i) {
        const Ref<FolderItem>& file = second->ProcessedFiles[i];
        const QByteArray bytes = bytesOf(file->NativePath());
        EXPECT_EQ(bytes.left(4), QByteArray("FORM"));
        EXPECT_EQ(bytes.mid(8, 4), QByteArray("AIFF"));
        EXPECT_TRUE(bytes.contains("ID3 "));
        auto tags = New<AudioInfoBaseClass>(file);
        tags->Read();
        EXPECT_EQ(tags->Track(), QStringLiteral("%1/%2").arg(i + 1).arg(tracks));
        EXPECT_FALSE(tags->Title().isEmpty());
        EXPECT_EQ(tags->Album(), QStringLiteral("Evening"));
    }
    // In the library and its "Last Added".
    const Ref<plitli> lastAdded = Globals::LastImportPlaylist;
    ASSERT_TRUE(lastAdded);
    QStringList added;
    for (const Ref<plit>& entry : lastAdded->Items())
        added.append(QFileInfo(QUrl(entry->Path()).toLocalFile()).fileName());
    for (const Ref<FolderItem>& file : second->ProcessedFiles)
        EXPECT_TRUE(added.contains(file->Name())) << qPrintable(file->Name());
}
