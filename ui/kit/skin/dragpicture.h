// The picture that follows the pointer while something is dragged inside
// the program.
#pragma once

#include "platform/ref.h"

class InternalDragItem;
class Pocture;

namespace ProGrophics {

// The item's own picture when it has one; else the single box with one line
// (its one text, the title of its one entry, or its origin for the
// alternative form and for nothing countable), or the several-entries box
// with the number of entries. alternative takes effect only with the item's
// UseAlternativePocture. A new picture with its mask on every call.
platform::Ref<Pocture> CreateDragPocture(const platform::Ref<InternalDragItem>& item, bool alternative);

} // namespace ProGrophics
