// The column set of one list: which columns it shows, in which order, how
// wide each is, and which column ids each shows. A column can carry several
// ids, shown as stacked lines inside each row (the first column's count of
// ids is the list's count of lines). A column's identity is its first id.
// Titles go in and come out through the column-id table (tagmo), letter
// case aside; a title not in the table is id 0, the empty title.
//
// The store holds references: Add and Update keep the items they are given,
// so an item changed afterwards changes the store; Duplicate is the only
// deep copy.
#pragma once

#include "base/values/tagmo.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class ColumnStoreItem : public platform::Object {
public:
    // No column id, width 0.
    ColumnStoreItem() = default;
    // A column that shows the named column.
    ColumnStoreItem(const QString& name, int width) : Width(width) { AddName(name); }
    // A column that shows the three named columns stacked, the first on top;
    // an empty or unknown title still takes its line as id 0.
    ColumnStoreItem(const QString& name1, const QString& name2, const QString& name3, int width) : Width(width)
    {
        AddName(name1);
        AddName(name2);
        AddName(name3);
    }

    void AddName(const QString& name) { names.append(tagmo::TagStringToIndex(name)); }
    // A new item with the same ids in the same order and the same width.
    platform::Ref<ColumnStoreItem> Duplicate() const;
    qsizetype NameCount() const { return names.size(); }
    // The title of the first id; the empty title without ids.
    QString OneName() const;
    // Always the empty title: the list finds the line under a point itself.
    QString nameFromY(std::int64_t) const { return {}; }

    QList<int> names;
    int Width = 0;
};

class ColumnStore : public platform::Object {
public:
    // The narrowest column Resize leaves (or makes) when it shrinks; also
    // the least a drag on the heading or the automatic sizing gives one.
    static constexpr std::int64_t ResizeMinimum = 45;

    // Appends the item itself at the right end.
    void Add(const platform::Ref<ColumnStoreItem>& item) { Column.append(item); }
    // Sets the width of the column at index (0 is the leftmost), without a
    // minimum; an index outside the store raises OutOfRangeException.
    void ColumnWidth(std::int64_t index, int width);
    qsizetype Count() const { return Column.size(); }
    // The default width of a column with that first title (letter case
    // aside), in units of 40 pixels: 5 for "Title", 4 for the long texts
    // ("Artist", "Album", ...), 3 for dates, genre and rating, 2 for the
    // short numbers ("BPM", "Time", ...), 3 for any other title.
    static std::int64_t DefaultDimension(const QString& title);
    static std::int64_t DefaultWidth(const QString& title) { return DefaultDimension(title) * 40; }
    // A new store holding a Duplicate of every column, in order.
    platform::Ref<ColumnStore> Duplicate() const;
    // Whether any id of any column has that title, letter case aside.
    bool HasColumn(const QString& title) const;
    // Moves the column at index in front of the column that was at point
    // before the move (point Count: to the right end). Both are checked
    // before anything changes: OutOfRangeException.
    void Move(std::int64_t index, std::int64_t point);
    // Fits the total width to available - reserved by one pixel at a time,
    // taken from (or given to) the columns in turn from the second one on,
    // the first coming last in each round. It shrinks only while the target
    // is above 45 pixels a column, never below 45 a column; once it grows it
    // never shrinks again.
    void Resize(std::int64_t available, std::int64_t reserved);
    // The first column's count of ids; 0 for an empty store.
    qsizetype Rows() const { return Column.isEmpty() ? 0 : Column.first()->NameCount(); }
    std::int64_t TotalWidth() const;
    // Replaces the columns by the given items, in their order: an item whose
    // first title was the first title of a column keeps that column's width
    // (the rightmost such column's), any other gets its default width. A
    // missing item raises MissingObjectException before anything changes.
    void Update(QList<platform::Ref<ColumnStoreItem>> items);

    QList<platform::Ref<ColumnStoreItem>> Column;
};
