// The keyboard focus moved between the library list and the main playlist.
#include "ui/main/maw.h"

#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

// Moves the focus to whichever of the two lists lacks it. When neither has it, the library list
// gets it only if LastFocus holds that list; otherwise the main playlist does.
void maw::ActivateLibraryPlaylist()
{
    const platform::Ref<songListsc>& library = mawra::tlist;
    const platform::Ref<songListsc>& playlist = mawra::sublist;
    if (library && library->HasFocus) {
        if (playlist)
            playlist->SetFocus();
        return;
    }
    if (playlist && playlist->HasFocus) {
        if (library)
            library->SetFocus();
        return;
    }
    const platform::Ref<songListsc>& target = library && LastFocus == library ? library : playlist;
    if (target)
        target->SetFocus();
}
