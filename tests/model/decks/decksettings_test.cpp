// The deck's engine setting block: what it sends, where the deck registers
// it, its record, and the deck's numbered engine settings.
#include "tests/model/decks/deckmixertest.h"

#include "base/records/bmstream.h"
#include "model/records/playback/decksettingsrecords.h"
#include "base/records/records.h"
#include "model/decks/pplasettings.h"
#include "platform/clock.h"

using platform::MemoryBlock;
using platform::New;
using platform::Ref;

namespace {

// The tests build pplaSettings blocks and decks against the recording engine, act on them and
// compare the logged calls with lines built beforehand. Work done in preparation can log calls
// too, so the log is cleared just before the step under test. A block owns the engine object p:
// upd pushes its values there, reading a record ends with the same push, and a deck's
// updateSettings hands p to the running sound systems.
class DeckSettings : public DeckMixerTest {};

// Builds the log one upd must leave: the two float settings first, then the ten integers by rising
// index. Log comparison is exact, so the order of sending counts as well as the values.
Log sentBy(const Ref<pplaSettings>& block, double crossf, double headf, const std::array<std::int64_t, 10>& intv)
{
    Log log{VortaStandin::line("pplaSetting_setfval", block->p, 0, float(crossf)),
            VortaStandin::line("pplaSetting_setfval", block->p, 1, float(headf))};
    for (int i = 0; i < 10; ++i)
        log.push_back(VortaStandin::line("pplaSetting_setival", block->p, i, int(intv[std::size_t(i)])));
    return log;
}

} // namespace

// The stored headf goes out only while swit[0] is nonzero. Otherwise upd sends 0 in its place and
// leaves the field as it was.
TEST_F(DeckSettings, TheBlockSendsHeadphonesOnlyWhileSwitchedOn)
{
    auto block = New<pplaSettings>();
    ASSERT_NE(block->p, nullptr);
    EXPECT_EQ(block->loopsyncm, (std::array<std::int64_t, 2>{5, 5}));
    EXPECT_EQ(block->loopsyncmb, (std::array<std::int64_t, 2>{-1, -1}));
    VortaStandin::clear();
    block->upd();
    // Besides the sending, this fixes the defaults of a new block: crossf 0.5 and ten zeros in
    // intv.
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_"}), sentBy(block, 0.5, 0, {}));

    block->headf = 0.7;
    block->crossf = 0.75;
    block->intv[0] = 1;
    VortaStandin::clear();
    block->upd();
    // headf holds 0.7 here, yet 0 is expected because swit[0] is still 0.
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_"}), sentBy(block, 0.75, 0, {1}));
    block->swit[0] = 1;
    VortaStandin::clear();
    block->upd();
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_"}), sentBy(block, 0.75, 0.7, {1}));

    // The raw pointer is kept because the expected line needs it after the block, and with it p,
    // is gone. Dropping the last reference must delete the engine object exactly once.
    pplaSetting* engineBlock = block->p;
    VortaStandin::clear();
    block = nullptr;
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_"}), (Log{VortaStandin::line("pplaSetting_delete", engineBlock)}));
}

TEST_F(DeckSettings, TheRecordReadsBackAndReachesTheEngine)
{
    auto block = New<pplaSettings>();
    block->crossf = 0.25;
    block->headf = 0.6;
    block->intv = {1, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    block->loopsync = 3;
    block->loopsyncm = {2, 7};
    block->swit = {1, 0, 4};
    block->loopview = 1; // not saved
    auto bytes = New<MemoryBlock>(0);
    auto writer = New<bmStream>(bytes);
    writer->Resizable = true;
    writers::wpplaSettings(writer, block);
    // A null block is written as a record too, so the reader can step over it and report that
    // there is none.
    writers::wpplaSettings(writer, nullptr);
    writer->Finish();

    auto reader = New<bmStream>(bytes);
    VortaStandin::clear();
    // With no target given, the reader makes the block itself.
    const Ref<pplaSettings> read = writers::rpplaSettings(reader, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->crossf, 0.25);
    EXPECT_EQ(read->headf, 0.6);
    EXPECT_EQ(read->intv, block->intv);
    EXPECT_EQ(read->loopsync, 3);
    EXPECT_EQ(read->loopsyncm, block->loopsyncm);
    EXPECT_EQ(read->swit, block->swit);
    EXPECT_EQ(read->loopview, 0);
    // The prefix takes in setfval and setival but leaves out other calls on the block, so only the
    // values pushed by the reading are compared.
    const Log sent = VortaStandin::calls({"pplaSetting_set"});
    EXPECT_EQ(sent, sentBy(read, 0.25, 0.6, block->intv)) << "reading ends with upd";
    // The second record holds no block.
    EXPECT_FALSE(writers::rpplaSettings(reader, New<pplaSettings>()));

    // A record of another version is skipped and the block keeps its
    // values; a current record cut short leaves the block alone.
    auto old = New<MemoryBlock>(0);
    auto oldWriter = New<bmStream>(old);
    oldWriter->Resizable = true;
    const std::int64_t end = writers::writeheader(oldWriter, 669);
    oldWriter->writeint32(1);
    oldWriter->WriteDouble(1);
    oldWriter->WriteDouble(0.5);
    for (int i = 0; i < 13; ++i)
        oldWriter->writeint32(i);
    writers::writenewPos(oldWriter, end);
    oldWriter->Finish();
    auto target = New<pplaSettings>();
    target->swit[0] = 1;
    // A skipped record gives a null result even though a target was passed, so a caller that
    // assigns the result loses its block.
    EXPECT_FALSE(writers::rpplaSettings(New<bmStream>(old), target));
    EXPECT_EQ(target->crossf, 0.5);
    EXPECT_EQ(target->swit[0], 1);

    auto cut = New<MemoryBlock>(bytes->Bytes());
    // The 8 bytes are two 32-bit switches, which leaves crossf and the other earlier fields
    // readable. The failure therefore comes in the middle of the fields and not at the header.
    cut->SetSize(cut->Size() - 12 - 8); // the second record, and the last switches
    cut->SetInt32Value(4, qint32(cut->Size())); // the header itself still fits
    auto untouched = New<pplaSettings>();
    EXPECT_THROW(writers::rpplaSettings(New<bmStream>(cut), untouched), DamagedRecordException);
    // The cut record still holds 0.25 for crossf. Keeping 0.5 shows that values read before the
    // failure are not put into the target.
    EXPECT_EQ(untouched->crossf, 0.5);
}

// The slot is a start number of the connector's family plus connectorInd. For deckalt the start is
// 15, so index 2 gives 17, and the deck without an index further down gives 15.
TEST_F(DeckSettings, TheDeckRegistersItsBlockInItsFamilysSlot)
{
    runningSystems();
    struct Case {
        const char* connector;
        std::int64_t index;
        int slot; // -1: none
    };
    const Case cases[] = {
        {"main", 1, 1},
        {"deckalt", 2, 17},
        {"Deckalt Cue", 1, 21},
        {"deckalt transitionsampleprelisten", 1, 31},
        {"", 0, -1},
        {"none", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connector);
        const Ref<ppla> d = deck(QString::fromUtf8(c.connector));
        d->connectorInd = c.index;
        d->Settingsp = New<pplaSettings>();
        VortaStandin::clear();
        d->updateSettings();
        Log expected;
        if (c.slot >= 0) {
            for (SC* system : amo::syshap)
                expected.push_back(VortaStandin::line("SC_setpplaSetting", system, c.slot, d->Settingsp->p));
        }
        // The whole log is compared, so a connector without a slot must cause no engine call of
        // any kind.
        EXPECT_EQ(VortaStandin::calls(), expected);
    }

    // Without a block, or with only the main system, accordingly less.
    const Ref<ppla> d = deck(QStringLiteral("deckalt"));
    d->updateSettings();
    EXPECT_TRUE(VortaStandin::calls().empty());
    // A null system is passed over while the other one still gets the block.
    amo::syshap[1] = nullptr;
    d->Settingsp = New<pplaSettings>();
    VortaStandin::clear();
    d->updateSettings();
    EXPECT_EQ(VortaStandin::calls(), (Log{VortaStandin::line("SC_setpplaSetting", amo::syshap[0], 15, d->Settingsp->p)}));
}

// One call on the deck reaches both players before the next call starts, so the log is grouped by
// setting and not by player.
TEST_F(DeckSettings, NumberedSettingsGoToEveryPlayer)
{
    const Ref<ppla> d = deck(QStringLiteral("none"), 0, 2);
    d->BC_Setfval(3, -1);
    d->BC_setIVal(8, 0, 1);
    EXPECT_EQ(VortaStandin::calls({"BC_set"}),
              (Log{"BC_setfval(" + player(d, 0) + ", 3, -1)", "BC_setfval(" + player(d, 1) + ", 3, -1)",
                   "BC_setIVal(" + player(d, 0) + ", 8, 0, 1)", "BC_setIVal(" + player(d, 1) + ", 8, 0, 1)"}));
    // A null handle and a missing entry are skipped.
    d->phanv[0] = nullptr;
    d->phanv[1] = nullptr;
    VortaStandin::clear();
    d->BC_Setfval(1, 120);
    EXPECT_TRUE(VortaStandin::calls().empty());
}

// loopviewb is more than a getter: once the deadline has passed it also sets loopviewtimer back to
// 0. The clock is set by hand, so the deadline is tick 140, the first question comes at 100 and
// the second at 141.
TEST_F(DeckSettings, TheLoopShowsUntilItsTimerRunsOut)
{
    platform::ManualClock clock;
    platform::ScopedClockSource useClock{clock};
    clock.advanceTicks(100);
    auto block = New<pplaSettings>();
    block->loopviewtimer = platform::Ticks() + 40;
    EXPECT_EQ(block->loopviewb(), 1);
    clock.advanceTicks(41);
    EXPECT_EQ(block->loopviewb(), 0);
    EXPECT_EQ(block->loopviewtimer, 0);
    // With no timer running, loopview alone keeps the loop shown.
    block->loopview = 1;
    EXPECT_EQ(block->loopviewb(), 1);
}
