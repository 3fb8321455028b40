/*
 * Routes a choice made in a canvas menu in two steps. The name table is searched first and the
 * matching row's handler runs. The pop-up button that opened the menu, if there is one, is then
 * given the selected row, unless the handler asked to stop. The two steps are joined only by the
 * stop flag, so a menu that no row knows still reaches its button.
 */
#include "ui/main/menus/mawpopupchoice.h"

#include "platform/text.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/main/maw.h"
#include "ui/main/menus/canvasmenurows.h"

#include <array>

namespace mawmenus {

namespace {

using Row = bool (*)(const canvasmenus::MenuRef&, const canvasmenus::MenuRef&);

struct MenuRow {
    const char* name;
    // Matched against the top menu's name instead of the chosen menu's.
    bool byTopMenu;
    // Called with the chosen menu first and the top menu second; a true result keeps the pop-up
    // step from running.
    Row run;
};

// In test order; a menu has one name, so at most one row runs.
constexpr std::array rows{
    MenuRow{"foldpathitem", false, canvasmenus::folderPath},
    MenuRow{"applaunch", false, canvasmenus::appLaunch},
    MenuRow{"groupingtype", false, canvasmenus::groupingType},
    MenuRow{"file rclickopts", false, canvasmenus::fileOptions},
    MenuRow{"viewplaylistfiles", false, canvasmenus::playlistFiles},
    MenuRow{"mark as", false, canvasmenus::markAs},
    MenuRow{"songlistcolor", false, canvasmenus::songlistColor},
    MenuRow{"tempknobassign", false, canvasmenus::tempKnobAssign},
    MenuRow{"list duplicates", false, canvasmenus::listDuplicates},
    MenuRow{"move to topfolder", false, canvasmenus::moveToTopFolder},
    MenuRow{"duplicate to topfolder", false, canvasmenus::duplicateToTopFolder},
    // The song-list menu itself, then the two library submenus.
    MenuRow{"songlistMenu", false, canvasmenus::songlistMenu},
    MenuRow{"move songs menu", false, canvasmenus::moveSongsMenu},
    MenuRow{"move playlists menu", false, canvasmenus::movePlaylistsMenu},
    MenuRow{"synctempo_menu", false, canvasmenus::syncTempo},
    MenuRow{"synctempo_menu_SL", false, canvasmenus::syncTempoSL},
    MenuRow{"multiple libs", false, canvasmenus::libraries},
    MenuRow{"Dual Adjust 1", false, canvasmenus::dualAdjust1},
    MenuRow{"Dual Adjust 2", false, canvasmenus::dualAdjust2},
    MenuRow{"sourcelistmenu", false, canvasmenus::sourceList},
    MenuRow{"addtoplaylist", false, canvasmenus::addToPlaylist},
    MenuRow{"FadeOutFilterFieldMenu", false, canvasmenus::fadeOutFilter},
    MenuRow{"FadeInFilterFieldMenu", false, canvasmenus::fadeInFilter},
    MenuRow{"fadesel", true, canvasmenus::fadeSelector},
    MenuRow{"fadeseladvance", true, canvasmenus::fadeAdvance},
    MenuRow{"EffectPresetMenu", false, canvasmenus::effectPreset},
};

} // namespace

bool interf_MenuSelection_popup(const platform::Ref<DMenu>& menu)
{
    if (!menu)
        return false;
    // Null for a menu with no pop-up button, which is then left to the caller as not handled.
    const platform::Ref<PopupscRA> popup = menu->popperra.Get();
    if (!popup)
        return false;
    popup->listn(menu->SelectedItem());
    return true;
}

bool interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu, bool* stop)
{
    // Cleared before the early return, so a caller reads false when there is no menu or no row
    // matches.
    if (stop)
        *stop = false;
    const platform::Ref<DMenu> chosen = submenu ? submenu : menu;
    if (!chosen)
        return false;
    for (const MenuRow& row : rows) {
        // With top menu "fadesel" and a submenu named "x", the "fadesel" row matches through the
        // top menu, yet its handler still receives "x" as the chosen menu. A submenu whose own
        // name stands earlier in the table would win instead.
        const platform::Ref<DMenu>& named = row.byTopMenu ? menu : chosen;
        if (!named || !platform::TextEquals(named->name, QLatin1String(row.name)))
            continue;
        const bool ends = row.run(chosen, menu);
        if (stop)
            *stop = ends;
        // True even when the handler returned false: being matched and ending the handling are
        // separate answers.
        return true;
    }
    return false;
}

} // namespace mawmenus

void maw::interf_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu)
{
    bool stop = false;
    mawmenus::interf_MenuSelection(menu, submenu, &stop);
    // Depends on the flag, not on whether a row matched, and uses the submenu before the top menu,
    // as the table search does.
    if (!stop)
        mawmenus::interf_MenuSelection_popup(submenu ? submenu : menu);
}
