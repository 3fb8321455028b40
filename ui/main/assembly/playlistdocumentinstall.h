// The playlist document's requests to the interface (model/lists/playlistdocumentview.h).
#pragma once

// Installs them for the whole run: each request reads the main window's
// lists and title control at that moment.
void InstallPlaylistDocumentView();
