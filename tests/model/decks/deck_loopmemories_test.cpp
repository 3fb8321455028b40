// Loop memories made on one deck travel with the song through its record and
// are recalled on another deck.

#include "deckloopstest.h"

#include "base/records/bmstream.h"
#include "model/records/songrecords.h"
#include "platform/memoryblock.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

class DeckLoopMemories : public DeckLoopsTest {};

TEST_F(DeckLoopMemories, StoredLoopsComeBackFromTheSongRecordAndPlayOnADeck)
{
    // Memory 0: in at 10 s, out at 12 s, with the deck's crossfade and
    // play-once flag.
    deck->Settingsp->loopsync = 3;
    deck->position = 10;
    deck->LoopIn(0);
    engineLoop(10, 0);
    deck->LoopInstance->cr = 0.5;
    deck->LoopInstance->val[0] = 1;
    deck->position = 12;
    deck->LoopOut(0);
    // Memory 1: a new slot, a 4 s loop from 30 s, named.
    item->loopMemNav(-2);
    deck->position = 30;
    engineLoop(30, 0);
    deck->LoopIn(4);
    item->loopMemRename(QStringLiteral("drop"));

    const Ref<Song> song = item->oso;
    auto out = New<bmStream>(New<platform::MemoryBlock>(0));
    out->Resizable = true;
    writers::WSong(out, song, 0);
    out->Finish();
    const Ref<Song> read = writers::RSong(New<bmStream>(New<platform::MemoryBlock>(out->data->Bytes())), 0);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->loopp.size(), 2);
    struct Stored {
        double p, l, cr, val0;
        const char* s;
    } expected[] = {{10, 2, 0.5, 1, ""}, {30, 4, 0.5, 1, "drop"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Ref<bookmarkpl>& memory = read->loopp[i];
        ASSERT_TRUE(memory);
        EXPECT_EQ(memory->p, expected[i].p);
        EXPECT_EQ(memory->l, expected[i].l);
        EXPECT_EQ(memory->cr, expected[i].cr);
        EXPECT_EQ(memory->val[0], expected[i].val0);
        EXPECT_EQ(memory->s, QString::fromUtf8(expected[i].s));
    }

    // Another deck recalls memory 1 of the read song: it stands cued at the
    // loop start and the engine loops from there.
    auto other = New<TestDeck>();
    other->DefaultPlayerState = New<pplastate>();
    other->Settingsp = New<pplaSettings>();
    BC* player2 = VORTA(player_create)(44100 * 60, 44100, 44100, false, false, false, 0);
    other->phanv[0] = player2;
    const Ref<plit> again = New<plit>(read);
    again->pindl = 1;
    other->TheItem = again;
    VortaStandin::clear();
    other->looppGo(nullptr, true, 0);
    EXPECT_EQ(loopCalls(), (Log{
                               line("player_loopParam", player2, 0, 0.02f),
                               line("player_loopParam", player2, 1, 0.0f),
                               line("player_controls", player2, 0, 1323000, 0, 0.0f),
                               line("player_loopin", player2, 1323000, 1, 176400.0f, 0.25f),
                           }));
    EXPECT_EQ(other->LoopInstance->loopin, 30);
    EXPECT_EQ(other->LoopInstance->loopout, 4);
    EXPECT_EQ(other->LoopInstance->val[0], 1) << "played once from now on";
    EXPECT_TRUE(other->pst()->loopActive);
    EXPECT_EQ(again->rare().pindl_lastset, 1);
    EXPECT_TRUE(other->IsCued);
}

} // namespace
