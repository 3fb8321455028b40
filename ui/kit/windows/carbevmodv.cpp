/*
 * Passes window mouse events on to the owner's optional handlers and returns their answer, or
 * false where no handler is set. MouseDown also records the press in mdo, from which Losfoc later
 * makes up a release.
 */
#include "ui/kit/windows/carbevmodv.h"

#include "platform/numbers.h"

bool carbevModv::MouseDown(float x, float y, std::int64_t modifiers, std::int64_t button, std::int64_t, std::int64_t)
{
    // Recorded before the handler runs, so the owner can already read this press from mdo inside
    // mousedown.
    mdo[3] = button;
    mdo[0] = platform::Trunc(x);
    mdo[1] = platform::Trunc(y);
    mdo[2] = modifiers;
    const bool taken = mousedown && mousedown(x, y, modifiers, button);
    // Only a press the owner took is tracked.
    if (!taken)
        mdo[3] = 0;
    return taken;
}

bool carbevModv::MouseDragged(float x, float y, std::int64_t modifiers, float a, float b, std::int64_t button,
                              std::int64_t, std::int64_t)
{
    return mouseDragged && mouseDragged(x, y, modifiers, a, b, button);
}

bool carbevModv::MouseUp(float x, float y, std::int64_t modifiers, std::int64_t button, std::int64_t, std::int64_t)
{
    return mouseup && mouseup(x, y, modifiers, button);
}

bool carbevModv::MouseMoved(float x, float y, std::int64_t modifiers, float a, float b)
{
    return MouseMovedev && MouseMovedev(x, y, modifiers, a, b, 0);
}

void carbevModv::Losfoc()
{
    if (mdo[3] == 0)
        return;
    // The place was cut to whole pixels, so a press at 10.7 is released at 10.
    if (mouseup)
        mouseup(float(mdo[0]), float(mdo[1]), mdo[2], mdo[3]);
    mdo[3] = 0;
}
