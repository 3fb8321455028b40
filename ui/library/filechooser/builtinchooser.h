// The program's own chooser window behind the file dialogs when the setting
// "file dialogs" is 0 (app/system/chooserservice.h): the shared chooser is
// set up anew for the request with an empty action, which ends a use for a
// named action that was open without running its action, and runs modally
// (a nested event loop) until Done or Cancel hides it; the answer is its
// `thefile`, and the window is closed before it is returned.
#pragma once

#include "app/system/chooserservice.h"

namespace filechooser {

platform::Ref<platform::FolderItem> RunModalChooser(const FileBrowserModule::ChooserRequest& request);

} // namespace filechooser

// Installs the chooser for the whole run, beside the platform's dialogs.
void InstallBuiltInChooser();
