// Keeping the transitions along the main song list up to date, on demand and
// on deadlines of the tick clock, and the rotation of the default template.
#include "tests/ui/modelviews/transitionviewtest.h"

#include "model/transitions/ttransireset.h"
#include "model/transitions/ttransiresetlist.h"
#include "platform/clock.h"
#include "ui/transitions/transviewsc.h"

using platform::New;
using platform::Ref;

namespace {

// A song list that counts its scheduled time events.
class CountingList : public songListsc {
public:
    // Records the request instead of scheduling it, so a test can check both that the list was
    // told and with which {n, delay} pair.
    void TimeEvent(std::int64_t n, std::int64_t delay) override { events.push_back({n, delay}); }
    std::vector<std::pair<std::int64_t, std::int64_t>> events;
};

// Fixture with five decoded rows in automatic mode, one updater bound to their list, and a clock
// that moves only through passTicks. Row i carries id i + 1, so a next-song id of 2 means rows[1].
class TransitionUpkeep : public TransitionViewTest {
protected:
    void SetUp() override
    {
        TransitionViewTest::SetUp();
        // The tests read a deadline of 0 as none pending, so the clock starts far above zero,
        // where a real deadline cannot be mistaken for that mark.
        clock.set(1e9);
        // Tests pick these by position: 0 is the default, 1 the gap, 2 the fade-out. The last
        // number is in milliseconds and reaches the transition's OffsetA in seconds, so the gap's
        // 1000 is expected as 1.
        MoreGlobals::fadtemlist = {templ(QStringLiteral("Crossf 3s"), 1500, 1500, -3000),
                                   templ(QStringLiteral("Gap 1s"), 0, 250, 1000),
                                   templ(QStringLiteral("Fade-out 1s"), 100, 1000, 0)};
        MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.first());
        // Has to be non-zero: in mode 0 full and single passes return at once and no row would get
        // a transition.
        Globals::MixModeValue = 2;
        mainDecks();
        for (int i = 0; i < 5; ++i) {
            rows.append(track(i + 1));
            decoded(rows.last(), 100 + i);
        }
        auto playlist = New<plitli>();
        playlist->itemvalue = rows;
        list = New<CountingList>();
        list->Construct();
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        mawra::sublist = list;
        updater = New<ttransiResetList>(list);
        // CheckRotation is handed neither list nor updater, so the rotation test depends on this
        // link and on the registered main list.
        list->transiResetList = updater;
    }

    // The rows that have a transition.
    std::vector<int> withTransitions() const
    {
        // Indexes are collected in ascending order, so results compare directly with literal
        // vectors. Marker rows a test adds to the playlist are not in rows and do not show up
        // here.
        std::vector<int> found;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i]->transiv)
                found.push_back(i);
        }
        return found;
    }
    // Decoders are keyed by the entry's raw pointer and the result is dereferenced, so the row
    // must have been given to decoded() first.
    FakeDecoder& decoderOf(int row) { return static_cast<FakeDecoder&>(*decoders.value(rows[row].get())); }
    // Moving the clock runs nothing by itself; a due pass starts at the next CheckUpdate.
    void passTicks(std::int64_t ticks) { clock.advanceTicks(ticks); }

    platform::ManualClock clock;
    // Declared after the clock because it refers to it: members are built in order and destroyed
    // in reverse, so the clock outlives its use as the source.
    platform::ScopedClockSource clockInUse{clock};
    QList<Ref<plit>> rows;
    Ref<CountingList> list;
    Ref<ttransiResetList> updater;
};

} // namespace

TEST_F(TransitionUpkeep, RepeatedResetsGiveOneFullPassAtTheLastDeadline)
{
    EXPECT_EQ(updater->finishedList, 0);
    updater->CheckUpdate();
    EXPECT_TRUE(withTransitions().empty()) << "no deadline, no pass";

    updater->timedReset(60);
    passTicks(30);
    // The second request replaces the first deadline: asked at tick 30, it moves from 60 to 90. At
    // 89 the old deadline is long past and still nothing runs; at 90 the pass does.
    updater->timedReset(60);
    passTicks(59);
    updater->CheckUpdate();
    EXPECT_TRUE(withTransitions().empty()) << "89 ticks after the first request";
    passTicks(1);
    updater->CheckUpdate();
    EXPECT_EQ(withTransitions(), (std::vector<int>{0, 1, 2, 3, 4}));
    // One event for the whole pass, although five rows changed.
    EXPECT_EQ(list->events, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 90}}));
    EXPECT_EQ(rows[4]->transiv->mch_nextsong_id, -1) << "the last row has no next entry";
    EXPECT_EQ(rows[0]->transiv->mch_nextsong_id, 2);
    EXPECT_EQ(updater->finishedList, -1);
    EXPECT_EQ(updater->timed[0], 0);
    EXPECT_FALSE(updater->tt->p1c) << "the decoders are released after the pass";

    // A cleared deadline of 0 lies before the present time, so the check has to take it as none
    // rather than as overdue.
    passTicks(1000);
    updater->CheckUpdate();
    EXPECT_EQ(list->events.size(), 1u) << "one pass only";

    // A reset for now runs at the next check.
    updater->timedReset(0);
    updater->CheckUpdate();
    EXPECT_EQ(list->events.size(), 1u) << "nothing changed, so the list is not told";
}

TEST_F(TransitionUpkeep, APassStopsAtAFileStillDecodingAndResumesThere)
{
    decoderOf(3).done = false;
    updater->update(ttransiResetList::kFull, nullptr);
    EXPECT_EQ(withTransitions(), (std::vector<int>{0, 1})) << "row 2 waits for the next file, row 3 for its own";
    // Holds the row to resume at; -1 stands for a completed pass.
    EXPECT_EQ(updater->finishedList, 2);
    // Slot 1 holds the resume's deadline, slot 0 that of a requested full pass.
    const std::int64_t resume = updater->timed[1];
    EXPECT_EQ(resume, platform::Ticks() + 40);

    decoderOf(3).done = true;
    // A finished decoder does not wake the pass; it waits out the 40 ticks, so nothing changes at
    // 39.
    passTicks(39);
    updater->CheckUpdate();
    EXPECT_EQ(withTransitions().size(), 2u);
    passTicks(1);
    updater->CheckUpdate();
    EXPECT_EQ(withTransitions(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(updater->finishedList, -1);
    EXPECT_EQ(updater->timed[1], 0);

    // A due full pass goes before a due resume.
    decoderOf(1).done = false;
    rows[1]->transiv = nullptr;
    updater->update(ttransiResetList::kFull, nullptr);
    // Row 0 already has a transition, yet the pass stops there because its next file, row 1, is
    // decoding again.
    EXPECT_EQ(updater->finishedList, 0);
    decoderOf(1).done = true;
    updater->timedReset(10);
    // Both deadlines are now reached, the full pass at 10 ticks and the resume at 40.
    passTicks(40);
    updater->CheckUpdate();
    EXPECT_EQ(updater->timed[0], 0);
    EXPECT_NE(updater->timed[1], 0) << "the resume does not run in the same check";
    EXPECT_TRUE(rows[1]->transiv);
}

TEST_F(TransitionUpkeep, OneTransitionAndTheNavigationRow)
{
    auto view = New<transViewsc>();
    mawra::fadeview = view;
    list->audioNavi = 2;
    const Ref<fadtem> gap = MoreGlobals::fadtemlist[1];
    // A single pass takes its row from audioNavi, here rows[2], and leaves the others without a
    // transition.
    updater->update(ttransiResetList::kOne, gap);
    EXPECT_EQ(withTransitions(), (std::vector<int>{2}));
    EXPECT_EQ(rows[2]->transiv->OffsetA, 1) << "the given template";
    EXPECT_EQ(rows[2]->transiv->mch_nextsong_id, 4) << "the entry after the navigation row is used";
    EXPECT_EQ(view->redraws, 1);
    EXPECT_EQ(updater->finishedList, -1) << "a completed pass cancels a pending resume";

    // A full pass: rows above the navigation row redraw a valid view.
    view->ContentOKv = 1;
    updater->update(ttransiResetList::kFull, nullptr);
    // The count runs on from the single pass: 1 + 3 = 4.
    EXPECT_EQ(view->redraws, 4) << "rows 0 and 1, and the navigation row";
    EXPECT_EQ(view->viewPosition, 3);
    // A full pass keeps a transition that is already there instead of remaking it from the
    // default.
    EXPECT_EQ(rows[2]->transiv->OffsetA, 1) << "kept";
}

TEST_F(TransitionUpkeep, ManualModeTouchesOnlyTheDecks)
{
    Globals::MixModeValue = 0;
    updater->update(ttransiResetList::kFull, nullptr);
    updater->update(ttransiResetList::kOne, MoreGlobals::fadtemlist[1]);
    EXPECT_TRUE(withTransitions().empty());

    // A due full pass is cleared although it returns at once.
    updater->timedReset(5);
    passTicks(5);
    updater->CheckUpdate();
    // Left set, the deadline would be due again at each later check.
    EXPECT_EQ(updater->timed[0], 0);

    // Moving on now: the hand-over between the two decks' entries, from the
    // play position, with a copy of the template in mode 1.
    deckA->TheItem = rows[3];
    deckB->TheItem = rows[1];
    deckA->Positionval = 40;
    const Ref<fadtem> fadeOut = MoreGlobals::fadtemlist[2];
    updater->update(ttransiResetList::kNow, fadeOut);
    EXPECT_EQ(withTransitions(), (std::vector<int>{3}));
    EXPECT_EQ(rows[3]->transiv->trmode, 1);
    // Id 2 is rows[1], deck B's entry. By list order the entry after rows[3] would be rows[4],
    // with id 5.
    EXPECT_EQ(rows[3]->transiv->mch_nextsong_id, 2);
    EXPECT_DOUBLE_EQ(rows[3]->transiv->adjust, 41) << "the fade-out starts at the play position";
    // Templates are shared through fadtemlist, so setting the mode on the original would carry
    // over into later transitions.
    EXPECT_EQ(fadeOut->mode, 0) << "the template itself stays";
    // This one event comes from moving on; the passes refused above told the list nothing.
    EXPECT_EQ(list->events.size(), 1u);
}

TEST_F(TransitionUpkeep, MovingOnInAutomaticMode)
{
    deckA->Positionval = 20;
    updater->update(ttransiResetList::kNow, nullptr);
    EXPECT_EQ(withTransitions(), (std::vector<int>{0})) << "the pass ends after row 0";
    EXPECT_EQ(rows[0]->transiv->trmode, 1);
    EXPECT_DOUBLE_EQ(rows[0]->transiv->adjust, 20) << "the default's fade-out starts 1.5 s after the origin";
    EXPECT_DOUBLE_EQ(rows[0]->transiv->resetplaybackpositionwas, 20);

    // An empty list: nothing is visited and the list is not told.
    auto empty = New<CountingList>();
    empty->Construct();
    empty->Current = New<plitlivie>(New<plitli>());
    empty->Load(0);
    auto idle = New<ttransiResetList>(empty);
    idle->update(ttransiResetList::kFull, nullptr);
    EXPECT_TRUE(empty->events.empty());
    // A new updater starts at 0, so -1 shows that the empty pass counts as completed.
    EXPECT_EQ(idle->finishedList, -1);
}

TEST_F(TransitionUpkeep, MarkerRowsOwnTheTransitionBeforeThem)
{
    const Ref<plit> pause = track(90, 1);
    const Ref<plit> text = track(91, 2);
    QList<Ref<plit>> withMarkers = {rows[0], text, pause, rows[1]};
    list->Current->playlist->itemvalue = withMarkers;
    // The playlist's rows were replaced behind the list's back, so it is loaded again before the
    // audio entries are counted.
    list->LoadPlaylist(list->Current, -1);
    EXPECT_EQ(list->ListCountAudioT(), 2);
    // With 1 as second argument the call gives the row that owns the transition after the entry:
    // the pause here, not the text before it, and the entry itself where no marker follows.
    EXPECT_EQ(list->AudioItemT(0, 1), pause);
    EXPECT_EQ(list->AudioItemT(1, 1), rows[1]);
    EXPECT_FALSE(list->AudioItemT(2, 0));
    updater->update(ttransiResetList::kFull, nullptr);
    ASSERT_TRUE(pause->transiv);
    EXPECT_FALSE(rows[0]->transiv);
    EXPECT_DOUBLE_EQ(pause->transiv->fadeoutlength, 0.1) << "the pause template";

    // The start entry counts among the audio entries: the second one.
    list->rTopRow = 1;
    EXPECT_EQ(list->ListCountAudioT(), 1);
    // Indexes count from the start entry, so 0 now means rows[1].
    EXPECT_EQ(list->AudioItemT(0, 0), rows[1]);
    EXPECT_EQ(list->AudioItemT(0, 1), rows[1]) << "no marker follows the last entry";
}

TEST_F(TransitionUpkeep, RotationRunsThroughTheNamesAndDropsUnknownOnes)
{
    using namespace TransitionRotationmodule;
    const auto defaultName = [] { return MoreGlobals::DefaultFade()->name; };
    TransitionRotationArray = {QStringLiteral("Crossf 3s"), QStringLiteral("gap 1S"), QStringLiteral("Fade-out 1s")};

    // Off: nothing changes but the stored index.
    setRotationIndex(2);
    EXPECT_EQ(defaultName(), QStringLiteral("Crossf 3s"));
    EXPECT_EQ(TransitionRotationIndex, 2);

    IsTransitionRotation = true;
    // One before the first name, so that a step of 1 lands on index 0.
    TransitionRotationIndex = -1;
    CheckRotation(1);
    EXPECT_EQ(defaultName(), QStringLiteral("Crossf 3s"));
    EXPECT_EQ(withTransitions(), (std::vector<int>{0, 1, 2, 3, 4})) << "the main list's transitions are rebuilt";
    CheckRotation(1);
    EXPECT_EQ(defaultName(), QStringLiteral("Gap 1s")) << "names compare without letter case";
    EXPECT_EQ(rows[0]->transiv->OffsetA, 1) << "every transition takes the new default";
    CheckRotation(1);
    // From index 1 the two steps go to 2 and then past the end, back to 0.
    CheckRotation(1);
    EXPECT_EQ(defaultName(), QStringLiteral("Crossf 3s")) << "round again";
    // With rotation on, setting the index applies the name at once, unlike the call made while it
    // was off.
    setRotationIndex(2);
    EXPECT_EQ(defaultName(), QStringLiteral("Fade-out 1s"));

    // A name without a template is dropped, and the one that moved into its
    // place is passed over.
    TransitionRotationArray = {QStringLiteral("Crossf 3s"), QStringLiteral("Gone"), QStringLiteral("Gap 1s")};
    TransitionRotationIndex = 0;
    // The step from 0 reaches "Gone" at index 1. Dropping it moves "Gap 1s" to 1, the search goes
    // on at 2, past the end, and wraps to "Crossf 3s".
    CheckRotation(1);
    EXPECT_EQ(TransitionRotationArray, (QList<QString>{QStringLiteral("Crossf 3s"), QStringLiteral("Gap 1s")}));
    EXPECT_EQ(defaultName(), QStringLiteral("Crossf 3s"));

    // No name fits: the list empties and the default stays.
    TransitionRotationArray = {QStringLiteral("Gone"), QStringLiteral("Lost")};
    CheckRotation(1);
    EXPECT_TRUE(TransitionRotationArray.isEmpty());
    EXPECT_EQ(defaultName(), QStringLiteral("Crossf 3s"));

    // Without templates nothing happens at all.
    TransitionRotationArray = {QStringLiteral("Gap 1s")};
    const QList<Ref<fadtem>> templates = MoreGlobals::fadtemlist;
    MoreGlobals::fadtemlist.clear();
    CheckRotation(1);
    // The name survives because an empty template list ends the call before names are looked up;
    // otherwise it would be dropped as unknown.
    EXPECT_EQ(TransitionRotationArray.size(), 1);
    MoreGlobals::fadtemlist = templates;

    // In manual mode the default still changes and the transitions are
    // cleared; the pass it asks for returns at once.
    Globals::MixModeValue = 0;
    TransitionRotationArray = {QStringLiteral("Fade-out 1s")};
    CheckRotation(0);
    EXPECT_EQ(defaultName(), QStringLiteral("Fade-out 1s"));
    // All five rows had transitions before, so the empty result shows they were cleared and not
    // refilled.
    EXPECT_TRUE(withTransitions().empty());
}
