// The display steps on the started window, laid out with the factory tabs
// over the recording stand-in engine: the now-playing panel filled by the
// pass and the automix buttons with the stop icon in automatic mixing; the
// start icon and both blink phases of a waiting deck's play button in
// manual mixing. Grabs: build/screens/ui-scheduler/displays-*.png.
#include "tests/support/vorta_standin.h"
#include "tests/ui/layout/pass/passtest.h"

#include "tests/support/guiapp.h"

#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/library/sourcesext.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/genbutra.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/mixer/playingsonginfosc.h"
#include "vorta.h"

#include <QFile>

#include <set>

using platform::Ref;

namespace {

class DisplayGrabs : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        mawra::sourcesextp = platform::New<sourcesext>();
        amo::syshap = {newSystem(), newSystem()};
        amo::OutputSampleRate = 44100;
        VortaStandin::clear();
        savedNowPlaying = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
    }
    void TearDown() override
    {
        // Loaded decks are reset while the sound systems and the sources object still exist; both
        // are dropped only further down.
        for (const Ref<ppla>& deck : mawra::pla)
            if (deck && deck->HasContent())
                deck->Reset(false);
        Globals::NowPlaying = savedNowPlaying;
        Globals::otherdeck = savedOther;
        amo::syshap = {};
        mawra::sourcesextp = nullptr;
        passtest::Fixture::TearDown();
    }
    static SC* newSystem()
    {
        // The 44100 agrees with amo::OutputSampleRate and with the file rate that loadTrack
        // reports, so positions convert to seconds without a change of rate.
        return VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr);
    }

    // The window laid out with that factory tab, the clock far from its start.
    void startWith(const QString& tab)
    {
        buildWindow(1280, 800);
        // A dark panel colour, so that the panels' light texts show in the
        // grabs (the generated skin's is white).
        MoreGlobals::ListColors[21] = platform::Color{52, 52, 52, 0};
        factoryTabs(tab);
        start();
        // The clock counts microseconds at 60 ticks a second, so 1e9 stands for 1000 s or 60000
        // ticks. Gates of a few hundred ticks with a stamp of 0 are therefore open at the first
        // pass.
        clock.set(1e9);
    }
    // Main deck i holds a 3-minute track, 75 s in.
    static void loadTrack(std::int64_t i, const QString& title, const QString& artist)
    {
        const QString path = QDir::homePath() + QStringLiteral("/grab%1.wav").arg(i);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not audio");
        file.close();
        auto song = platform::New<Song>();
        // Each deck's song gets its own id, 40 for deck A and 41 for deck B, so the two are not
        // taken for one library entry.
        song->LibraryUniqueID = 40 + i;
        song->path(platform::New<platform::FolderItem>(path)->URLPath());
        song->SetTitle(title);
        auto entry = platform::New<plit>(song);
        entry->Artist(artist);
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 180);
        VortaStandin::result("convs_done", 1);
        // The position is in samples: 75 * 44100 = 3307500, which the panel shows as 1:15. These
        // answers are not tied to a deck, so a second loadTrack leaves both decks at the same
        // position.
        VortaStandin::result("player_state_positiondisplay", 75 * 44100);
        mawra::pla[qsizetype(i)]->OpenFile(platform::New<platform::FolderItem>(path), entry, nullptr);
    }
    static void playing(bool on)
    {
        VortaStandin::result("player_state_playing", on ? 1 : 0);
        VortaStandin::result("player_state_playingf", on ? 1 : 0);
    }
    void passAfter(std::int64_t ticks)
    {
        // The clock jumps first and then one pass runs, whatever the number of ticks:
        // passAfter(51) is a single pass that finds 51 ticks gone, not 51 passes.
        clock.advanceTicks(ticks);
        main->SlowTimer_Action();
    }
    // The control as drawn on the canvas.
    QImage grab(const Ref<sc>& control) const
    {
        main->interf->DrawAll(nullptr, false, 0);
        // The wait lets the event loop run, so that the canvas can take up the drawing before it
        // is copied; copying at once could return the previous picture.
        QTest::qWait(60);
        return canvasImage().copy(int(control->RealLeftout()), int(control->RealTopout()), int(control->wid),
                                  int(control->hei));
    }
    static bool save(const char* name, const QImage& image)
    {
        return guitest::saveScreen(QStringLiteral("ui-scheduler"), QString::fromLatin1(name), image);
    }
    static std::size_t colours(const QImage& image)
    {
        // Distinct pixel values are counted, so an area filled with one colour gives 1 and
        // smoothed text gives many.
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    }
    static Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // As a member it is constructed before SetUp makes its first VORTA call and destroyed only
    // after TearDown has finished.
    VortaStandinLoaded standin;
    std::int64_t savedNowPlaying = 0;
    std::int64_t savedOther = 1;
};

TEST_F(DisplayGrabs, TheNowPlayingPanelAndTheStopIconInAutomaticMixing)
{
    startWith(QStringLiteral("Auto"));
    loadTrack(0, QStringLiteral("Morning Tone"), QStringLiteral("The Testers"));
    loadTrack(1, QStringLiteral("Evening Tone"), QStringLiteral("Second Band"));
    Globals::MixModeValue = 2;
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    playing(true);
    // Taken before the pass: automatic mixing is already set, but the button keeps the start icon
    // until the pass changes it.
    const QImage startIcon = grab(controls()->automixb[0]);
    passAfter(1);

    const Ref<playingsonginfosc> info = mawra::playingsonginfo;
    EXPECT_EQ(info->titlefield[0]->TextValue, QStringLiteral("Morning Tone"));
    EXPECT_EQ(info->artistfield[1]->TextValue, QStringLiteral("Second Band"));
    EXPECT_EQ(info->timefield[0]->digits, QStringLiteral(" 1:15"));
    const QImage panel = grab(info);
    EXPECT_TRUE(save("displays-nowplaying", panel));
    // A panel showing only its background would give 1 colour; more than 8 means that something
    // was drawn on it.
    EXPECT_GT(colours(panel), 8u) << "texts and digits drawn";

    const QImage stopIcon = grab(controls()->automixb[0]);
    EXPECT_TRUE(save("displays-automix-stop", grab(controls()->automixb[0])));
    EXPECT_NE(stopIcon, startIcon) << "the icon changed on the canvas";
}

// The first pass runs in automatic mixing with the deck playing, only to get a stop icon to
// compare with. Switching to mode 0 and stopping play then makes the next pass set the start icon
// and begin the blinking.
TEST_F(DisplayGrabs, TheStartIconAndBothBlinkPhasesInManualMixing)
{
    startWith(QStringLiteral("Manual"));
    // Deck A on the left slot in every mode.
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    Globals::MixModeValue = 2;
    loadTrack(0, QStringLiteral("Waiting Tone"), QStringLiteral("The Testers"));
    playing(true);
    passAfter(1);
    const QImage stopIcon = grab(controls()->automixb[0]);
    Globals::MixModeValue = 0;
    playing(false);
    // Play buttons change phase only more than 50 ticks after the last run, so 51 is the smallest
    // step that sets the icon and starts the blink in one pass.
    passAfter(51);
    const QImage startIcon = grab(controls()->automixb[0]);
    EXPECT_TRUE(save("displays-automix-start", startIcon));
    EXPECT_NE(startIcon, stopIcon);

    const Ref<advancedbuttonra> button = mawra::plaview[0]->playbutton;
    // The button belongs to on-screen deck 0, so the test makes sense only if that slot shows deck
    // A, the one that was loaded.
    ASSERT_EQ(mawra::GuiPlayer(0), mawra::pla[0]);
    // A cued deck counts as not waiting and its button would stay steady at 0.
    ASSERT_FALSE(mawra::pla[0]->IsCued);
    ASSERT_EQ(button->Blink(), 1) << "deck A waits";
    const QImage unlit = grab(button);
    EXPECT_TRUE(save("displays-play-unlit", unlit));
    // Another 51 ticks open the gate again and the phase goes from 1, unlit, to 2, lit.
    passAfter(51);
    ASSERT_EQ(button->Blink(), 2);
    const QImage lit = grab(button);
    EXPECT_TRUE(save("displays-play-lit", lit));
    EXPECT_NE(lit, unlit) << "the two phases look different";
}

} // namespace
