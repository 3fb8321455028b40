// One undo snapshot of a song list: a copy of the view the list showed (it
// refers to the same playlist) and a copy of every entry of that playlist
// at the time. The song list keeps a stack of them (ui/lists/songlistsc.h).
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>

class plit;
class plitlivie;

class UndoStateClass : public platform::Object {
public:
    // The view's copy; the entries are appended by the caller. A missing
    // view is the missing-object failure.
    explicit UndoStateClass(const platform::Ref<plitlivie>& view);

    // Entry n among the entries whose song is no marker (action 0 or less),
    // or nothing when an empty element comes first or the entries end.
    platform::Ref<plit> AvailableItem(std::int64_t n) const;
    // The index of the last entry, -1 for none.
    std::int64_t Ubound() const { return Item.size() - 1; }

    QList<platform::Ref<plit>> Item;
    platform::Ref<plitlivie> View;
};
