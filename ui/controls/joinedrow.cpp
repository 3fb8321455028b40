/*
 * Builds button segments from a table-like description and gathers them into one zoom group.
 */
#include "ui/controls/joinedrow.h"

#include "ui/kit/gfx/zoomrecords.h"
#include "ui/controls/genbutra.h"

using platform::New;
using platform::Ref;

namespace joinedrow {

Ref<genbutra> segment(const SegmentLook& look)
{
    auto b = New<genbutra>();
    // Kind 11 clears singlebuttonv, without which LeftSide and RightSide would not choose the
    // ends.
    b->Constructor(11);
    b->s_name = QString::fromLatin1(look.name);
    b->ikoni = QString::fromLatin1(look.icon);
    b->wid = look.width;
    b->hei = 22;
    b->LeftSide = look.left;
    b->RightSide = look.right;
    b->led_enabled = look.led;
    b->led_hue = look.hue;
    b->led_leftpx = look.ledLeft;
    return b;
}

Ref<sczoombuttongroup> row(std::initializer_list<Ref<genbutra>> members)
{
    auto group = New<sczoombuttongroup>();
    // Members join in the given order, so callers list them left to right.
    for (const Ref<genbutra>& member : members)
        group->add(member);
    return group;
}

} // namespace joinedrow
