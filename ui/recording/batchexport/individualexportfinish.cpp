// The end of each rendered entry and of the batch: the folder and name of
// the entry's file, the review window asked to save there, the saved file
// taken back, and at the end the main playlist, decks and mix mode put back,
// the folder shown and the files gathered into a playlist.
#include "ui/recording/batchexport/individualexportview.h"

#include "base/common/module1.h"
#include "base/common/prefmotext.h"
#include "base/files/fileops.h"
#include "base/globals/globalsettings.h"
#include "base/system/mbsrepsystem.h"
#include "model/bridge/amo.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/files/filelookup.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/doevents.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The folder, created when missing; else its sibling named with only the
// letters and digits of its name, created when missing.
Ref<FolderItem> batchFolderMade(const Ref<FolderItem>& folder)
{
    if (!folder)
        return nullptr;
    // This call comes before the test so that a missing folder can be made first. A path already
    // taken by a plain file fails IsFolder and goes on to the sibling name.
    Globals::existsC(folder);
    if (folder->Exists() && folder->IsFolder())
        return folder;
    const Ref<FolderItem> parent = folder->Parent();
    if (!parent)
        return nullptr;
    // A folder "Artist - Album" that cannot be made falls back to "ArtistAlbum" beside it. If that
    // one does not exist afterwards either, the result is null and callers have to test for it.
    const Ref<FolderItem> plain = parent->Child(prefmo::alphasNumsEn(folder->Name()));
    Globals::existsC(plain);
    return plain && plain->Exists() ? plain : nullptr;
}

QString batchWithoutColons(QString text) { return text.remove(QLatin1Char(':')); }

// "Zembrio" in the user's Music folder, made when missing.
Ref<FolderItem> batchMusicFolder()
{
    Ref<FolderItem> music = mbsrep::MusicDocumentsFolderMBSv(0);
    if (!music)
        music = platform::SpecialFolder::Music();
    return music ? batchFolderMade(music->Child(QStringLiteral("Zembrio"))) : nullptr;
}

} // namespace

// Builds the folder in up to three layers: the chosen destination, the batch's own new folder,
// then one folder per artist and album. With both boxes ticked and Desktop chosen, a file lands in
// Desktop/edit/Artist - Album. A layer that cannot be made gives null, which bounceDone passes on.
Ref<FolderItem> individualexportview::entryFolder(const Ref<plit>& entry, const Ref<FolderItem>& source)
{
    Ref<FolderItem> base;
    switch (destpop ? destpop->listn() : SameFolder) {
    case MusicFolder:
        base = batchMusicFolder();
        break;
    case DesktopFolder:
        base = platform::SpecialFolder::Desktop();
        break;
    case OtherFolder:
        base = otherdest;
        break;
    default:
        // An entry whose source file cannot be found has no folder to share, so its file goes to
        // the Desktop.
        base = source ? source->Parent() : platform::SpecialFolder::Desktop();
        break;
    }
    if (!base)
        return nullptr;
    const QString nameText = batchWithoutColons(ef && !ef->Text().isEmpty() ? ef->Text() : QStringLiteral("edit"));
    if (createbox2 && createbox2->Value()) {
        // The first entry picks destp and later entries reuse it, so the whole batch shares one
        // folder. Asking for a free name again per entry could scatter the files over several
        // folders. Under "Same Folder as Original" the shared folder therefore stays beside the
        // first entry's source.
        if (!destp)
            destp = libpaths::ChildMultiple(base, nameText, 0, 0);
        base = batchFolderMade(destp);
        if (!base)
            return nullptr;
    }
    if (createbox && createbox->Value()) {
        const QString artist = entry->Artist();
        const QString album = entry->Album();
        // A missing tag still gives a usable name: no artist and the album "Blue" become "Unknown
        // Artist - Blue".
        const QString name = batchWithoutColons((artist.isEmpty() ? QStringLiteral("Unknown Artist") : artist) +
                                           QStringLiteral(" - ") +
                                           (album.isEmpty() ? QStringLiteral("Unknown Album") : album));
        base = batchFolderMade(base->Child(name));
    }
    return base;
}

// Builds the name in a fixed order: source name, folder name text, order prefix, loop suffix, then
// a free variant of the whole. Source "Song", text "edit", the third of 12 entries and loop slot 0
// give "03_Song_edit_loop1".
void individualexportview::bounceDone()
{
    const Ref<individualexportview> keep = platform::Self(this);
    // Outside loop mode ExpContinue has already moved expProg to the next entry, so expprogv names
    // the one just rendered. An index out of range yields null and the call does nothing.
    const Ref<plit> entry = item.value(expprogv);
    if (!entry)
        return;
    const Ref<FolderItem> source = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    const Ref<FolderItem> folder = entryFolder(entry, source);
    const QString nameText = batchWithoutColons(ef && !ef->Text().isEmpty() ? ef->Text() : QStringLiteral("edit"));
    // Without its source file the entry's title names the file.
    QString name = (source ? Module1::namex(source->Name()) : entry->Title(0)) + QStringLiteral("_") + nameText;
    if (orderbox && orderbox->Value()) {
        // Zeros pad the number to the length of the count's text, so that names sort in batch
        // order: with 12 entries, index 2 becomes "03".
        const QString digits = prefmo::numformatting0(item.size());
        name = QString::number(expprogv + 1).rightJustified(digits.size(), QLatin1Char('0')) + QStringLiteral("_") +
               name;
    }
    if (playlistMode == 1)
        name = naming(lastpl, name);
    // The free name is sought last because the check must see the complete name. Without a folder
    // the name goes on unchecked, together with the null folder.
    if (folder)
        if (const Ref<FolderItem> free = libpaths::ChildMultiple(folder, name, 0, 0))
            name = free->Name();
    amo::RecStopFormatBitRatedestName(formatpopup ? formatpopup->listn() : 0,
                                      bitratepopup ? bitratepopup->listn() : 0, folder, name,
                                      QStringLiteral("individualexport"));
}

void individualexportview::saveDone(const Ref<FolderItem>& file)
{
    const Ref<individualexportview> keep = platform::Self(this);
    if (!firstfile)
        firstfile = file;
    // fil grows in step with itemp, to which ExpContinue adds one entry per bounce. itempl2 relies
    // on equal indexes to match a file with its source entry.
    fil.append(file);
    amo::IsRecordingEditor = false;
    ExpContinue();
}

void individualexportview::Finished(std::int64_t cancelled)
{
    // A second call does nothing, so the playlist and decks are not put back twice. The flag is
    // set before the calls below that may run other events.
    if (finishedv)
        return;
    finishedv = true;
    runningv = false;
    const Ref<individualexportview> keep = platform::Self(this);
    const std::int64_t source = playlistMode == 1 && plmodep ? plmodep->listn() : 0;
    // ExpContinue sets mix mode 2, so a batch that began in that mode skips this step. The mode
    // goes back before the tracks are loaded.
    if (modewas != 2 && playlistMode == 1 && source >= 1) {
        Globals::SetMixMode(false, modewas);
        for (std::int64_t k : {0, 1}) {
            mainwindow::requests().LoadTrackAsUser(mawra::TrueIndex(k), guipl[std::size_t(k)]);
            platform::DoEvents();
        }
    }
    const Ref<songListsc> list = mawra::sublist;
    // The copy goes in before Load, so that the reload works on the user's rows and not on the
    // batch's one-entry list.
    if (list && list->Current && list->Current->playlist && plistcopy)
        list->Current->playlist->CopyFrom(plistcopy);
    if (list) {
        list->Load(-1);
        list->PlaylistChangedA();
    }
    // Takes back the 0 or 1 that ExpContinue sets for "Loops" and "Loops as Samples"; -1 is what
    // it uses for loops as set.
    if (const Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying))
        deck->player_loopcrossfade(-1);
    const Ref<individualexportwin> window = wind.Get();
    // The steps above also run for a cancelled batch, so the user's playlist returns. Files saved
    // so far stay on disk but are neither shown nor gathered.
    if (cancelled != 0) {
        if (window)
            window->Closer();
        return;
    }
    if (showbox && showbox->Value() && firstfile)
        Globals::Reveal(firstfile, false);
    const Ref<plitli> listPlaylist = thelist && thelist->Current ? thelist->Current->playlist : nullptr;
    const std::int64_t addTo = playlistpop ? playlistpop->listn() : NoPlaylist;
    // A list whose playlist has Library set takes this branch whatever row is chosen, so no rows
    // are inserted into it.
    if (addTo == NewPlaylist || (listPlaylist && listPlaylist->Library)) {
        if (!fil.isEmpty()) {
            const Ref<plitli> playlist = Module2::NewEditPlaylist();
            playlist->Name(playbackOptions::genereateplaylistname(QStringLiteral("batch "),
                                                                  QStringLiteral("new batch playlist"), item));
            for (qsizetype i = 0; i < fil.size(); ++i) {
                playlist->itemvalue.append(itempl2(i, fil[i]));
                platform::DoEvents();
            }
            panelhost::Host().FileNewPlaylist(playlist);
        }
    } else if (addTo == SamePlaylist && thelist) {
        songListsc::Entries entries;
        for (qsizetype i = 0; i < fil.size(); ++i)
            entries.push_back(itempl2(i, fil[i]));
        // The entries are built first and go in with one call, so they land together and in export
        // order below the last selected row.
        thelist->bInsertRows(thelist->Lastselected() + 1, entries, false, false, false, false);
    }
    amo::playSimpleSound(QStringLiteral("batched"), 0, false, false);
    if (window)
        window->Closer();
}
