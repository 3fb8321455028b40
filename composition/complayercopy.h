// The copy buffer of composition objects: copies of folders, parts and
// layers, made when they are added, so that later changes to the sources do
// not reach it. Pasting takes a fresh set of copies made for the target
// document, so one buffer pastes any number of times into any document.
// The copies belong to no document; the callers insert what they take out.
#pragma once

#include "composition/complayerobj.h"
#include "platform/ref.h"

#include <cstdint>
#include <vector>

class compLayer;
class compLayerPart;

class compLayerCopy : public platform::Object {
public:
    // Appends a copy of each folder, part and layer in order (other objects
    // are passed over); a part of no document borrows the buffer's document
    // while it is copied, so that its layers get links fresh there. The
    // last item is then selected.
    void add(const std::vector<platform::Ref<compLayerObj>>& objects);
    // Appends a copy of the object; a 1 keeps a part's copies in their
    // edit-any group.
    void add(const platform::Ref<compLayerObj>& object, std::int64_t a);
    std::int64_t Count() const { return std::int64_t(items.size()); }
    // A new buffer of fresh copies of every item, made for the document.
    platform::Ref<compLayerCopy> Duplicate(compLayer* document);
    // The item as a part: out of range or of another kind is a failure.
    platform::Ref<compLayerPart> itemCp(std::int64_t index) const;

    std::vector<platform::Ref<compLayerObj>> items;
    compLayer* clp = nullptr;

private:
    // A copy of the part, which borrows the buffer's document when it has
    // none of its own.
    platform::Ref<compLayerObj> partCopy(compLayerPart& part, std::int64_t a) const;
    // Appends a copy of a folder, part or layer; false for another object.
    bool append(const platform::Ref<compLayerObj>& object, std::int64_t a);
    // After an add: the last item is selected (an empty buffer has none).
    void selectLast();
};
