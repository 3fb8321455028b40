// The main road on the program started in the test process with the real
// engine on the JACK server's paced device, driven only by synthetic input:
// a folder of four tones dropped on the library list, the first row dragged
// onto deck A's waveform and played, the other three added to the main
// playlist, the automatic mix started; deck B then starts on deck A's
// mix-out frame and takes over, and deck A is loaded with the entry after
// it. A grab after every step.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/library/librarycontainer.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/maincontrolssc.h"
#include "vorta.h"

#include <QElapsedTimer>

#include <cstdio>
#include <typeinfo>

using platform::Ref;

namespace {

constexpr double rate = 48000;
// One engine block: positions read on the main thread agree within it.
constexpr std::int64_t block = 512;

QString fileOf(const Ref<plit>& entry)
{
    return entry && entry->oso ? QFileInfo(QUrl(entry->oso->path()).toLocalFile()).fileName() : QString();
}

// The deck's engine position in frames of its file.
std::int64_t framesOf(const Ref<ppla>& deck)
{
    BC* const player = deck->phana();
    return player ? std::int64_t(VORTA(player_state_positiondisplay)(player)) : -1;
}

// How many of the image's pixels in the rectangle differ from its first.
int differing(const QImage& image, const QRect& rect)
{
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty())
        return 0;
    const QRgb first = image.pixel(inside.topLeft());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2)
            count += image.pixel(x, y) != first;
    return count;
}

class MainRoad : public roadtest::StartedProgram {
protected:
    // The waveform view of deck A that the canvas hands drops to: the
    // deck's wave itself, its whole-track view or the wave-deck display
    // above it, whichever the tab shows.
    static Ref<sc> waveDropTarget()
    {
        const Ref<sc> candidates[] = {mawra::horizontalwave[0], main()->entwa(0),
                                      mawra::wavedeckbottom[0] ? Ref<sc>(mawra::wavedeckbottom[0]->wavedeckdisplay) : nullptr};
        for (const Ref<sc>& view : candidates) {
            if (!view || !view->s_Visibleget())
                continue;
            for (const Ref<sc>& taking : main()->interf->AcceptDropControls)
                if (taking == view)
                    return view;
        }
        return nullptr;
    }

    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(amo::OutputSampleRate, std::int64_t(rate));
    }
};

TEST_F(MainRoad, AFolderOfTonesIsAddedLoadedPlayedAndMixedFromDeckAToDeckB)
{
    std::printf("output device: %s, rate %g\n",
                amo::CurrentOutput ? qPrintable(amo::CurrentOutput->Name) : "none", double(amo::OutputSampleRate));
    save(QStringLiteral("01-start"));

    // The folder dropped on the library list: four rows within 10 s. Deck A
    // plays the first tone from its play button on while the steps up to
    // the automatic mix run, some 4 s of it; the tone is long enough that
    // deck A reaches its mix-out frame (3 s before its end) only after
    // them, with room for a loaded machine that takes them several times as
    // long.
    const QString folder = roadtest::homeFolder(QStringLiteral("road"));
    const struct {
        const char* name;
        double seconds, frequency;
    } tones[] = {{"1 first.wav", 20, 440}, {"2 second.wav", 8, 550}, {"3 third.wav", 7, 660}, {"4 fourth.wav", 6, 770}};
    for (const auto& tone : tones)
        roadtest::writeTone(folder + QLatin1Char('/') + QLatin1String(tone.name), tone.seconds, tone.frequency);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library && library->Library());
    const QPoint listMiddle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    ASSERT_TRUE(dropFiles({folder}, listMiddle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == 4; }, 10000)) << library->ListCount();
    for (std::int64_t row = 0; row < 4; ++row)
        EXPECT_EQ(fileOf(library->plit(row)), QLatin1String(tones[row].name)) << row;
    ASSERT_TRUE(folderAddEnded()) << "the folder-add window closes and the main window is in front";
    save(QStringLiteral("02-library"));

    // Row 1 dragged onto deck A's waveform: deck A holds its track.
    const Ref<ppla> deckA = mawra::pla[0];
    const Ref<ppla> deckB = mawra::pla[1];
    const Ref<sc> waveA = mawra::horizontalwave[0];
    ASSERT_TRUE(waveA && waveA->s_Visibleget()) << "deck A's waveform is shown";
    const QRect waveRect = roadtest::onCanvas(waveA);
    const Ref<sc> dropOn = waveDropTarget();
    ASSERT_TRUE(dropOn) << "a waveform view of deck A takes drops";
    EXPECT_EQ(dropOn, waveA) << "the deck's own waveform takes the drop";
    const QRect dropRect = roadtest::onCanvas(dropOn);
    QTest::qWait(100);
    const int blankWave = differing(main()->interf->dbpv->pv->image(), waveRect);
    QTest::mouseClick(view(), Qt::LeftButton, {}, roadtest::rowPoint(library, 0));
    QTest::qWait(600);
    dragWithMouse(roadtest::rowPoint(library, 0), dropRect.center(), 10);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->HasContent(); }, 20000)) << "deck A loaded";
    EXPECT_EQ(fileOf(deckA->TheItem), QStringLiteral("1 first.wav"));
    QTest::qWait(500);
    const QImage loaded = save(QStringLiteral("03-loaded"));
    EXPECT_GT(differing(loaded, waveRect), blankWave + 50) << "deck A's waveform is drawn";

    // Deck A's play button: the engine position advances.
    const Ref<PlayerContainer> panelA = mawra::plaview[0];
    Ref<sc> playA;
    if (panelA && panelA->s_Visibleget() && panelA->playbutton && panelA->playbutton->s_Visibleget())
        playA = panelA->playbutton;
    else if (mawra::wavedeckbottom[0] && mawra::wavedeckbottom[0]->playbuttonWD)
        playA = mawra::wavedeckbottom[0]->playbuttonWD;
    ASSERT_TRUE(playA && playA->s_Visibleget()) << "deck A's play button is shown";
    click(playA);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 10000)) << "deck A plays";
    const std::int64_t firstFrames = framesOf(deckA);
    EXPECT_TRUE(guitest::waitUntil([&] { return framesOf(deckA) > firstFrames + std::int64_t(0.3 * rate); }, 10000))
        << "the engine plays deck A";
    save(QStringLiteral("04-playing"));

    // Rows 2 to 4 selected, the add button: three entries in the playlist.
    const Ref<songListsc> playlist = mawra::sublist;
    // Below the tab's panels the library list shows three rows: scrolled
    // one row down, the fourth comes into view.
    library->ScrollPosition(true, 1);
    QTest::mouseClick(view(), Qt::LeftButton, {}, roadtest::rowPoint(library, 1));
    QTest::qWait(600);
    // Shift held down for the second click, as the user holds it.
    QTest::keyPress(view(), Qt::Key_Shift);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, roadtest::rowPoint(library, 3));
    QTest::keyRelease(view(), Qt::Key_Shift);
    QTest::qWait(100);
    EXPECT_EQ(library->Selcount(), 3);
    const Ref<sc> add = mawra::libraryarea->AddToPlaylistButton;
    ASSERT_TRUE(add && add->s_Visibleget()) << "the add button is shown";
    click(add);
    ASSERT_TRUE(guitest::waitUntil([&] { return playlist->ListCount() == 3; }, 10000)) << playlist->ListCount();
    for (std::int64_t row = 0; row < 3; ++row)
        EXPECT_EQ(fileOf(playlist->plit(row)), QLatin1String(tones[row + 1].name)) << row;
    save(QStringLiteral("05-playlist"));

    // The main controls' automatic button: deck A's track heads the
    // playlist and plays on, deck B holds row 2's track, cued where it
    // starts; both at the files' rate, so no tempo change.
    const Ref<maincontrolssc> controls = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
    ASSERT_TRUE(controls && controls->autobutton && controls->autobutton->s_Visibleget());
    click(controls->autobutton);
    const bool loadedB = guitest::waitUntil([&] { return deckB->HasContent(); }, 20000);
    save(QStringLiteral("06-automix"));
    ASSERT_TRUE(loadedB) << "deck B loaded; mix mode " << Globals::MixModeValue << ", now playing "
                         << Globals::NowPlaying << ", playlist rows " << playlist->ListCount() << ", first "
                         << qPrintable(fileOf(playlist->plit(0)));
    EXPECT_TRUE(deckA->IsPlaying());
    EXPECT_EQ(Globals::NowPlaying, 0);
    EXPECT_EQ(fileOf(playlist->plit(0)), QStringLiteral("1 first.wav")) << "deck A's track heads the playlist";
    EXPECT_EQ(fileOf(deckB->TheItem), QStringLiteral("2 second.wav"));
    EXPECT_FALSE(deckB->IsPlaying());
    EXPECT_EQ(deckA->samplerate, rate);
    EXPECT_EQ(deckB->samplerate, rate);
    const std::int64_t startB = framesOf(deckB);

    // The hand-over: predicted from A's position and A's transition.
    // A's transition: that of A's entry, which heads the main playlist.
    // The playlist works its transitions out on the window's timer.
    Ref<ttransi> transition;
    guitest::waitUntil(
        [&] {
            transition = deckA->TheItem ? deckA->TheItem->transi() : nullptr;
            if (!transition && playlist->plit(0))
                transition = playlist->plit(0)->transi();
            return bool(transition);
        },
        10000);
    ASSERT_TRUE(transition) << "deck A's entry has its transition";
    const auto mixOut = std::int64_t(std::llround((transition->OffsetA + transition->adjust) * rate));
    QElapsedTimer clock;
    clock.start();
    const double predicted = double(mixOut - framesOf(deckA)) / rate * 1000;
    // Deck A reaches its mix-out frame no sooner than the paced device,
    // which never runs ahead of the wall clock, gets there. A loaded
    // machine's server may miss cycles, which only delays it: deck A plays
    // at least half as fast as the wall clock.
    ASSERT_TRUE(guitest::waitUntil([&] { return deckB->IsPlaying(); }, int(2 * predicted) + 10000))
        << "deck B starts";
    const double handedOver = double(clock.elapsed());
    EXPECT_GE(handedOver, predicted / 1.02 - 250) << "not ahead of the predicted hand-over, " << predicted << " ms";
    EXPECT_LE(handedOver, 2 * predicted + 2000) << "not far behind the predicted hand-over, " << predicted << " ms";

    // One consistent reading of both decks while both play.
    std::int64_t a1 = 0, b = 0, a2 = 1;
    for (int attempt = 0; attempt < 1000 && a1 != a2; ++attempt) {
        a1 = framesOf(deckA);
        b = framesOf(deckB);
        a2 = framesOf(deckA);
    }
    ASSERT_EQ(a1, a2) << "no consistent reading";
    EXPECT_NEAR(double(b - startB), double(a1 - mixOut), double(block))
        << "deck B started on deck A's mix-out frame: B " << b << " from " << startB << ", A " << a1
        << " past " << mixOut;

    // The transition done: deck B is now playing, deck A holds the entry after.
    ASSERT_TRUE(guitest::waitUntil(
        [&] { return Globals::NowPlaying == 1 && fileOf(deckA->TheItem) == QStringLiteral("3 third.wav"); }, 30000))
        << "now playing " << Globals::NowPlaying << ", deck A " << qPrintable(fileOf(deckA->TheItem));
    EXPECT_TRUE(deckB->IsPlaying());
    save(QStringLiteral("07-handover"));
}

} // namespace
