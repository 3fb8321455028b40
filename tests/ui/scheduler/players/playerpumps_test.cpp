// The slow pass's end-of-track cue of the further decks (C to G) on the
// constructed window: a further deck of the engine whose position (set by
// the test) reaches its duration is cued back to its start on the next
// pass; a hair before it is not, an empty deck never, and the view's cue
// player is never tested for its end.
#include "playerstest.h"

#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"

using platform::Ref;

namespace {

class PlayerPumps : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        view = playbackOptions::deckaltview[0];
        ASSERT_TRUE(view && view->pla && view->placue);
        saved = {view->pla, view->placue};
        further = deck(view->ind, false, view->deckalt_label);
        cue = deck(view->ind, false, QStringLiteral("deckalt cue"));
        view->pla = further;
        view->placue = cue;
    }
    void TearDown() override
    {
        if (view) {
            view->pla = saved[0];
            view->placue = saved[1];
        }
        playerstest::Fixture::TearDown();
    }
    Ref<deckaltviewsc> view;
    std::array<Ref<ppla>, 2> saved;
    Ref<playerstest::Deck> further;
    Ref<playerstest::Deck> cue;
};

TEST_F(PlayerPumps, AFurtherDeckAtTheEndOfItsTrackIsCuedBack)
{
    // Empty: a duration of 0 has no end, wherever the position stands.
    further->position = 100;
    passAfter(20);
    EXPECT_EQ(further->cues, 0);

    const Ref<plit> entry = playerstest::toneEntry(QStringLiteral("further"), 4);
    ASSERT_NO_FATAL_FAILURE(open(*further, QStringLiteral("further"), entry));
    ASSERT_NO_FATAL_FAILURE(open(*cue, QStringLiteral("further"), entry));
    further->Play();
    ASSERT_TRUE(settle([&] { return further->IsPlaying(); }));
    further->cues = cue->cues = 0;
    further->position = further->Duration() - 1e-6;
    cue->position = cue->Duration() + 1;
    passAfter(20);
    EXPECT_EQ(further->cues, 0) << "a hair before its end";
    further->position = further->Duration();
    passAfter(20);
    EXPECT_EQ(further->cues, 1);
    EXPECT_TRUE(settle([&] { return !further->IsPlaying() && further->enginePosition() < 1e-3; }))
        << "stopped at its start";
    EXPECT_EQ(cue->cues, 0) << "the cue player is not tested for its end";
}

} // namespace
