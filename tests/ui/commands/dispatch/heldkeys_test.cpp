// The deck selection keys, the held keys' press and release and the end of
// the deck actions' bends at the release, on the whole main window.
#include "tests/ui/commands/dispatch/keystest.h"

#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/library/playlistcontainer.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/genbutra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class HeldKeys : public keystest::Fixture {
protected:
    // Talkover is static state of AudioModule, so a test that an ASSERT stops while it is on would
    // hand it to the next test. It is switched off here, ahead of the fixture's own teardown.
    void TearDown() override
    {
        AudioModule::IsTalkover(1, false);
        keystest::Fixture::TearDown();
    }
    platform::Ref<crossfadersliderra> crossfader() const
    {
        // The cast relies on the Manual tab, which SetUp selects: that tab shows the crossfader
        // mixer.
        return platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider;
    }
    platform::Ref<maincontrolssc> controls() const { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }
};

} // namespace

TEST_F(HeldKeys, TheSelectedDeckKeysChooseTheDeckAndSayWhich)
{
    struct Case {
        const char* name;
        std::int64_t before;
        std::int64_t after;
        const char* shown; // nothing when the key does nothing
    };
    // The l/r key goes to the right deck only from 0; from 1, and also from a selection outside
    // the pair such as 3, it goes to 0. Decks C to G take 5 to 9, so G gives 9, while H has no key
    // and leaves both selection and text alone.
    const Case cases[] = {
        {"Selected Deck l/r", 0, 1, "Sel: Right Deck"},
        {"Selected Deck l/r", 1, 0, "Sel: Left Deck"},
        {"Selected Deck l/r", 3, 0, "Sel: Left Deck"},
        {"Selected Deck right", 0, 1, "Sel: Right Deck"},
        {"Selected Deck left", 1, 0, "Sel: Left Deck"},
        {"Selected Deck list", 0, 3, "Sel: List Prelisten"},
        {"Selected Deck Main Playlist", 0, 4, "Sel: Playlist Prelisten"},
        {"selected deck deck c", 0, 5, "Sel: Deck C"},
        {"Selected Deck Deck G", 0, 9, "Sel: Deck G"},
        // The editors have no selection key.
        {"Selected Deck Editor A", 0, 0, nullptr},
        {"Selected Deck Deck H", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        mawra::SwitchDeckKeysv = c.before;
        // Without the clearing, a row whose key does nothing would still find the text of the row
        // before and fail.
        main->interf->boxText.clear();
        down(QString::fromLatin1(c.name));
        EXPECT_EQ(mawra::SwitchDeckKeysv, c.after) << c.name << " from " << c.before;
        EXPECT_EQ(main->interf->boxText, c.shown ? QString::fromLatin1(c.shown) : QString()) << c.name;
    }
    // The selected deck's actions follow the choice.
    down(QStringLiteral("Selected Deck right"));
    // The key is dispatched without a deck of its own, so the selection made just before decides:
    // the right deck goes from 10 to 50 and the left one keeps 10.
    down(QStringLiteral("Deck Selected: Controller Scroll 1x/5x"));
    EXPECT_EQ(mawra::GuiPlayer(1)->contscrollv, 50);
    EXPECT_EQ(mawra::GuiPlayer(0)->contscrollv, 10);
    mawra::GuiPlayer(1)->contscrollv = 10;
}

TEST_F(HeldKeys, TheReleaseEndsTheBendOnTheDecksItNames)
{
    // The order must match the flags in Case::ended, since both are read with the same index.
    const std::array<platform::Ref<ppla>, 3> decks{mawra::GuiPlayer(0), mawra::GuiPlayer(1), maw::PreviewPlayer};
    for (const auto& deck : decks)
        ASSERT_TRUE(deck);
    struct Case {
        const char* name;
        std::array<bool, 3> ended; // left, right, the library's prelisten player
    };
    // A "Deck Selected" release ends the bend on all three players, whichever is selected, so
    // changing the selection while the key is held leaves no bend running. A name without a deck
    // prefix ends none.
    const Case cases[] = {
        {"Deck Selected: bendup", {true, true, true}},
        {"Deck Left: benddown", {true, false, false}},
        {"library prelisten: BENDUP", {false, false, true}},
        {"Deck Right: play/pause", {false, false, false}},
        {"bendup", {false, false, false}},
    };
    for (const Case& c : cases) {
        for (const auto& deck : decks) {
            // Each row starts from a running downward bend. Both values differ from the ended
            // state, -1 and 0, so a deck wrongly ended or wrongly left alone shows up.
            deck->BendDirection = 1;
            deck->BendAmountValue = 0.3;
        }
        up(QString::fromLatin1(c.name));
        for (std::size_t i = 0; i < decks.size(); ++i) {
            EXPECT_EQ(decks[i]->BendDirection, c.ended[i] ? -1 : 1) << c.name << " deck " << i;
            EXPECT_EQ(decks[i]->BendAmountValue, c.ended[i] ? 0 : 0.3) << c.name << " deck " << i;
        }
    }
}

TEST_F(HeldKeys, TheTemporaryCrossfaderKeysPutTheCrossfaderBackAtTheRelease)
{
    const platform::Ref<crossfadersliderra> slider = crossfader();
    // A release without its press puts the crossfader at the saved value,
    // 0 before any press.
    slider->value(0.7);
    up(QStringLiteral("crossfadermiddletemp"));
    EXPECT_EQ(slider->value(), 0);

    slider->value(0.3);
    down(QStringLiteral("crossfaderrighttemp"), false, 10);
    EXPECT_EQ(slider->ValueUser(), 1);
    up(QStringLiteral("crossfaderrighttemp"));
    EXPECT_DOUBLE_EQ(slider->value(), 0.3) << "back where it was";

    // A second temporary key while the first is held saves the first one's
    // position: after both releases the crossfader stays on the right.
    down(QStringLiteral("crossfaderrighttemp"), false, 10);
    // Traced: the first press saves 0.3 and moves to 1, this one saves 1 over it and moves to 0.
    // The left release restores 1, and the right release restores the same 1, so 0.3 is lost.
    down(QStringLiteral("crossfaderlefttemp"), false, 10);
    EXPECT_EQ(slider->ValueUser(), 0);
    up(QStringLiteral("crossfaderlefttemp"));
    EXPECT_EQ(slider->value(), 1);
    up(QStringLiteral("crossfaderrighttemp"));
    EXPECT_EQ(slider->value(), 1);
    down(QStringLiteral("CrossfaderMiddleTemp"), false, 10);
    EXPECT_EQ(slider->ValueUser(), 0.5);
}

TEST_F(HeldKeys, TalkOverSwitchesAtThePressAndItsButtonShowsTheKeyHeld)
{
    assign(QStringLiteral("talkover"), QStringLiteral("t"));
    const platform::Ref<genbutra> button = controls()->talkoverbutton;
    ASSERT_FALSE(AudioModule::IsTalkover());
    press(Qt::Key_T);
    poll(5);
    EXPECT_TRUE(AudioModule::IsTalkover()) << "one switch for the whole press";
    EXPECT_TRUE(button->Down());
    release(Qt::Key_T);
    // The poller notices the release only at its next pass, so the button must not be checked
    // before this poll.
    poll();
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(AudioModule::IsTalkover()) << "the release does not switch it back";
    tap(Qt::Key_T);
    EXPECT_FALSE(AudioModule::IsTalkover());

    // The microphone's and the editor cue's buttons show the release too.
    const platform::Ref<genbutra> mic = controls()->micbutton;
    down(QStringLiteral("mic"));
    EXPECT_TRUE(mic->Down());
    up(QStringLiteral("MIC"));
    EXPECT_FALSE(mic->Down());
    const platform::Ref<advancedbuttonra> cue = mawra::playlistarea->editorcuebutton;
    ASSERT_TRUE(cue);
    // The button is set by hand because no press is sent; only the release is under test.
    cue->Down(true);
    up(QStringLiteral("editorcue"));
    EXPECT_FALSE(cue->DownValue);
}

TEST_F(HeldKeys, EveryKeyEventReachesTheWatcherInOrder)
{
    // The recorder has to exist before the first key event. Names that no action knows are
    // recorded too: indexes 0 to 299 hold the presses and 300 the release, which shares its name
    // with the last press and differs only in its down flag.
    guitest::MawRequests requests;
    for (int i = 0; i < 300; ++i)
        down(QStringLiteral("Nothing %1").arg(i));
    up(QStringLiteral("Nothing 299"));
    ASSERT_EQ(requests.keyActions.size(), 301u);
    EXPECT_EQ(requests.keyActions.front().name, QStringLiteral("Nothing 0"));
    EXPECT_EQ(requests.keyActions[299].name, QStringLiteral("Nothing 299"));
    EXPECT_TRUE(requests.keyActions[299].down);
    EXPECT_EQ(requests.keyActions.back().name, QStringLiteral("Nothing 299"));
    EXPECT_FALSE(requests.keyActions.back().down);
}
