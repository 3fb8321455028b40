// Starting and stopping the two prelisten players. A play request either
// toggles the loaded entry or, when another song is selected in the list the
// prelisten belongs to (and "prel double" is 1), loads and plays that one;
// with nothing loaded it takes the current row, or row 0. Starting one
// prelisten stops the other, and a stopped prelisten whose song has left its
// list is unloaded.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "ui/decks/deckviews.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/video/compvidwin.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/library/prelisten/prelistenrefusals.h"
#include "ui/registry/mawra.h"

#include <QWidget>

#include <algorithm>

using platform::Ref;

namespace {

bool preferDouble() { return Globals::Prefs->Int(QStringLiteral("prel double"), 1) == 1; }

// The tab shows "List Prelisten".
bool showsListPrelisten() { return Globals::ctab->ShowLibrarySub[4]; }

// The tab shows "Main Playlist Waveform" or "Main Playlist Prelisten".
bool showsPlaylistPrelisten() { return Globals::ctab->ShowPlaylistSub[0] || Globals::ctab->ShowPlaylistSub[1]; }

// Two entries hold different songs (not the same song object).
bool otherSong(const Ref<plit>& a, const Ref<plit>& b) { return a->oso.get() != b->oso.get(); }

// The first video window is open and shown.
bool videoShown()
{
    const QList<Ref<compvidwin>>& windows = FileBrowserModule::videowin;
    return !windows.isEmpty() && windows.first() && windows.first()->isVisible();
}

// The list the main playlist panel shows: the main playlist or the
// requests list.
songListsc& shownPlaylistList()
{
    const Ref<songListsc> list = platform::Cast<songListsc>(mawra::sublistview->Item);
    return *list;
}

} // namespace

bool maw::PrelistenPlaybackRefused()
{
    if (!Globals::ProtectActiveDeck)
        return false;
    if (!prelisten::mainDeckPlays(0) && !prelisten::mainDeckPlays(1))
        return false;
    if (amo::CueSystemAvailable)
        return false;
    return amo::ChannelCount() == 2;
}

bool maw::PreviewPlayer_DoNotAllowPlayback(const Ref<ppla>&) { return PrelistenPlaybackRefused(); }

bool maw::PreviewPlayer_overridePlay(const Ref<ppla>&)
{
    PlayPreview(0);
    return true;
}

void maw::PlayPreview(std::int64_t mode)
{
    if (videoShown()) {
        FileBrowserModule::videowin.first()->mp->Playpause();
        return;
    }
    ppla& player = *PreviewPlayer;
    mawra::pLastPreview = PreviewPlayer;
    mawra::editorplayer->Stop();
    mawra::LastPreviewWasSubValue = false;

    songListsc& library = *mawra::tlist;
    if (mode == 0) {
        if (!player.HasContent()) {
            if (library.ListCount() > 0) {
                library.listn(true, std::max<std::int64_t>(library.listn(), 0));
                LoadTrackPreview(library.plit(library.listn()), true);
                return;
            }
        } else if (library.ListCount() > 0 && library.listn() != -1) {
            Ref<plit> candidate = library.plit(library.listn());
            const Ref<plistertsyd>& drawerHost = mawra::DrawerListview;
            if (drawerHost && drawerHost->s_Visibleget() && mawra::drawerlist->HasFocus)
                candidate = mawra::drawerlist->plit(mawra::drawerlist->listn());
            if (candidate && mawra::PreviewItem && otherSong(candidate, mawra::PreviewItem) && preferDouble()) {
                LoadTrackPreview(candidate, true);
                return;
            }
        }
    }

    if (player.IsPlaying()) {
        player.Stop();
        if (!player.IsPlaying() && !library.HasSong(Globals::plitSong(mawra::PreviewItem)))
            ClearPreview();
        return;
    }
    player.Play();
}

void maw::PlaySubPreview()
{
    ppla& player = *mawra::editorplayer;
    mawra::pLastPreview = mawra::editorplayer;
    songListsc& list = shownPlaylistList();
    PreviewPlayer->Stop();
    mawra::LastPreviewWasSubValue = true;

    if (player.HasContent()) {
        if (list.ListCount() > 0 && list.listn() != -1) {
            const Ref<plit> selected = list.plit(list.listn());
            if (selected && player.TheItem && otherSong(selected, player.TheItem) && preferDouble()) {
                LoadTrackPreviewSub(selected, true);
                return;
            }
        }
    } else if (list.ListCount() > 0) {
        list.listn(true, std::max<std::int64_t>(list.listn(), 0));
        LoadTrackPreviewSub(list.plit(list.listn()), true);
        return;
    }

    if (!player.IsPlaying()) {
        player.Play();
        return;
    }
    player.Stop();
    if (!player.IsPlaying() && !list.HasSong(Globals::plitSong(player.TheItem)))
        ClearSubPreview();
}

bool maw::LastPreviewWasSub()
{
    if (!showsListPrelisten())
        return true;
    if (!showsPlaylistPrelisten())
        return false;
    return mawra::LastPreviewWasSubValue;
}

bool maw::PlayLastPreview()
{
    songListsc& playlist = *mawra::sublist;
    songListsc& library = *mawra::tlist;
    bool sub = false;
    if (playlist.HasFocus && playlist.listn() != -1)
        sub = true;
    else if (library.HasFocus && library.listn() != -1)
        sub = false;
    else
        sub = LastPreviewWasSub();
    // One correction by the tab's panels: the playlist side falls back to
    // the list side when no playlist prelisten panel shows, the list side
    // moves to the playlist side when "List Prelisten" does not show.
    if (sub && !showsPlaylistPrelisten())
        sub = false;
    else if (!sub && !showsListPrelisten())
        sub = true;

    if (!sub) {
        if (showsListPrelisten())
            PlayPreview(0);
        return false;
    }
    if (showsPlaylistPrelisten())
        PlaySubPreview();
    return true;
}
