// The shared library of the application's code that the test programs link
// (tests/CMakeLists.txt); its contents come whole from the static libraries.

#include "ui/main/assembly/effectpanelsinstall.h"
#include "ui/main/assembly/mawpanelhost.h"
#include "ui/main/assembly/songlistsinstall.h"
#include "ui/kit/skin/textwidthsinstall.h"
#include "model/effects/effectpresetreaderinstall.h"
#include "tools/wording/wordinginstall.h"
#include "ui/main/assembly/deckviewinstall.h"
#include "ui/settings/settingsinstall.h"
#include "ui/main/assembly/appobjectsinstall.h"

namespace {

// The panels reach the main window as in the program, which installs the
// main window's host at its start (app/main.cpp): the test programs call the
// panels with and without a main window.
const bool panelHostInstalled = [] {
    mawpanelhost::Install();
    return true;
}();

// The model reaches the main window's song lists and the effect panels from
// the program's start (app/main.cpp), and so it does in every test program.
[[maybe_unused]] const bool viewsInstalled = (InstallSongListsView(), InstallEffectPanels(), true);
// A deck reaches its controls and windows the same way.
[[maybe_unused]] const bool deckViewInstalled = (InstallDeckView(), true);

// The model measures texts in the interface's fonts, as in the program.
[[maybe_unused]] const bool textWidthsInstalled = (InstallTextWidths(), true);
// The word replacements reach the texts the base names, and settings files
// read the older effect presets, as from the program's start.
[[maybe_unused]] const bool wordingInstalled = (installInterfaceWording(), InstallEffectPresetReader(), true);
// The settings pass reaches the main window, the settings sections the
// panels, and the shortcuts take the menus' items, as from the program's
// start.
[[maybe_unused]] const bool settingsInstalled = (InstallSettingsInterface(), true);
// The application object makes the interface's objects, as in the program.
[[maybe_unused]] const bool appObjectsInstalled = (InstallAppInterfaceObjects(), true);

} // namespace
