// The copy buffer: copies on the way in, fresh copies on the way out.
#include "composition/complayercopy.h"

#include "composition/complayer.h"
#include "platform/checked.h"

using platform::Ref;

// The loan is made on the source part itself, not on the copy, so clp has to be set back to null
// straight after Duplicate; otherwise the part would go on counting as a member of the buffer's
// document. A part with a document of its own is copied without touching it.
Ref<compLayerObj> compLayerCopy::partCopy(compLayerPart& part, std::int64_t a) const
{
    if (part.clp)
        return part.Duplicate(a);
    part.clp = clp;
    const Ref<compLayerObj> copy = part.Duplicate(a);
    part.clp = nullptr;
    return copy;
}

bool compLayerCopy::append(const Ref<compLayerObj>& object, std::int64_t a)
{
    if (platform::IsA<compLayerPart>(object)) {
        items.push_back(partCopy(*platform::Cast<compLayerPart>(object), a));
    } else if (platform::IsA<complayerLayer>(object)) {
        items.push_back(platform::Cast<complayerLayer>(object)->Duplicate());
    } else if (platform::IsA<clFolder>(object)) {
        // A folder's parts borrow the buffer's document as loose parts do.
        auto copy = platform::New<clFolder>();
        for (const Ref<compLayerPart>& each : platform::Cast<clFolder>(object)->part)
            copy->part.push_back(platform::Cast<compLayerPart>(partCopy(*each, a)));
        items.push_back(copy);
    } else {
        // The buffer is unchanged here. The list overload of add ignores this result and simply
        // goes on with the next object.
        return false;
    }
    return true;
}

void compLayerCopy::selectLast()
{
    if (!items.empty())
        items.back()->selected = true;
}

void compLayerCopy::add(const Ref<compLayerObj>& object, std::int64_t a)
{
    // A null object is a failure here, whereas the list overload passes over null entries.
    if (!object)
        throw platform::MissingObjectException("copy buffer: nothing to copy");
    append(object, a);
    selectLast();
}

void compLayerCopy::add(const std::vector<Ref<compLayerObj>>& objects)
{
    for (const Ref<compLayerObj>& object : objects)
        if (object)
            append(object, 0);
    selectLast();
}

// The copies are made by the new buffer's own add, so its clp must be set beforehand for partCopy
// to lend it, and is cleared afterwards. That add passes 0, not the 1 that keeps parts in their
// edit-any group.
Ref<compLayerCopy> compLayerCopy::Duplicate(compLayer* document)
{
    clp = document;
    auto fresh = platform::New<compLayerCopy>();
    fresh->clp = document;
    fresh->add(items);
    fresh->clp = nullptr;
    return fresh;
}

Ref<compLayerPart> compLayerCopy::itemCp(std::int64_t index) const
{
    return platform::Cast<compLayerPart>(platform::At(items, index));
}
