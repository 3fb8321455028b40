// A loop-memory or cue-point change made through one deck shows on every
// other deck holding the same song: two deck player panels of the real
// engine (no device stream) with one generated WAV loaded on decks A and B,
// each with its loop-memory strip bound and a loop panel attached; and the
// cue-point strips, compared song by song.
#include "looptest.h"

#include "tests/ui/deckpanels/deckeventstest.h"

#include "ui/decks/wave/wavec.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

using platform::New;
using platform::Ref;

namespace {

class CountingLoopPanel : public Loopsc {
public:
    void DrawAllControls2() override
    {
        ++redraws;
        Loopsc::DrawAllControls2();
    }
    int redraws = 0;
};

class CountingWave : public wavec {
public:
    void Draw(const Ref<GrophicsCustom>&, bool, bool) override { ++draws; }
    int draws = 0;
};

class LoopRedraws : public deckeventstest::Fixture {
protected:
    void SetUp() override
    {
        deckeventstest::Fixture::SetUp();
        savedBookmarkers = Globals::bookmarker.size();
    }
    void TearDown() override
    {
        for (const Ref<PlayerContainer>& p : panels)
            if (p)
                p->lpp->loopview = nullptr;
        deckeventstest::Fixture::TearDown();
        while (Globals::bookmarker.size() > savedBookmarkers)
            Globals::bookmarker.removeLast();
    }
    // The engine, the two panels, "one.wav" on deck A and the same song on
    // deck B (or "two.wav", another song); strips bound and loop panels
    // attached as the main window does.
    void buildDecks(bool sameSong = true)
    {
        ASSERT_NO_FATAL_FAILURE(build(false));
        const Ref<platform::FolderItem> file = wave("one.wav");
        ASSERT_NO_FATAL_FAILURE(load(*decks[0], file, entry(file)));
        if (sameSong) {
            ASSERT_NO_FATAL_FAILURE(load(*decks[1], file, New<plit>(decks[0]->oso())));
        } else {
            const Ref<platform::FolderItem> other = wave("two.wav");
            ASSERT_NO_FATAL_FAILURE(load(*decks[1], other, entry(other)));
        }
        for (std::size_t s = 0; s < 2; ++s) {
            const Ref<ppla>& deck = decks[s];
            deck->cont_bk = panels[s];
            panels[s]->lpp->pset(deck, 1, nullptr);
            loops[s] = New<CountingLoopPanel>();
            loops[s]->Constructor();
            loops[s]->wid = 512;
            loops[s]->hei = 29;
            loops[s]->Construct();
            loops[s]->pla = deck;
            deck->cont_loop = loops[s];
            panels[s]->lpp->loopview = loops[s];
        }
    }
    static void load(ppla& deck, const Ref<platform::FolderItem>& file, const Ref<plit>& item)
    {
        deck.OpenFile(file, item, nullptr);
        ASSERT_TRUE(deck.HasContent()) << "the file opened";
        ASSERT_TRUE(guitest::waitUntil([&] { return deck.inspconv->dispbuf_curwrite(0) == -1; }, 10000));
    }
    plit& entryOf(std::size_t s) { return *decks[s]->TheItem; }
    // What deck s's loop-memory strip shows as its label.
    QString label(std::size_t s) const
    {
        return panels[s]->lpp->LoopmodeA(QStringLiteral("labeli"), platform::Variant(), 1, nullptr).StringValue();
    }
    // A press on a button of deck A's loop-memory strip.
    void pressOnA(const char* button)
    {
        panels[0]->lpp->LoopmodeA(QString::fromLatin1(button), platform::Variant(), 2, nullptr);
    }
    QList<Ref<bookmarkpl>>& memories() { return decks[0]->oso()->loopp; }
    // Deck A's strip deletes its current memory, keeping the last slot,
    // and hands the change on.
    void minusOnA()
    {
        plit& a = entryOf(0);
        if (memories().size() > 1) {
            memories().removeAt(a.pindl);
            a.pindl = std::min<std::int64_t>(a.pindl, memories().size() - 1);
        }
        Globals::updateLoopers(nullptr, panels[0]->lpp, 0);
    }
    void resetCounts()
    {
        for (const Ref<CountingLoopPanel>& loop : loops)
            loop->redraws = 0;
    }

    std::array<Ref<CountingLoopPanel>, 2> loops;
    qsizetype savedBookmarkers = 0;
};

TEST_F(LoopRedraws, MemoriesAddedOrDeletedOnDeckAShowOnDeckBHoldingTheSameSong)
{
    ASSERT_NO_FATAL_FAILURE(buildDecks());
    ASSERT_EQ(decks[0]->oso(), decks[1]->oso());
    // A fresh song: memory 1 of 1.
    EXPECT_EQ(entryOf(0).pindl, 0);
    EXPECT_EQ(memories().size(), 1);
    EXPECT_TRUE(label(0).startsWith(QStringLiteral("loop 1 / 1"))) << label(0).toStdString();

    memories() = {New<bookmarkpl>(1.0), New<bookmarkpl>(2.0), New<bookmarkpl>(3.0)};
    entryOf(0).pindl = 2;
    entryOf(1).pindl = 1;
    // Plus on A's strip on the last of three: a fourth slot, current on A.
    resetCounts();
    pressOnA("p");
    EXPECT_TRUE(label(0).startsWith(QStringLiteral("loop 4 / 4"))) << label(0).toStdString();
    EXPECT_EQ(memories().size(), 4);
    EXPECT_GT(loops[1]->redraws, 0) << "B's loop panel is redrawn";
    EXPECT_EQ(entryOf(1).pindl, 1);
    EXPECT_TRUE(label(1).startsWith(QStringLiteral("loop 2 / 4"))) << label(1).toStdString();

    // Minus on A's strip: B, on the last slot, shows the new last one.
    entryOf(0).pindl = 0;
    entryOf(1).pindl = 3;
    resetCounts();
    pressOnA("m");
    EXPECT_EQ(memories().size(), 3);
    EXPECT_GT(loops[1]->redraws, 0);
    EXPECT_TRUE(label(1).startsWith(QStringLiteral("loop 3 / 3"))) << label(1).toStdString();
    memories() = {New<bookmarkpl>(1.0), New<bookmarkpl>(2.0), New<bookmarkpl>(3.0), New<bookmarkpl>(4.0)};

    struct Case {
        std::int64_t aIndex, bIndex;
        qsizetype left;
        std::int64_t bAfter;
    };
    // B on the last slot moves onto the new last one; B elsewhere keeps its
    // index; the last slot is never deleted.
    for (const Case& c : {Case{3, 3, 3, 2}, Case{0, 1, 2, 1}, Case{1, 1, 1, 0}, Case{0, 0, 1, 0}}) {
        entryOf(0).pindl = c.aIndex;
        entryOf(1).pindl = c.bIndex;
        resetCounts();
        minusOnA();
        EXPECT_EQ(memories().size(), c.left);
        EXPECT_EQ(entryOf(1).pindl, c.bAfter) << "B's index within the shorter list";
        EXPECT_GT(loops[1]->redraws, 0);
        EXPECT_EQ(loops[0]->redraws, 0);
    }
}

TEST_F(LoopRedraws, ADecksOwnLoopChangeRepaintsItsWaveUnlessToldNotTo)
{
    ASSERT_NO_FATAL_FAILURE(buildDecks());
    auto waveA = New<CountingWave>();
    decks[0]->wave = waveA;
    memories() = {New<bookmarkpl>(1.0), New<bookmarkpl>(2.0)};
    for (const std::int64_t mode : {0, 1}) {
        waveA->draws = 0;
        entryOf(1).pindl = 5;
        resetCounts();
        // The deck names its strip through its player panel.
        Globals::updateLoopers(decks[0], nullptr, mode);
        EXPECT_EQ(waveA->draws, mode == 0 ? 1 : 0) << mode;
        EXPECT_GT(loops[1]->redraws, 0) << mode;
        EXPECT_EQ(entryOf(1).pindl, 1) << mode << ": B refreshed";
    }

    // Without a panel or view to find a strip in, only the wave is painted.
    decks[0]->cont_bk = nullptr;
    waveA->draws = 0;
    resetCounts();
    Globals::updateLoopers(decks[0], nullptr, 0);
    EXPECT_EQ(waveA->draws, 1);
    EXPECT_EQ(loops[1]->redraws, 0);
}

TEST_F(LoopRedraws, OtherSongsRefreshNothing)
{
    ASSERT_NO_FATAL_FAILURE(buildDecks(false));
    ASSERT_NE(decks[0]->oso(), decks[1]->oso());
    memories() = {New<bookmarkpl>(1.0), New<bookmarkpl>(2.0)};
    entryOf(0).pindl = 1;
    entryOf(1).pindl = 5;
    resetCounts();
    minusOnA();
    Globals::updateLoopers(decks[0], nullptr, 0);
    EXPECT_EQ(loops[1]->redraws, 0);
    EXPECT_EQ(entryOf(1).pindl, 5) << "B's strip was not refreshed";
}

// Cue-point strips are compared by their decks' songs; two empty decks
// hold the same (no) song.
class CountingStrip : public splitterViewsc {
public:
    void Ref() override { ++refreshes; }
    int refreshes = 0;
};

class BookmarkRedraws : public looptest::Fixture {
protected:
    void TearDown() override
    {
        while (Globals::bookmarker.size() > saved)
            Globals::bookmarker.removeLast();
        looptest::Fixture::TearDown();
    }
    qsizetype saved = Globals::bookmarker.size();
};

TEST_F(BookmarkRedraws, EveryOtherStripOfTheSameSongIsRefreshed)
{
    const auto song = New<Song>();
    std::array<Ref<looptest::Deck>, 5> decks;
    for (std::size_t i = 0; i < decks.size(); ++i)
        decks[i] = looptest::Deck::made(std::int64_t(i));
    decks[0]->TheItem = New<plit>(song);
    decks[1]->TheItem = New<plit>(song);
    decks[2]->TheItem = New<plit>(New<Song>());
    // Decks 3 and 4 are empty; the sixth strip has no deck.
    std::array<Ref<CountingStrip>, 6> strips;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        strips[i] = New<CountingStrip>();
        strips[i]->Constructor(0, 111, true);
        strips[i]->ttmode = 1;
        strips[i]->wid = 512;
        strips[i]->hei = 27;
        strips[i]->Construct();
        if (i < decks.size())
            strips[i]->pset(decks[i], 0, nullptr);
    }
    struct Case {
        std::size_t from;
        std::array<int, 6> refreshed;
    };
    for (const Case& c : {Case{0, {0, 1, 0, 0, 0, 0}}, Case{2, {0, 0, 0, 0, 0, 0}}, Case{3, {0, 0, 0, 0, 1, 0}},
                          Case{5, {0, 0, 0, 0, 0, 0}}}) {
        for (const Ref<CountingStrip>& s : strips)
            s->refreshes = 0;
        Globals::updateBookmarkers(strips[c.from]);
        std::array<int, 6> got{};
        for (std::size_t i = 0; i < strips.size(); ++i)
            got[i] = strips[i]->refreshes;
        EXPECT_EQ(got, c.refreshed) << "from strip " << c.from;
    }
}

} // namespace
