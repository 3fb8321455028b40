#include "ui/decks/playlistfilesmenu.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

namespace prefmo {

void viewPlaylistFilesMenu(const platform::Ref<sc>& control, std::int64_t x, std::int64_t y,
                           const platform::Ref<ppla>& deck)
{
    (void)deck;
    if (!control)
        return;
    const platform::Ref<pgui> canvas = control->parentPGUi();
    if (!canvas)
        return;
    const platform::Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = QStringLiteral("viewplaylistfiles");
    menu->returnto(control);
    canvas->ShowMenu(menu, x + control->RealLeft(), y + control->RealTop());
}

} // namespace prefmo
