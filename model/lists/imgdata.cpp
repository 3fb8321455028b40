/*
 * Copies and resets the edits of a picture; the polygons are copied too, so a copy and its source
 * do not share them.
 */
#include "model/lists/imgdata.h"

#include "model/lists/polyg.h"
#include "platform/checked.h"

using platform::Ref;

Ref<polygar> polygar::Duplicate() const
{
    auto copy = platform::New<polygar>();
    for (const Ref<polyg>& polygon : item)
        copy->item.append(polygon->Duplicate());
    return copy;
}

Ref<polyg> polygar::lastitem() const { return platform::At(item, item.size() - 1); }

imgData::imgData()
{
    // Duplicate and reset use the lists without a null test, so each slot must hold one from the
    // start.
    for (Ref<polygar>& list : arList)
        list = platform::New<polygar>();
    iv[3] = -1;
}

Ref<imgData> imgData::Duplicate() const
{
    auto copy = platform::New<imgData>();
    for (int i = 0; i < 5; ++i)
        copy->slide[i] = slide[i];
    copy->posl = posl;
    copy->post = post;
    for (std::size_t i = 0; i < arList.size(); ++i)
        copy->arList[i] = arList[i]->Duplicate();
    for (int i = 0; i < 4; ++i)
        copy->iv[i] = iv[i];
    copy->colorv = colorv;
    copy->rotate = rotate;
    copy->mods = mods;
    return copy;
}

// The colour, its switch iv(2), the rotation and the mirror switches are left alone, so a colour
// in force stays in force.
void imgData::reset()
{
    posl = -1;
    post = -1;
    slide[0] = 1;
    slide[1] = 0;
    slide[2] = 0;
    iv[0] = 0;
    iv[1] = 0;
    iv[3] = -1;
    for (const Ref<polygar>& list : arList)
        list->Clear();
}
