// Loading and unloading the two prelisten players: the list prelisten
// (PreviewPlayer, auditioning the library and drawer lists) and the
// playlist prelisten (the editor player of the main playlist panel). Every
// load starts by unloading, so a refused or failed load leaves the player
// empty rather than holding the previous entry.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "model/files/audiofiletypes.h"
#include "model/files/filelookup.h"
#include "base/globals/globalsettings.h"
#include "model/lists/openfailed.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/main/library/prelisten/prelistenrefusals.h"
#include "ui/main/window/mawwatch.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// The main window; a missing one is the missing-object failure.
maw& mainWindow() { return *Globals::mainWindow; }

// The entry's audio file, for both loaders: nothing (with ok true) for a
// silent track, which opens with no file; ok false for an empty location
// or a file that cannot be found, the latter reported as failed to open.
Ref<platform::FolderItem> audioFile(const Ref<plit>& entry, bool& ok)
{
    ok = true;
    if (entry->oso && entry->oso->Silentnew)
        return nullptr;
    ok = false;
    if (entry->Path().isEmpty())
        return nullptr;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file) {
        prefmo::openFailedwinAdd(true, entry, 0, 0);
        return nullptr;
    }
    ok = true;
    return file;
}

// With "file video file viewing" 1, a movie file goes to a video window and
// a picture file to the picture window, in place of the player. True when
// one of them took the file.
bool showMedia(const Ref<plit>& entry)
{
    if (Globals::Prefs->Int(QStringLiteral("file video file viewing"), 0) != 1)
        return false;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file)
        return false;
    const QString name = file->Name();
    if (AudioFileTypes::IsSupportedMovie(name)) {
        FileBrowserModule::viewVideo(file, entry);
        return true;
    }
    if (!AudioFileTypes::IsSupportedImage(name))
        return false;
    picwin::Openimage(file);
    picwin::Show();
    maw& main = mainWindow();
    main.forewindowset = picwin::window;
    main.forewindowset_ticks = platform::Ticks();
    return true;
}

} // namespace

bool maw::PrelistenLoadRefused()
{
    if (!Globals::ProtectActiveDeck)
        return false;
    if (!prelisten::mainDeckPlays(0) && !prelisten::mainDeckPlays(1))
        return false;
    return amo::UseExternalMixer || (amo::syshap[1] == nullptr && !amo::Multichannel());
}

bool maw::LoadTrackPreview(const Ref<plit>& entry, bool play)
{
    mawWatch().previewRequest(entry);
    if (!app().launcheddone)
        return false;
    ClearPreview();
    filemod::ClearOld(-2);
    if (PrelistenLoadRefused() || !entry)
        return false;
    if (play && showMedia(entry))
        return true;
    if (entry->oso && entry->oso->IsFileBrowseritem())
        entry->oso = entry->oso->FileBrowserScan(nullptr);
    if (entry->action() != 0)
        return false;
    bool ok = false;
    const Ref<platform::FolderItem> file = audioFile(entry, ok);
    if (!ok)
        return false;

    LibraryContainer& library = *mawra::libraryarea;
    ppla& player = *PreviewPlayer;
    library.waver->ClearWave(true);
    player.OpenFile(file, entry, nullptr);
    player.Cue(false, 0, 0);
    library.bm->update();
    if (!player.HasContent()) {
        ClearPreview();
        return false;
    }

    songListsc& list = *mawra::tlist;
    if (list.Current && list.Current->playlist)
        list.Current->playlist->prel = list.itemlistn(list.listn(), entry);
    mawra::PreviewItem = entry;
    list.InvalidateCell(-1, -1);
    mawra::drawerlist->InvalidateCell(-1, -1);
    if (play)
        PlayPreview(1);
    return true;
}

bool maw::LoadTrackPreviewSub(const Ref<plit>& entry, bool play)
{
    mawWatch().subPreviewRequest(entry);
    ClearSubPreview();
    filemod::ClearOld(-2);
    if (PrelistenLoadRefused() || !entry || entry->action() != 0)
        return false;
    bool ok = false;
    const Ref<platform::FolderItem> file = audioFile(entry, ok);
    if (!ok)
        return false;

    maw& main = mainWindow();
    ppla& player = *mawra::editorplayer;
    main.EditorWave->ClearWave(true);
    player.Stop();
    player.OpenFile(file, entry, nullptr);
    player.Cue(false, 0, 0);
    if (!player.HasContent()) {
        ClearSubPreview();
        return false;
    }

    mawra::playlistarea->splitteri->labeli->Draw(nullptr, false, false);
    main.EditorDisplay->duration = player.Duration();
    main.EditorDisplay->SetOff(false);
    mawra::sublist->InvalidateCell(-1, -1);
    player.Cue(false, 0, 0);
    if (play)
        PlaySubPreview();
    return true;
}

// The unloaders also run from the layout check, the sound system's restart
// and the window's close, where a window part may be gone already: what is
// missing is passed over.
void maw::ClearPreview()
{
    mawra::PreviewItem = nullptr;
    if (PreviewPlayer)
        PreviewPlayer->Reset(false);
}

void maw::ClearSubPreview()
{
    if (const Ref<maw>& main = Globals::mainWindow) {
        if (main->EditorWave)
            main->EditorWave->Draw(nullptr, false, false);
        if (main->EditorDisplay)
            main->EditorDisplay->SetOff(true);
    }
    if (mawra::editorplayer)
        mawra::editorplayer->Reset(false);
    if (const Ref<PlaylistContainer>& panel = mawra::playlistarea) {
        if (panel->editorplaybutton)
            panel->editorplaybutton->Value(false);
        if (panel->editorcuebutton)
            panel->editorcuebutton->Value(false);
        if (panel->splitteri && panel->splitteri->labeli)
            panel->splitteri->labeli->Draw(nullptr, false, false);
    }
    if (mawra::sublist)
        mawra::sublist->Draw(-1);
}
