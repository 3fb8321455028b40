// The interface objects the application object makes
// (app/lifecycle/appinterfaceobjects.h).
#pragma once

// Installs them for the whole run, before the application object is made.
void InstallAppInterfaceObjects();
