// Switching the mix mode with the main controls' mode buttons on the whole
// window: the now-playing deck, the crossfader, the decks' entries in the
// main playlist, the filter modes, the lit button, the offset-play values
// the engine gets, and the prelisten chains taking input again in manual
// mixing.
#include "handovertest.h"

#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "ui/controls/genbutra.h"

#include <QTest>

#include <algorithm>

using handovertest::Fixture;
using platform::Ref;

namespace {

class MixModeSwitch : public Fixture {
protected:
    void click(const Ref<sc>& control)
    {
        ASSERT_TRUE(control->s_Visibleget()) << "the button is on the canvas";
        // A control's place is within its container's.
        QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        for (Ref<scContainer> holder = control->parentcontainer(); holder; holder = holder->parentcontainer())
            at += QPoint(int(holder->lef), int(holder->topp));
        QTest::mousePress(main->interf->canvas(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(main->interf->canvas(), Qt::LeftButton, {}, at);
    }
    // Which of manual, semi-automatic and automatic is lit.
    std::vector<bool> litButtons() const
    {
        const Ref<maincontrolssc> panel = controls();
        return {panel->manualbutton->ToggleValue, panel->semibutton->ToggleValue, panel->autobutton->ToggleValue};
    }
    static bool called(const std::vector<std::string>& calls, const std::string& line)
    {
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }
};

TEST_F(MixModeSwitch, AutomaticFollowsThePlayingDeckAndManualCentresTheCrossfader)
{
    Globals::SetMixMode(true, 0);
    const auto entries = playlist({"Listed"});
    // Deck B alone holds a track, and plays it.
    const Ref<plit> onB = entry(QStringLiteral("On B"));
    ASSERT_NO_FATAL_FAILURE(load(1, onB));
    decksPlay(true);
    deckA->crossfaderfiltermode = deckB->crossfaderfiltermode = true;
    crossfader()->value(0.5);
    clearLog();

    ASSERT_NO_FATAL_FAILURE(click(controls()->autobutton));
    EXPECT_EQ(Globals::MixMode(), 2);
    EXPECT_EQ(Globals::NowPlaying, 1) << "deck B alone plays";
    EXPECT_DOUBLE_EQ(crossfader()->value(), 1.0);
    EXPECT_FALSE(deckA->crossfaderfiltermode);
    EXPECT_FALSE(deckB->crossfaderfiltermode);
    EXPECT_EQ(litButtons(), (std::vector<bool>{false, false, true}));
    // The playing deck's entry now heads the list.
    EXPECT_EQ(mawra::sublist->AudioItemT(0, 0), onB);
    EXPECT_EQ(mawra::sublist->AudioItemT(1, 0), entries[0]);
    const auto automatic = VortaStandin::calls({"SoundSystem_ClearOffsetPlayParameters"});
    EXPECT_EQ(automatic, (std::vector<std::string>{
                             VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", amo::syshap[0], 0),
                             VortaStandin::line("SoundSystem_ClearOffsetPlayParameters", amo::syshap[0], 1)}));
    EXPECT_EQ(mawra::GuiPlayer(0), deckB) << "the left deck shows the now-playing deck";
    saveControl(mawra::maincontrolsp, QStringLiteral("mixmode-automatic"));

    // A second switch from an automatic mode places nothing again.
    ASSERT_NO_FATAL_FAILURE(click(controls()->semibutton));
    EXPECT_EQ(mawra::sublist->ListCountAudio(), 2);
    EXPECT_EQ(litButtons(), (std::vector<bool>{false, true, false}));

    clearLog();
    ASSERT_NO_FATAL_FAILURE(click(controls()->manualbutton));
    EXPECT_EQ(Globals::MixMode(), 0);
    EXPECT_DOUBLE_EQ(crossfader()->value(), 0.5);
    EXPECT_EQ(litButtons(), (std::vector<bool>{true, false, false}));
    const auto calls = VortaStandin::calls();
    EXPECT_TRUE(called(calls, VortaStandin::line("SoundSystem_SetOffsetPlayParameters", amo::syshap[0], 0, 0, -1, 0,
                                                 false)));
    EXPECT_TRUE(called(calls, VortaStandin::line("SoundSystem_SetOffsetPlayParameters", amo::syshap[0], 1, 1, -1, 0,
                                                 false)));
    // Chain slots 8 and 9 take input again: each engine chain of them is told.
    std::int64_t told = 0;
    for (std::size_t row = 8; row < 10; ++row)
        for (std::size_t slot = 0; slot < 2; ++slot) {
            const Ref<effChain>& chain = effm::Container[row][slot];
            ASSERT_TRUE(chain) << "chain " << row << "," << slot;
            for (void* handle : chain->han) {
                if (handle == nullptr)
                    break;
                EXPECT_TRUE(called(calls, VortaStandin::line("effChain_setInt", handle, 1, 0)))
                    << "chain " << row << "," << slot;
                ++told;
            }
        }
    EXPECT_GT(told, 0) << "the chains have engine handles";
    saveControl(mawra::maincontrolsp, QStringLiteral("mixmode-manual"));
}

TEST_F(MixModeSwitch, WithNothingPlayingTheCrossfaderChoosesAndTheMiddleIsDeckA)
{
    struct Case {
        double crossfader;
        std::int64_t nowPlaying;
    };
    // Both decks hold a track and stand still: with both empty the automatic
    // mix's load would make deck A the now-playing deck whatever the
    // crossfader says.
    decksPlay(false);
    ASSERT_NO_FATAL_FAILURE(load(0, entry(QStringLiteral("A"))));
    ASSERT_NO_FATAL_FAILURE(load(1, entry(QStringLiteral("B"))));
    for (const Case c : {Case{0.5, 0}, Case{0.51, 1}, Case{0.2, 0}}) {
        SCOPED_TRACE(testing::Message() << "crossfader " << c.crossfader);
        Globals::SetMixMode(true, 0);
        Globals::NowPlayingSet(1 - c.nowPlaying);
        crossfader()->value(c.crossfader);
        ASSERT_NO_FATAL_FAILURE(click(controls()->semibutton));
        EXPECT_EQ(Globals::NowPlaying, c.nowPlaying);
        EXPECT_DOUBLE_EQ(crossfader()->value(), c.crossfader) << "nothing plays: the crossfader stays";
    }
}

} // namespace
