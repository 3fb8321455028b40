/*
 * Hands a bar's new value to its host, the vertical bar through ScrollPosition and the horizontal
 * one through ScrollPositionH, and drops it when the weak Owner no longer yields a host; the lock
 * is released on return.
 */
#include "ui/kit/lists/plisterscrollbars.h"

#include "ui/kit/lists/plistertsyd.h"

using platform::Ref;

namespace {

// Clears the lock however the hand-over ends.
struct Locked {
    explicit Locked(bool& flag) : flag(flag) { flag = true; }
    ~Locked() { flag = false; }
    bool& flag;
};

} // namespace

void plisterScrollBarsc::ValueChanged(std::int64_t value)
{
    if (LockChanges)
        return;
    const Locked lock(LockChanges);
    if (const Ref<plistertsyd> host = Owner.Get())
        host->ScrollPosition(value);
}

void plisterScrollBarHorizontal::ValueChanged(std::int64_t value)
{
    if (LockChanges)
        return;
    const Locked lock(LockChanges);
    if (const Ref<plistertsyd> host = Owner.Get())
        host->ScrollPositionH(value);
}
