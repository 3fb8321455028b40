// Shortcut fades on the offscreen main window's mixer, on a manual clock:
// a fade started by its direction, start tick and start value moves the
// deck's volume fader in a straight line and ends at 0 or 1; a length of 0
// ends it at once; a player without an on-screen deck waits.
#include "tests/ui/keysmenus/keys/keytest.h"

#include "base/globals/globalsettings.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ShortcutFades : public keytest::Fixture {
protected:
    void SetUp() override
    {
        keytest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedIn = Globals::ShortcutFadeIn;
        savedOut = Globals::ShortcutFadeOut;
        Globals::ShortcutFadeIn = 1.5;
        Globals::ShortcutFadeOut = 3.5;
        mawra::FadeDirection = {};
    }
    void TearDown() override
    {
        mawra::FadeDirection = {};
        Globals::ShortcutFadeIn = savedIn;
        Globals::ShortcutFadeOut = savedOut;
        keytest::Fixture::TearDown();
    }
    platform::Ref<volumesliderra> fader(std::size_t deck) const
    {
        return platform::Cast<cfmixersc>(mawra::cfmixerp)->volumeslider[deck];
    }
    // A fade of player i from the value, started now, as a command would
    // start one.
    void startFade(std::size_t i, double from, std::int64_t direction)
    {
        fader(i)->Valuev(true, from);
        main->FadeStart[i] = platform::Ticks();
        main->FadeStartValue[i] = from;
        mawra::FadeDirection[i] = direction;
    }
    // The pass at `ticks` after the start.
    void passAt(std::int64_t ticks)
    {
        clock->advanceTicks(ticks - (platform::Ticks() - started));
        main->UpdateShortcutFades();
    }

    std::int64_t started = 0;
    double savedIn = 0;
    double savedOut = 0;
};

} // namespace

TEST_F(ShortcutFades, AFadeMovesTheFaderInAStraightLineToItsEnd)
{
    const struct {
        const char* what;
        std::int64_t direction;
        double from;
        std::int64_t halfway, end;
        double middle, last;
    } fades[] = {
        // At 1.75 s of 3.5 s; ended by the pass at 3.5 s.
        {"fade-out", -1, 0.8, 105, 210, 0.4, 0},
        // At 0.75 s of 1.5 s; ended by a pass two ticks late.
        {"fade-in", 1, 0.2, 45, 92, 0.6, 1},
    };
    for (const auto& f : fades) {
        SCOPED_TRACE(f.what);
        startFade(0, f.from, f.direction);
        started = platform::Ticks();
        passAt(f.halfway);
        EXPECT_NEAR(fader(0)->Valuev(), f.middle, 1e-9);
        EXPECT_EQ(mawra::FadeDirection[0], f.direction);
        passAt(f.halfway * 2 - 1);
        EXPECT_EQ(mawra::FadeDirection[0], f.direction) << "still running before its length";
        // The first pass at or after the length ends the fade; the fader
        // keeps the overshoot of a late pass within 0 to 1.
        passAt(f.end);
        EXPECT_EQ(fader(0)->Valuev(), f.last);
        EXPECT_EQ(mawra::FadeDirection[0], 0);
        passAt(f.end + 30);
        EXPECT_EQ(fader(0)->Valuev(), f.last) << "an ended fade is left alone";
    }
}

TEST_F(ShortcutFades, ALengthOfZeroEndsAtOnceAtTheEndValue)
{
    Globals::ShortcutFadeIn = 0;
    Globals::ShortcutFadeOut = -1;
    startFade(0, 0.7, -1);
    startFade(1, 0.3, 1);
    started = platform::Ticks();
    passAt(0);
    EXPECT_EQ(fader(0)->Valuev(), 0);
    EXPECT_EQ(fader(1)->Valuev(), 1);
    EXPECT_FALSE(std::isnan(fader(0)->ActualValue()));
    EXPECT_FALSE(std::isnan(fader(1)->ActualValue()));
    EXPECT_EQ(mawra::FadeDirection, (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST_F(ShortcutFades, APlayerWithoutAnOnScreenDeckWaits)
{
    ASSERT_EQ(mawra::TrueIndexBack(2), -1);
    const double before = fader(0)->Valuev();
    main->FadeStart[2] = platform::Ticks();
    main->FadeStartValue[2] = 0.9;
    mawra::FadeDirection[2] = -1;
    started = platform::Ticks();
    passAt(600);
    EXPECT_EQ(mawra::FadeDirection[2], -1);
    EXPECT_EQ(fader(0)->Valuev(), before);
}
