// The small deck buttons driven by QTest clicks on the offscreen window's
// canvas: the linked microphone and talk-over switches light both buttons
// and set the engine's talk-over gain, and a save-cue-point button stores
// the position of the player its on-screen deck shows. Grabs of the buttons
// lit and unlit, and of a save-cue-point button, to
// build/screens/ui-scheduler/.
#include "tests/ui/scheduler/deckcmds/deckcmdstest.h"

#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "tests/support/guiapp.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/controls/genbutra.h"
#include "ui/mixer/maincontrolssc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using deckcmdstest::Deck;
using deckcmdstest::Fixture;
using platform::New;
using platform::Ref;

// The LED hues of the two buttons: the microphone's red, talk-over's green.
constexpr double micHue = 0;
constexpr double talkoverHue = 0.31;

class DeckButtons : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedSystem = amo::syshap[0];
        if (!amo::syshap[0])
            amo::syshap[0] =
                static_cast<SC*>(VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 0, 0, 1, false, nullptr));
        amo::IsMic = false;
        AudioModule::isTalkoverValue = false;
        Globals::TalkoverAmount = 0.25;
        controls = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
        ASSERT_TRUE(controls && controls->s_Visibleget()) << "the tab shows the main controls";
        gainsSent();
    }
    void TearDown() override
    {
        amo::IsMic = false;
        AudioModule::isTalkoverValue = false;
        amo::syshap[0] = savedSystem;
        controls = nullptr;
        Fixture::TearDown();
    }
    // The talk-over gains sent to the engine since the last look. The log
    // starts anew, with an engine that starts the microphone and has faded
    // it out at once.
    static std::vector<std::string> gainsSent()
    {
        const std::vector<std::string> sent = VortaStandin::calls({"SoundSystem_SetTalkover"});
        VortaStandin::clear();
        VortaStandin::result("SoundSystem_MicStart", 1);
        VortaStandin::result("SoundSystem_MicGetFadeOutRemaining", 1);
        return sent;
    }
    std::string gainLine(double gain) const
    {
        return VortaStandin::line("SoundSystem_SetTalkover", amo::syshap[0], float(gain));
    }
    QImage panelGrab(const QImage& canvas) const { return canvas.copy(onCanvas(controls)); }

    Ref<maincontrolssc> controls;
    SC* savedSystem = nullptr;
};

TEST_F(DeckButtons, LinkedMicrophoneAndTalkOverSwitchTogetherFromEitherButton)
{
    Globals::LinkMicandTalkover = true;
    const QImage before = drawn();
    ASSERT_EQ(litPixels(before, controls->micbutton, micHue), 0);
    ASSERT_EQ(litPixels(before, controls->talkoverbutton, talkoverHue), 0);

    click(controls->micbutton);
    EXPECT_TRUE(amo::IsMic);
    EXPECT_TRUE(AudioModule::IsTalkover());
    EXPECT_TRUE(controls->micbutton->ToggleValue);
    EXPECT_TRUE(controls->talkoverbutton->ToggleValue);
    EXPECT_EQ(gainsSent(), std::vector<std::string>{gainLine(0.25)}) << "the music ducks to the talk-over amount";
    const QImage lit = drawn();
    EXPECT_GT(litPixels(lit, controls->micbutton, micHue), 2) << "the microphone's LED shows lit";
    EXPECT_GT(litPixels(lit, controls->talkoverbutton, talkoverHue), 2) << "talk-over's LED shows lit";
    EXPECT_TRUE(guitest::saveScreen(deckcmdstest::label, QStringLiteral("mictalkover-lit"), panelGrab(lit)));

    click(controls->talkoverbutton);
    EXPECT_FALSE(AudioModule::IsTalkover());
    EXPECT_FALSE(amo::IsMic) << "the microphone followed";
    EXPECT_FALSE(controls->micbutton->ToggleValue);
    EXPECT_FALSE(controls->talkoverbutton->ToggleValue);
    EXPECT_EQ(gainsSent(), std::vector<std::string>{gainLine(1.0)}) << "the music back at full gain";
    const QImage unlit = drawn();
    EXPECT_EQ(litPixels(unlit, controls->micbutton, micHue), 0);
    EXPECT_EQ(litPixels(unlit, controls->talkoverbutton, talkoverHue), 0);
    EXPECT_TRUE(guitest::saveScreen(deckcmdstest::label, QStringLiteral("mictalkover-unlit"), panelGrab(unlit)));
}

TEST_F(DeckButtons, UnlinkedEachButtonSwitchesOnlyItsOwnSide)
{
    Globals::LinkMicandTalkover = false;
    click(controls->micbutton);
    EXPECT_TRUE(amo::IsMic);
    EXPECT_FALSE(AudioModule::IsTalkover());
    EXPECT_TRUE(gainsSent().empty());
    const QImage image = drawn();
    EXPECT_GT(litPixels(image, controls->micbutton, micHue), 2);
    EXPECT_EQ(litPixels(image, controls->talkoverbutton, talkoverHue), 0);

    // The link switched on while they differ: talk-over alone goes on, the
    // microphone already matching it.
    Globals::LinkMicandTalkover = true;
    click(controls->talkoverbutton);
    EXPECT_TRUE(amo::IsMic);
    EXPECT_TRUE(AudioModule::IsTalkover());
    EXPECT_EQ(gainsSent(), std::vector<std::string>{gainLine(0.25)});
}

TEST_F(DeckButtons, SwitchingBothSetsTalkOverToTheMicrophoneWhateverTheLink)
{
    Globals::LinkMicandTalkover = false;
    maw::togglebothmicandtalkover();
    EXPECT_TRUE(amo::IsMic);
    EXPECT_TRUE(AudioModule::IsTalkover());
    EXPECT_TRUE(controls->micbutton->ToggleValue);
    EXPECT_TRUE(controls->talkoverbutton->ToggleValue);
    EXPECT_EQ(gainsSent(), std::vector<std::string>{gainLine(0.25)});
    maw::togglebothmicandtalkover();
    EXPECT_FALSE(amo::IsMic);
    EXPECT_FALSE(AudioModule::IsTalkover());
    EXPECT_FALSE(controls->micbutton->ToggleValue);
    EXPECT_FALSE(controls->talkoverbutton->ToggleValue);
    EXPECT_EQ(gainsSent(), std::vector<std::string>{gainLine(1.0)});

    // Without a sound system the microphone cannot start: its button stays
    // unlit, and talk-over follows it.
    amo::syshap[0] = nullptr;
    maw::togglebothmicandtalkover();
    EXPECT_FALSE(amo::IsMic);
    EXPECT_FALSE(AudioModule::IsTalkover());
    EXPECT_FALSE(controls->micbutton->ToggleValue);
}

TEST_F(DeckButtons, SaveCuePointStoresThePositionOfThePlayerTheDeckShows)
{
    for (const Ref<Deck>& deck : decks)
        deck->TheItem = New<plit>(New<Song>());
    decks[0]->position = 7;
    decks[1]->position = 42.5;
    mix(2, 1);
    ASSERT_EQ(mawra::GuiPlayer(0), decks[1]) << "the automatic mix shows the now-playing player 1 on the left";

    // The layout leaves the buttons where it likes; here they stand in the
    // free stretch right of the main playlist's button row.
    const Ref<basicbuttonsc> button = main->SaveCuePointButtonWD(0);
    ASSERT_TRUE(button);
    main->interf->adder(0, button, 700, 603, false, false);
    button->s_visible(false, true);
    EXPECT_TRUE(button->icon) << "its opening gave it the save-cue-point icon";
    EXPECT_TRUE(button->picmask);

    click(button);
    EXPECT_DOUBLE_EQ(decks[1]->TheItem->StartTime(0, false), 42.5);
    EXPECT_DOUBLE_EQ(decks[0]->TheItem->StartTime(0, false), 0) << "player 0 is not shown on deck 0";
    EXPECT_TRUE(guitest::saveScreen(deckcmdstest::label, QStringLiteral("savecuepoint-button"),
                                    drawn().copy(onCanvas(button).adjusted(-4, -4, 4, 4))));

    // Button 1 acts on what on-screen deck 1 shows: player 0.
    main->interf->adder(0, main->SaveCuePointButtonWD(1), 740, 603, false, false);
    main->SaveCuePointButtonWD(1)->s_visible(false, true);
    click(main->SaveCuePointButtonWD(1));
    EXPECT_DOUBLE_EQ(decks[0]->TheItem->StartTime(0, false), 7);
}

} // namespace
