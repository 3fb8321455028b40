// The menu-open keys, which open and close the drawn menu bar's menus and
// the current song list's right-click menu from the keyboard, and the
// interface-position keys, which shift the content of the main window (or
// of another program window in front) to its other side or between its
// top, middle and bottom.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "platform/text.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <array>

using platform::Ref;

namespace {

// The text between the name's first and second ":" (to its end without a
// second), less its first character, the blank after the colon.
QString menuTitle(const QString& name)
{
    const qsizetype first = name.indexOf(u':');
    if (first < 0)
        return {};
    const qsizetype second = name.indexOf(u':', first + 1);
    const QString field = second < 0 ? name.mid(first + 1) : name.mid(first + 1, second - first - 1);
    return field.mid(1);
}

// The program window in front when it is not the main window.
windowm* otherWindow(const maw& main)
{
    windowm* front = Globals::fwindowm(0);
    return front && front != main.window.get() ? front : nullptr;
}

// The vertical interface-position keys: the mode and the other mode the
// main window takes, and the number another window gets.
struct Vertical {
    const char* name;
    std::int64_t mode;
    std::int64_t other;
    std::int64_t half;
};
constexpr std::array<Vertical, 4> verticals{{
    {"Interface Mid  | Top", 1, 0, 0},
    {"Interface Bottom | Mid | Top", 2, -1, 1},
    {"Interface Bottom | Top", 2, 0, 0},
    {"Interface Bottom | Mid", 2, 1, 0},
}};

} // namespace

maw::KeyStep maw::KeyMenuOpen(const QString& name, const KeyRef&)
{
    const QString title = menuTitle(name);
    if (platform::TextEquals(title, QStringLiteral("List Right-Click"))) {
        Ref<songListsc> list = interf->songlist;
        if (!list)
            list = mawra::tlist;
        const Ref<plistertsyd> host = list->owner.Get();
        const std::int64_t row = list->listn();
        if (host && host->s_Visibleget() && row != -1) {
            const std::int64_t x = std::min<std::int64_t>(interf->width() / 2, list->Left());
            const std::int64_t y = std::min<std::int64_t>(interf->height() / 3, list->Top());
            songlistMenu(x, y, row, list, 0, -1, -1, QString());
        }
        return KeyStep::EndCall;
    }
    // The same key closes its menu again, without a choice: the item the
    // keyboard highlighted on opening is not run.
    if (const Ref<DMenu> open = interf->CurrentMenu; open && platform::TextEquals(open->name, title)) {
        interf->StopMenu(false, true);
        return KeyStep::EndCall;
    }
    mawMenuBar->KeybOpen(title, 0);
    interf->menuaccess(0, 0, 1, 0);
    return KeyStep::Continue;
}

maw::KeyStep maw::KeyInterfacePosition(const QString& name, const KeyRef&)
{
    windowm* other = otherWindow(*this);
    if (platform::TextEquals(name, QStringLiteral("Interface Other Side"))) {
        if (other) {
            if (prefmo::interfaceposition_enabledw)
                other->Smsc_x_setm();
            return KeyStep::EndCall;
        }
        window->Smsc_x_set(512);
        interf->Smsc_upd();
        return KeyStep::Continue;
    }
    for (const Vertical& vertical : verticals) {
        if (!platform::TextEquals(name, QLatin1String(vertical.name)))
            continue;
        if (prefmo::interfaceposition_enabledw && other) {
            other->Smsc_y_setm(vertical.half);
            return KeyStep::EndCall;
        }
        window->Smsc_y_set(vertical.mode, vertical.other, interf->totalHeight());
        interf->Smsc_upd();
        return KeyStep::Continue;
    }
    return KeyStep::Continue;
}
