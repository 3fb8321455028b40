// A deck's active loop: in and out points, quantisation, release, editing by
// step or factor, applying loop memories and the loop search, with the calls
// the recording stand-in engine records. The stand-in's player runs at
// 44100 frames a second.

#include "deckloopstest.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/pconv.h"
#include "platform/exceptions.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

constexpr double rate = 44100;

TEST_F(DeckLoop, TheInPointIsNeverZeroAndWaitsForItsOutPoint)
{
    // A start of 0 stands for no loop, so an in point at 0 becomes 0.001 s, which is frame 44
    // (44.1 cut down).
    deck->position = 0;
    deck->LoopIn(0);
    EXPECT_EQ(deck->LoopInstance->loopin, 0.001);
    EXPECT_EQ(item->loopMemGet()->p, 0.001) << "stored in the loop memory";
    EXPECT_EQ(loopCalls(), Log{line("player_loopin", player, 44, 0, 0.0f, 0.02f)}) << "a start without a loop";

    // Out at or before the in point closes nothing.
    engineLoop(10, 0);
    VortaStandin::clear();
    engineLoop(10, 0);
    deck->position = 10;
    // LoopOut first takes the in point from the engine, which is how loopin becomes 10 here. The
    // out point is also at 10, so the length would be 0 and the loop stays open.
    deck->LoopOut(0);
    EXPECT_EQ(deck->LoopInstance->loopin, 10);
    EXPECT_EQ(deck->LoopInstance->loopout, 0);
    EXPECT_TRUE(loopCalls().empty());

    // An in point the engine did not take does not count.
    engineLoop(0, 0);
    deck->position = 12;
    deck->LoopOut(0);
    EXPECT_TRUE(loopCalls().empty());

    // In with a length closes the loop at once, unquantised.
    deck->position = 20;
    engineLoop(20, 0);
    // Two calls go out: the in point alone, then the same point with its length. The 0.3 s stay
    // 0.3, since a length given by the caller is not snapped.
    deck->LoopIn(0.3);
    EXPECT_EQ(loopCalls(), (Log{line("player_loopin", player, 882000, 0, 0.0f, 0.02f), loopin(20, 0, 0.3, 0.02f)}));
    EXPECT_TRUE(deck->pst()->loopActive);

    VortaStandin::clear();
    deck->isTransitionPreview = true;
    deck->LoopIn(0);
    EXPECT_TRUE(loopCalls().empty()) << "transition preview decks loop nothing";
}

TEST_F(DeckLoop, AnOutPointSetByHandSnapsToTheBeat)
{
    struct Case {
        std::int64_t loopsync;
        double bpm, after, length;
    } cases[] = {
        {1, 120, 1.3, 1.5}, // 2.6 beats give 3
        {1, 120, 0.2, 0.5}, // at least one beat
        {0, 120, 1.3, 1.0}, // two beats
        {2, 120, 1.3, 1.25}, // half beats
        {3, 120, 1.3, 1.3}, // off
        {1, 0, 1.3, 1.3},   // no BPM
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loopsync * 1000 + c.bpm);
        SetUp();
        deck->Settingsp->loopsync = c.loopsync;
        deck->deckbpmv = c.bpm;
        item->rareMade().pindl_lastset = -1;
        engineLoop(10, 0);
        deck->LoopInstance->loopin = 10;
        deck->position = 10 + c.after;
        deck->LoopOut(0);
        EXPECT_NEAR(deck->LoopInstance->loopout, c.length, 1e-9);
        EXPECT_EQ(loopCalls(), Log{loopin(10, 0, c.length, 0.02f)});
        EXPECT_NEAR(item->loopMemGet()->l, c.length, 1e-9);
        EXPECT_EQ(item->loopMemGet()->p, 10);
        EXPECT_TRUE(deck->pst()->loopActive);
        EXPECT_EQ(item->rare().pindl_lastset, item->pindl);
        EXPECT_EQ(deck->Settingsp->loopredrawwave, 1);
    }
}

TEST_F(DeckLoop, GivenLengthsAndLoopsFromTheStartAreNotQuantised)
{
    deck->Settingsp->loopsync = 1;
    deck->deckbpmv = 120;
    item->pstarttime = 4;
    engineLoop(0, 0);
    deck->position = 12.3;
    // -1 asks for a loop from the deck's start time up to the position: 12.3 - 4 gives 8.3 s.
    // Snapped to beats it would be 8.5, so the loopsync and BPM set above show that it is left
    // alone. No engine in point is needed.
    deck->LoopOut(-1);
    EXPECT_EQ(deck->LoopInstance->loopin, 4);
    EXPECT_NEAR(deck->LoopInstance->loopout, 8.3, 1e-9);

    SetUp();
    deck->position = 3;
    item->pstarttime = 4;
    deck->LoopOut(-1);
    EXPECT_TRUE(loopCalls().empty()) << "before the start point there is no loop";
    EXPECT_EQ(deck->LoopInstance->loopout, 0);

    engineLoop(10, 0);
    deck->LoopInstance->loopin = 10;
    // 0.00001 s is 0.44 of a frame, so the length is raised to 1 frame.
    deck->LoopOut(0.00001);
    EXPECT_EQ(loopCalls(), Log{line("player_loopin", player, 441000, 0, 1.0f, 0.02f)}) << "one frame at least";
}

TEST_F(DeckLoop, OutWhileLoopingReleasesTheLoopAndKeepsTheMemory)
{
    closed(10, 2);
    engineLoop(10, 2);
    deck->pst()->loopActive = true;
    deck->IsCued = true;
    item->pstarttime = 3;
    // Because the engine reports a closed loop, this call releases it instead of setting an out
    // point. player_loopout has to come first, before the cue that IsCued brings about. The memory
    // is left untouched, so the loop can be applied again later.
    deck->LoopOut(0);
    EXPECT_EQ(deck->LoopInstance->loopin, 0);
    EXPECT_EQ(deck->LoopInstance->loopout, 0);
    EXPECT_FALSE(deck->pst()->loopActive);
    EXPECT_EQ(item->loopMemGet()->l, 2) << "the memory keeps the last loop";
    const Log calls = loopCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), line("player_loopout", player));
    EXPECT_EQ(VortaStandin::calls({"player_controls"}).size(), 1u) << "the cued deck is cued again";

    // Nothing is left to release or close.
    engineLoop(0, 0);
    VortaStandin::clear();
    engineLoop(0, 0);
    deck->LoopOut(0);
    EXPECT_TRUE(loopCalls().empty());
}

TEST_F(DeckLoop, TheStateQueriesFollowTheEngineAndTheMemory)
{
    EXPECT_FALSE(deck->loopactive_or_waiting()) << "no memory at the cursor";
    const Ref<bookmarkpl> memory = closed(10, 2);
    EXPECT_TRUE(deck->loopactive_or_waiting()) << "a complete loop waits";
    EXPECT_FALSE(deck->loopingnotset());
    deck->LoopInstance->loopout = 2.01;
    EXPECT_FALSE(deck->loopingnotset()) << "within 0.01 s";
    deck->LoopInstance->loopout = 2.02;
    EXPECT_TRUE(deck->loopingnotset());
    // A memory with p at 0 counts as empty, so nothing waits any more. A loop that plays counts
    // whatever the memory holds.
    memory->p = 0;
    EXPECT_FALSE(deck->loopactive_or_waiting());
    engineLoop(5, 1);
    EXPECT_TRUE(deck->loopactive_or_waiting()) << "a loop plays";
    EXPECT_TRUE(deck->state_loopactive());
    deck->UpdateLoop();
    EXPECT_EQ(deck->LoopInstance->loopin, 5);
    EXPECT_EQ(deck->LoopInstance->loopout, 1);
    EXPECT_EQ(deck->GetLoopLength(), 1);
    VortaStandin::result("player_state_loopwithin", 1);
    EXPECT_TRUE(deck->player_state_loopwithin(-1));
    EXPECT_EQ(VortaStandin::calls({"player_state_loopwithin"}).back(), line("player_state_loopwithin", player, -1));
}

// One edit and its result. type is 0 for left, 1 for right, 2 for shorter and 3 for longer. steps
// 2 is the plain step, and what 1 does depends on the unit. bpm, p and l are the state before the
// edit.
struct EditCase {
    const char* name;
    std::int64_t type, steps;
    // Units 0 to 4 are two beats, one beat, half, a third and a quarter of a beat; 5 is off, which
    // makes the loop's own length the measure.
    std::int64_t moveUnit, resizeUnit; // loopsyncm
    // -1 leaves the unit above in force, another value replaces it.
    std::int64_t moveOnce, resizeOnce; // loopsyncmb
    double bpm, p, l;
    double expectedP, expectedL;
};

TEST_F(DeckLoop, EditsChangeTheLoopMemoryByAStepOrAFactor)
{
    Globals::Prefs->SetInt(QStringLiteral("loop buttons instant"), 0);
    const double third = 0.5 * 0.5 / 1.5;
    // With the unit off, halving multiplies the length by 0.5 to the power steps / 2, so one step
    // turns 2 s into about 1.414 s. With a beat unit, one step is the unit times 1.33333333; the
    // constant has to be written out, as 4/3 would differ by about 1.7e-9 and miss the 1e-9
    // margin. Shortening stops at 0.001 s, and a move to the right stops at the decoder's 70 s.
    const EditCase cases[] = {
        {"halve, off", 2, 2, 5, 5, -1, -1, 120, 10, 2, 10, 1},
        {"double, off", 3, 2, 5, 5, -1, -1, 120, 10, 2, 10, 4},
        {"halve by half a step, off", 2, 1, 5, 5, -1, -1, 120, 10, 2, 10, 2 * std::pow(0.5, 0.5)},
        {"double by half a step, off", 3, 1, 5, 5, -1, -1, 120, 10, 2, 10, 2 * std::pow(2.0, 0.5)},
        {"left by the loop's length, off", 0, 2, 5, 5, -1, -1, 120, 10, 2, 8, 2},
        {"right by the loop's length, off", 1, 2, 5, 5, -1, -1, 120, 10, 2, 12, 2},
        {"left a beat", 0, 2, 1, 5, -1, -1, 120, 10, 2, 9.5, 2},
        {"left a beat, not below 0.001", 0, 2, 1, 5, -1, -1, 120, 0.2, 2, 0.001, 2},
        {"right a beat, not beyond the end", 1, 2, 1, 5, -1, -1, 120, 69.8, 2, 70, 2},
        {"two beats", 0, 2, 0, 5, -1, -1, 120, 10, 2, 9, 2},
        {"half a beat", 0, 2, 2, 5, -1, -1, 120, 10, 2, 9.75, 2},
        {"a third of a beat", 0, 2, 3, 5, -1, -1, 120, 10, 2, 10 - third, 2},
        {"a quarter beat", 0, 2, 4, 5, -1, -1, 120, 10, 2, 9.875, 2},
        {"one step times 1.33333333", 0, 1, 1, 5, -1, -1, 120, 10, 2, 10 - 0.5 * 1.33333333, 2},
        {"no BPM: a beat is 0.5 s", 0, 2, 1, 5, -1, -1, 0, 10, 2, 9.5, 2},
        {"shorten by the move unit's step", 2, 2, 1, 1, -1, -1, 120, 10, 2, 10, 1.5},
        {"shorten by a step longer than the loop", 2, 2, 0, 1, -1, -1, 120, 10, 0.3, 10, 0.001},
        {"lengthen by a step", 3, 2, 1, 1, -1, -1, 120, 10, 2, 10, 2.5},
        {"a unit outside the table changes nothing", 0, 2, 7, 1, -1, -1, 120, 10, 2, 10, 2},
        {"a type outside the table changes nothing", 4, 2, 1, 1, -1, -1, 120, 10, 2, 10, 2},
        {"the move override wins", 0, 2, 5, 5, 1, -1, 120, 10, 2, 9.5, 2},
        {"the resize override to off", 2, 2, 1, 1, -1, 5, 120, 10, 2, 10, 1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Globals::Prefs->SetInt(QStringLiteral("loop buttons instant"), 0);
        deck->inspconv = New<pconv>(nullptr, VORTA(BC_recStart)(player));
        VortaStandin::clear();
        VortaStandin::result("convs_duration", 70);
        deck->Settingsp->loopsyncm = {c.moveUnit, c.resizeUnit};
        deck->Settingsp->loopsyncmb = {c.moveOnce, c.resizeOnce};
        deck->deckbpmv = c.bpm;
        const Ref<bookmarkpl> memory = closed(c.p, c.l);
        deck->LoopModify(c.type, c.steps, 0);
        EXPECT_NEAR(memory->p, c.expectedP, 1e-9);
        EXPECT_NEAR(memory->l, c.expectedL, 1e-9);
        EXPECT_TRUE(loopCalls().empty()) << "the loop that plays stays";
        EXPECT_EQ(deck->Settingsp->loopredrawwave, 1);
    }
}

TEST_F(DeckLoop, DirectEditsAskTheEngineToEditThePlayingLoop)
{
    Globals::Prefs->SetInt(QStringLiteral("loop buttons instant"), 0);
    const char* requests[] = {"ShiftLoopLeft", "ShiftLoopRight", "LoopHalve", "LoopDouble"};
    for (std::int64_t type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        SetUp();
        Globals::Prefs->SetInt(QStringLiteral("loop buttons instant"), 0);
        deck->inspconv = New<pconv>(nullptr, VORTA(BC_recStart)(player));
        VortaStandin::clear();
        VortaStandin::result("convs_duration", 70);
        closed(10, 2);
        engineLoop(11, 3);
        // The last argument 1 sends the request to the engine at once. The engine's loop (11, 3)
        // differs from the memory's (10, 2), so the results show which is the base: right gives 11
        // + 3 = 14, where the memory's own values would give 12.
        deck->LoopModify(type, 2, 1);
        EXPECT_EQ(loopCalls(), Log{line(requests[type], player, 2)});
        const Ref<bookmarkpl> memory = item->loopMemGet();
        // The memory takes the engine's loop first, then the edit.
        const double p[] = {8, 14, 11, 11}, l[] = {3, 3, 1.5, 6};
        EXPECT_NEAR(memory->p, p[type], 1e-9);
        EXPECT_NEAR(memory->l, l[type], 1e-9);
    }

    // Without a closed loop, on a transition preview deck: nothing at all.
    VortaStandin::clear();
    deck->Settingsp->loopredrawwave = 0;
    deck->LoopInstance->loopout = 0;
    // loopout 0 means there is no closed loop to edit; with 3 s back in place it is the preview
    // flag that stops the edit. loopredrawwave staying 0 shows that neither call asks for a
    // redraw.
    deck->LoopModify(2, 2, 1);
    deck->LoopInstance->loopout = 3;
    deck->isTransitionPreview = true;
    deck->LoopModify(2, 2, 1);
    EXPECT_TRUE(loopCalls().empty());
    EXPECT_EQ(deck->Settingsp->loopredrawwave, 0);
}

TEST_F(DeckLoop, InstantEditsApplyTheEditedMemory)
{
    closed(10, 2);
    // The preference keeps its default here, and the halved memory is sent straight away: the
    // engine moves to frame 441000 without playing and gets a loop of 1 s.
    deck->LoopModify(2, 2, 0);
    EXPECT_EQ(loopCalls(), (Log{
                               line("player_loopParam", player, 0, 0.02f),
                               line("player_loopParam", player, 1, 0.0f),
                               line("player_controls", player, 0, 441000, 0, 0.0f),
                               loopin(10, 1, 1, 0.02f),
                           }))
        << "a paused deck stands cued at the loop start";
    EXPECT_EQ(deck->LoopInstance->loopout, 1);
}

// One memory at 12 s, applied under different deck states. noCue 4 lets the deck be moved to the
// loop start and 1 prevents it. Mode 1 starts the loop at once, mode 2 after the pass that is
// playing.
struct GoCase {
    const char* name;
    bool playing, engineLooping, stayStopped;
    std::int64_t noCue;
    double length;
    int cue;  // the play flag of the cue at the loop start, -1 for none
    int mode; // of the loop sent, 0 for none
};

TEST_F(DeckLoop, AMemoryIsAppliedAtOnceOrAfterThePlayingPass)
{
    const GoCase cases[] = {
        {"a playing loop finishes its pass", true, true, false, 0, 4, -1, 2},
        {"a paused deck plays from the loop start", false, true, false, 0, 4, 1, 1},
        {"a playing deck told to stay stops there", true, true, true, 0, 4, 0, 1},
        {"no cue", true, false, true, 1, 4, -1, 1},
        {"a length below a frame is one frame", false, false, true, 1, 1e-6, -1, 1},
        {"an empty memory", true, true, false, 0, 0, -1, 0},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        playing(c.playing);
        engineLoop(3, c.engineLooping ? 1 : 0);
        // Values unlike the memory's, so the expected log can tell whose are sent: the deck's 0.5
        // goes out as 0.4 and the memory's 0.25 as 0.125, both reduced by Cro.
        deck->LoopInstance->cr = 0.5;
        deck->LoopInstance->val[0] = 1;
        item->rareMade().pindl_lastset = -1;
        auto memory = New<bookmarkpl>(12.0, QStringLiteral("drop"));
        memory->l = c.length;
        memory->cr = 0.25;
        deck->looppGo(memory, c.stayStopped, c.noCue);
        // The deck's own crossfade and flag go first.
        Log expected{line("player_loopParam", player, 0, 0.4f), line("player_loopParam", player, 1, 1.0f)};
        if (c.cue != -1)
            expected.push_back(line("player_controls", player, c.cue, 529200, 0, c.cue ? 0.05f : 0.0f));
        if (c.mode != 0)
            expected.push_back(loopin(12, c.mode, c.length, 0.125f));
        EXPECT_EQ(loopCalls(), expected);
        // A memory without a length sends the deck's own parameters and then stops: the cursor is
        // not recorded and LoopInstance keeps its values.
        if (c.length == 0) {
            EXPECT_EQ(item->rare().pindl_lastset, -1);
            EXPECT_EQ(deck->LoopInstance->cr, 0.5);
        } else {
            EXPECT_EQ(item->rare().pindl_lastset, item->pindl);
            EXPECT_EQ(deck->LoopInstance->loopin, 12);
            EXPECT_EQ(deck->LoopInstance->loopout, c.length);
            EXPECT_EQ(deck->LoopInstance->cr, 0.25);
            EXPECT_EQ(deck->LoopInstance->val[0], 0) << "the memory's flag";
            EXPECT_TRUE(deck->pst()->loopActive);
        }
    }
}

TEST_F(DeckLoop, TheLoopSearchRepeatsAPieceAndStaysBeforeTheEnd)
{
    // A search goes out with play flag -1; the first time is where the piece starts and the second
    // how long it is, both turned into frames.
    const auto search = [](double at, double repeat) {
        return line("player_controls", standinPlayer, -1, int(at * rate), int(repeat * rate), 0.0f);
    };
    deck->LoopSearchPosition(10, -1);
    EXPECT_TRUE(VortaStandin::calls().empty()) << "no decoder";

    deck->inspconv = New<pconv>(nullptr, VORTA(BC_recStart)(player));
    VortaStandin::clear();
    VortaStandin::result("convs_duration", 200);
    // A start below 0 becomes 0. With -1 as the repeat the preference decides: 0.1 s when it is
    // not set here, and 0.025 s when it asks for the shorter 0.01. A given repeat such as 0.5 is
    // used as it is.
    deck->LoopSearchPosition(-3, -1);
    Globals::Prefs->SetFloat(QStringLiteral("player repeat"), 0.01);
    deck->LoopSearchPosition(5, -1);
    deck->LoopSearchPosition(6, 0.5);
    EXPECT_EQ(VortaStandin::calls({"player_controls"}), (Log{search(0, 0.1), search(5, 0.025), search(6, 0.5)}));

    Globals::MixModeValue = 2;
    Globals::NowPlaying = 0;
    deck->connector = QStringLiteral("main");
    VortaStandin::clear();
    VortaStandin::result("convs_duration", 200);
    // With 200 s of song the start is held 4 s before the end, 199 becoming 196. Once indd is 1
    // while NowPlaying is 0, the deck is not the one playing and the second call keeps 199.
    deck->LoopSearchPosition(199, 0.5);
    deck->indd = 1;
    deck->LoopSearchPosition(199, 0.5);
    EXPECT_EQ(VortaStandin::calls({"player_controls"}), (Log{search(196, 0.5), search(199, 0.5)}))
        << "only the deck the automatic mix plays";

    VortaStandin::clear();
    VortaStandin::result("convs_duration", 200);
    deck->UnloopSearchPosition(-1, false);
    EXPECT_TRUE(VortaStandin::calls({"player_controls"}).empty()) << "no search runs";
    deck->LoopSearchPosition(42, 0.5);
    VortaStandin::result("player_state_loopwithin", 1);
    // Ending the search sends its last position, 42 s, with a repeat of 0.
    deck->UnloopSearchPosition(-1, false);
    EXPECT_EQ(VortaStandin::calls({"player_controls"}).back(), search(42, 0));
    Globals::MixModeValue = 0;
}

TEST_F(DeckLoop, TheLoopListModeGoesToTheEntryAndThePlayers)
{
    deck->loopListMode(1);
    EXPECT_EQ(item->rare().loopListModev, 1);
    EXPECT_EQ(VortaStandin::calls(), Log{line("BC_setIVal", player, 3, 0, 1)});
}

TEST_F(DeckLoop, MemoriesSnapToBeatsAndCopyTheirValues)
{
    struct Case {
        double bpm;
        std::int64_t unit;
        double l, expected;
    } cases[] = {{120, 1, 2.2, 2.0}, {120, 1, 0.1, 0.5}, {120, 0, 2.2, 2.0}, {120, 2, 0.6, 0.5},
                 {120, 1, 0.75, 1.0}, {0, 1, 2.2, 2.2}};
    // 0.75 s is 1.5 beats and goes up to 2 (1.0 s). 0.1 s would round to none and is held at one
    // unit. Without a BPM there is no beat to snap to, so 2.2 stays.
    for (const Case& c : cases) {
        bookmarkpl memory;
        memory.l = c.l;
        memory.lSync(c.bpm, c.unit);
        EXPECT_NEAR(memory.l, c.expected, 1e-9) << c.bpm << " " << c.unit << " " << c.l;
    }
    // With no crossfade set a memory gives 0.02. Set to 0.25 it gives half, 0.125, while the
    // active loop gives 0.8 of it, 0.2.
    bookmarkpl memory(3.0, QStringLiteral("break"));
    EXPECT_EQ(memory.Cro(), 0.02);
    memory.cr = 0.25;
    EXPECT_EQ(memory.Cro(), 0.125);
    pplaloop loop;
    loop.cr = 0.25;
    EXPECT_EQ(loop.Cro(), 0.2) << "the active loop's crossfade is longer";
    memory.val[3] = 7;
    // The copy has its own val, so the 8 written to the original afterwards does not show in it.
    const Ref<bookmarkpl> copy = memory.Duplicate();
    memory.val[3] = 8;
    EXPECT_EQ(copy->val[3], 7);
    EXPECT_EQ(copy->s, QStringLiteral("break"));
    EXPECT_EQ(copy->p, 3);
    const Ref<bookmarkp> none;
    EXPECT_THROW({ bookmarkpl fromNothing(none); }, platform::MissingObjectException);
    EXPECT_EQ(bookmarkpl(New<bookmarkp>(4.0, QStringLiteral("cue"))).s, QStringLiteral("cue"));
}

} // namespace
