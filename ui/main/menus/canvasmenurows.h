// The rows of the canvas menus' choice handling, by the family of menus they
// serve. Each takes the chosen menu m (the submenu of the choice, else the
// top menu) and the top menu, and answers true when the handler must end at
// once (no pop-up step).
#pragma once

#include "platform/ref.h"

class DMenu;
class fadetypecanvassc;

namespace canvasmenus {

using MenuRef = platform::Ref<DMenu>;

// The main controls panel's template selector (its control "fadesel"); the
// main window's own while no panel holds one.
platform::Ref<fadetypecanvassc> mainControlsSelector();

// The song-list menu's own submenus (canvasmenusonglist.cpp).
bool folderPath(const MenuRef& m, const MenuRef& top);
bool groupingType(const MenuRef& m, const MenuRef& top);
bool fileOptions(const MenuRef& m, const MenuRef& top);
bool markAs(const MenuRef& m, const MenuRef& top);
bool songlistColor(const MenuRef& m, const MenuRef& top);
bool listDuplicates(const MenuRef& m, const MenuRef& top);
bool songlistMenu(const MenuRef& m, const MenuRef& top);
bool moveSongsMenu(const MenuRef& m, const MenuRef& top);
bool movePlaylistsMenu(const MenuRef& m, const MenuRef& top);

// The deck menus: playlist files, tempo sync, fade templates
// (canvasmenudecks.cpp).
bool playlistFiles(const MenuRef& m, const MenuRef& top);
bool syncTempo(const MenuRef& m, const MenuRef& top);
bool syncTempoSL(const MenuRef& m, const MenuRef& top);
bool fadeSelector(const MenuRef& m, const MenuRef& top);
bool fadeAdvance(const MenuRef& m, const MenuRef& top);

// The panels' menus (canvasmenupanels.cpp).
bool appLaunch(const MenuRef& m, const MenuRef& top);
bool tempKnobAssign(const MenuRef& m, const MenuRef& top);
bool moveToTopFolder(const MenuRef& m, const MenuRef& top);
bool duplicateToTopFolder(const MenuRef& m, const MenuRef& top);
bool libraries(const MenuRef& m, const MenuRef& top);
bool dualAdjust1(const MenuRef& m, const MenuRef& top);
bool dualAdjust2(const MenuRef& m, const MenuRef& top);
bool sourceList(const MenuRef& m, const MenuRef& top);
bool addToPlaylist(const MenuRef& m, const MenuRef& top);
bool fadeOutFilter(const MenuRef& m, const MenuRef& top);
bool fadeInFilter(const MenuRef& m, const MenuRef& top);
bool effectPreset(const MenuRef& m, const MenuRef& top);

} // namespace canvasmenus
