// The record-to-new-file panel's takes: starting, stopping and cancelling
// them through editor A's composition, taking up a saved take into the
// playlist "Recorded Mic/Line-in" and the prelisten player, the 35 ms pass
// that follows the take or the preview, and the microphone rule.
#include "ui/recording/micrec/micrecview.h"

#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/library/playlistsorting.h"
#include "model/library/tabmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "model/songs/songfromfile.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

QString recordingsPlaylistName() { return textReplace::replace(QStringLiteral("Recorded Mic/Line-in"), 0, 0); }

// The microphone back to the state it had when the panel was built.
void micrecMicAsBuilt(bool micWasOn)
{
    // Nothing is called when the state already fits, so a running microphone is not interrupted.
    if (amo::IsMic == micWasOn)
        return;
    if (micWasOn)
        amo::MicStart(false);
    else
        amo::MicStop();
}

} // namespace

std::int64_t micrecview::isrecording() const { return clp && clp->isrec ? 1 : 0; }

Ref<FolderItem> micrecview::recordFolder() const
{
    // The folder is read afresh on each call, so a choice made through the Folder button counts
    // from the next call on.
    Ref<FolderItem> folder = prefmo::micrecdirectory ? prefmo::micrecdirectory : prefmo::micrecdirectorydefault();
    Globals::existsC(folder);
    return folder;
}

// One button starts and stops: clp->isrec decides which. Starting lets go of the previous take,
// sets up microphone and talkover, and only then records; stopping lets the wave's player go
// first. Without a composition nothing happens.
void micrecview::Recstartstop()
{
    if (!clp)
        return;
    const Ref<micrecview> keep = platform::Self(this);
    const Ref<FolderItem> folder = recordFolder();
    if (!clp->isrec) {
        if (lastrecfile) {
            // Only the panel's hold on the previous take ends here; its file and its playlist
            // entry stay.
            lastrecfile = nullptr;
            panelhost::Host().ClearPreview();
            if (ef)
                ef->Text(textReplace::replace(QStringLiteral("Untitled rec"), 0, 0));
        }
        const double level = talkovers ? talkovers->getvaluet() : 1;
        const std::int64_t mode = recthrumain_option ? 1 : 0;
        if (mode == 1) {
            // For a recording of the main output the microphone is stopped and started again even
            // if it was on, and talkover is switched on only for a level below 1.
            amo::MicStop();
            amo::MicStart(false);
            AudioModule::IsTalkover(level, level < 1);
        } else {
            micrecMicAsBuilt(ismic_init);
            AudioModule::IsTalkover(level, istalkover_init);
        }
        clp->record(mode, folder);
        auto entry = New<plit>(New<Song>());
        // recConv exists only once record() has begun the take. pla is opened on it with an empty
        // song and no file, so the wave can draw the sound while it is being recorded.
        if (clp->recConv && pla) {
            pla->connector = QStringLiteral("none");
            pla->OpenFile(nullptr, entry, clp->recConv);
            if (wave) {
                wave->plass(pla);
                wave->ClearWave(false);
            }
        }
    } else {
        // A take shorter than half a second is not stopped yet.
        if (clp->recConv && clp->recConv->recDuration() < 0.5)
            return;
        if (pla)
            pla->Reset(false);
        // The same call that started the take ends it, as isrec is set by now.
        clp->record(0, folder);
    }
    updatevisibility();
    DrawAllControls2();
}

void micrecview::RecCancel()
{
    const Ref<micrecview> keep = platform::Self(this);
    // pla reads from recConv, so it is reset before the take behind it is cancelled.
    if (pla)
        pla->Reset(false);
    if (clp && clp->isrec)
        clp->recordCancel(5);
    DrawAllControls2();
}

// Takes up a finished file: finds or makes the recordings playlist, gives the file the typed name,
// builds the song from it, then adds the entry and loads the preview. With no current library, pp
// may stay empty; the take can then still be heard but is in no playlist.
void micrecview::Recorded(const Ref<FolderItem>& file)
{
    const Ref<micrecview> keep = platform::Self(this);
    lastrecfile = file;
    const QString listName = recordingsPlaylistName();
    const Ref<plitLibrary>& library = tabmodule::curlibp();
    if (library) {
        for (const Ref<plitli>& playlist : library->playlist) {
            if (playlist && playlist->Name().compare(listName, Qt::CaseInsensitive) == 0) {
                pp = playlist;
                break;
            }
        }
        if (!pp) {
            pp = Module2::NewEditPlaylist();
            pp->Name(listName);
            // The new playlist is appended before the sorting and the reload of the source list,
            // so both include it.
            library->playlist.append(pp);
            Globals::SortPlaylists();
            if (const Ref<SourceListbox>& sources = mawra::playlistmenuc)
                sources->LoadList(-1, false);
        }
    }
    // Cleared before namesave, which would otherwise give the new name and path to the song of the
    // previous take.
    lastpl = nullptr;
    namesave();
    if (!lastrecfile)
        return;
    const Ref<Song> song = Globals::FileToSong(lastrecfile, true);
    if (!song)
        return;
    song->artist(QStringLiteral("Zembrio") + listName);
    lastpl = New<plit>(song);
    if (pp)
        pp->itemvalue.append(lastpl);
    // Here library is the track list and hides the playlist library above. It is reloaded only
    // while it shows the recordings playlist.
    if (const Ref<songListsc>& library = mawra::tlist)
        if (pp && library->Current && library->Current->playlist == pp)
            library->Load(-1);
    const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
    // Skips the reload if the player already has this very song.
    if (!preview || !preview->TheItem || preview->TheItem->Song() != song)
        loadpreview();
    updatevisibility();
    DrawAllControls2();
}

void micrecview::timer()
{
    if (lb)
        lb->Draw(nullptr, false, false);
    if (clp && clp->recConv) {
        if (wave && wave->WavePocture[0])
            wave->WavePocture[0]->clearb = true;
        if (pla) {
            // pla is moved to the recorded length on each pass, so the wave follows the end of the
            // take: after 12.4 s of recording it stands at 12.4 s.
            pla->Position(true, false, 0, clp->recConv->recDuration());
            if (wave)
                wave->Position(pla->Position(0));
        }
    } else if (lastpl) {
        const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
        if (wave && preview)
            wave->Position(preview->Position(0));
        if (playpausebutton)
            playpausebutton->Draw(nullptr, false, false);
    }
}

// Mode 0 is sent when the gain changes: with the main output box ticked the microphone must be on
// to be heard. In every other case it returns to the state stored by adders().
void micrecview::Mictt(std::int64_t mode)
{
    if (mode == 0 && recthrumain_option) {
        if (!amo::IsMic)
            amo::MicStart(false);
        return;
    }
    micrecMicAsBuilt(ismic_init);
}

void micrecview::filestart()
{
    if (!lastpl)
        return;
    if (const Ref<ppla> preview = panelhost::Host().PreviewPlayer())
        preview->Position(false, false, 0, 0);
}

void micrecview::updatevisibility()
{
    if (talkovers)
        talkovers->s_visible(false, recthrumain_option);
    if (gains)
        gains->s_visible(false, recthrumain_option);
    // These buttons act on a held take, so they show only while there is one; the two sliders
    // above follow the main output box.
    for (const Ref<fourmodebuttonRA>& button : filebuttons)
        button->s_visible(false, bool(lastrecfile));
    Draw(nullptr, false, false);
}
