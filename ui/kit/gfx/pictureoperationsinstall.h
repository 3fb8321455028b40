// The kit's pictures as the artwork store and the tag readers see them
// (pictures/pictureoperations.h).
#pragma once

// Installs them for the whole run, before any picture is asked for.
void InstallPictureOperations();
