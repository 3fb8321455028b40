// The artwork picture cache. Pictures are counted at 4 bytes a pixel, as
// measured when each was added; the budget is tested before the new picture
// counts, so one add can pass it by at most that picture and the next add
// evicts down to it again.
#include "pictures/artwork/artworkcache.h"

#include "pictures/pictureoperations.h"

namespace ArtworkModule {

namespace {
std::int64_t bytesOf(const platform::Ref<Pocture>& picture)
{
    return pictures::operations().Width(picture) * pictures::operations().Height(picture) * 4;
}
} // namespace

void ramloadedartworks_clear()
{
    ramloadedartworks_item.clear();
    ramloadedartworks_itemID.clear();
    ramloadedartworks_ramuse = 0;
}

void ramloadedartworks_setsize(std::int64_t size)
{
    if (size == ramloadedartworks_lastsizeused)
        return;
    ramloadedartworks_clear();
    ramloadedartworks_lastsizeused = size;
}

platform::Ref<Pocture> ramloadedartworks_get(std::int64_t id, std::int64_t size)
{
    ramloadedartworks_setsize(size);
    const qsizetype at = ramloadedartworks_itemID.indexOf(id);
    return at < 0 ? nullptr : ramloadedartworks_item[at];
}

void ramloadedartworks_add(std::int64_t id, const platform::Ref<Pocture>& picture, std::int64_t size)
{
    ramloadedartworks_setsize(size);
    if (!picture || ramloadedartworks_itemID.contains(id))
        return;
    while (ramloadedartworks_ramuse > ramloadedartworks_budget && !ramloadedartworks_item.isEmpty()) {
        ramloadedartworks_ramuse -= bytesOf(ramloadedartworks_item.first());
        ramloadedartworks_item.removeFirst();
        ramloadedartworks_itemID.removeFirst();
    }
    ramloadedartworks_ramuse += bytesOf(picture);
    ramloadedartworks_item.append(picture);
    ramloadedartworks_itemID.append(id);
}

} // namespace ArtworkModule
