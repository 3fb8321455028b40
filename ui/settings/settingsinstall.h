// Installs the interface's answers to what the settings and the shortcut
// vocabulary ask of it: the interface steps of the settings pass
// (app/prefmo/interfacevalues.h), the interface objects the settings
// sections read and write (app/settings/interfacesections.h) and the menu
// catalogue whose items become shortcuts (input/vocabulary/shortcutmenus.h). Called at the program's
// start and by the test programs' shared library.
#pragma once

void InstallSettingsInterface();
