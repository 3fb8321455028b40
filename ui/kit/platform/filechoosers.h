// The platform's file dialogs behind the program's file choosers
// (app/system/chooserservice.h).
#pragma once

// Installs them for the whole run, before anything asks for a file.
void InstallFileDialogs();
