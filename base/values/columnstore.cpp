// The column store's operations: default widths, moving, fitting to a
// width and replacing the column set.
#include "base/values/columnstore.h"

#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"

#include <QHash>

#include <algorithm>
#include <array>

using platform::Ref;

Ref<ColumnStoreItem> ColumnStoreItem::Duplicate() const
{
    auto copy = platform::New<ColumnStoreItem>();
    copy->names = names;
    copy->Width = Width;
    return copy;
}

// The empty check must come first, since first() needs at least one id in the list.
QString ColumnStoreItem::OneName() const { return names.isEmpty() ? QString() : tagmo::TagIndexToString(names.first()); }

void ColumnStore::ColumnWidth(std::int64_t index, int width) { platform::At(Column, index)->Width = width; }

std::int64_t ColumnStore::DefaultDimension(const QString& title)
{
    struct Dimension {
        const char* title;
        std::int64_t units;
    };
    static constexpr std::array<Dimension, 20> table = {{
        {"Title", 5},       {"Artist", 4},     {"Album", 4},         {"Comment", 4},    {"Composer", 4},
        {"Grouping", 4},    {"Date Added", 3}, {"Date Modified", 3}, {"Genre", 3},      {"Last Play", 3},
        {"My Rating", 3},   {"Bit Rate", 2},   {"BPM", 2},           {"Clock", 2},      {"Disc", 2},
        {"Play Count", 2},  {"Time", 2},       {"Idx", 2},           {"Track", 2},      {"Year", 2},
    }};
    for (const Dimension& d : table)
        if (platform::TextEquals(title, QLatin1String(d.title)))
            return d.units;
    return 3;
}

Ref<ColumnStore> ColumnStore::Duplicate() const
{
    auto copy = platform::New<ColumnStore>();
    // Items are duplicated rather than shared, so a width set through the copy leaves this store
    // alone.
    for (const Ref<ColumnStoreItem>& item : Column)
        copy->Add(item->Duplicate());
    return copy;
}

bool ColumnStore::HasColumn(const QString& title) const
{
    for (const Ref<ColumnStoreItem>& item : Column)
        for (const int id : item->names)
            if (platform::TextEquals(tagmo::TagIndexToString(id), title))
                return true;
    return false;
}

void ColumnStore::Move(std::int64_t index, std::int64_t point)
{
    const std::int64_t count = Count();
    if (index < 0 || index >= count)
        platform::throwOutOfRange(index, count);
    // A point equal to the count is valid and means the right end, so the bound reported is one
    // higher than for the index.
    if (point < 0 || point > count)
        platform::throwOutOfRange(point, count + 1);
    const Ref<ColumnStoreItem> moved = Column.takeAt(qsizetype(index));
    // Taking the column out has shifted those to its right down by one, so a point beyond it must
    // follow. With A B C D, Move(0, 2) takes A, turns the point into 1 and gives B A C D, with A
    // in front of C as asked. A point of index or index + 1 leaves the order unchanged.
    if (index < point)
        --point;
    Column.insert(qsizetype(point), moved);
}

std::int64_t ColumnStore::TotalWidth() const
{
    std::int64_t total = 0;
    for (const Ref<ColumnStoreItem>& item : Column)
        total += item->Width;
    return total;
}

// The widths are those of one pixel at a time with a cursor that moves on
// before each step; whole rounds of the cursor are done at once, which
// leaves the cursor where it was and gives the same widths.
void ColumnStore::Resize(std::int64_t available, std::int64_t reserved)
{
    const std::int64_t count = Count();
    // Without columns there is nothing to size, and the growing part below would divide by zero.
    if (count == 0)
        return;
    const std::int64_t target = available - reserved;
    std::int64_t total = TotalWidth();
    std::int64_t cursor = 0;
    const auto advance = [&] { cursor = cursor + 1 > count - 1 ? 0 : cursor + 1; };

    // Shrinking. The first round lifts columns narrower than the minimum to
    // it; from then on every round takes one pixel from each wider column.
    std::int64_t stepsInRound = 0;
    bool firstRound = true;
    // The target must lie strictly above the floor of 45 a column. That guarantees an end: once
    // the first round has lifted the narrow columns, a total above the target means some column
    // can still give a pixel. Each step takes at most one pixel, so shrinking stops exactly on the
    // target and the growing part is then skipped.
    while (total > target && ResizeMinimum * count < target) {
        if (stepsInRound == 0 && !firstRound) {
            std::int64_t wider = 0;
            // The smallest margin above the minimum limits the batch, so the same columns stay
            // wider than 45 until its last round; -1 stands for none found yet.
            std::int64_t room = -1;
            for (const Ref<ColumnStoreItem>& item : Column)
                if (item->Width > ResizeMinimum) {
                    ++wider;
                    const std::int64_t above = item->Width - ResizeMinimum;
                    room = room < 0 ? above : std::min(room, above);
                }
            // Whole rounds that keep the total above the target throughout.
            const std::int64_t rounds = wider > 0 ? std::min(room, (total - target - 1) / wider) : 0;
            // After a first round, widths 99, 59, 49 (total 207) with target 180 allow min(4, 26 /
            // 3) = 4 rounds, giving 95, 55, 45. The next pass has two wider columns and takes 7
            // rounds, giving 88, 48, 45. One pixel is left, too little for a round, so a single
            // step takes it from the second column.
            if (rounds > 0) {
                for (const Ref<ColumnStoreItem>& item : Column)
                    if (item->Width > ResizeMinimum)
                        item->Width -= int(rounds);
                total -= rounds * wider;
                continue;
            }
        }
        advance();
        ColumnStoreItem& column = *Column[qsizetype(cursor)];
        // For a column narrower than 45 this is a rise, so the total can grow during the first
        // round.
        const std::int64_t narrowed = std::max<std::int64_t>(ResizeMinimum, column.Width - 1);
        total += narrowed - column.Width;
        column.Width = int(narrowed);
        if (++stepsInRound == count) {
            stepsInRound = 0;
            firstRound = false;
        }
    }

    // Growing, one pixel to each column in turn.
    if (total < target) {
        // Widths 100, 60, 50 with target 220 miss 10 pixels: three rounds give 103, 63, 53, and
        // the one left over goes to the second column, making it 64.
        const std::int64_t missing = target - total;
        const std::int64_t rounds = missing / count;
        if (rounds > 0)
            for (const Ref<ColumnStoreItem>& item : Column)
                item->Width += int(rounds);
        for (std::int64_t i = 0; i < missing % count; ++i) {
            advance();
            Column[qsizetype(cursor)]->Width += 1;
        }
    }
}

// The list is taken by value, so clearing Column cannot empty it even when the caller passes
// Column itself.
void ColumnStore::Update(QList<Ref<ColumnStoreItem>> items)
{
    for (const Ref<ColumnStoreItem>& item : items)
        if (!item)
            throw platform::MissingObjectException("ColumnStore::Update: a missing column");
    // The widths must be collected before the columns are cleared. A later insert overwrites an
    // earlier one, which is why the rightmost of several columns with the same first title
    // decides.
    QHash<QString, int> widths;
    for (const Ref<ColumnStoreItem>& item : Column)
        widths.insert(item->OneName(), item->Width);
    Column.clear();
    for (const Ref<ColumnStoreItem>& item : items) {
        const QString first = item->OneName();
        const auto known = widths.constFind(first);
        // The width is written into the caller's own item, replacing whatever it carried.
        item->Width = known != widths.constEnd() ? *known : int(DefaultWidth(first));
        Add(item);
    }
}
