// The library tab strip's tabs looked up by the playlist they show.
#include "ui/library/ptabviesc.h"

#include "model/lists/plitli.h"

using platform::Ref;

void ptabviesc::CurTab(const Ref<plitlivie>& view)
{
    const qsizetype index = tcon.indexOf(view);
    if (view && index >= 0)
        Currenttab = index;
}

std::int64_t ptabviesc::HasPlaylist(const Ref<plitli>& playlist) const
{
    if (!playlist)
        return -1;
    for (qsizetype i = 0; i < tcon.size(); ++i)
        if (tcon[i] && tcon[i]->playlist == playlist)
            return i;
    return -1;
}

void ptabviesc::setindextoplaylist(const Ref<plitli>& playlist)
{
    if (const std::int64_t index = HasPlaylist(playlist); index >= 0)
        Currenttab = index;
}

void ptabviesc::AddPlaylistToNewTab(const Ref<plitlivie>& view)
{
    if (!view)
        return;
    if (const std::int64_t index = HasPlaylist(view->playlist); index >= 0) {
        ChangeTab(index, false, false);
        return;
    }
    // Store the view shown now into the tab left, then add the copy after it.
    if (Currenttab >= 0 && Currenttab < tcon.size() && OKToSave())
        if (const Ref<plitlivie> shown = CurrentView())
            tcon[qsizetype(Currenttab)] = shown->Duplicate();
    const qsizetype at = Currenttab < 0 ? tcon.size() : qsizetype(Currenttab) + 1;
    tcon.insert(at, view->Duplicate());
    Currenttab = at;
    Loadtcon(tcon[at]);
}
