// What the shortcut editor lists and checks, apart from its controls: the
// rows of a group under the editor's filters in their order, the name of a
// new group, and the first two actions of a group that share a key.
// Entries are spoken of by their index in the group dictionary's order.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace editorrows {

// The editor's filters: main group 0 "All" or 1 "Common"; the category's
// item text ("All", "Deck Left", ... "Used"); the search text; the index
// of the last shortcut group.
struct Filter {
    std::int64_t mainGroup = 0;
    QString category = QStringLiteral("All");
    QString search;
    std::int64_t lastGroup = 0;
};

// The order key of an action name: " increase" and " up" sort as "a",
// " decrease" and " down" as "z", so a raising action stands before its
// lowering twin.
QString SortKey(const QString& name);

// Whether the category admits the action name (and its record's key, for
// "Used").
bool CategoryAdmits(const QString& category, const QString& name, std::int64_t keyCode);

// The entry indexes of the group that the filter admits, in list order: the
// "key group " actions first, in ascending order, then the others by sort
// key.
QList<qsizetype> Rows(const platform::Dictionary& group, const Filter& filter);

// "new group", or "new group " and the first number from 2 that no group of
// keybmod::ksdi bears (letter case aside).
QString NewGroupName();

// Two actions of one group on the same key and modifiers: the group and the
// two entry indexes, first < second.
struct Pair {
    qsizetype group = 0;
    qsizetype first = 0;
    qsizetype second = 0;
};
// The first pair over the groups of keybmod::ksdi, by group, then by the
// lower entry index, then its lowest partner; actions whose names begin with
// "nm " never pair.
std::optional<Pair> FindDuplicate();

} // namespace editorrows
