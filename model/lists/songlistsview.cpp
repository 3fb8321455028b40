/*
 * Keeps one program-wide slot for the installed view, ready before any dynamic initialisation
 * because it is constinit.
 */
#include "model/lists/songlistsview.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<SongListsView> songListsViewAnswer;

} // namespace

SongListsView& songListsView() { return songListsViewAnswer.get(); }

SongListsView* setSongListsView(SongListsView* view) { return songListsViewAnswer.set(view); }
