// The playlist source list of the sources panel: the source list whose
// choices go to the library track list, and whose context menu, Backspace
// key, delete, duplicate and rename act on the current library's playlists
// (playlistmenucommands.cpp; what counts as shown: playlistmenushown.cpp;
// showing a chosen playlist: playlistmenuload.cpp).
#pragma once

#include "platform/ref.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <cstdint>

class DMenu;
class plistertsyd;

class playlistmenucsc : public SourceListbox {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y) override;
    bool keydown(const QString& key) override;
    void DeletePlayliste(const platform::Ref<plitlivie>& view) override;
    void Duplicate(const platform::Ref<plitlivie>& view) override;
    void Rename(const platform::Ref<plitlivie>& view, std::int64_t y) override;
    bool OpenIntlist(const platform::Ref<plitlivie>& view) override;
    bool OpenInDrawer(const platform::Ref<plitlivie>& view) override;
    // Shows the chosen row's playlist in the drawer list or the library
    // list, and the commands that act on the library list while the source
    // list has the focus (playlistmenuload.cpp).
    void Load(const platform::Ref<plitlivie>& view) override;
    void EditPaste() override;
    bool HandleSelectAll() override;
    void FileSaveSelectedPlaylisttoiTunes(std::int64_t mode) override;

    // The context menu for a click on the row (-1: below the rows).
    platform::Ref<DMenu> BuildMenu(std::int64_t row);

    // The playlist shown in the row of the last cell click when it was
    // clicked: Delete acts on that row only while it still shows it.
    platform::WeakRef<plitli> clickedplaylist;
};
