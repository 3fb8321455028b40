// The contained entries of list entries (plit::Item). Most entries never
// contain others: they all hold one empty list, never changed, and an entry
// gets a list of its own when its first contained entry comes or when a
// duplicate is to share its list. One shared empty list instead of one per
// entry keeps a big library's entries small.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <memory>

class plit;

namespace containedentries {

using List = std::shared_ptr<QList<platform::Ref<plit>>>;

// The empty list entries without contained entries hold.
const List& none();

// Gives the entry's list field a list of its own when it holds the shared
// empty one, so that what is added to it, or to a duplicate sharing it,
// belongs to this entry alone.
void own(List& item);

} // namespace containedentries
