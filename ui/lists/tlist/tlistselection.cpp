// The library track list's context click, its prelisten following the
// selection, its double click and its focus.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalaccessors.h"
#include "base/settings/prefs.h"
#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "ui/library/librarycontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

bool tlistsc::CellClicke(std::int64_t row, std::int64_t column, std::int64_t localX, std::int64_t localY,
                         std::int64_t, std::int64_t)
{
    return OpenContextMenu(mawra::tlistview, row, column, localX, localY);
}

void tlistsc::Changee(bool)
{
    // Stamped before the tests below, so the artwork delay restarts even when the prelisten player
    // does not follow.
    if (Globals::ShowLibraryAlbumart())
        mawra::artdelayticks = platform::Ticks();
    if (Globals::Prefs->Int(QStringLiteral("prel double"), 1) != 1 || listn() == -1)
        return;
    const Ref<::plit> entry = plit(listn());
    if (entry && entry->searchLink == 1)
        return;
    const Ref<ppla>& player = panelhost::Host().PreviewPlayer();
    // Selecting a row never starts a silent player; it only swaps the song of one that is already
    // playing.
    if (!player || !player->IsPlaying())
        return;
    // Another entry of the same song leaves playback undisturbed.
    if (entry && Globals::plitSong(entry) == Globals::plitSong(player->TheItem))
        return;
    panelhost::Host().LoadTrackPreview(entry, true);
    mawra::LastPreviewWasSubValue = false;
}

// A link row is followed before the other tests, so it opens even with several rows selected.
// Other rows load into the prelisten player only if the tab has ShowLibrarySub[4] and at most one
// row is selected.
void tlistsc::DoubleClicke(std::int64_t, std::int64_t)
{
    const Ref<::plit> entry = plit(listn());
    if (entry && entry->searchLink == 1) {
        PlaylistLink(entry);
        return;
    }
    if (!Globals::ctab->ShowLibrarySub[4] || Selcount() > 1)
        return;
    panelhost::Host().LoadTrackPreview(entry, true);
    // Marks the library side as the last to load a preview; the main playlist's handlers set true.
    mawra::LastPreviewWasSubValue = false;
}

void tlistsc::GotFocus() { panelhost::Host().LastFocus() = platform::Self(this); }
