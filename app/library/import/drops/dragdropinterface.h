// The common face of the parsers that turn dropped or pasted data into list
// entries: the entries they produced, by index, and adding their songs to
// the current library.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class plit;

class DragDropInterface : public platform::Object {
public:
    // Adds the song of every produced entry to the current library.
    virtual void AddAllToLibrary() = 0;
    // The produced entry at the 0-based index (0 to Ubound()).
    virtual platform::Ref<plit> Items(std::int64_t index) const = 0;
    // The highest valid index of Items; -1 when nothing was produced.
    virtual std::int64_t Ubound() const = 0;
};
