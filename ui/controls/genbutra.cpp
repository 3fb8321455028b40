/*
 * Forwards the button's mouse and menu events to its container, which alone decides what they do.
 */
#include "ui/controls/genbutra.h"

#include "platform/variant.h"
#include "ui/kit/menus/dmenu.h"

using platform::Variant;

void genbutra::Constructor(std::int64_t kind)
{
    // Other kinds leave singlebuttonv as it was.
    if (kind == 11)
        singlebuttonv = false;
    sc::Constructor();
}

bool genbutra::mousedownretinv(std::int64_t, std::int64_t)
{
    // The only request here whose answer is used.
    return interfaceEvents(Variant(std::int64_t(0)), 48).BooleanValue();
}

void genbutra::MouseDown(std::int64_t, std::int64_t)
{
    // 8 must precede 10, the order containers are promised.
    interfaceEvents(Variant(std::int64_t(0)), 8);
    interfaceEvents(Variant(std::int64_t(0)), 10);
}

void genbutra::UpActionValid() { interfaceEvents(Variant(std::int64_t(0)), 6); }

void genbutra::MenuSelectionev(const platform::Ref<DMenu>& menu) { interfaceEvents(Variant(menu), 49); }
