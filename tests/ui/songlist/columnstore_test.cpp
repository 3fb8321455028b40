// The column store of a list (fitting to a width, moving a column,
// replacing the column set, default widths, stacked lines, copies and the
// failures of bad indexes) and the tag keys with their titles.
#include "platform/exceptions.h"
#include "model/lists/columns.h"
#include "base/values/columnstore.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// A store of one-id columns of those titles and widths.
Ref<ColumnStore> store(const std::vector<std::pair<const char*, int>>& columns)
{
    auto s = New<ColumnStore>();
    for (const auto& [title, width] : columns)
        s->Add(New<ColumnStoreItem>(QString::fromLatin1(title), width));
    return s;
}
std::vector<int> widths(const ColumnStore& s)
{
    std::vector<int> w;
    for (const auto& c : s.Column)
        w.push_back(c->Width);
    return w;
}
QStringList titles(const ColumnStore& s)
{
    QStringList t;
    for (const auto& c : s.Column)
        t << c->OneName();
    return t;
}

// Resize done literally: one pixel at a time with the cursor moved on
// before each step, as the store must distribute them.
std::vector<int> resizedOneByOne(std::vector<int> w, std::int64_t target)
{
    // This is the slow but obvious reference that the store's Resize is compared with below.
    const std::int64_t count = std::int64_t(w.size());
    // Without a column there is nothing to widen, and the growing loop would write to an element
    // that does not exist.
    if (count == 0)
        return w;
    // The cursor moves before each step, so the second column is touched first and the first
    // column last in a round; a single column wraps straight back to itself.
    std::int64_t n = 0;
    const auto total = [&] {
        std::int64_t t = 0;
        for (int x : w)
            t += x;
        return t;
    };
    const auto next = [&] { n = n + 1 > count - 1 ? 0 : n + 1; };
    // Shrinking runs only if the target exceeds 45 per column. Otherwise the columns could all
    // reach 45 with the total still too large, and the loop would never end; such a set keeps its
    // widths and overflows the target.
    while (total() > target && 45 * count < target) {
        next();
        // The floor also lifts narrower columns, so the total can rise for a while. {10, 200, 200}
        // for 300 becomes {45, 199, 199} after one round, 443 in all, and the other two then give
        // up the remaining 143 pixels to end at 127 and 128.
        w[std::size_t(n)] = std::max(45, w[std::size_t(n)] - 1);
    }
    // Growing has no such condition: {10, 10} for 60 gains 20 each and may stay below 45. After a
    // shrink this loop does nothing, as the total stops exactly on the target.
    while (total() < target) {
        next();
        w[std::size_t(n)] += 1;
    }
    return w;
}

} // namespace

TEST(ColumnStore, ResizeMovesOnePixelAtATimeFromTheSecondColumnOnAndNeverBelow45)
{
    struct Case {
        const char* what;
        std::vector<int> before;
        std::int64_t available, reserved;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"shrink evenly", {100, 100, 160}, 300, 0, {80, 80, 140}},
        {"too narrow to shrink", {60, 60, 60}, 100, 0, {60, 60, 60}},
        {"the remainder from the second column on", {100, 100, 100}, 298, 0, {100, 99, 99}},
        {"grow, the remainder to the second column on", {50, 50, 50}, 152, 0, {50, 51, 51}},
        {"reserved width is kept free", {100, 100}, 300, 18, {141, 141}},
        {"narrow columns rise to 45 on the way", {10, 200, 200}, 300, 0, {45, 127, 128}},
        {"columns stop at 45, the others go on", {46, 300}, 200, 0, {45, 155}},
        {"one column fills the list", {120}, 600, 0, {600}},
        {"grows though too narrow to shrink", {10, 10}, 60, 0, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = New<ColumnStore>();
        for (int w : c.before)
            s->Add(New<ColumnStoreItem>(QStringLiteral("Title"), w));
        s->Resize(c.available, c.reserved);
        EXPECT_EQ(widths(*s), c.after);
        // The expected widths are checked against the reference too, so a mistake in the table
        // shows up separately from one in the store.
        EXPECT_EQ(c.after, resizedOneByOne(c.before, c.available - c.reserved)) << "the table itself";
    }

    // Larger cases against the literal rotation: the bulk rounds must give
    // the same distribution.
    const std::vector<std::pair<std::vector<int>, std::int64_t>> wide = {
        {{300, 47, 900, 12, 46, 500}, 700},  {{300, 47, 900, 12, 46, 500}, 1300}, {{45, 45, 45, 2000}, 400},
        {{1000, 1000, 1001}, 2000},          {{5, 5, 5, 5}, 1003},               {{3000, 50, 60}, 200},
        {{44, 44, 44}, 140},
    };
    // The sets mix columns above, at and below 45 with both directions. {44, 44, 44} for 140 only
    // grows: 8 pixels to hand out give {46, 47, 47}.
    for (const auto& [before, target] : wide) {
        auto s = New<ColumnStore>();
        for (int w : before)
            s->Add(New<ColumnStoreItem>(QStringLiteral("Title"), w));
        s->Resize(target, 0);
        EXPECT_EQ(widths(*s), resizedOneByOne(before, target)) << "target " << target;
    }

    // And many small sets, drawn from a fixed sequence.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition, so the sequence is the same on each run and a
    // failing round can be repeated. The shift drops the low bits, which vary least in a generator
    // of this kind.
    const auto draw = [&](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % below);
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<int> before(std::size_t(1 + draw(6)));
        // About a quarter of the widths fall below 45, to exercise the lifting; the rest lie
        // between 45 and 244.
        for (int& w : before)
            w = draw(4) == 0 ? draw(45) : 45 + draw(200);
        const std::int64_t target = draw(900);
        auto s = New<ColumnStore>();
        for (int w : before)
            s->Add(New<ColumnStoreItem>(QStringLiteral("Title"), w));
        // The reserved 7 is added to the available width and must be taken off again, leaving the
        // reference's target.
        s->Resize(target + 7, 7);
        ASSERT_EQ(widths(*s), resizedOneByOne(before, target)) << "round " << round;
    }

    auto empty = New<ColumnStore>();
    empty->Resize(500, 0);
    EXPECT_EQ(empty->Count(), 0);
}

TEST(ColumnStore, MoveInsertsBeforeTheColumnThatStoodAtThePoint)
{
    struct Case {
        std::int64_t index, point;
        QStringList after;
    };
    // The point refers to the order before the move and runs from 0 to the count, where 4 means
    // the end. Moving Title to 3 puts it before Genre. A column moved before itself or before its
    // right neighbour stays where it is, as in {1, 1} and {1, 2}.
    const Case cases[] = {
        {0, 3, {"Artist", "Album", "Title", "Genre"}}, {3, 0, {"Genre", "Title", "Artist", "Album"}},
        {0, 4, {"Artist", "Album", "Genre", "Title"}}, {1, 1, {"Title", "Artist", "Album", "Genre"}},
        {1, 2, {"Title", "Artist", "Album", "Genre"}}, {2, 1, {"Title", "Album", "Artist", "Genre"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index * 10 + c.point);
        auto s = store({{"Title", 1}, {"Artist", 2}, {"Album", 3}, {"Genre", 4}});
        s->Move(c.index, c.point);
        EXPECT_EQ(titles(*s), c.after);
    }

    // Bad indexes fail before anything changes.
    const std::pair<std::int64_t, std::int64_t> bad[] = {{-1, 0}, {4, 0}, {0, 5}, {0, -1}};
    for (const auto& [index, point] : bad) {
        auto s = store({{"Title", 1}, {"Artist", 2}, {"Album", 3}, {"Genre", 4}});
        EXPECT_THROW(s->Move(index, point), platform::OutOfRangeException) << index << " " << point;
        EXPECT_EQ(titles(*s), QStringList({"Title", "Artist", "Album", "Genre"}));
    }
    auto s = store({{"Title", 1}});
    EXPECT_THROW(s->ColumnWidth(1, 10), platform::OutOfRangeException);
    EXPECT_THROW(s->ColumnWidth(-1, 10), platform::OutOfRangeException);
    // Setting a width directly takes the value as it is; the floor of 45 belongs to Resize.
    s->ColumnWidth(0, 3);
    EXPECT_EQ(widths(*s), std::vector<int>{3}) << "no minimum";
}

TEST(ColumnStore, UpdateKeepsTheWidthsOfKnownFirstTitlesAndTheGivenItems)
{
    auto s = store({{"Title", 250}, {"Artist", 100}});
    // The lower-case title still finds the old Artist column and its 100. The widths the items
    // bring are ignored: Time's 999 gives way to the default of 80, because the store had no such
    // column.
    auto artist = New<ColumnStoreItem>(QStringLiteral("artist"), 0);
    auto time = New<ColumnStoreItem>(QStringLiteral("Time"), 999);
    auto title = New<ColumnStoreItem>(QStringLiteral("Title"), 0);
    s->Update({artist, time, title});
    EXPECT_EQ(titles(*s), QStringList({"Artist", "Time", "Title"}));
    EXPECT_EQ(widths(*s), std::vector<int>({100, 80, 250}));
    time->Width = 33;
    EXPECT_EQ(s->Column[1]->Width, 33) << "the store holds the items themselves";

    // Two old columns of one first title: the later width wins. A column
    // whose first line changed gets its new title's default.
    auto twice = store({{"Artist", 100}, {"Artist", 130}, {"Album", 70}});
    // Only the first line is looked up. Comment is new, so it gets 160 although its second line,
    // Album, had a column 70 wide.
    twice->Update({New<ColumnStoreItem>(QStringLiteral("Artist"), 0),
                   New<ColumnStoreItem>(QStringLiteral("Comment"), QStringLiteral("Album"), QString(), 0)});
    EXPECT_EQ(widths(*twice), std::vector<int>({130, 160}));

    // Updating with the store's own list keeps it.
    auto self = store({{"Title", 210}, {"BPM", 50}});
    // The argument is the very list being replaced, so the old widths and items must be read
    // before it is emptied.
    self->Update(self->Column);
    EXPECT_EQ(widths(*self), std::vector<int>({210, 50}));

    // A missing item fails before the store changes; no items empty it.
    auto kept = store({{"Title", 210}});
    // The missing item stands after a good one, so the whole list has to be checked before the
    // first change.
    EXPECT_THROW(kept->Update({New<ColumnStoreItem>(QStringLiteral("Artist"), 0), nullptr}),
                 platform::MissingObjectException);
    EXPECT_EQ(titles(*kept), QStringList{"Title"});
    kept->Update({});
    EXPECT_EQ(kept->Count(), 0);
}

TEST(ColumnStore, DefaultWidthsStackedLinesLookupsAndCopies)
{
    // Titles match in any case, and those without a width of their own, the empty one included,
    // fall back to 120.
    const std::pair<const char*, std::int64_t> defaults[] = {
        {"Title", 200}, {"Artist", 160}, {"Grouping", 160}, {"Genre", 120}, {"My Rating", 120},
        {"BPM", 80},    {"bpm", 80},     {"Idx", 80},       {"Counter", 120}, {"", 120},
    };
    for (const auto& [title, width] : defaults)
        EXPECT_EQ(ColumnStore::DefaultWidth(QString::fromLatin1(title)), width) << title;
    EXPECT_EQ(ColumnStore::DefaultDimension(QStringLiteral("Title")), 5);

    auto empty = New<ColumnStore>();
    EXPECT_EQ(empty->TotalWidth(), 0);
    EXPECT_EQ(empty->Rows(), 0);
    EXPECT_FALSE(empty->HasColumn(QStringLiteral("Title")));
    EXPECT_EQ(empty->Duplicate()->Count(), 0);

    auto s = New<ColumnStore>();
    // Rows is the largest number of lines in a column, 3 here against Time's 1. The empty middle
    // line counts, so Album keeps its place on the third line.
    s->Add(New<ColumnStoreItem>(QStringLiteral("Title"), QString(), QStringLiteral("Album"), 200));
    s->Add(New<ColumnStoreItem>(QStringLiteral("Time"), 90));
    EXPECT_EQ(s->Rows(), 3);
    EXPECT_EQ(s->Column[0]->NameCount(), 3);
    EXPECT_EQ(s->Column[0]->names, QList<int>({18, 0, 17})) << "the empty middle line stays";
    EXPECT_EQ(s->TotalWidth(), 290);
    // The lookup covers the stacked lines, not just the first, and ignores case.
    EXPECT_TRUE(s->HasColumn(QStringLiteral("album")));
    EXPECT_FALSE(s->HasColumn(QStringLiteral("Artist")));
    EXPECT_EQ(New<ColumnStoreItem>()->OneName(), QString());
    EXPECT_EQ(s->Column[0]->nameFromY(12), QString());

    const Ref<ColumnStore> copy = s->Duplicate();
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_NE(copy->Column[0], s->Column[0]);
    EXPECT_EQ(copy->Column[0]->names, s->Column[0]->names);
    copy->Column[0]->Width = 5;
    // Changing both the width and the lines of the copied item shows that neither is shared with
    // the original.
    copy->Column[0]->AddName(QStringLiteral("Genre"));
    EXPECT_EQ(s->Column[0]->Width, 200) << "a deep copy";
    EXPECT_EQ(s->Column[0]->NameCount(), 3);
}

TEST(TagKeys, TitlesAndKeysConvertBothWaysIgnoringCase)
{
    // An unknown title gives key 0, so 0 cannot be told from a failed lookup. The space matters:
    // "Custom 1" is key 14, "Custom1" is unknown.
    const std::pair<const char*, std::int64_t> byTitle[] = {
        {"Custom1", 0}, {"Custom 1", 14}, {"artist", 1}, {"ARTIST", 1}, {"Volume", 21}, {"Mins", 20},
        {"BPM", 0},     {"", 0},          {"Type 2", 24}, {"parent folder", 13},
    };
    for (const auto& [title, key] : byTitle)
        EXPECT_EQ(columns_t::asIndex(QString::fromLatin1(title)), key) << title;
    EXPECT_EQ(columns_t::asString(20), "Mins");
    EXPECT_EQ(columns_t::asString(21), "Volume");
    EXPECT_EQ(columns_t::asString(-1), QString());
    EXPECT_EQ(columns_t::asString(25), QString());
    // The valid keys run from 0 to 24; on either side, -1 and 25 give an empty title instead of
    // failing.
    for (std::int64_t key = 0; key < 25; ++key)
        EXPECT_EQ(columns_t::asIndex(columns_t::asString(key)), key);
    // Between the two numberings only through the title: "Genre" is column
    // 3, and key 7 ("Disc") is column 11, not 7.
    EXPECT_EQ(tagmo::TagStringToIndex(columns_t::asString(columns_t::asIndex(QStringLiteral("genre")))), 3);
    EXPECT_EQ(tagmo::TagStringToIndex(columns_t::asString(7)), 11);
}
