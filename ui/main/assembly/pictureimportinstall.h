// What the picture folder import asks of the interface
// (model/library/picmod.h): the shared wait window and the reload of the
// picture window's image-library list; and the main window's re-skin after
// the picture window switches the skin set.
#pragma once

// Installs it for the whole run.
void InstallPictureImport();
