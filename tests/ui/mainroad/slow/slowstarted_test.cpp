// The slow pass on the started window, laid out with the factory tabs over
// the recording stand-in engine: every step finds its panel, and in
// automatic mixing with a deck playing and a recording running the pass
// lights the automix and record buttons and shows the recorded time.
// Grab: build/screens/ui-main-road/slow-recording.png.
#include "tests/support/vorta_standin.h"
#include "tests/ui/layout/pass/passtest.h"

#include "tests/support/guiapp.h"

#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "model/bridge/recdonewin.h"
#include "ui/library/sourcesext.h"
#include "ui/controls/genbutra.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/mixer/maincontrolssc.h"
#include "vorta.h"

#include <QFile>

#include <filesystem>

using platform::Ref;

namespace {

class SlowPassStarted : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        mawra::sourcesextp = platform::New<sourcesext>();
        amo::syshap = {newSystem(), newSystem()};
        amo::OutputSampleRate = 44100;
        VortaStandin::clear();
    }
    void TearDown() override
    {
        if (amo::recdonewin1) {
            amo::recdonewin1->Close();
            amo::recdonewin1 = nullptr;
        }
        amo::IsRecording = amo::IsRecordingEditor = false;
        amo::syshap = {};
        mawra::sourcesextp = nullptr;
        passtest::Fixture::TearDown();
    }
    static SC* newSystem()
    {
        return VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 512, 44100, 1, false, nullptr);
    }

    VortaStandinLoaded standin;
};

TEST_F(SlowPassStarted, LightsTheButtonsAndShowsTheRecordedTimeOnTheLaidOutWindow)
{
    buildWindow(1280, 800);
    factoryTabs(QStringLiteral("Auto"));
    start();
    // Set after the start so that the stamps lie far back and the first pass finds its gates open.
    clock.set(1e9);

    // Deck A holds a track and plays.
    const QString path = QDir::homePath() + QStringLiteral("/a.wav");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not audio");
    file.close();
    auto song = platform::New<Song>();
    song->LibraryUniqueID = 7;
    song->path(platform::New<platform::FolderItem>(path)->URLPath());
    mawra::pla[0]->OpenFile(platform::New<platform::FolderItem>(path), platform::New<plit>(song), nullptr);
    ASSERT_TRUE(mawra::pla[0]->HasContent());
    VortaStandin::result("conv_getsamplerate", 44100);
    VortaStandin::result("convs_duration", 180);
    VortaStandin::result("convs_done", 1);
    VortaStandin::result("player_state_playing", 1);
    VortaStandin::result("player_state_playingf", 1);
    // 30 s into a track of 180 s, so the deck is far from its end during the passes.
    VortaStandin::result("player_state_positiondisplay", 30 * 44100);

    Globals::MixModeValue = 2;
    amo::IsRecording = true;
    VortaStandin::result("SoundSystem_GetRecordPosition", 75.4 * 44100);
    const Ref<maincontrolssc> panel = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
    // All three start unlit, so a lit button afterwards is the work of the passes.
    panel->automixb[0]->Toggle(false);
    panel->automixb[1]->Toggle(false);
    panel->ltrecbutton->Toggle(false);

    // Ten passes of 7 ticks cover 70 ticks, more than the 60 of the record button's gate, and they
    // reach the group that runs on every fourth pass at least twice.
    for (int i = 0; i < 10; ++i) {
        clock.advanceTicks(7);
        ASSERT_NO_THROW(main->SlowTimer_Action()) << "pass " << i;
    }
    EXPECT_TRUE(panel->automixb[0]->ToggleValue);
    EXPECT_TRUE(panel->automixb[1]->ToggleValue);
    EXPECT_TRUE(panel->ltrecbutton->ToggleValue);
    EXPECT_EQ(panel->recfield->Digits(), QStringLiteral("  1:15"));
    // Searching backwards from position 0 can match only at the start, so this tests whether the
    // call's line begins with that name.
    for (const std::string& call : VortaStandin::calls())
        EXPECT_NE(call.rfind("SoundSystem_RecordStop", 0), 0u) << "a deck plays: the recording goes on";

    // Draws after the passes, so the picture shows the lit buttons and the recorded time.
    main->interf->DrawAll(nullptr, false, 0);
    const QImage image = canvasImage();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-main-road"), QStringLiteral("slow-recording"), image));
    mawra::pla[0]->Reset(false);
}

} // namespace
