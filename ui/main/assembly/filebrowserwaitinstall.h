// The wait window as long folder listings see it (model/library/filebrowserwait.h).
#pragma once

// Installs the shared wait window for the whole run.
void InstallFileBrowserWait();
