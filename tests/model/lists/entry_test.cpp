// The list entry: what it keeps of its own and forwards to its song, its
// copies, its picture edits, its loop memories, start and cue points, play
// times, split points, transition samples and column texts.
#include "model/lists/plit.h"

#include "base/dialogs/messageboxes.h"
#include "base/common/messagetable.h"
#include "base/common/numbertext.h"
#include "base/files/paths.h"
#include "base/globals/globalsettings.h"
#include "base/dialogs/scriptedwindows.h"
#include "model/lists/clstreaminfo.h"
#include "model/songs/bookmarks.h"
#include "model/songs/smallservices.h"
#include "model/effects/effepres.h"
#include "model/lists/imgdata.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/ttransi.h"
#include "modeltest.h"
#include "model/lists/polyg.h"
#include "model/lists/plitlivie.h"

#include <optional>
#include <utility>

using platform::Date;
using platform::MissingObjectException;
using platform::New;
using platform::OutOfRangeException;
using platform::Ref;

namespace {

// A deck that stands at a chosen position and says whether it plays samples.
class StandingDeck : public ppla {
public:
    // Both overrides answer from plain fields and Position ignores its argument, so a test sets
    // where the deck stands without loading or playing anything.
    double Position(std::int64_t) override { return at; }
    std::int64_t isSmpDeck() override { return sample; }

    double at = 0;
    std::int64_t sample = 0;
};

// With a first main deck whose default state new entry states copy.
class Entries : public ModelTest {
protected:
    // The deck must be in mawra::pla before a test lets an entry make its deck state, because that
    // state is copied from the first main deck. The volume of 0.8 is a mark: a state with nothing
    // copied shows 0, and a composition copy shows 0.7.
    void SetUp() override
    {
        ModelTest::SetUp();
        deck = New<ppla>();
        deck->DefaultPlayerState = New<pplastate>(deck);
        deck->DefaultPlayerState->volumeval = 0.8;
        mawra::pla = {deck};
    }

    Ref<ppla> deck;
};

// Counts the updates it is given.
class CountingStream : public clStreamInfo {
public:
    // The arguments are ignored; the count alone shows whether a change of the entry reached the
    // stream held in its deck state.
    void updateFrom(const Ref<pplastate>&, const Ref<plit>&) override { ++updates; }
    int updates = 0;
};

} // namespace

TEST_F(Entries, ANewEntryHoldsItsDefaults)
{
    plit e;
    // -1 means that the entry has no start of its own, and StartTime then goes on to the song's
    // start. A 0 would be a real start at the beginning.
    EXPECT_EQ(e.pstarttime, -1);
    // 0.5 is the middle of the link adjustment and stands for an offset of 0 seconds.
    EXPECT_EQ(e.linkAdjust, 0.5);
    EXPECT_EQ(e.startThreshold, -1);
    EXPECT_EQ(e.EndThreshold, -1);
    for (std::size_t k = 0; k < plit::EffpSlots; ++k)
        EXPECT_FALSE(e.Effp(k));
    EXPECT_FALSE(e.smp[0] || e.smp[1]);
    // Only the first column of each row starts at -1, which marks a row without values; the other
    // nine are 0.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(e.smpPlay[row][column], column == 0 ? -1 : 0);
    EXPECT_TRUE(e.Item->isEmpty());
    EXPECT_EQ(e.Count, 0);
    // Asking for the song of an entry without one gives null, but each forwarded getter below
    // needs the song and throws.
    EXPECT_FALSE(e.Song());
    EXPECT_THROW(e.Artist(), MissingObjectException);
    EXPECT_THROW(e.action(), MissingObjectException);
    EXPECT_THROW(e.lastpla(), MissingObjectException);
    EXPECT_EQ(plit(song(), 5).ColorIndex, 5);
    EXPECT_EQ(plit(song()).ColorIndex, 0);
}

// Entries without contained entries hold one empty list between them: what
// is added to one is its own, and a copy made while it was empty still
// shares what either adds later.
TEST_F(Entries, ContainedEntriesBelongToTheirEntryAndItsCopies)
{
    const Ref<plit> first = entry(QStringLiteral("first"));
    const Ref<plit> second = entry(QStringLiteral("second"));
    // The copy has to be taken while the list is still empty: this is the case where one common
    // empty list could be mistaken for a list the two entries share.
    const Ref<plit> copy = first->Duplicate(QString());
    copy->AddItem(entry(QStringLiteral("child")));
    ASSERT_EQ(first->Item->size(), 1) << "the copy shares the list of an entry copied while empty";
    EXPECT_EQ(first->Item->at(0)->Title(0), QStringLiteral("child"));
    EXPECT_TRUE(second->Item->isEmpty()) << "another entry holds none of them";
    // Adding to the second entry after the first shows the separation in both directions, as each
    // list ends with one entry.
    second->AddItem(entry(QStringLiteral("other")));
    EXPECT_EQ(first->Item->size(), 1);
    EXPECT_EQ(second->Item->size(), 1);
    EXPECT_TRUE(plit().Item->isEmpty()) << "a new entry holds none";
}

TEST_F(Entries, SmallOperationsOfTheEntry)
{
    const Ref<plit> e = entry(QStringLiteral("T"));
    for (int i = 0; i < 3; ++i)
        e->AddItem(entry(QString::number(i)));
    EXPECT_EQ(e->Count, 3);
    EXPECT_EQ(e->Item->at(2)->Title(0), QStringLiteral("2"));

    e->Artist(QStringLiteral("Art"));
    e->Album(QStringLiteral("Alb"));
    e->Genre(QStringLiteral("Gen"));
    // The kind picks the field: 1 artist, 2 album, 3 genre. Letter case is ignored, so "ART" finds
    // "Art", while "Alb" under kind 1 fails because it is the album and not the artist.
    const std::tuple<std::int64_t, const char*, bool> groups[] = {
        {1, "ART", true}, {1, "Alb", false}, {2, "alb", true}, {3, "Gen", true}, {4, "Art", false}};
    for (const auto& [kind, value, available] : groups)
        EXPECT_EQ(e->GroupValueAvailable(QString::fromUtf8(value), kind), available) << kind << value;

    e->BPM(128);
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2, where rounding down would
    // give -3.
    e->PlayCountd(2.9);
    EXPECT_EQ(e->PlayCount(), 2);
    e->PlayCountd(-2.9);
    EXPECT_EQ(e->PlayCount(), -2);
    EXPECT_FALSE(e->ModifiedInZembrio()) << "BPM and play count do not mark the song";
    e->Rating(4);
    EXPECT_TRUE(e->ModifiedInZembrio());
    EXPECT_EQ(e->ext(QStringLiteral("mp3")), QString());
    EXPECT_EQ(e->ext(), QStringLiteral("MP3"));
    // The number is an index into the song's dictn, and an index beyond it throws instead of
    // giving a default.
    EXPECT_THROW(e->fieldAsNum(29), OutOfRangeException);
    EXPECT_EQ(e->fieldAsNum(1), e->oso->dictn[1]);

    // Just 0 and -1 mean no artwork. A test for values below 1 would be wrong, since -2 counts as
    // having a picture.
    const std::pair<std::int64_t, bool> artwork[] = {{0, true}, {-1, true}, {5, false}, {-2, false}};
    for (const auto& [id, none] : artwork) {
        e->oso->artworkID = id;
        EXPECT_EQ(e->NoArtwork(), none) << id;
    }
    e->BPMif(140);
    EXPECT_EQ(e->BPM(), 128) << "only a song without BPM takes it";
    e->BPM(0);
    e->BPMif(140);
    EXPECT_EQ(e->BPM(), 140);
    // The song keeps the two-digit year as it was given; only the text form from years() completes
    // it to 1998.
    e->Year(98);
    EXPECT_EQ(e->Year(), 98);
    EXPECT_EQ(e->oso->years(), QStringLiteral("1998"));
    // The rating set earlier has already marked the song, so the mark is taken off first;
    // otherwise the check after the call would prove nothing.
    e->oso->ModifiedInZembrio = false;
    e->WriteToFileBPMOnly();
    EXPECT_TRUE(e->ModifiedInZembrio()) << "the whole song is due to be written";
    EXPECT_EQ(e->artistandtitleprog(), QStringLiteral("Art - T"));
    // Without an artist the separator goes too, and the title stands alone.
    e->Artist(QString());
    EXPECT_EQ(e->artistandtitleprog(), QStringLiteral("T"));
}

TEST_F(Entries, PlayDatesOfTheEntryAndOfItsSong)
{
    const Ref<plit> history = entry();
    // A second entry on the same song, with no play date of its own, shows what the song itself
    // answers.
    const Ref<plit> other = New<plit>(history->oso);
    history->oso->lastplaOLD = Date(2024, 5, 1);
    EXPECT_EQ(history->lastpla(), Date(2024, 5, 1));
    // This writes the date to the entry and to its song, which is why the other entry sees it as
    // well.
    history->lastPla(Date(2024, 6, 1));
    EXPECT_EQ(history->lastpla(), Date(2024, 6, 1));
    EXPECT_EQ(other->lastpla(), Date(2024, 6, 1)) << "the song holds the latest play";
    // The song's date is now the later of the two, so the check shows that the entry's own date is
    // preferred for being its own and not for being newer.
    history->oso->lastplaOLD = Date(2025, 1, 1);
    EXPECT_EQ(history->lastpla(), Date(2024, 6, 1)) << "the entry's own play wins";
}

TEST_F(Entries, CopiesShareTheSongAndCopyTheirOwnState)
{
    const Ref<plit> source = entry(QStringLiteral("Source"));
    source->AddItem(entry());
    // The values are given anything but their defaults, so that a field the copy resets can be
    // told from one that it takes over.
    source->rareMade().pstarttimeAltMode = 1;
    source->rareMade().pstarttimeAlt = 12;
    source->lastplav = Date(2024, 1, 2);
    source->PlayerState = New<pplastate>(QStringLiteral("?"));
    source->transiv = New<ttransi>();
    source->Effp(3, New<effepres>(20));
    source->imgDatap = New<imgData>();
    source->smp[0] = entry(QStringLiteral("Sample"));
    source->smpPlay[0] = {0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    source->spPre = {10, 20};
    source->flag1 = 3;
    source->rareMade().pindl_lastset = 2;
    source->UniqueID = 77;

    // A copy treats its fields in three ways. The song and the contained entries are shared; the
    // deck state, transition, effects, picture edits and samples become new objects; and the
    // alternative start mode, flag1 and pindl_lastset go back to 0. The alternative start itself
    // stays at 12 although its mode is reset.
    const Ref<plit> copy = source->Duplicate(QString());
    EXPECT_EQ(copy->oso, source->oso);
    copy->Rating(3);
    EXPECT_EQ(source->Rating(), 3) << "one song for both";
    EXPECT_EQ(copy->Item, source->Item);
    copy->AddItem(entry());
    EXPECT_EQ(source->Item->size(), 2) << "the contained entries are shared";
    // Count is a number in each entry, while the list behind it is shared, so after an addition
    // through the copy the source's Count of 1 no longer matches its list of 2.
    EXPECT_EQ(source->Count, 1) << "each keeps its own count";
    EXPECT_EQ(copy->rare().pstarttimeAltMode, 0);
    EXPECT_EQ(copy->rare().pstarttimeAlt, 12);
    EXPECT_EQ(copy->lastplav, source->lastplav);
    EXPECT_NE(copy->PlayerState, source->PlayerState);
    EXPECT_NE(copy->transiv, source->transiv);
    ASSERT_TRUE(copy->Effp(3));
    EXPECT_NE(copy->Effp(3), source->Effp(3));
    EXPECT_EQ(copy->Effp(3)->ntype, 20);
    EXPECT_NE(copy->imgDatap, source->imgDatap);
    ASSERT_TRUE(copy->smp[0]);
    EXPECT_NE(copy->smp[0], source->smp[0]);
    // The sample is an entry too and is copied like one: a new entry on the same song.
    EXPECT_EQ(copy->smp[0]->oso, source->smp[0]->oso);
    EXPECT_EQ(copy->smpPlay[0], source->smpPlay[0]);
    EXPECT_FALSE(copy->smp[1]);
    EXPECT_EQ(copy->smpPlay[1][0], -1);
    EXPECT_EQ(copy->spPre, source->spPre);
    EXPECT_EQ(copy->flag1, 0);
    EXPECT_EQ(copy->rare().pindl_lastset, 0);
    // The identifier goes along unchanged, so it does not tell an entry from its copy.
    EXPECT_EQ(copy->UniqueID, 77);

    // Parts the source does not have stay null in the copy; duplicating makes none of them.
    const Ref<plit> plain = entry()->Duplicate(QString());
    EXPECT_FALSE(plain->PlayerState || plain->transiv || plain->imgDatap);
    EXPECT_FALSE(plit().Duplicate(QString())->Song()) << "an entry without a song copies too";
}

TEST_F(Entries, ACompositionCopyTakesASongRecordOfItsOwn)
{
    const Ref<plit> source = entry(QStringLiteral("Title"), QStringLiteral("file:///m/song.mp3"));
    const Ref<Song> shared = source->oso;
    shared->Rating = 3;
    shared->bpm = 128;
    shared->autostarttime = 1.5;
    // A new song comes with one empty loop slot, which is removed so that the three loops take the
    // indices 0 to 2.
    shared->loopp.clear();
    for (int i = 0; i < 3; ++i) {
        auto loop = New<bookmarkpl>();
        loop->p = i;
        loop->l = 2;
        loop->cr = 0.1;
        loop->s = QString::number(i);
        shared->loopp.append(loop);
    }
    // Unlike Duplicate, this gives the copy a new song, so edits in a composition do not reach the
    // list's entry. The path, BPM and automatic start are taken over, while the rating starts
    // again at 0.
    const Ref<plit> copy = source->CompDupl();
    EXPECT_EQ(source->oso, shared) << "the list keeps the shared song";
    ASSERT_NE(copy->oso, shared);
    EXPECT_EQ(copy->Path(), shared->path());
    EXPECT_EQ(copy->oso->Rating, 0);
    EXPECT_EQ(copy->oso->bpm, 128);
    EXPECT_EQ(copy->oso->autostarttime, 1.5);
    ASSERT_EQ(copy->oso->loopp.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The loops must be new objects as well; with the same ones in both lists, moving a loop
        // in the copy would move it in the shared song.
        EXPECT_NE(copy->oso->loopp[i], shared->loopp[i]);
        EXPECT_EQ(copy->oso->loopp[i]->s, shared->loopp[i]->s);
    }
    ASSERT_TRUE(copy->PlayerState);
    // The copy's deck state gets its own volume of 0.7 and not the 0.8 of the first main deck.
    EXPECT_EQ(copy->PlayerState->volumeval, 0.7);
    EXPECT_EQ(copy->PlayerState->defaultpre, QStringLiteral("clp_"));
    // An entry without a song cannot be copied this way, as there is no song to copy from;
    // Duplicate accepts it.
    EXPECT_THROW(New<plit>()->CompDupl(), MissingObjectException);
}

TEST_F(Entries, PictureEdits)
{
    auto edits = New<imgData>();
    EXPECT_EQ(edits->iv[3], -1);
    for (const Ref<polygar>& list : edits->arList)
        EXPECT_EQ(list->Count(), 0);
    const platform::Color c1{10, 20, 30, 0};
    const platform::Color c2{1, 2, 3, 0};
    // The stored colour is used only while iv[2] is 1. For the starting value here, and for 2
    // further down, the caller's colour comes back.
    EXPECT_EQ(edits->Colorva(c2), c2);
    edits->colorv = c1;
    edits->iv[2] = 1;
    EXPECT_EQ(edits->Colorva(c2), c1);
    edits->iv[2] = 2;
    EXPECT_EQ(edits->Colorva(c2), c2);

    // Different values are set so that the copy can be seen to drop slide[7] and iv[5], which
    // return to 0, and to keep slide[4].
    edits->slide[7] = 3;
    edits->iv[5] = 4;
    edits->slide[4] = 9;
    for (int i = 0; i < 3; ++i)
        edits->arList[0]->item.append(New<polyg>());
    const Ref<imgData> copy = edits->Duplicate();
    EXPECT_EQ(copy->slide[7], 0);
    EXPECT_EQ(copy->iv[5], 0);
    EXPECT_EQ(copy->slide[4], 9);
    EXPECT_EQ(copy->arList[0]->Count(), 3);
    copy->arList[0]->item.append(New<polyg>());
    EXPECT_EQ(edits->arList[0]->Count(), 3) << "the copy's polygons are its own";
    EXPECT_NE(copy->arList[0]->item[0], edits->arList[0]->item[0]);

    // These three are set to show that they outlive the reset, which puts the position back to -1
    // and slide[0] to 1 and empties the polygon lists.
    edits->rotate = 2;
    edits->mods[0] = 1;
    edits->iv[2] = 1;
    edits->reset();
    EXPECT_EQ(edits->rotate, 2);
    EXPECT_EQ(edits->mods[0], 1);
    EXPECT_EQ(edits->iv[2], 1);
    EXPECT_EQ(edits->posl, -1);
    EXPECT_EQ(edits->post, -1);
    EXPECT_EQ(edits->arList[0]->Count(), 0);
    EXPECT_EQ(edits->slide[0], 1);
    // The last item of an emptied list is an error and not a null.
    EXPECT_THROW(edits->arList[0]->lastitem(), OutOfRangeException);
}

TEST_F(Entries, LoopMemoriesOfTheSong)
{
    // The setting has to be there before the first memory is made, since the crossfade is read at
    // that moment.
    Globals::Prefs->SetFloat(QStringLiteral("prev loop cf"), 0.4);
    const Ref<plit> e = entry();
    EXPECT_FALSE(e->loopMemGetn()) << "a new song's one slot is empty";
    // loopMemGet fills the empty slot under the cursor with a new memory, whereas loopMemGetn only
    // reads the slot and may give null.
    const Ref<bookmarkpl> memory = e->loopMemGet();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->cr, 0.4) << "made with the crossfade setting";
    EXPECT_EQ(e->loopMemGetn(), memory);

    // -2 is a command and not a step: it adds an empty slot and moves there. Two calls take the
    // song from one slot to three and the cursor from 0 to 2.
    e->loopMemNav(-2);
    e->loopMemNav(-2);
    EXPECT_EQ(e->pindl, 2);
    e->loopMemNav(1);
    EXPECT_EQ(e->pindl, 2) << "no wrap at the end";
    // Other values are steps held within the list: from 2, a step of -5 would lead to -3 and stops
    // at 0.
    e->loopMemNav(-5);
    EXPECT_EQ(e->pindl, 0) << "nor at the start";
    e->pindl = 2;
    e->loopMemNav(-2);
    EXPECT_EQ(e->pindl, 3);
    EXPECT_EQ(e->oso->loopp.size(), 4);
    EXPECT_FALSE(e->oso->loopp[3]);
    // The slot was still null, so naming it also makes the memory that carries the name.
    e->loopMemRename(QStringLiteral("Chorus"));
    EXPECT_EQ(e->oso->loopp[3]->s, QStringLiteral("Chorus"));

    const Ref<plit> other = New<plit>(e->oso);
    // The cursor belongs to the entry and the slots to the song, so the second entry has to point
    // at slot 3 itself to see what the first one stores there.
    other->pindl = 3;
    e->loopMemSet(12.5, 4);
    EXPECT_EQ(other->loopMemGetn()->p, 12.5) << "the memories belong to the song";
    e->pindl = 1;
    e->loopMemSet(12.5, 4);
    EXPECT_EQ(e->oso->loopp[1]->cr, 0) << "a new memory set from start and length has no crossfade setting";
    auto deckLoop = New<pplaloop>();
    deckLoop->loopin = 30;
    // Despite its name, loopout is taken as a length: the loop starts at 30 and the 8 ends up
    // unchanged in l.
    deckLoop->loopout = 8;
    deckLoop->cr = 0.2;
    e->pindl = 3;
    e->loopMemSet(deckLoop);
    EXPECT_EQ(e->oso->loopp[3]->p, 30);
    EXPECT_EQ(e->oso->loopp[3]->l, 8);
    EXPECT_EQ(e->oso->loopp[3]->s, QStringLiteral("Chorus")) << "the name stays";

    // The list shrinks to one slot while the cursor still stands at 3. loopMemGet brings the
    // cursor back into the list, but loopMemGetn and loopMemSet throw for a cursor outside it, so
    // a caller that may meet a shortened list should go through loopMemGet first.
    e->oso->loopp = {memory};
    EXPECT_EQ(e->loopMemGet(), memory) << "the cursor comes back into the shorter list";
    EXPECT_EQ(e->pindl, 0);
    e->pindl = 3;
    EXPECT_THROW(e->loopMemGetn(), OutOfRangeException);
    EXPECT_THROW(e->loopMemSet(1, 1), OutOfRangeException);
    e->oso->loopp.clear();
    EXPECT_TRUE(e->loopMemGet()) << "a list without slots gets one";
    EXPECT_THROW(plit().loopMemGet(), MissingObjectException);
}

TEST_F(Entries, StartPointsAndCuePoints)
{
    const Ref<plit> e = entry();
    EXPECT_FALSE(e->pStartTimeP());
    // -2 as the second argument adds a cue point and selects it. The song's slot 0 stays empty, so
    // the first cue point has index 1, and an index of 0 means that none is chosen.
    e->pindNav(0, -2);
    EXPECT_EQ(e->pind, 1);
    ASSERT_EQ(e->oso->pstartUb(), 1);
    ASSERT_TRUE(e->pStartTimeP());
    EXPECT_EQ(e->pStartTimeP()->p, 0);
    e->pindNav(0, -2);
    // Stepping forward may leave the last cue point: with two of them the index goes to 3, where
    // no cue point is found.
    e->pindNav(1, -1);
    EXPECT_EQ(e->pind, 3);
    EXPECT_FALSE(e->pStartTimeP());
    e->pindNav(-5, 0);
    EXPECT_EQ(e->pind, 0);
    // A given index is taken as it is, even 7 in a song with two cue points, so readers of pind
    // have to expect one past the end.
    e->pindNav(0, 7);
    EXPECT_EQ(e->pind, 7);
    e->pindNav(0, -1);
    EXPECT_EQ(e->pind, 0);
    e->pind = -1;
    EXPECT_FALSE(e->pStartTimeP()) << "an index below 1 names no cue point";
    e->pind = 0;

    // The offset in seconds is (linkAdjust - 0.5) * 4, which spans -2 to 2: 0.75 gives 1 and 0.25
    // gives -1.
    const std::pair<double, double> adjustments[] = {{0.75, 1.0}, {0.25, -1.0}, {0.5, 0}, {0, -2}, {1, 2}};
    for (const auto& [adjust, seconds] : adjustments) {
        e->linkAdjust = adjust;
        EXPECT_EQ(e->linkAdjustSecs(), seconds) << adjust;
    }
    e->linkAdjust = 0.5;

    // The song's automatic start fills an entry that has no start yet; the second call finds a
    // start of 5 and leaves it.
    e->oso->autostarttime = 3.2;
    e->applyosoTime();
    EXPECT_EQ(e->pstarttime, 3.2);
    e->pstarttime = 5;
    e->applyosoTime();
    EXPECT_EQ(e->pstarttime, 5);

    e->oso->endtime = 120;
    // Reading gives 0 for both numbers although the song's end is 120. Writing number 2 moves that
    // end, and writing number 3 changes neither the end nor the entry's start.
    EXPECT_EQ(e->CuePoint(1), 0);
    EXPECT_EQ(e->CuePoint(2), 0);
    e->CuePoint(2, 200);
    EXPECT_EQ(e->oso->endtime, 200);
    e->CuePoint(3, 10);
    EXPECT_EQ(e->oso->endtime, 200);
    EXPECT_EQ(e->pstarttime, 5);

    // The deck's position as the start: a sample deck keeps the song's start.
    auto standing = New<StandingDeck>();
    standing->at = 42;
    standing->sample = 1;
    e->pStartTimeP(standing);
    EXPECT_EQ(e->pstarttime, 42);
    // The song's start is still -1, not set, after the sample deck; the same call with an ordinary
    // deck stores 42 in the entry and in the song.
    EXPECT_EQ(e->oso->starttime[0], -1);
    standing->sample = 0;
    e->pStartTimeP(standing);
    EXPECT_EQ(e->oso->starttime[0], 42);
    EXPECT_THROW(e->pStartTimeP(Ref<ppla>()), MissingObjectException);
}

TEST_F(Entries, StartTimesByTheirSource)
{
    struct Case {
        const char* name;
        std::int64_t pind;
        QList<double> cuePoints; // the song's, after its empty slot 0
        double own, adjust, alt, altMode, songStart, autostart;
        std::int64_t kind;
        double start;
    };
    // The rows follow the order in which the sources are tried: chosen cue point, alternative
    // start, own start, song's start, automatic start. An index of 5 with two cue points takes the
    // last, 9. An own start of 5 with the adjustment at 1 gives 5 + (1 - 0.5) * 4 = 7, and kind 2
    // leaves the offset out.
    const Case cases[] = {
        {"chosen cue point", 2, {7, 9}, 5, 0.5, 0, 0, -1, 0, 0, 9},
        {"past the last cue point", 5, {7, 9}, 5, 0.5, 0, 0, -1, 0, 0, 9},
        {"past a song without cue points: own start bare", 3, {}, -1, 1, 0, 0, -1, 0, 0, -1},
        {"alternative start, kind 0", 0, {}, 5, 0.5, 12, 1, -1, 0, 0, 12},
        {"alternative start, kind 1 uses the own start", 0, {}, 5, 0.5, 12, 1, -1, 0, 1, 5},
        {"own start with the link offset", 0, {}, 5, 1, 0, 0, -1, 0, 0, 7},
        {"own start, kind 2 without it", 0, {}, 5, 1, 0, 0, -1, 0, 2, 5},
        {"the song's start, no offset", 0, {}, -1, 1, 0, 0, 8, 0, 0, 8},
        {"the automatic start", 0, {}, -1, 1, 0, 0, -1, 1.5, 0, 1.5},
    };
    for (const Case& c : cases) {
        const Ref<plit> e = entry();
        // Appending puts the first cue point at index 1, behind the empty slot 0, which is how
        // pind counts them.
        for (double p : c.cuePoints)
            e->oso->pstarttime.append(New<bookmarkp>(p));
        e->pind = c.pind;
        e->pstarttime = c.own;
        e->linkAdjust = c.adjust;
        e->rareMade().pstarttimeAlt = c.alt;
        // The mode shares the table's row of doubles to keep the cases short and is turned back
        // into an integer here.
        e->rareMade().pstarttimeAltMode = std::int64_t(c.altMode);
        e->oso->starttime = {c.songStart};
        e->oso->autostarttime = c.autostart;
        EXPECT_EQ(e->StartTime(c.kind, false), c.start) << c.name;
    }

    // The song sampler starts at 30 s and plays 20 s.
    amixModule::sSampleMode = {1, 0, 0, 1};
    amixModule::SongSamplerstarttime = 30;
    amixModule::SongSamplerLength = 20;
    // A song of 40 s cannot play 20 s from 30, so the start moves back to 40 - 20 = 20. One of 15
    // s is shorter than the sample and starts at 0. A length of 0 sets no limit, and the start
    // stays at 30.
    const std::pair<double, double> lengths[] = {{40, 20}, {15, 0}, {0, 30}};
    for (const auto& [length, start] : lengths) {
        const Ref<plit> e = entry();
        e->oso->timev = length;
        EXPECT_EQ(e->StartTime(0, true), start) << length;
        EXPECT_EQ(e->StartTime(0, false), 0) << "without the sampler flag";
    }
}

TEST_F(Entries, StoringAStartTime)
{
    const Ref<plit> first = entry();
    const Ref<plit> second = New<plit>(first->oso);
    // The form with two arguments writes the entry's start and the song's, so the second entry,
    // which has none of its own, follows.
    first->SetStartTime(0, 14.0);
    EXPECT_EQ(first->pstarttime, 14);
    EXPECT_EQ(second->StartTime(0, false), 14) << "the song's start for every entry without its own";
    ASSERT_TRUE(first->PlayerState) << "the entry gets its deck state";
    EXPECT_EQ(first->PlayerState->volumeval, 0.8) << "copied from the first main deck's";
    // The 1 in the middle keeps the song as it is; only this entry moves to 20.
    first->SetStartTime(0, 1, 20.0);
    EXPECT_EQ(first->pstarttime, 20);
    EXPECT_EQ(second->StartTime(0, false), 14) << "keep-song leaves the song alone";

    // While the alternative mode is on, the new time goes to the alternative start alone, and the
    // entry's own start stays at 20.
    first->rareMade().pstarttimeAltMode = 1;
    first->SetStartTime(0, 3.0);
    EXPECT_EQ(first->rare().pstarttimeAlt, 3);
    EXPECT_EQ(first->pstarttime, 20);

    // A chosen cue point moves for every entry; past the cue points nothing
    // is stored, but the composition stream still hears of it.
    const Ref<plit> cued = entry();
    cued->oso->pstarttime.append(New<bookmarkp>(7.0));
    cued->pind = 1;
    cued->SetStartTime(0, 8.0);
    EXPECT_EQ(cued->oso->pstarttime[1]->p, 8);
    // Moving a cue point changes the song only, so no deck state is made for the entry, unlike
    // when a start of its own is stored.
    EXPECT_FALSE(cued->PlayerState);
    auto stream = New<CountingStream>();
    cued->PlayerState = New<pplastate>(QStringLiteral("?"));
    cued->PlayerState->clstreaminfop = stream;
    // Index 3 lies past the song's single cue point. The count still goes up, so the update does
    // not depend on a time having been stored.
    cued->pind = 3;
    cued->SetStartTime(0, 9.0);
    EXPECT_EQ(stream->updates, 1);
    // Choosing another cue point changes where the entry starts, so it has to tell the stream as
    // well.
    cued->pindNav(1, 0);
    EXPECT_EQ(stream->updates, 2);
}

TEST_F(Entries, TheDeckStateIsMadeOnce)
{
    const Ref<plit> e = entry();
    const Ref<pplastate>& made = e->pstCreateIf();
    EXPECT_EQ(made->defaultpre, QStringLiteral("?"));
    EXPECT_EQ(made->pitchrangev, 120);
    // The handle is copied because a reference could follow the entry's own field, and the
    // comparison below would then hold even if the state were replaced.
    const Ref<pplastate> kept = made;
    e->playerStateCreateIf(1, deck);
    EXPECT_EQ(e->PlayerState, kept);

    // With no main deck, mode 0 has nothing to copy from. The new state is stored first and the
    // deck looked up afterwards, so after the exception the entry still holds a state without
    // copied values.
    mawra::pla.clear();
    const Ref<plit> noDeck = entry();
    EXPECT_THROW(noDeck->playerStateCreateIf(0, nullptr), OutOfRangeException);
    EXPECT_TRUE(noDeck->PlayerState) << "the state was stored before the copy failed";
    const Ref<plit> modeTwo = entry();
    modeTwo->playerStateCreateIf(2, nullptr);
    EXPECT_EQ(modeTwo->PlayerState->volumeval, 0) << "no source, nothing copied";
}

TEST_F(Entries, PlayTimes)
{
    const Ref<plit> e = entry();
    e->oso->timev = 240;
    e->pstarttime = 10;
    // Kind 1 is the duration less the start, 240 - 10 = 230, and a transition does not change it.
    EXPECT_EQ(e->playTime(1), 230);
    e->transiv = New<ttransi>();
    e->transiv->OffsetA = 200;
    e->transiv->adjust = -5;
    // Kind 0 ends at the transition: 200 - 5 - 10 = 185.
    EXPECT_EQ(e->playTime(0), 185);
    EXPECT_EQ(e->playTime(1), 230);

    // The 7 is a mark that shows whether playTimeB writes to its argument.
    std::int64_t out = 7;
    e->oso->Action = 2;
    EXPECT_EQ(e->playTimeB(out), 0) << "a special entry that is no stopper";
    e->oso->Action = 1;
    e->transiv->fadeoutstartA = 220;
    e->transiv->adjust = 0;
    e->transiv->fadeoutlength = 8;
    // The end of the fade-out counts here: 220 + 0 + 8 - 10 = 218.
    EXPECT_EQ(e->playTimeB(out), 218);
    EXPECT_EQ(out, 7) << "written only without a transition";
    // The sum would now be -20 + 8 - 10 = -22, which is held at 0.
    e->transiv->fadeoutstartA = -20;
    EXPECT_EQ(e->playTimeB(out), 0) << "never negative";
    e->transiv = nullptr;
    EXPECT_EQ(e->playTimeB(out), 230);
    EXPECT_EQ(out, 0);

    // A spID other than 0 makes the entry part of a split, and Time(0) then gives the part's end.
    // Without it the song's end time of 100 applies.
    e->spID = 3;
    e->spEnd = 95.5;
    EXPECT_EQ(e->Time(0), 95.5);
    EXPECT_EQ(e->Time(2), 240) << "the song's full duration";
    e->spID = 0;
    e->oso->endtime = 100;
    EXPECT_EQ(e->Time(0), 100);
}

TEST_F(Entries, SplittingAnEntry)
{
    const Ref<plit> e = entry();
    e->oso->timev = 100;
    // Without split points there is no list at all, which differs from an empty one, and no group
    // number is used up.
    EXPECT_FALSE(e->spPreDo());
    EXPECT_EQ(e->spID, 0);

    Globals::splitterIDCounter = 4;
    // The points are out of order on purpose. Sorted, they leave the entry with 0 to 10 and give
    // three new parts from 10, 20 and 30. All four take the next group number, 5, and the count of
    // 4 includes the entry itself, which is index 0.
    e->spPre = {30, 10, 20};
    e->pstarttime = 0;
    const std::optional<QList<Ref<plit>>> parts = e->spPreDo();
    ASSERT_TRUE(parts);
    EXPECT_EQ(e->spID, 5);
    EXPECT_EQ(e->spEnd, 10);
    EXPECT_EQ(e->spCount, 4);
    EXPECT_EQ(Globals::splitterIDCounter, 5);
    ASSERT_EQ(parts->size(), 3);
    const double starts[] = {10, 20, 30};
    // The last part has the end 0, which means that it has no split end and runs on to the end of
    // the song.
    const double ends[] = {20, 30, 0};
    for (int i = 0; i < 3; ++i) {
        const plit& part = *parts->at(i);
        EXPECT_EQ(part.pstarttime, starts[i]);
        EXPECT_EQ(part.spEnd, ends[i]);
        EXPECT_EQ(part.spIndex, i + 1);
        EXPECT_EQ(part.spCount, 4);
        EXPECT_EQ(part.spID, 5);
        EXPECT_TRUE(part.spPre.isEmpty());
    }
    ASSERT_TRUE(e->spPreDo());
    EXPECT_EQ(Globals::splitterIDCounter, 5) << "a second split joins the same group";

    TestBundle bundle;
    // The message for dropped parts is looked up by its key, so the text has to be on disk before
    // MessInit reads it.
    writeFile(bundle.resources() + QStringLiteral("/messages.txt"), "REPEAT:\nsppredo\nA part is too short.\n#\n");
    Globals::MessInit();
    ScriptedWindows windows;
    SetWindows(&windows);
    const Ref<plit> doubled = entry();
    doubled->spPre = {10, 10, 20};
    const std::optional<QList<Ref<plit>>> kept = doubled->spPreDo();
    // The scripted windows are local, so they are taken out before the checks that can leave the
    // test early; otherwise the program would keep a pointer to an object that is gone.
    SetWindows(nullptr);
    EXPECT_EQ(windows.messages.size(), 1) << "one message for the dropped parts";
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 2) << "the part from 10 to 10 is dropped";
    // The remaining parts are not renumbered: index 1 belonged to the dropped part, and the others
    // keep 2 and 3.
    EXPECT_EQ(kept->at(0)->spIndex, 2);
    EXPECT_EQ(kept->at(1)->spIndex, 3);

    const Ref<plit> chosen = entry();
    chosen->oso->pstarttime.append(New<bookmarkp>(50.0));
    chosen->pind = 1;
    // With a cue point chosen, the parts still get split points of their own, but StartTime
    // prefers the cue point, so the first part answers 50 and not 10.
    chosen->spPre = {10, 20};
    EXPECT_EQ(chosen->spPreDo()->at(0)->StartTime(0, false), 50) << "the parts keep the chosen start point";
}

TEST_F(Entries, SortingSplitPointsKeepsTheSelection)
{
    // The selection counts from 1 and follows its value: the first of 30, 10, 20 is 30, which
    // sorts to place 3, and the third is 20, which sorts to place 2. A 0 means that nothing is
    // selected and stays.
    const std::tuple<std::int64_t, std::int64_t> selections[] = {{1, 3}, {0, 0}, {3, 2}};
    for (const auto& [selected, after] : selections) {
        plit e;
        e.spPre = {30, 10, 20};
        e.spIndex = selected;
        e.spPreSort();
        EXPECT_EQ(e.spPre, QList<double>({10, 20, 30}));
        EXPECT_EQ(e.spIndex, after) << selected;
    }
}

TEST_F(Entries, TransitionSamples)
{
    plit e;
    EXPECT_FALSE(e.smpActive());
    e.smpPlay[1][0] = 0;
    e.smpPlay[1][1] = 1;
    e.smp[1] = entry();
    EXPECT_TRUE(e.smpActive());
    EXPECT_TRUE(e.validsmp(1));
    EXPECT_FALSE(e.validsmp(0));
    // The row keeps its values, but without the sample entry they do not make the samples active.
    e.smp[1] = nullptr;
    EXPECT_FALSE(e.smpActive());
    EXPECT_THROW(e.validsmp(2), OutOfRangeException);

    // The type is the whole part of column 4, so 1.9 is still type 1 and only 2.0 reaches type 2.
    const std::pair<double, double> filters[] = {{0.9, 0}, {1.0, 1}, {1.9, 1}, {2.0, 2}};
    for (const auto& [value, type] : filters) {
        e.smpPlay[0][4] = value;
        EXPECT_EQ(e.smpFilterType(0), type) << value;
    }
    EXPECT_THROW(e.smpFilterType(2), OutOfRangeException);
}

// An entry's transition-sample values are its own: what one entry changes
// reaches no entry it was copied from or to, and an entry that never had
// any reads a new entry's (-1, then zeros).
TEST_F(Entries, EachEntryKeepsItsOwnSampleValues)
{
    // Only the first value is given; the remaining columns are zero, as in an entry that was never
    // changed.
    const SamplePlayValues::Row none{-1};
    plit source;
    source.smpPlay[0] = {0.5, 1, 2};
    source.smp[0] = entry(QStringLiteral("Sample"));
    const Ref<plit> copy = source.Duplicate(QString());
    plit assigned;
    // Values pass between entries in two ways, by Duplicate and by assigning the member. Each
    // receiver then changes another column, so a row held in common would show up in the source.
    assigned.smpPlay = source.smpPlay;
    copy->smpPlay[0][1] = 7;
    assigned.smpPlay[0][2] = 8;
    EXPECT_EQ(source.smpPlay[0], (SamplePlayValues::Row{0.5, 1, 2}));
    EXPECT_EQ(copy->smpPlay[0], (SamplePlayValues::Row{0.5, 7, 2}));
    EXPECT_EQ(assigned.smpPlay[0], (SamplePlayValues::Row{0.5, 1, 8}));
    EXPECT_EQ(source.smpPlay[1], none);
    // Assigning an empty value brings both rows back to the state of a new entry and leaves the
    // copy's values in place.
    source.smpPlay = {};
    EXPECT_EQ(source.smpPlay[0], none);
    EXPECT_EQ(copy->smpPlay[0][0], 0.5) << "the copy keeps its values";
    const plit fresh;
    EXPECT_EQ(fresh.smpPlay[0], none);
    EXPECT_EQ(fresh.smpPlay[1], none);
}

// The play date and the transition samples are held only once set: an entry
// that has none reads none (also through a changeable entry, which makes
// nothing), and what one entry sets reaches no entry it was copied from or
// assigned to.
TEST_F(Entries, EachEntryKeepsItsOwnPlayDateAndSamples)
{
    plit source;
    // An unset date has to behave like an empty optional in a condition as well as in comparisons,
    // with std::nullopt and with an empty std::optional.
    EXPECT_FALSE(source.lastplav);
    EXPECT_EQ(source.lastplav, std::nullopt);
    EXPECT_EQ(source.lastplav, std::optional<Date>());
    EXPECT_FALSE(source.smp[0] || source.smp[1]);
    // Storing null in a slot that holds nothing must leave the entry as if it had never been
    // touched.
    source.smp[0] = nullptr;
    EXPECT_EQ(source.smp[0], nullptr);
    // The read goes through a const entry, since const and changeable access can take different
    // paths.
    EXPECT_EQ(std::as_const(source).smp[1], nullptr);

    const Ref<plit> before = source.Duplicate(QString());
    source.lastplav = Date(2024, 3, 4);
    const Ref<plit> sample = entry(QStringLiteral("Sample"));
    source.smp[1] = sample;
    EXPECT_FALSE(before->lastplav) << "a copy made before keeps none";
    EXPECT_FALSE(before->smp[1]);
    EXPECT_EQ(source.smp[1], sample);
    EXPECT_FALSE(source.smp[0]);

    const Ref<plit> after = source.Duplicate(QString());
    plit assigned;
    assigned.lastplav = source.lastplav;
    assigned.smp = source.smp;
    // The date is changed in place and not assigned, so a date held in common would change in the
    // source too.
    after->lastplav->SetDay(9);
    assigned.lastplav->SetMonth(7);
    // Null is written over a taken slot and a sample into an empty one, so both kinds of change
    // are checked against the source.
    assigned.smp[1] = nullptr;
    assigned.smp[0] = sample;
    EXPECT_EQ(source.lastplav, Date(2024, 3, 4));
    EXPECT_EQ(after->lastplav, Date(2024, 3, 9));
    EXPECT_EQ(assigned.lastplav, Date(2024, 7, 4));
    EXPECT_EQ(source.smp[1], sample) << "the assigned entry's change stays its own";
    EXPECT_FALSE(source.smp[0]);
    ASSERT_TRUE(after->smp[1]);
    EXPECT_NE(after->smp[1], sample) << "a copy holds a copy of the sample";
    EXPECT_EQ(after->smp[1]->oso, sample->oso);

    source.lastplav = std::nullopt;
    EXPECT_FALSE(source.lastplav);
    // This entry has no song, and lastpla would throw if it had to ask one; its own date answers
    // first.
    EXPECT_EQ(after->lastpla(), Date(2024, 3, 9));
}

TEST_F(Entries, StoredLoopsAreTheSongs)
{
    const Ref<plit> one = entry();
    const Ref<plit> two = New<plit>(one->oso);
    // The loop is written through one entry and read through the other, so it can only come from
    // the song they share.
    one->StoredLoopIn(2, 4.5);
    one->StoredLoopLength(2, 1.5);
    EXPECT_EQ(two->StoredLoopIn(2), 4.5);
    EXPECT_EQ(two->StoredLoopLength(2), 1.5);
    EXPECT_THROW(one->StoredLoopIn(5), OutOfRangeException);
    // A wrong slot number throws when writing as it does when reading, so no slot is added by
    // storing.
    EXPECT_THROW(one->StoredLoopLength(-1, 1), OutOfRangeException);
}

TEST_F(Entries, ColumnTextsOfTheEntry)
{
    const Ref<plit> e = entry(QStringLiteral("Song"));
    EXPECT_EQ(e->ValueByKey(0), QString());
    EXPECT_EQ(e->ValueByKey(12), QString());
    // The current time is fixed so that today and yesterday do not depend on when the test runs;
    // pDateNowUpdate sets it again afterwards.
    prefmo::pdateNow = Date(2024, 6, 15, 20, 0);
    const QString today = Date(2024, 6, 15, 9, 30).ShortTime();
    e->lastplav = Date(2024, 6, 15, 9, 30);
    EXPECT_EQ(e->ValueByKey(12), today);
    e->lastplav = Date(2024, 6, 14, 23, 10);
    EXPECT_EQ(e->ValueByKey(12), QStringLiteral("Yesterday ") + Date(2024, 6, 14, 23, 10).ShortTime());
    // Both dates fall on a 15th like the fixed day, one a year and one a month earlier, so
    // comparing the day number alone would wrongly call them today.
    for (const Date& other : {Date(2023, 6, 15, 8, 0), Date(2024, 5, 15, 8, 0)}) {
        e->lastplav = other;
        EXPECT_EQ(e->ValueByKey(12), Globals::noyear(other.LongDate(), 2024) + QLatin1Char(' ') + other.ShortTime());
    }
    prefmo::pDateNowUpdate();

    // 75 s is 1:15, and 3725 s is one hour and 125 s, shown as 1h 2:05 with the seconds padded. A
    // length of 0 gives an empty text and not 0:00.
    e->oso->timev = 75;
    EXPECT_EQ(e->ValueByKey(40), QStringLiteral("1:15"));
    e->oso->timev = 3725;
    EXPECT_EQ(e->ValueByKey(40), QStringLiteral("1h 2:05"));
    e->oso->timev = 0;
    EXPECT_EQ(e->ValueByKey(40), QString());

    e->PlaylistLink = New<plitlivie>();
    EXPECT_EQ(e->ValueByKey(18), QStringLiteral("• Song"));
    EXPECT_EQ(e->Title(0), QStringLiteral("• Song"));
    e->PlaylistLink = nullptr;
    e->spID = 5;
    e->spCount = 2;
    e->spPre = {10};
    EXPECT_EQ(e->ValueByKey(18), QStringLiteral("p1/ 2  Song"));
    e->spPre.clear();
    // The index counts from 0 and the text from 1, so index 2 of 4 reads p3/ 4.
    e->spIndex = 2;
    e->spCount = 4;
    EXPECT_EQ(e->ValueByKey(18), QStringLiteral("p3/ 4  Song"));
    // A negative index drops the part prefix although the entry still has its group number.
    e->spIndex = -1;
    EXPECT_EQ(e->ValueByKey(18), QStringLiteral("Song"));
    e->oso->artist(QStringLiteral("A"));
    EXPECT_EQ(e->ValueByKey(37), QStringLiteral("Song - A"));
    EXPECT_EQ(e->ValueByKey(16), QStringLiteral("A")) << "the others are the song's";
}
