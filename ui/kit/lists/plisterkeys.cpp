// The list's keys and focus: Up and Down move the focus row or, with Shift,
// add the row above the lowest or below the highest selected row (there is
// no anchor, and Shift+arrow never shrinks the selection); with type-to-find
// on, typed keys collect a prefix and select the first row whose first
// column begins with it. Every key the arrows do not consume goes on to the
// concrete list's KeyDown, whose answer is the host's.
#include "ui/kit/lists/plister.h"

#include "base/common/texthelpers.h"
#include "input/keytests.h"
#include "platform/clock.h"
#include "platform/gui/keys.h"
#include "input/keys/keybmod.h"

using platform::keys::DownArrow;
using platform::keys::LeftArrow;
using platform::keys::RightArrow;
using platform::keys::UpArrow;

namespace {

// Keys typed within this many ticks of the last one extend the prefix.
constexpr std::int64_t typingPause = 90;

} // namespace

bool plister::cCommandKey() const { return Globals::KeyboardCommandKey(); }

bool plister::cShiftKey() const { return Globals::KeyboardShiftKey(); }

void plister::enableOptions(std::int64_t option)
{
    if (option == 1)
        keys_setlistn_enabled = 1;
}

void plister::Event_GotFocus()
{
    firstfocus = true;
    HasFocus = true;
    Draw(-1);
    GotFocus();
}

void plister::Event_LostFocus()
{
    HasFocus = false;
    Draw(-1);
    LostFocus();
}

bool plister::Event_KeyDown(const QString& key)
{
    if (ignorearrows)
        return false;
    const bool command = cCommandKey();
    const int c = Globals::KeyCharCode(key);
    if ((c == UpArrow || c == DownArrow) && !command) {
        if (ListCount() == 0)
            return false;
        std::int64_t target = 0;
        if (c == UpArrow)
            target = firstselected() == -1 ? ListCount() - 1
                                           : std::min(ListCount() - 1, std::max<std::int64_t>(firstselected() - 1, 0));
        else
            target = std::min(ListCount() - 1, std::max<std::int64_t>(Lastselected() + 1, 0));
        if (cShiftKey()) {
            Selected(target, false, true);
        } else {
            UnSelectAll();
            listn(true, target);
        }
        if (c == UpArrow && !Selected(target))
            Selected(target, false, true);
        if (!cShiftKey())
            Change();
        Draw(-1);
        SelectionHasChanged();
        return true;
    }
    if (keys_setlistn_enabled == 1 && keybmod::notcommonmodkey(key)) {
        const bool arrow = c == UpArrow || c == DownArrow || c == LeftArrow || c == RightArrow;
        if (!arrow) {
            if (platform::Ticks() - keydel > typingPause)
                keys_setlistn = key;
            else
                keys_setlistn += key;
        }
        keydel = platform::Ticks();
        Setlistnkey();
    }
    return KeyDown(key);
}

void plister::Setlistnkey()
{
    for (std::int64_t r = 0; r < ListCount(); ++r) {
        if (MoreGlobals::leftIs(Rowtext(r, 0), keys_setlistn)) {
            listn(true, r);
            return;
        }
    }
}
