// The play-time read-outs of the now-playing panel by mix mode, and the main
// playlist's play clock: started by a main deck playing in manual mixing,
// stopped once nothing has played for more than the idle limit.
#include "displaystest.h"

#include "base/common/timetext.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/mixer/playingsonginfosc.h"

using platform::Ref;

namespace {

class PlayTimes : public displaystest::Fixture {
protected:
    static Ref<playingsonginfosc> info() { return mawra::playingsonginfo; }
    static Ref<tlistTimeAdd> listClock() { return mawra::sublist->listTimeAdd; }
};

TEST_F(PlayTimes, ManualMixingBlanksTheTrackTimesAndTheListsRemainingTime)
{
    // Deck A, 10 s long, 4 s in; the now-playing deck.
    loadDeck(0);
    VortaStandin::result("player_state_positiondisplay", 4 * 44100);
    Globals::NowPlaying = 0;
    struct Case {
        std::int64_t mode;
        bool blank;
    };
    for (const Case c : {Case{0, true}, Case{2, false}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "mix mode " << c.mode);
        Globals::MixModeValue = c.mode;
        for (const Ref<timedisplaysc>& display : std::initializer_list<Ref<timedisplaysc>>{
                 info()->showremaining, info()->timefield[0], main->remtimefield(0), info()->showelapsed})
            display->Digits(QStringLiteral("x"));
        passAfter(1);
        if (c.blank) {
            EXPECT_EQ(info()->showremaining->digits, QString());
            EXPECT_EQ(info()->timefield[0]->digits, QString());
            EXPECT_EQ(main->remtimefield(0)->digits, QString());
        } else {
            EXPECT_EQ(info()->showremaining->digits, Globals::FormTimeHMSDigit(listClock()->TotalRemain()));
            EXPECT_EQ(info()->timefield[0]->digits, QStringLiteral(" 0:04"));
            EXPECT_EQ(main->remtimefield(0)->digits, QStringLiteral(" 0:06"));
        }
        EXPECT_EQ(info()->showelapsed->digits, Globals::FormTimeHMSDigit(listClock()->TotalElaps()))
            << "the list's elapsed time in every mode";
    }
}

TEST_F(PlayTimes, TheManualListClockStopsOnlyMoreThanTheIdleLimitAfterPlay)
{
    Globals::MixModeValue = 0;
    loadDeck(1);
    playing(true);
    listClock()->playStart = 0;
    passAfter(1);
    const double started = listClock()->playStart;
    EXPECT_GT(started, 0) << "a main deck plays: the clock starts";
    passAfter(100);
    EXPECT_EQ(listClock()->playStart, started) << "a running clock is left alone";

    // The last pass that saw play was 0 ticks ago; 300 ticks on the clock
    // runs, 301 ticks on it stops.
    playing(false);
    passAfter(300);
    EXPECT_EQ(listClock()->playStart, started) << "300 ticks idle";
    passAfter(1);
    EXPECT_EQ(listClock()->playStart, 0) << "301 ticks idle";

    playing(true);
    passAfter(1);
    EXPECT_GT(listClock()->playStart, 0) << "playing again starts it afresh";

    // With a limit of 0 seconds the first pass after play stops it.
    prefmo::manualcounterreset = 0;
    playing(false);
    passAfter(1);
    EXPECT_EQ(listClock()->playStart, 0);
}

TEST_F(PlayTimes, TheAutomaticModesKeepTheClockFreshButNeverStartIt)
{
    Globals::MixModeValue = 2;
    Globals::NowPlaying = 0;
    loadDeck(0);
    playing(true);
    listClock()->playStart = 0;
    passAfter(1);
    EXPECT_EQ(listClock()->playStart, 0) << "not started by this step";

    listClock()->playStart = 123;
    passAfter(1000);
    EXPECT_EQ(listClock()->playStart, 123) << "the deck plays: not idle, however long";
    playing(false);
    passAfter(300);
    EXPECT_EQ(listClock()->playStart, 123);
    passAfter(1);
    EXPECT_EQ(listClock()->playStart, 0);
}

} // namespace
