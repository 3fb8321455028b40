// A deck's start time from its layered sources, cueing and the automatic
// start point, against the recording stand-in engine.

#include "deckloopstest.h"

#include "model/bridge/pconv.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// Checks where a deck starts and how it gets there. StartTime picks one of the layered fields and
// returns seconds, Cue sends the position to the engine in frames at 44100 a second, and
// CheckAutoCue writes the automatic start that StartTime falls back on. The tests set fields on
// the fixture's deck, item and song, then compare the returned values or the logged engine calls.
// sSampleMode and parambool[1] are static, so the tests that set them also put them back.
class DeckCue : public DeckLoopsTest {};

// One row of the table: given changes a freshly set up deck, entry and song, and StartTime(mode)
// must then return expected, in seconds.
struct StartCase {
    const char* name;
    std::int64_t mode;
    double expected;
    std::function<void(TestDeck&, plit&, Song&)> given;
};

TEST_F(DeckCue, TheStartTimeComesFromTheFirstSourceThatHoldsOne)
{
    const auto cuePoints = [](Song& s, std::initializer_list<double> points) {
        for (double p : points)
            s.pstarttime.append(New<bookmarkp>(p));
    };
    // Puts a loop memory at the given index, with p as its start and l as its length in seconds.
    // The resize leaves lower slots null, so index 1 gives two slots with an empty first one.
    const auto memory = [](Song& s, std::int64_t index, double p, double l) {
        s.loopp.resize(index + 1);
        auto m = New<bookmarkpl>(p);
        m->l = l;
        s.loopp[index] = m;
    };
    // Rows that set two sources show which one wins: an entry start of 10 beats the song's 2,
    // which beats the automatic 3.5. Cue points and split points count from 1, so pind 2 of {20,
    // 30} gives 30. With pind set but no cue points the link adjustment is skipped, and -1 comes
    // back when the entry holds no start either.
    const StartCase cases[] = {
        {"the song's automatic start", 0, 3.5, [](TestDeck&, plit&, Song& s) { s.autostarttime = 3.5; }},
        {"the song's own start before the automatic one", 0, 2,
         [](TestDeck&, plit&, Song& s) { s.autostarttime = 3.5, s.starttime[0] = 2; }},
        {"the entry's start before the song's", 0, 10,
         [](TestDeck&, plit& e, Song& s) { s.starttime[0] = 2, e.pstarttime = 10; }},
        {"link adjustment 1 adds 2 s", 0, 12, [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.linkAdjust = 1; }},
        {"link adjustment 0 takes 2 s", 0, 8, [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.linkAdjust = 0; }},
        {"mode 2 ignores the link adjustment", 2, 10,
         [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.linkAdjust = 1; }},
        {"the alternative start in mode 0", 0, 7,
         [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.rareMade().pstarttimeAlt = 7, e.rareMade().pstarttimeAltMode = 1; }},
        {"the alternative start in cue mode", 4, 7,
         [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.rareMade().pstarttimeAlt = 7, e.rareMade().pstarttimeAltMode = 1; }},
        {"mode 1 never takes the alternative start", 1, 10,
         [](TestDeck&, plit& e, Song&) { e.pstarttime = 10, e.rareMade().pstarttimeAlt = 7, e.rareMade().pstarttimeAltMode = 1; }},
        {"cue point n", 0, 30, [&](TestDeck&, plit& e, Song& s) { cuePoints(s, {20, 30}), e.pind = 2; }},
        {"beyond the cue points the last one", 0, 20, [&](TestDeck&, plit& e, Song& s) { cuePoints(s, {20}), e.pind = 3; }},
        {"no cue points: the entry's start as stored", 0, 10,
         [](TestDeck&, plit& e, Song&) { e.pind = 3, e.pstarttime = 10, e.linkAdjust = 1; }},
        {"no cue points and no entry start", 0, -1, [](TestDeck&, plit& e, Song&) { e.pind = 3; }},
        {"song sampler on a main deck: moved back to end with the song", 0, 70,
         [](TestDeck& d, plit& e, Song& s) {
             // The sampler needs 30 s, and a start at 80 would leave 20 s of a 100 s song, so the
             // start moves back to 100 - 30 = 70. The entry's own 10 is passed over.
             d.connector = QStringLiteral("main");
             amixModule::sSampleMode = {1, 0, 0, 1};
             amixModule::SongSamplerLength = 30;
             amixModule::SongSamplerstarttime = 80;
             s.endtime = 100;
             e.pstarttime = 10;
         }},
        {"song sampler on a short track: not before 0", 0, 0,
         [](TestDeck& d, plit&, Song& s) {
             // Here 20 - 30 would give -10, which is raised to 0.
             d.connector = QStringLiteral("main");
             amixModule::sSampleMode = {1, 0, 0, 1};
             amixModule::SongSamplerLength = 30;
             amixModule::SongSamplerstarttime = 80;
             s.endtime = 20;
         }},
        {"song sampler only on main decks", 0, 10,
         [](TestDeck&, plit& e, Song&) {
             amixModule::sSampleMode = {1, 0, 0, 1};
             amixModule::SongSamplerLength = 30;
             e.pstarttime = 10;
         }},
        {"a playing loop memory first", 0, 12,
         [&](TestDeck&, plit& e, Song& s) {
             memory(s, 1, 12, 4), e.pindl = 1, e.pstarttime = 10;
             VortaStandin::result("player_state_loopactive", 1);
         }},
        {"a waiting loop memory in cue mode", 4, 12,
         [&](TestDeck& d, plit& e, Song& s) {
             memory(s, 1, 12, 4), e.pindl = 1, e.pstarttime = 10;
             // The deck's loop equals the memory, 12 s in and 4 s long; this is what makes it a
             // waiting loop although none is playing.
             d.LoopInstance->loopin = 12, d.LoopInstance->loopout = 4;
         }},
        {"a waiting loop memory not outside cue mode", 0, 10,
         [&](TestDeck& d, plit& e, Song& s) {
             memory(s, 1, 12, 4), e.pindl = 1, e.pstarttime = 10;
             d.LoopInstance->loopin = 12, d.LoopInstance->loopout = 4;
         }},
        {"a loop cursor beyond the memories: the entry's start", 0, 10,
         [](TestDeck&, plit& e, Song&) {
             e.pindl = 5, e.pstarttime = 10;
             VortaStandin::result("player_state_loopactive", 1);
         }},
        {"split mode without a split index: the entry's own start", 0, 10,
         [](TestDeck& d, plit& e, Song&) { d.cueMode = 1, e.spPre = {40, 50}, e.pstarttime = 10; }},
        {"split mode: split point n", 0, 50,
         [](TestDeck& d, plit& e, Song&) { d.cueMode = 1, e.spPre = {40, 50}, e.spIndex = 2; }},
        {"split mode: an index beyond the split points falls back to the entry's start", 0, 10,
         [](TestDeck& d, plit& e, Song&) { d.cueMode = 1, e.spPre = {40, 50}, e.spIndex = 3, e.pstarttime = 10; }},
        {"split mode: an index below 1 names the first", 0, 40,
         [](TestDeck& d, plit& e, Song&) { d.cueMode = 1, e.spPre = {40, 50}, e.spIndex = -2; }},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each row so that the fields of one row do not leak into the next.
        // The sampler mode is static, so it is cleared by hand after each check.
        SetUp();
        c.given(*deck, *item, *item->oso);
        EXPECT_DOUBLE_EQ(deck->StartTime(c.mode), c.expected);
        amixModule::sSampleMode = {};
    }
    // Reads the item of the last row, where spIndex was -2: StartTime not only treats the index as
    // 1 but writes it back. A row added after that one would break this check.
    EXPECT_EQ(item->spIndex, 1) << "raised to the first split point";
    deck->TheItem = nullptr;
    EXPECT_EQ(deck->StartTime(0), 0) << "no entry";
    EXPECT_EQ(deck->cuepoint(0), 0);
}

TEST_F(DeckCue, CueingStandsTheDeckAtThePositionOrPlaysFromIt)
{
    item->pstarttime = 4;
    // A negative position leaves the player where it is, yet the start time of 4 s is still sent
    // and the deck counts as cued.
    deck->Cue(-1.0, false, 0);
    EXPECT_EQ(sent(), Log{line("BC_setfval", player, 2, 4.0f)}) << "no player moves";
    EXPECT_EQ(deck->raised, (Log{"PlayerPaused", "Cued"}));
    EXPECT_TRUE(deck->IsCued);

    VortaStandin::clear();
    deck->raised.clear();
    // 5.5 s is frame 242550. A double as first argument picks this overload; the false further
    // down picks the one that uses the start time, 4 s or frame 176400.
    deck->Cue(5.5, true, 0);
    EXPECT_EQ(sent(), (Log{
                                         line("BC_setfval", player, 2, 4.0f),
                                         line("SetSpectrumBypass", player, true),
                                         line("player_controls", player, 1, 242550, 0, 0.05f),
                                     }));
    EXPECT_TRUE(deck->raised.empty());
    EXPECT_FALSE(deck->IsCued) << "playing is not cued";

    VortaStandin::clear();
    deck->Cue(false, 0, 0);
    EXPECT_EQ(sent(), (Log{
                                         line("BC_setfval", player, 2, 4.0f),
                                         line("player_controls", player, 0, 176400, 0, 0.0f),
                                     }))
        << "the second form cues at the start time";

    VortaStandin::clear();
    deck->raised.clear();
    deck->locked = true;
    deck->Cue(3.0, true, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(deck->raised, Log{"ShowLockedMessage"});
    deck->BypassLock = true;
    deck->Cue(3.0, false, 0);
    EXPECT_EQ(sent().size(), 2u) << "the lock is bypassed";

    VortaStandin::clear();
    deck->TheItem = nullptr;
    deck->Cue(false, 0, 0);
    EXPECT_TRUE(sent().empty()) << "nothing without an entry";
}

TEST_F(DeckCue, ACueAppliesALoopMemoryThatWasNotAppliedYet)
{
    auto memory = New<bookmarkpl>(12.0);
    memory->l = 4;
    item->oso->loopp = {nullptr, memory};
    item->pindl = 1;
    item->rareMade().pindl_lastset = 0;
    deck->LoopInstance->loopin = 12;
    deck->LoopInstance->loopout = 4;
    // The memory's index 1 differs from pindl_lastset 0, so the cue at 12 s (frame 529200) also
    // sends the loop, 4 s or 176400 frames long. Recording the index as last set keeps the second
    // cue from sending it again.
    deck->Cue(false, 0, 0);
    EXPECT_EQ(loopCalls(), (Log{
                               line("player_controls", player, 0, 529200, 0, 0.0f),
                               line("player_loopParam", player, 0, 0.02f),
                               line("player_loopParam", player, 1, 0.0f),
                               line("player_loopin", player, 529200, 1, 176400.0f, 0.02f),
                           }));
    EXPECT_EQ(item->rare().pindl_lastset, 1);

    VortaStandin::clear();
    deck->Cue(false, 0, 0);
    EXPECT_EQ(loopCalls(), Log{line("player_controls", player, 0, 529200, 0, 0.0f)}) << "applied once";
}

TEST_F(DeckCue, TheAutomaticStartIsMeasuredAndTheCuedDeckFollowsIt)
{
    playbackOptions::parambool[1] = true;
    deck->inspconv = New<pconv>(nullptr, VORTA(BC_recStart)(player));
    item->pstarttime = 10;
    item->oso->starttime[0] = 5;
    deck->IsCued = true;
    VortaStandin::clear();
    VortaStandin::result("convs_getstart", 2.5);

    item->oso->autostarttime = 1;
    deck->CheckAutoCue(false, true);
    EXPECT_EQ(item->pstarttime, 10) << "a song with an automatic start is left alone";

    // Passing true measures again although a start is known. The entry's and the song's own starts
    // are set to -1, because either would win over the measured 2.5 s, and the cued deck moves to
    // frame 110250.
    deck->CheckAutoCue(true, true);
    EXPECT_EQ(item->oso->autostarttime, 2.5);
    EXPECT_EQ(item->pstarttime, -1);
    EXPECT_EQ(item->oso->starttime[0], -1);
    EXPECT_EQ(deck->StartTime(0), 2.5) << "the detected start is the one in use";
    EXPECT_EQ(VortaStandin::calls({"player_controls"}), Log{line("player_controls", player, 0, 110250, 0, 0.0f)});
    playbackOptions::parambool[1] = false;
}

TEST_F(DeckCue, NegativeTimesAndTheTransitionStart)
{
    EXPECT_FALSE(deck->hasNegativeTime());
    Globals::Prefs->SetInt(QStringLiteral("wave scroll zero"), 1);
    EXPECT_TRUE(deck->hasNegativeTime());
    EXPECT_EQ(deck->get_transitionstart(), 0);
}

} // namespace
