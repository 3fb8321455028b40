// The deck position redraw of every firing: a loaded deck's one position
// reading reaches its six displays, a deck held on any of its four position
// views keeps the dragged position on all of them, an empty deck's displays
// stay, and the mixer's level meters follow both decks.
#include "tests/ui/mainroad/fast/fasttest.h"


#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/values/displays/timelinesc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fasttest::Fixture;

class PositionPassTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        useFakeDecks();
    }
    // The positions slot i's views show, in the pass's order of pushes.
    struct Shown {
        std::int64_t deckDisplaySeconds;
        double timeline, horizontal, window;
    };
    Shown shown(std::size_t i) const
    {
        return {mawra::wavedeckbottom[i]->wavedeckdisplay->thistimeseconds,
                mawra::playerbackground(std::int64_t(i))->Timeline->Positionval,
                mawra::horizontalwave[i]->positionval, main->entwa(std::int64_t(i))->positionval};
    }
};

TEST_F(PositionPassTest, LoadedDeckPushesOneReadingIntoEveryDisplay)
{
    fakes[0]->position = 42.5;
    fakes[1]->content = false;
    fakes[1]->position = 17;
    cfmixersc& mixer = dynamic_cast<cfmixersc&>(*mawra::cfmixerp);
    mixer.levelmeter[1]->valueval = 0.5;
    const Shown before = shown(1);
    fakes[0]->positionReads = fakes[1]->positionReads = 0;
    main->mactimer_ActionFastB();
    EXPECT_EQ(fakes[0]->positionReads, 1);
    const Shown after = shown(0);
    EXPECT_EQ(after.deckDisplaySeconds, 42);
    EXPECT_DOUBLE_EQ(after.timeline, 42.5);
    EXPECT_DOUBLE_EQ(after.horizontal, 42.5);
    EXPECT_DOUBLE_EQ(after.window, 42.5);
    // The empty deck: nothing read, nothing moved, its meter set to 0.
    EXPECT_EQ(fakes[1]->positionReads, 0);
    EXPECT_DOUBLE_EQ(shown(1).timeline, before.timeline);
    EXPECT_DOUBLE_EQ(shown(1).window, before.window);
    EXPECT_EQ(mixer.levelmeter[1]->valueval, 0);
}

TEST_F(PositionPassTest, HeldViewKeepsTheDraggedPositionOnAllSixDisplays)
{
    const std::function<bool&(std::size_t)> holds[] = {
        [this](std::size_t i) -> bool& { return main->entwa(std::int64_t(i))->isDown; },
        [](std::size_t i) -> bool& { return mawra::horizontalwave[i]->isDown; },
        [](std::size_t i) -> bool& { return mawra::playerbackground(std::int64_t(i))->Timeline->IsDown; },
        [](std::size_t i) -> bool& { return mawra::wavedeckbottom[i]->wavedeckdisplay->isDown; },
    };
    for (std::size_t h = 0; h < 4; ++h) {
        SCOPED_TRACE(h);
        fakes[0]->position = 10;
        fakes[1]->position = 20;
        main->mactimer_ActionFastB();
        holds[h](0) = true;
        fakes[0]->position = 30;
        fakes[1]->position = 40;
        fakes[0]->positionReads = 0;
        main->mactimer_ActionFastB();
        holds[h](0) = false;
        EXPECT_EQ(fakes[0]->positionReads, 0);
        EXPECT_DOUBLE_EQ(shown(0).timeline, 10);
        EXPECT_DOUBLE_EQ(shown(0).horizontal, 10);
        EXPECT_DOUBLE_EQ(shown(0).window, 10);
        EXPECT_EQ(shown(0).deckDisplaySeconds, 10);
        // The other deck goes on.
        EXPECT_DOUBLE_EQ(shown(1).timeline, 40);
        EXPECT_DOUBLE_EQ(shown(1).window, 40);
    }
}

} // namespace
