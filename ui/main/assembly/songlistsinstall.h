// The main window's song lists as the model sees them (model/lists/songlistsview.h).
#pragma once

// Installs them for the whole run: each request reads the lists the main
// window holds at that moment, so it may come before the window exists.
void InstallSongListsView();
