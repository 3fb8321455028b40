// The interface task queue's actions (app/system/threadsuiclass.h) done by
// the interface's windows.
#pragma once

// Installs them for the whole run, before any worker posts an action.
void InstallThreadsUIPerformer();
