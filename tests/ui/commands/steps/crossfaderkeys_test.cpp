// The crossfader keys on the real mixer panel: the set actions, the moves at
// three speeds towards a side or the middle, the exact landing on an end or
// the middle, the hold a finished move lets go of, the key group gate, letter
// case, and the user's orientation while an automatic mix plays deck 1.
#include "tests/ui/deckpanels/mixertest.h"

#include "base/globals/globalsettings.h"
#include "input/keys/modifierkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "ui/decks/faders/crossfadersliderra.h"

using platform::New;
using platform::Ref;

namespace {

// Key events go through the main window's key handler, while the hold that a finished move drops
// is read back from the simulated key set. Each test starts with a fresh set, so a hold left by
// one test can't decide another's result.
class CrossfaderKeys : public mixertest::Fixture {
protected:
    void SetUp() override
    {
        mixertest::Fixture::SetUp();
        savedNowPlaying = Globals::NowPlaying;
        Globals::SimulateKeyDict = New<platform::Dictionary>();
    }
    void TearDown() override
    {
        // The simulated keys and the playing deck are globals, so both are put back before the
        // base fixture is torn down.
        Globals::SimulateKeyDict = nullptr;
        Globals::NowPlaying = savedNowPlaying;
        mixertest::Fixture::TearDown();
    }
    // One key-down event of the action, from a shortcut of that key group.
    void key(const QString& name, std::int64_t group, bool held = false)
    {
        auto shortcut = New<KeyShortcutContainer>();
        shortcut->grouping = group;
        Globals::mainWindow->KeyInput_DeckKeyDown(Globals::mainWindow->KeyInput, name, held, shortcut);
    }
    // The position as the user sees it, which differs from the stored valuet() while the sides are
    // mirrored.
    double position() const { return mixer->crossfaderslider->ValueUser(); }
    void place(double v) const { mixer->crossfaderslider->ValueUser(v); }
    // The key held: the name in the simulated hold set.
    static void hold(const QString& name) { Globals::SimulateKey(name, true); }
    static bool holding(const QString& name) { return Globals::IsSimulatedKey(name); }

    std::int64_t savedNowPlaying = 0;
};

// Expected change of the user's position for one event at the slow and fast speeds, as a share of
// the full travel from 0 to 1.
constexpr double slow = 0.006735753140545635;
constexpr double fast = 0.035;

TEST_F(CrossfaderKeys, AFastMoveRightFromTheLeftEndReachesItAtThe29thEventAndLetsGoAtThe30th)
{
    const QString name = QStringLiteral("crossfadetorightfast");
    place(0);
    hold(name);
    // 28 fast steps give 28 * 0.035 = 0.98, still short of the end. Only the first event is a
    // fresh press; the rest arrive as held.
    for (int event = 1; event <= 28; ++event) {
        key(name, 10, event > 1);
        ASSERT_LT(position(), 1) << "event " << event;
    }
    key(name, 10, true);
    // An unclamped 29th step would give 1.015, so the exact comparison proves that the move is cut
    // off at the end.
    EXPECT_EQ(position(), 1);
    EXPECT_TRUE(holding(name)) << "the 29th event still moved";
    EXPECT_EQ(mawra::crossfaderslider_value, 1) << "the mix follows the control";
    key(name, 10, true);
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(holding(name)) << "the 30th event has nothing left to do";
}

TEST_F(CrossfaderKeys, OneEventSetsOrStepsLandingExactlyOnAnEndOrTheMiddle)
{
    struct Case {
        const char* name;
        std::int64_t group;
        double from, to;
        // False only for moves that start on their target: the hold goes when a move finds nothing
        // left to do, not on the event that arrives. Set actions, events stopped by the group gate
        // and unknown names leave it alone.
        bool holdKept;
    };
    // Landing cases start less than one step from the target: 0.02 - 0.035 would be -0.015 and
    // must give 0, and 0.49 + 0.035 would be 0.525 and must give 0.5.
    const Case cases[] = {
        {"crossfadetoleftfast", 10, 0.02, 0, true},
        {"crossfadetoleftfast", 10, 0, 0, false},
        {"crossfadetocenterfast", 10, 0.49, 0.5, true},
        {"crossfadetocenterfast", 10, 0.51, 0.5, true},
        {"crossfadetocenterslow", 10, 0.5, 0.5, false},
        {"crossfadetorightmid", 10, 1, 1, false},
        {"crossfadetoleftmid", 10, 0.5, 0.5 - 0.012374368670764581, true},
        {"Crossfader set to Middle", 10, 0.2, 0.5, true},
        {"Crossfader set to Left Side", 10, 0.7, 0, true},
        {"Crossfader set to Right Side", 10, 0.3, 1, true},
        // Only the fast move to the right acts outside the crossfader group.
        {"crossfadetoleftslow", 3, 0.5, 0.5, true},
        {"Crossfader set to Middle", -1, 0.2, 0.2, true},
        {"crossfadetorightfast", 3, 0.5, 0.5 + fast, true},
        {"CROSSFADETOLEFTSLOW", 10, 0.5, 0.5 - slow, true},
        {"crossfader SET TO left side", 10, 0.4, 0, true},
        {"crossfadetoleft", 10, 0.5, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in group " + std::to_string(c.group) + " from "
                     + std::to_string(c.from));
        place(c.from);
        hold(QString::fromLatin1(c.name));
        key(QString::fromLatin1(c.name), c.group);
        EXPECT_DOUBLE_EQ(position(), c.to);
        EXPECT_EQ(holding(QString::fromLatin1(c.name)), c.holdKept);
        // Most cases leave the hold set, so it is cleared here before the next one.
        Globals::SimulateKey(QString::fromLatin1(c.name), false);
    }
}

TEST_F(CrossfaderKeys, EachSpeedCrossesInItsNumberOfStepsAndNeverPassesTheMiddle)
{
    struct Case {
        const char* name;
        double target;
        int steps;
    };
    // The count is the distance divided by the step, rounded up because the last step is
    // shortened: 1 / 0.035 = 28.6 gives 29, and 0.5 / 0.035 = 14.3 gives 15.
    const Case cases[] = {
        {"crossfadetorightslow", 1, 149},  {"crossfadetorightmid", 1, 81},    {"crossfadetorightfast", 1, 29},
        {"crossfadetocenterslow", 0.5, 75}, {"crossfadetocentermid", 0.5, 41}, {"crossfadetocenterfast", 0.5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        place(0);
        hold(name);
        int moves = 0;
        // The loop ends when the key lets go; the longest case needs 149 moves and one more event
        // for that, so 400 only stops a hold that never ends.
        for (int event = 0; event < 400 && holding(name); ++event) {
            const double before = position();
            key(name, 10, event > 0);
            ASSERT_LE(position(), c.target);
            // The event that merely releases the hold leaves the position alone and is not
            // counted.
            if (position() != before)
                ++moves;
        }
        EXPECT_EQ(moves, c.steps);
        EXPECT_EQ(position(), c.target);
        EXPECT_FALSE(holding(name));
    }
}

// With deck 1 playing in the automatic mix, the stored value is 1 minus the user's position. A
// slow move left takes the user from 0.3 to about 0.2933 while the stored value rises from 0.7 to
// about 0.7067.
TEST_F(CrossfaderKeys, WhileAnAutomaticMixPlaysDeck1TheMovesFollowTheSidesTheUserSees)
{
    Globals::SetMixMode(true, 2);
    Globals::NowPlaying = 1;
    place(0.3);
    EXPECT_NEAR(mixer->crossfaderslider->valuet(), 0.7, 1e-12) << "stored mirrored";
    key(QStringLiteral("crossfadetoleftslow"), 10);
    EXPECT_NEAR(position(), 0.3 - slow, 1e-12);
    EXPECT_NEAR(mixer->crossfaderslider->valuet(), 0.7 + slow, 1e-12);
    key(QStringLiteral("Crossfader set to Left Side"), 10);
    EXPECT_EQ(position(), 0);
    // The user's left end, 0, is stored as 1, so set actions are mirrored just as moves are.
    EXPECT_EQ(mixer->crossfaderslider->valuet(), 1);
}

} // namespace
