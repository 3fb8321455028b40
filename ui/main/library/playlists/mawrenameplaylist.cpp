// Renaming a playlist or folder of the current library in two steps: the
// name window at the pointer, then the entered name applied.
#include "ui/main/maw.h"

#include "model/lists/plitli.h"
#include "platform/exceptions.h"
#include "platform/gui/cursor.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"

using platform::Ref;

void maw::RenamePlaylist(const Ref<plitlivie>& view, std::int64_t)
{
    const Ref<plitli> playlist = platform::need(view, "the playlist view to rename").playlist;
    // Only the current library's own playlists are renamed here; the
    // library playlist and those of other libraries are held apart.
    if (!tabmodule::hasPlaylist(playlist))
        return;
    const Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->Preset(playlist->Name());
    const QPoint pointer = platform::cursor::Position();
    windowmod::PositionWindow(*dialog->window(), pointer.x(), pointer.y());
    dialog->returnto(nullptr);
    dialog->action = QStringLiteral("renameplaylist");
    dialog->actionval = playlist;
    dialog->ShowModeless();
}

void maw::RenamePlaylistContinue(const QString& name, const Ref<plitli>& playlist)
{
    platform::need(playlist, "the playlist to rename");
    playlist->Name(name);
    playlist->modified_for_recent_set();
    if (const Ref<SourceListbox> sources = mawra::playlistmenuc)
        sources->LoadList(-1, false);
}
