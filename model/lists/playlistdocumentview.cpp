/*
 * Keeps the one slot through which playlist documents reach the interface, so the model needs no
 * knowledge of its windows.
 */
#include "model/lists/playlistdocumentview.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<PlaylistDocumentView> playlistDocumentViewAnswer;

} // namespace

PlaylistDocumentView& playlistDocumentView() { return playlistDocumentViewAnswer.get(); }

PlaylistDocumentView* setPlaylistDocumentView(PlaylistDocumentView* view)
{
    return playlistDocumentViewAnswer.set(view);
}
