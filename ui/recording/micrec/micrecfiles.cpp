// What the record-to-new-file panel does with a held take: the name typed
// in its field given to the file, the preview on the prelisten player,
// deleting the take, showing it on the disk or in the library list, and
// closing the panel with its window.
#include "ui/recording/micrec/micrecview.h"

#include "base/common/module1.h"
#include "base/common/prefmotext.h"
#include "base/files/fileops.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/smallservices.h"
#include "model/songs/song.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/recording/micrec/micrecwin.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// A name the file system could not take as one file name: on Linux "/"
// would name a path and NUL ends it, so such a name counts as refused.
bool micrecNameRefused(const QString& name) { return name.contains(QLatin1Char('/')) || name.contains(QChar(0)); }

// Gives nothing for a missing folder or a refused name; namesave takes that as the sign to try a
// plainer name, or to leave the file as it is.
Ref<FolderItem> micrecFreeName(const Ref<FolderItem>& folder, const QString& name)
{
    if (!folder || micrecNameRefused(name))
        return nullptr;
    return libpaths::ChildMultiple(folder, name, 0, 0);
}

// The first row of the library track list whose entry has the song.
std::int64_t micrecRowOf(const Ref<songListsc>& list, const Ref<Song>& song)
{
    if (!list || !song)
        return -1;
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        if (const Ref<plit> entry = list->plit(row); entry && entry->Song() == song)
            return row;
    return -1;
}

// Takes the first entry of the song out of the playlist.
void micrecRemoveFirst(const Ref<plitli>& playlist, const Ref<Song>& song)
{
    if (!playlist)
        return;
    for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i)
        if (playlist->itemvalue[i] && playlist->itemvalue[i]->Song() == song) {
            // The loop ends right after the removal: the later entries have moved, and any further
            // entry of the same song is meant to stay.
            playlist->Remove(std::int64_t(i));
            return;
        }
}

// The recordings playlist shown in the library track list.
void micrecShowPlaylist(const Ref<plitli>& playlist)
{
    if (const Ref<SourceListbox>& sources = mawra::playlistmenuc)
        if (const Ref<plitlivie> view = PlaylistViews::GetPlaylistView(playlist))
            sources->Setlistn(view, 0);
}

} // namespace

void micrecview::namesave()
{
    if (!lastrecfile || !ef)
        return;
    const QString present = Module1::namex(lastrecfile->Name());
    // The comparison ignores case, so changing only the case of the name does not rename the file.
    if (ef->Text().compare(present, Qt::CaseInsensitive) == 0)
        return;
    if (ef->Text().isEmpty())
        ef->Text(textReplace::replace(QStringLiteral("Untitled rec"), 0, 0));
    const QString extension = Module1::nameextornone(lastrecfile->Name());
    const Ref<FolderItem> folder = lastrecfile->Parent();
    Ref<FolderItem> target = micrecFreeName(folder, ef->Text() + QStringLiteral(".") + extension);
    // The second try uses the typed name passed through alphasNumsEn, for a name such as "Take
    // 1/2" whose slash is refused. If that fails too, the file keeps its name.
    if (!target)
        target = micrecFreeName(folder, prefmo::alphasNumsEn(ef->Text()) + QStringLiteral(".") + extension);
    if (!target)
        return;
    // The prelisten player has to let go of the take before the file gets its new name;
    // loadpreview at the end loads it again.
    plareset();
    const QString newName = target->Name();
    lastrecfile->SetName(newName);
    ef->Text(Module1::namex(newName));
    ef->SelStart(true, ef->Text().size());
    ef->SelLength(true, 0);
    if (lastpl && lastpl->Song()) {
        lastpl->Song()->SetTitle(ef->Text());
        // The song's path is set from a fresh item looked up under the new name, and only if that
        // file exists. A failed rename therefore leaves the old path in the song.
        const Ref<FolderItem> renamed = folder ? folder->Child(newName) : nullptr;
        if (renamed && renamed->Exists())
            prefmo::setpath(*lastpl->Song(), renamed, 0);
    }
    loadpreview();
}

void micrecview::loadpreview()
{
    panelhost::Host().LoadTrackPreview(lastpl, false);
    if (wave) {
        // During a take the wave shows pla, so it has to be pointed at the prelisten player again
        // here.
        wave->plass(panelhost::Host().PreviewPlayer());
        wave->ClearWave(false);
    }
}

void micrecview::plareset()
{
    const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
    // Entries are compared, not songs: a preview of anything else the user has loaded is left
    // running.
    if (preview && lastpl && preview->TheItem == lastpl) {
        panelhost::Host().ClearPreview();
        filemod::ClearOld(-1);
    }
}

void micrecview::prelisten()
{
    if (!lastpl)
        return;
    if (const Ref<ppla> preview = panelhost::Host().PreviewPlayer())
        preview->playPause(false, 1);
}

void micrecview::Delete()
{
    if (!lastrecfile)
        return;
    const Ref<micrecview> keep = platform::Self(this);
    // The preview is cleared first, so that the player does not hold the file while it is deleted.
    panelhost::Host().ClearPreview();
    filemod::ClearOld(-1);
    lastrecfile->Delete();
    lastrecfile = nullptr;
    if (wave)
        wave->ClearWave(false);
    if (!lastpl)
        return;
    const Ref<Song> song = lastpl->Song();
    if (pp) {
        // Showing the playlist first lets the row go through the track list, which keeps list and
        // playlist in step. If the list shows something else after all, the entry is taken
        // straight out of the playlist.
        micrecShowPlaylist(pp);
        const Ref<songListsc> list = mawra::tlist;
        if (const std::int64_t row = micrecRowOf(list, song); row >= 0 && list->Current &&
                                                              list->Current->playlist == pp)
            list->bRemoveRow(row, false, false);
        else
            micrecRemoveFirst(pp, song);
    }
    // The song may also have an entry in the library's own playlist, which would otherwise point
    // at a deleted file.
    micrecRemoveFirst(tabmodule::libraryPlaylist(), song);
    lastpl = nullptr;
    updatevisibility();
}

void micrecview::Showondisk()
{
    // Saving the name first means the file is revealed under the name in the field.
    namesave();
    if (lastrecfile)
        Globals::Reveal(lastrecfile, false);
}

void micrecview::Showonplaylist()
{
    const Ref<micrecview> keep = platform::Self(this);
    namesave();
    if (!lastrecfile || !pp || !lastpl)
        return;
    micrecShowPlaylist(pp);
    const Ref<songListsc> list = mawra::tlist;
    const std::int64_t row = micrecRowOf(list, lastpl->Song());
    // Without a row to select, the panel stays open rather than closing with nothing shown.
    if (row < 0)
        return;
    list->listn(true, row);
    Closer();
}

void micrecview::Closer()
{
    // The window holds this panel, so closing it could release the panel before the remaining
    // lines have run.
    const Ref<micrecview> keep = platform::Self(this);
    namesave();
    // Any mode but 0 puts the microphone back as it was when the panel was built, whatever the
    // main output box says.
    Mictt(1);
    if (const Ref<micrecwin> window = wind.Get())
        window->Closer();
    AudioModule::IsTalkover(Globals::TalkoverAmount, false);
    if (const Ref<LibraryContainer>& library = mawra::libraryarea)
        if (library->waver)
            library->waver->plass(panelhost::Host().PreviewPlayer());
}
