// The computation of one hand-over from a template and the decoded bounds of
// the two entries.
#include "tests/model/transitionstest.h"

#include "base/settings/prefmo.h"
#include "model/transitions/ttransireset.h"

using platform::New;
using platform::Ref;

namespace {

class TransitionComputation : public TransitionTest {
protected:
    void SetUp() override
    {
        TransitionTest::SetUp();
        prefmo::gapfadesbehaviour = 0;
        mainDecks();
        current = track(1);
        next = track(2);
        // The current file lasts 200 s; its audio ends at 195 s, its hard
        // end lies at 198 s.
        currentDecoder = decoded(current, 200);
        currentDecoder->end = 195;
        currentDecoder->hardEnd = 198;
        nextDecoder = decoded(next, 180);
        MoreGlobals::fadtemlist = {templ(QStringLiteral("Crossf 3s"), 1500, 1500, -3000)};
        MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
    }
    void TearDown() override
    {
        prefmo::gapfadesbehaviour = 0;
        TransitionTest::TearDown();
    }

    Ref<ttransiReset> computation = New<ttransiReset>();
    Ref<plit> current;
    Ref<plit> next;
    Ref<FakeDecoder> currentDecoder;
    Ref<FakeDecoder> nextDecoder;
};

} // namespace

// Templates of every form with and without a marker row after the current
// entry: the template applied, where the transition lies, and where the
// next entry starts on the current entry's time line.
TEST_F(TransitionComputation, TemplatesGapsOverlapsAndMarkers)
{
    const Ref<fadtem> gap = templ(QStringLiteral("Gap 1s"), 0, 250, 1000);
    const Ref<fadtem> fadeOut = templ(QStringLiteral("Fade-out 1s"), 100, 1000, 0);
    const Ref<fadtem> longCrossfade = templ(QStringLiteral("X-fade 5s"), 5000, 5000, -5000);
    const Ref<fadtem> longerCrossfade = templ(QStringLiteral("X-fade 12s"), 12000, 12000, -12000);
    const struct {
        const char* what;
        Ref<fadtem> given;
        std::int64_t ownerAction; // -1: no marker row
        double fadeoutlength;
        double fadeoutstartA;
        double OffsetA;
        double adjust;
    } cases[] = {
        // The default: each fade over half the time, the next entry starting
        // 3 s before the fade-out ends, which ends at the detected end.
        {"the default, an overlap", nullptr, -1, 1.5, 1.5, 0, 195},
        {"a gap", gap, -1, 0.25, -0.25, 1.0, 195},
        {"a fade-out that meets the next entry", fadeOut, -1, 1.0, -1.0, 0, 195},
        // The fade-out ends at the hard end at the latest.
        {"an overlap past the hard end", longCrossfade, -1, 5, 0, 0, 193},
        {"a longer one", longerCrossfade, -1, 12, 0, 0, 186},
        {"a fade-out marker takes its template", nullptr, 4, 2.0, -2.0, 0, 195},
        {"so do the other fade-out markers", nullptr, 3, 2.0, -2.0, 0, 195},
        {"a pause marker", nullptr, 1, 0.1, -0.1, 0, 195},
        {"a text row is no marker", nullptr, 2, 1.5, 1.5, 0, 195},
        {"a given template wins over the marker", gap, 4, 0.25, -0.25, 1.0, 195},
    };
    for (const auto& c : cases) {
        current->transiv = nullptr;
        Ref<plit> owner;
        if (c.ownerAction >= 0)
            owner = track(50, c.ownerAction);
        const Ref<plit> holder = owner ? owner : current;
        EXPECT_EQ(computation->set(current, next, owner, c.given), ttransiReset::kApplied) << c.what;
        const Ref<ttransi> t = holder->transiv;
        ASSERT_TRUE(t) << c.what;
        EXPECT_DOUBLE_EQ(t->fadeoutlength, c.fadeoutlength) << c.what;
        EXPECT_DOUBLE_EQ(t->fadeoutstartA, c.fadeoutstartA) << c.what;
        EXPECT_DOUBLE_EQ(t->OffsetA, c.OffsetA) << c.what;
        EXPECT_DOUBLE_EQ(t->adjust, c.adjust) << c.what;
        EXPECT_EQ(t->resetScroll, 1) << c.what;
        EXPECT_EQ(t->trmode, 0) << c.what;
        EXPECT_EQ(t->mch_nextsong_id, 2) << c.what;
        EXPECT_EQ(t->mch_nextsong_starttime, 0) << c.what;
        if (owner)
            EXPECT_FALSE(current->transiv) << c.what << ": the transition belongs to the marker row";
    }
    // The special templates were made, once each, and the list is sorted.
    ASSERT_EQ(MoreGlobals::fadTemListCount(), 3);
    EXPECT_EQ(MoreGlobals::fadtemlist[1]->name, QStringLiteral("For Fade Out"));
    EXPECT_EQ(MoreGlobals::fadtemlist[2]->name, QStringLiteral("For Pause Playlist"));
}

TEST_F(TransitionComputation, TheLastRowAndSplitters)
{
    // Without a next entry the anchor is the end of the file.
    EXPECT_EQ(computation->set(current, nullptr, nullptr, nullptr), ttransiReset::kApplied);
    const Ref<ttransi> t = current->transiv;
    EXPECT_DOUBLE_EQ(t->adjust, 197) << "200, less the 3 s that would pass the end";
    EXPECT_EQ(t->mch_nextsong_id, -1);
    EXPECT_EQ(t->mch_nextsong_starttime, -1);

    // A splitter ends the entry early; one whose end is 0 is ignored.
    const Ref<fadtem> gap = templ(QStringLiteral("Gap 1s"), 0, 250, 1000);
    current->spID = 5;
    current->spEnd = 150;
    computation->set(current, next, nullptr, gap);
    EXPECT_DOUBLE_EQ(current->transiv->adjust, 150);
    EXPECT_EQ(current->transiv->mch_splitter_id, 5);
    EXPECT_EQ(current->transiv->mch_splitter_end, 150);
    current->spEnd = 0;
    computation->set(current, next, nullptr, gap);
    EXPECT_DOUBLE_EQ(current->transiv->adjust, 195);
}

TEST_F(TransitionComputation, AStoredTransitionIsKeptUntilItsContextChanges)
{
    ASSERT_EQ(computation->set(current, next, nullptr, nullptr), ttransiReset::kApplied);
    const Ref<ttransi> t = current->transiv;
    t->OffsetA = 0.75; // an edit in the transition editor
    t->resetplaybackpositionwas = 12;
    t->resetScroll = 0;

    const struct {
        const char* what;
        std::function<void()> change;
        std::int64_t result;
    } steps[] = {
        {"nothing changed", [] {}, ttransiReset::kKept},
        {"the next start moved by exactly 0.1 s", [this] { next->oso->autostarttime = 0.1; }, ttransiReset::kKept},
        {"by more", [this] { next->oso->autostarttime = 0.25; }, ttransiReset::kRecomputed},
        {"an end threshold of its own", [this] { current->EndThreshold = 0; }, ttransiReset::kRecomputed},
        {"moved by exactly 0.01", [this] { current->EndThreshold = 0.01; }, ttransiReset::kKept},
        {"by more", [this] { current->EndThreshold = 0.03; }, ttransiReset::kRecomputed},
        {"another next entry", [this] { next = track(3); decoded(next, 100); }, ttransiReset::kRecomputed},
        {"a splitter", [this] { current->spID = 4; }, ttransiReset::kRecomputed},
    };
    for (const auto& step : steps) {
        t->resetScroll = 0;
        step.change();
        EXPECT_EQ(computation->set(current, next, nullptr, nullptr), step.result) << step.what;
        EXPECT_EQ(current->transiv, t) << step.what;
        EXPECT_EQ(t->OffsetA, 0.75) << step.what << ": the edit stays";
        EXPECT_EQ(t->resetplaybackpositionwas, 0) << step.what;
        EXPECT_EQ(t->resetScroll, step.result == ttransiReset::kKept ? 0 : 1) << step.what;
    }
    EXPECT_EQ(t->mch_nextsong_id, 3);

    // A transition the deck marked with mode 2 gets the default again.
    t->trmode = 2;
    EXPECT_EQ(computation->set(current, next, nullptr, nullptr), ttransiReset::kApplied);
    EXPECT_EQ(t->OffsetA, 0);
    EXPECT_EQ(t->trmode, 0);
}

TEST_F(TransitionComputation, NothingWaitsForDecoding)
{
    currentDecoder->done = false;
    EXPECT_EQ(computation->set(current, next, nullptr, nullptr), ttransiReset::kCurrentNotReady);
    currentDecoder->done = true;
    nextDecoder->done = false;
    EXPECT_EQ(computation->set(current, next, nullptr, nullptr), ttransiReset::kNextNotReady);
    EXPECT_FALSE(current->transiv) << "nothing changed";
    EXPECT_EQ(computation->set(track(9), next, nullptr, nullptr), ttransiReset::kCurrentNotReady)
        << "no decoder open for the current entry";

    // Immediate mode does not wait: it anchors at the play position.
    deckA->Positionval = 60;
    const Ref<fadtem> now = templ(QStringLiteral("now"), 0, 4000, -1000);
    now->mode = 1;
    EXPECT_EQ(computation->set(current, next, nullptr, now), ttransiReset::kApplied);
    const Ref<ttransi> t = current->transiv;
    EXPECT_EQ(t->fadeoutstartA, -3);
    EXPECT_EQ(t->OffsetA, 0);
    EXPECT_EQ(t->adjust, 63) << "the fade-out starts at the current position";
    EXPECT_EQ(t->resetplaybackpositionwas, 60);
    EXPECT_EQ(t->trmode, 1);
    EXPECT_FALSE(computation->p1c) << "the decoders are released";
    EXPECT_FALSE(computation->p2c);
}

TEST_F(TransitionComputation, AGapStateChangeFindsTheNextStartAgain)
{
    prefmo::gapfadesbehaviour = 1;
    nextDecoder->start = 0.4;
    nextDecoder->gappedStart = 1.2;
    deckB->TheItem = next;
    auto preview = New<CountingDeck>();
    preview->TheItem = next;
    preview->playing = true;
    mawra::transitionpreview = {nullptr, preview};

    const Ref<fadtem> gap = templ(QStringLiteral("Gap 1s"), 0, 250, 1000);
    computation->set(current, next, nullptr, gap);
    EXPECT_EQ(next->oso->autostarttime, 1.2);
    EXPECT_EQ(next->oso->rare().autoStartTimeGap, 1);
    EXPECT_TRUE(currentDecoder->lastEndGapped);
    EXPECT_EQ(deckB->cues, 1) << "the other deck holds the entry and stands";
    EXPECT_EQ(preview->cues, 1) << "the preview player re-cues even while it plays";

    // The same gap state again: no search.
    computation->set(current, next, nullptr, gap);
    EXPECT_EQ(nextDecoder->startSearches, 1);

    // An overlap after a gapped start searches again, ungapped.
    computation->set(current, next, nullptr, MoreGlobals::DefaultFade());
    EXPECT_EQ(next->oso->autostarttime, 0.4);
    EXPECT_EQ(next->oso->rare().autoStartTimeGap, 0);
    EXPECT_FALSE(currentDecoder->lastEndGapped);

    // A start the user set is left alone; so with gap behaviour 0 is the end
    // search, which never counts a gap.
    next->startThreshold = 2;
    computation->set(current, next, nullptr, gap);
    EXPECT_EQ(nextDecoder->startSearches, 2);
    prefmo::gapfadesbehaviour = 0;
    computation->set(current, next, nullptr, gap);
    EXPECT_FALSE(currentDecoder->lastEndGapped);
}

TEST_F(TransitionComputation, ATemplatesSamplesGoToTheCurrentEntry)
{
    auto stored = New<ttransi>();
    stored->Paste(templ(QStringLiteral("t"), 1500, 1500, -3000));
    stored->smp[0] = track(70);
    stored->smpplay[0] = {0.5, 4, 0.2, 0.3, 1, 9, 9, 9, 9, 9};
    stored->smp[1] = track(71);
    stored->smpplay[1] = {-1, 4};
    const Ref<fadtem> withSample = stored->ToTemplate();
    current->smpPlay[1][0] = 3;

    const Ref<plit> marker = track(60, 5);
    current->transiv = New<ttransi>();
    EXPECT_EQ(computation->set(current, next, marker, withSample), ttransiReset::kApplied);
    ASSERT_TRUE(current->smp[0]);
    EXPECT_NE(current->smp[0], stored->smp[0]) << "a copy";
    // The fade-out starts at 195 + 1.5 s; the sample 0.5 s later, which is
    // 3 s before the end of the 200 s file.
    EXPECT_DOUBLE_EQ(current->smpPlay[0][0], -3);
    EXPECT_EQ(current->smpPlay[0][1], 4);
    EXPECT_EQ(current->smpPlay[0][4], 1);
    EXPECT_EQ(current->smpPlay[0][5], 0) << "columns past 4 are not copied";
    EXPECT_EQ(current->smpPlay[1][0], -1) << "a slot switched off in the template";
    EXPECT_TRUE(marker->transiv);
    EXPECT_EQ(current->transiv->mch_nextsong_id, 60) << "the entry's own transition leads to the marker row";
}
