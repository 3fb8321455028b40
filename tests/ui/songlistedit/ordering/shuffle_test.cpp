// Shuffles and separations: the artists' turns of "Separation" and
// "Separation 2", the seeded "Shuffle" that spreads artists, the rows that
// take part, the manual order, unknown kinds, undo, and the random source
// and the manual order's spreading over the rows.
#include "tests/ui/songlistedit/ordering/orderingtest.h"

#include "base/globals/globalobjects.h"
#include "platform/random.h"
#include "base/undo/undomodule.h"
#include "ui/library/shuffleparams.h"

#include <set>

using platform::New;
using platform::Ref;

namespace {

// Runs the list's shuffles and separations over small playlists and compares the resulting order,
// the entry objects, the notices and the undo states. The list draws from a shared random source,
// so the fixture swaps in its own seeded one and puts the old one back at the end. Kinds 1 and 2
// take turns by artist and are fully predictable, while kind 0 depends on the seed and is checked
// by its properties. The last tests leave the list aside and check the manual order's spreading
// and the random source directly.
class Shuffle : public orderingtest::Fixture {
protected:
    void SetUp() override
    {
        orderingtest::Fixture::SetUp();
        saved = Globals::RandomGenerator;
        Globals::RandomGenerator = New<platform::Random>(1);
    }
    void TearDown() override
    {
        Globals::RandomGenerator = saved;
        orderingtest::Fixture::TearDown();
    }
    void seed(std::uint64_t value) { Globals::RandomGenerator->Seed(value); }
    // The next draw of the shared source, to tell whether a run drew.
    static std::int64_t nextDraw() { return Globals::RandomGenerator->InRange(0, 1000000); }

    Ref<platform::Random> saved;
};

// Three songs of A, one of B and two of C. Turns of one give a1 b1 c1, then a2 c2, then a3; turns
// of two give a1 a2 b1 c1 c2, then a3.
const std::vector<orderingtest::Song> sixOfThreeArtists = {
    {"a1", "A", ""}, {"a2", "A", ""}, {"a3", "A", ""}, {"b1", "B", ""}, {"c1", "C", ""}, {"c2", "C", ""},
};

TEST_F(Shuffle, SeparationsGiveTheArtistsTurnsWithoutDrawing)
{
    struct Case {
        const char* what;
        std::int64_t kind;
        std::vector<orderingtest::Song> songs;
        QStringList rows;
    };
    // In the case with a repeat that moves, plain turns give a1 b1 c1 a2 a3. The last song follows
    // its own artist, and the first gap with other artists on both sides is between b1 and c1, so
    // a3 goes there. With only B besides A no such gap exists, and a3 stays at the end.
    const Case cases[] = {
        {"turns of one", 1, sixOfThreeArtists, {"a1", "b1", "c1", "a2", "c2", "a3"}},
        {"turns of two", 2, sixOfThreeArtists, {"a1", "a2", "b1", "c1", "c2", "a3"}},
        {"no place left for the last repeat", 1,
         {{"a1", "A", ""}, {"a2", "A", ""}, {"a3", "A", ""}, {"b1", "B", ""}}, {"a1", "b1", "a2", "a3"}},
        {"a repeat moves to the first place between two other artists", 1,
         {{"a1", "A", ""}, {"a2", "A", ""}, {"a3", "A", ""}, {"b1", "B", ""}, {"c1", "C", ""}},
         {"a1", "b1", "a3", "c1", "a2"}},
        {"artists differing in case are one artist", 1,
         {{"a1", "Abba", ""}, {"a2", "ABBA", ""}, {"b1", "B", ""}, {"a3", "abba", ""}}, {"a1", "b1", "a2", "a3"}},
        {"one artist: turns by album", 1,
         {{"x1", "A", "X"}, {"x2", "A", "X"}, {"y1", "A", "Y"}, {"y2", "A", "Y"}}, {"x1", "y1", "x2", "y2"}},
        {"songs without an artist are one group, never a repeat", 1,
         {{"n1", "", ""}, {"n2", "", ""}, {"b1", "B", ""}}, {"n1", "b1", "n2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showSongs(c.songs);
        seed(5);
        const std::int64_t draw = nextDraw();
        // Seeding again puts the source back to where the noted draw began. If the separation drew
        // a number, the draw after it would come from a later point in the sequence.
        seed(5);
        list->Shuffle(c.kind, platform::Variant());
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(nextDraw(), draw) << "a separation draws nothing";
        EXPECT_EQ(list->changes, 1);
    }
}

TEST_F(Shuffle, ASeededShuffleRepeatsAndKeepsArtistsApart)
{
    // Two songs for each of two artists can be kept apart only by alternating, so an order such as
    // a1 b1 b2 a2 fails the neighbour check.
    const std::vector<orderingtest::Song> songs = {
        {"a1", "A", ""}, {"a2", "A", ""}, {"b1", "B", ""}, {"b2", "B", ""}};
    std::set<QStringList> orders;
    for (std::uint64_t s = 1; s <= 20; ++s) {
        SCOPED_TRACE(s);
        showSongs(songs);
        seed(s);
        list->Shuffle(0, platform::Variant());
        const QStringList first = rows();
        EXPECT_EQ(QStringList(first).size(), 4);
        QStringList sorted = first;
        sorted.sort();
        EXPECT_EQ(sorted, (QStringList{"a1", "a2", "b1", "b2"})) << "the same songs";
        const QStringList by = artists();
        for (qsizetype i = 1; i < by.size(); ++i)
            EXPECT_NE(by[i], by[i - 1]) << first.join(QLatin1Char(' ')).toStdString();
        // The first run has reordered the playlist, so the songs are laid out afresh; the same
        // seed repeats an order only from the same starting rows.
        showSongs(songs);
        seed(s);
        list->Shuffle(0, platform::Variant());
        EXPECT_EQ(rows(), first) << "the same seed, the same order";
        orders.insert(first);
    }
    // Guards against a shuffle that ignores the source: it would pass the checks inside the loop
    // with one fixed order.
    EXPECT_GT(orders.size(), 1u) << "different seeds give different orders";
}

TEST_F(Shuffle, TheRowsThatTakePart)
{
    // Without parameters, a selection of several rows limits the run to them, while one selected
    // row or none means the whole list below the locked rows. The flag set here makes even a
    // single selected row count as the limit; parameters without it take every row despite a
    // selection.
    const auto onlySelected = New<shuffleparams>();
    onlySelected->selectiononly = true;
    const auto all = New<shuffleparams>();
    struct Case {
        const char* what;
        std::int64_t locked;
        std::vector<std::int64_t> selected;
        Ref<shuffleparams> params;
        QStringList rows;
        QStringList kept; // rows whose entry objects stay
    };
    // Separation of the rows' artists A, A, B, B, C, C in row order.
    const Case cases[] = {
        {"nothing selected: every row", 0, {}, nullptr, {"a1", "b1", "c1", "a2", "b2", "c2"}, {}},
        {"one row selected: every row", 0, {3}, nullptr, {"a1", "b1", "c1", "a2", "b2", "c2"}, {}},
        {"below the locked rows", 2, {}, nullptr, {"a1", "a2", "b1", "c1", "b2", "c2"}, {"a1", "a2"}},
        {"three rows selected: only those", 0, {0, 1, 4}, nullptr, {"a1", "c1", "b1", "b2", "a2", "c2"},
         {"b1", "b2", "c2"}},
        {"only the selection, asked for: one row", 0, {3}, onlySelected, {"a1", "a2", "b1", "b2", "c1", "c2"},
         {"a1", "a2", "b1", "c1", "c2"}},
        {"every row, asked for", 0, {1, 2}, all, {"a1", "b1", "c1", "a2", "b2", "c2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showSongs({{"a1", "A", ""}, {"a2", "A", ""}, {"b1", "B", ""}, {"b2", "B", ""}, {"c1", "C", ""}, {"c2", "C", ""}});
        list->locked = c.locked;
        selectRows(c.selected);
        // Noted before the run to tell copies from originals: rows that take part end up holding
        // new entries, the others keep theirs. With rows 0, 1 and 4 selected, a1, a2 and c1 are
        // separated to a1, c1, a2 and put back into those same three rows.
        const QList<Ref<plit>> before = entries();
        list->Shuffle(1, c.params ? platform::Variant(c.params) : platform::Variant());
        EXPECT_EQ(rows(), c.rows);
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(before.contains(entries()[i]), c.kept.contains(rows()[i])) << "row " << i;
        EXPECT_EQ(list->changes, 1);
        EXPECT_EQ(list->UndoState.size(), 2u);
    }

    // No row takes part: the state before is stored, nothing else.
    struct None {
        const char* what;
        std::int64_t locked;
        Ref<shuffleparams> params;
        std::vector<orderingtest::Song> songs;
    };
    // Three ways to end up with no rows: none exist, the locked lead covers them all, or the run
    // is limited to an empty selection. The entries must then be the same objects, not equal
    // copies.
    const None none[] = {
        {"an empty list", 0, nullptr, {}},
        {"every row locked", 2, nullptr, {{"a1", "A", ""}, {"b1", "B", ""}}},
        {"only the selection, nothing selected", 0, onlySelected, {{"a1", "A", ""}, {"b1", "B", ""}}},
    };
    for (const None& c : none) {
        SCOPED_TRACE(c.what);
        showSongs(c.songs);
        list->locked = c.locked;
        const QList<Ref<plit>> before = entries();
        list->Shuffle(0, c.params ? platform::Variant(c.params) : platform::Variant());
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(list->changes, 0);
        EXPECT_EQ(list->UndoState.size(), 1u);
    }
}

TEST_F(Shuffle, TheManualOrderPlacesTheRowsAsTheToolSays)
{
    showSongs({{"r0", "A", ""}, {"r1", "A", ""}, {"r2", "B", ""}, {"r3", "B", ""}, {"r4", "A", ""}});
    const auto params = New<shuffleparams>();
    params->manual_shuffle = true;
    // Each value names the old row that goes to that place: place 0 takes r2, place 1 takes r0.
    // The kind passed below is 0, yet the manual flag wins over the seeded shuffle.
    params->neworder = {2, 0, 1, 4, 3};
    list->Shuffle(0, platform::Variant(params));
    // No mending of repeats: r0, r1 stay side by side.
    EXPECT_EQ(rows(), (QStringList{"r2", "r0", "r1", "r4", "r3"}));
}

TEST_F(Shuffle, UndoBringsTheOrderBackAndUnknownKindsChangeNothing)
{
    showSongs(sixOfThreeArtists);
    const QStringList original = rows();
    // The songs are not laid out again between kinds. Each undo has to restore the order fully, or
    // the next round would start from a wrong one.
    for (const std::int64_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        list->Shuffle(kind, platform::Variant());
        UndoModule::DoUndo(*list);
        EXPECT_EQ(rows(), original);
    }

    // Kinds other than 0, 1 and 2 leave the playlist as it was, the very
    // entries in place.
    for (const std::int64_t kind : {-1, 3, 99}) {
        SCOPED_TRACE(kind);
        showSongs(sixOfThreeArtists);
        const QList<Ref<plit>> before = entries();
        list->Shuffle(kind, platform::Variant());
        // The call with explicit rows is tried as well, so an unknown kind has to be refused there
        // too and not only where the rows are chosen.
        list->ShuffleAdvanced({0, 1, 2}, kind, platform::Variant());
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(list->changes, 0);
    }
}

TEST(ShuffleParams, TheToolsOrderIsRepeatedOverTheRows)
{
    struct Case {
        std::vector<std::int64_t> order;
        std::int64_t n;
        std::vector<std::int64_t> spread;
    };
    // Each repeat of the order is shifted by its length: 1, 0 over four rows continues with 2+1
    // and 2+0. A value past the last row gives way to the smallest free place, so 2, 1, 0 over two
    // rows starts with 0 in place of 2, then takes 1.
    const Case cases[] = {
        {{2, 0, 1, 4, 3}, 5, {2, 0, 1, 4, 3}},
        {{1, 0}, 4, {1, 0, 3, 2}},
        // 5 is past the rows: the smallest place not yet taken.
        {{1, 0}, 5, {1, 0, 3, 2, 4}},
        {{2, 0, 1}, 4, {2, 0, 1, 3}},
        {{2, 1, 0}, 2, {0, 1}},
        {{}, 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        shuffleparams params;
        params.neworder = c.order;
        params.createtocount(c.n);
        EXPECT_EQ(params.neworder_nc, c.spread) << c.order.size() << " values over " << c.n;
    }
}

TEST(RandomSource, DrawsStayInTheirRangesAndRepeatWithTheSeed)
{
    platform::Random a(42);
    platform::Random b(42);
    std::set<std::int64_t> seen;
    // Both generators get the same calls in the same order, since a whole number and a fraction
    // drawn in turn must keep them in step.
    for (int i = 0; i < 400; ++i) {
        const std::int64_t r = a.InRange(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 3);
        seen.insert(r);
        EXPECT_EQ(b.InRange(-2, 3), r);
        const double u = a.Number();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        EXPECT_EQ(b.Number(), u);
    }
    EXPECT_EQ(seen.size(), 6u) << "both bounds are drawn";
    EXPECT_EQ(a.InRange(4, 4), 4);
    // The single-value range above was asked of one generator only. Seeding both again makes them
    // comparable whether or not that call used up a draw.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.InRange(0, 1 << 30), b.InRange(0, 1 << 30));
}

} // namespace
