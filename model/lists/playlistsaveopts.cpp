/*
 * Runs the life of a playlist document: new, open, save, close, backup and the switch to the main
 * playlist. While mainMode is set the main playlist is shown, and the first save turns a copy of
 * it into a document. Opening and switching end in loaded(), which checks for missing files and
 * shows the list. Unsaved changes are found by writing the document to memory and comparing it
 * with the file, so no edit has to set a flag. Songs can be copied into a folder beside the
 * document, and nameList remembers those copies for the next cleanup.
 */
#include "model/lists/playlistsaveopts.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/contentcompare.h"
#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "base/globals/globalobjects.h"
#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/settings/folders/settingsfolders.h"
#include "model/bridge/filemod.h"
#include "model/effects/effepres.h"
#include "model/files/filelookup.h"
#include "model/lists/openfailed.h"
#include "model/lists/playlistdocumentview.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/records/playlistrecords.h"
#include "model/songs/song.h"
#include "base/system/systemqueries.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/binarystream.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

// The folder the document dialogs start in: the last one chosen, at first
// the Desktop.
Ref<FolderItem> dialogFolder()
{
    if (!playbackOptions::defaultopendir)
        playbackOptions::defaultopendir = platform::SpecialFolder::Desktop();
    return playbackOptions::defaultopendir;
}

// The chosen file under the document extension: another last part is
// replaced, a name without one gets it appended.
Ref<FolderItem> withDocumentExtension(const Ref<FolderItem>& chosen)
{
    const QString name = chosen->Name();
    // A dot in first place does not count as the start of an extension, so ".mix" keeps its whole
    // name and becomes ".mix.zembrioplist", while "mix.txt" becomes "mix.zembrioplist".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString wanted = (dot > 0 ? name.left(dot) : name) + QLatin1Char('.') + playlistSaveOpts::extension();
    // A name that differs just in letter case is left as chosen, so the user's spelling of the
    // extension survives.
    if (wanted.compare(name, Qt::CaseInsensitive) == 0)
        return chosen;
    const Ref<FolderItem> parent = chosen->Parent();
    return parent ? parent->Child(wanted) : chosen;
}

// A new editable playlist of duplicates of the main playlist's entries and
// presets.
Ref<plitli> copyOfMainPlaylist()
{
    const Ref<plitli> copy = Module2::NewEditPlaylist();
    if (const Ref<plitli>& main = Globals::MasterPlaylist) {
        // Entries and presets are duplicated, not shared, because the document is edited apart
        // from the main playlist from here on.
        for (const Ref<plit>& entry : main->itemvalue)
            copy->itemvalue.append(entry->Duplicate(QString()));
        for (std::size_t row = 0; row < 10; ++row) {
            for (std::size_t column = 0; column < 10; ++column) {
                if (const Ref<effepres>& preset = main->plainpreset[row][column])
                    copy->plainpreset[row][column] = preset->Duplicate();
            }
        }
        copy->updateTransitionresetinfo();
    }
    return copy;
}

// The settings folder's "backups"; nothing when there is no settings folder.
Ref<FolderItem> backupsFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(QStringLiteral("backups")) : nullptr;
}

} // namespace

// Open compares the start of a file with this text, so changing it makes the documents already
// saved unreadable.
QString playlistSaveOpts::headerText() { return QStringLiteral("zembrioplaylist"); }
QString playlistSaveOpts::extension() { return QStringLiteral("zembrioplist"); }

// The folder stands beside the document and takes its name plus " Audio Files". Without a file
// argument the current savefile is used, and with neither there is no folder. A document saved
// under a new name therefore gets a folder of its own.
Ref<FolderItem> playlistSaveOpts::audioFolder(const Ref<FolderItem>& file, std::int64_t create) const
{
    const Ref<FolderItem> document = file ? file : savefile;
    const Ref<FolderItem> parent = document ? document->Parent() : nullptr;
    const Ref<FolderItem> folder =
        parent ? parent->Child(Module1::namex(document->Name()) + QStringLiteral(" Audio Files")) : nullptr;
    if (create == 1)
        Globals::existsC(folder);
    return folder;
}

// Gives the place where the entry's copy should be. The folder is known to exist, the file is not,
// so callers test that themselves.
Ref<FolderItem> playlistSaveOpts::AudioFolderFile(const Ref<FolderItem>& file, const Ref<plit>& entry) const
{
    if (!entry || !entry->oso || entry->oso->rare().name2.isEmpty())
        return nullptr;
    const Ref<FolderItem> folder = audioFolder(file, 0);
    if (!folder || !folder->Exists())
        return nullptr;
    // A copy name holding "/" or naming "." or ".." gives no item.
    return folder->Child(entry->oso->rare().name2);
}

// Goes through the entries once, keeps each copy that is still in place, makes the others from the
// songs' files and records the new names in name2. The kept list gathers the files in use for the
// cleanup at the end.
void playlistSaveOpts::CopyAudioFiles(const Ref<FolderItem>& file)
{
    QList<Ref<FolderItem>> kept;
    Ref<FolderItem> folder;
    const QList<Ref<plit>> entries = list ? list->itemvalue : QList<Ref<plit>>();
    for (const Ref<plit>& entry : entries) {
        if (!entry || !entry->oso)
            continue;
        const Ref<Song> held = entry->Song();
        Song& song = *held;
        // With copying switched off, the songs just forget their copy names. Files already in the
        // folder stay, since CleanAudioFiles also returns at once in this mode.
        if (CopyAudioFilesMode == 0) {
            if (!song.rare().name2.isEmpty())
                song.rareMade().name2.clear();
            continue;
        }
        if (!song.rare().name2.isEmpty()) {
            const Ref<FolderItem> copy = AudioFolderFile(file, entry);
            const Ref<FolderItem> copyParent = copy ? copy->Parent() : nullptr;
            // A copy is reused when it exists, bears the recorded name and lies directly in the
            // folder of the document being written. After a save under another name the old copy
            // fails this test, and a new one is made in the new folder.
            if (copy && copy->Exists() && copy->Name().compare(song.rare().name2, Qt::CaseInsensitive) == 0 &&
                copyParent &&
                libpaths::AbsolutePathd(copyParent).compare(libpaths::AbsolutePathd(audioFolder(file, 0)),
                                                            Qt::CaseInsensitive) == 0) {
                kept.append(copy);
                continue;
            }
        }
        const Ref<FolderItem> source = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        if (!source)
            continue;
        // The folder is asked for with create 1 at the first song that needs copying, so a
        // document with nothing to copy does not cause one to be made.
        if (!folder)
            folder = audioFolder(file, 1);
        const Ref<FolderItem> destination = folder ? libpaths::ChildMultiple(folder, source->Name(), 0, 0) : nullptr;
        if (!destination)
            continue;
        source->CopyFileTo(*destination);
        kept.append(destination);
        // The name is recorded just when both sizes agree, so a copy cut short, for instance by a
        // full disk, does not become the song's copy.
        if (Globals::FileSize(destination) == Globals::FileSize(source))
            song.rareMade().name2 = destination->Name();
    }
    // The cleanup must wait until the loop is done, because a file not yet in the kept list would
    // count as left over.
    CleanAudioFiles(file, kept);
}

// Deletes copies the document no longer uses. A file goes when its name is in nameList, the copies
// known from the last load or save, and it is not in the kept list. With a.mp3 and b.mp3 in
// nameList, a.mp3 kept and the user's own c.mp3 in the folder, b.mp3 alone is deleted.
void playlistSaveOpts::CleanAudioFiles(const Ref<FolderItem>& file, const QList<Ref<FolderItem>>& kept)
{
    if (CopyAudioFilesMode == 0)
        return;
    const Ref<FolderItem> folder = audioFolder(file, 0);
    if (!folder || !folder->Exists())
        return;
    // The files are gathered before any is deleted, so that deletions cannot shift the positions
    // the index walks over. Positions start at 1.
    QList<Ref<FolderItem>> files;
    for (int index = 1; index <= folder->Count(); ++index) {
        const Ref<FolderItem> item = folder->Item(index);
        if (item && !item->Name().startsWith(QLatin1Char('.')) && !item->IsFolder())
            files.append(item);
    }
    for (const Ref<FolderItem>& item : files) {
        const QString path = libpaths::AbsolutePathd(item);
        const bool isKept = std::any_of(kept.cbegin(), kept.cend(), [&path](const Ref<FolderItem>& keep) {
            return keep && libpaths::AbsolutePathd(keep).compare(path, Qt::CaseInsensitive) == 0;
        });
        if (isKept || !nameList.contains(item->Name(), Qt::CaseInsensitive))
            continue;
        filemod::ClearOldFile(item);
        item->Delete();
    }
}

// Points the entry's song at its copy in the document's folder. The song keeps its present path
// when it has no copy name or the folder does not exist.
void playlistSaveOpts::updatePath(const Ref<plit>& entry, const Ref<FolderItem>& file)
{
    if (CopyAudioFilesMode != 1 || !entry || !entry->oso || entry->oso->rare().name2.isEmpty())
        return;
    const Ref<FolderItem> folder = audioFolder(file, 0);
    if (!folder || !folder->Exists())
        return;
    const Ref<FolderItem> copy = folder->Child(entry->oso->rare().name2);
    if (!copy)
        return;
    // The copy's location, also when the copy is missing: the check for
    // missing files after the opening then reports it.
    entry->oso->path(copy->NativePath());
}

// True means the caller may replace the document. A save that fails or is cancelled in the file
// dialog gives false, just as Cancel does, so the changes are not lost.
bool playlistSaveOpts::ConfirmClose()
{
    if (mainMode || saved())
        return true;
    // The answer comes back as the text of the button, so these labels and the comparisons below
    // must stay the same.
    const QString answer = Globals::messAskers(
        QStringLiteral("Save changes before closing playlist ") + name + QStringLiteral("?"),
        QStringLiteral("Don't Save"), QStringLiteral("Cancel"), QStringLiteral("Save"), {}, {}, {}, 1, 2, 0, 0);
    if (answer == QLatin1String("Don't Save"))
        return true;
    if (answer == QLatin1String("Save"))
        return save(0, nullptr);
    return false;
}

void playlistSaveOpts::mainPlaylist()
{
    if (!ConfirmClose())
        return;
    // The document's list, name and savefile stay set. That is why save() has to ask for a name
    // when it starts from the main playlist.
    mainMode = true;
    loaded(0);
}

void playlistSaveOpts::menuNew()
{
    if (!ConfirmClose())
        return;
    mainMode = false;
    name = QStringLiteral("Untitled");
    savefile = nullptr;
    // The list and its view are made as a pair, because loaded() shows the view while saving and
    // checking work on the list.
    list = Module2::NewEditPlaylist();
    listvie = platform::New<plitlivie>(list);
    CopyAudioFilesMode = 0;
    loaded(0);
    backupDelete();
}

void playlistSaveOpts::menuOpen()
{
    if (!ConfirmClose())
        return;
    const Ref<FolderItem> file = playlistDocumentView().openFile(dialogFolder());
    if (!file)
        return;
    // The folder is remembered before the file is read, so the next dialog starts there even if
    // the file is refused.
    playbackOptions::defaultopendir = file->Parent();
    Open(file);
    backupDelete();
}

void playlistSaveOpts::menuSave(std::int64_t mode)
{
    // The file dialog can stay open for a long time, and a second save command that arrives
    // meanwhile is dropped here.
    if (savingflag == 1)
        return;
    savingflag = 1;
    save(mode, nullptr);
    backupDelete();
    savingflag = 0;
}

// Mode 0 writes to the known file, mode 1 asks for a name first, and mode 2 writes a backup
// without touching the audio copies. Given a stream, it writes the record there and changes
// neither the file on disk nor savefile. True means that the record was written.
bool playlistSaveOpts::save(std::int64_t mode, const Ref<bmStream>& stream)
{
    if (mainMode) {
        // The main playlist becomes a document of its own. A file the
        // document shown before had is not written over without asking.
        if (savefile && !stream && mode == 0)
            mode = 1;
        mainMode = false;
        list = copyOfMainPlaylist();
        listvie = platform::New<plitlivie>(list);
    }
    // This branch comes before the dialog and the audio copying, so that saved() can call it
    // without side effects on the disk. It must write the same header and record as the file
    // branch below, or every document would seem changed.
    if (stream) {
        stream->WriteString(headerText());
        writers::wplitliSave(stream, platform::Self(this));
        return true;
    }

    // The new place is held in target, and savefile follows once the file is committed, so a
    // failed write leaves the document tied to its earlier file.
    Ref<FolderItem> target = savefile;
    if (!savefile || mode == 1) {
        if (name.isEmpty())
            name = QStringLiteral("Untitled");
        const Ref<FolderItem> chosen =
            playlistDocumentView().saveFile(dialogFolder(), name + QLatin1Char('.') + extension());
        if (!chosen)
            return false;
        playbackOptions::defaultopendir = chosen->Parent();
        name = Module1::namex(chosen->Name());
        playlistDocumentView().redrawTitle(*this);
        target = chosen;
    }
    // The extension is settled before the audio files are copied, because the target also decides
    // the folder they go to.
    target = withDocumentExtension(target);
    if (mode != 2) {
        // The order matters: the cleanup inside CopyAudioFiles compares with the names of the
        // previous load or save, which CreateNameList then replaces. Both run before the record is
        // written, so it is written from songs whose copy names are up to date.
        CopyAudioFiles(target);
        CreateNameList();
    }

    FileReplacement replacement(target);
    const Ref<platform::BinaryStream>& file = replacement.stream();
    if (!file) {
        Globals::MessD(QStringLiteral("Unable to create file!"), 0);
        return false;
    }
    // Open sets the same byte order before reading, so the two must change together.
    file->SetLittleEndian(true);
    const Ref<bmStream> record = writers::bmSt(file);
    record->WriteString(headerText());
    writers::wplitliSave(record, platform::Self(this));
    // The length is kept for saved(), which sizes its comparison buffer by it.
    const std::int64_t length = file->Length();
    if (!replacement.Commit()) {
        Globals::MessD(QStringLiteral("Unable to create file!"), 0);
        return false;
    }
    lastsaveopenlength = length;
    savefile = target;
    playbackOptions::lastSavedPlaylist = target;
    return true;
}

// Checks the header, reads the record into a separate reader and takes over the result once it is
// complete. A file that cannot be opened gives false without a message, while a wrong or damaged
// one is reported to the user.
bool playlistSaveOpts::Open(const Ref<FolderItem>& file)
{
    const Ref<platform::BinaryStream> stream = file ? platform::BinaryStream::Open(*file, false) : nullptr;
    if (!stream)
        return false;
    stream->SetLittleEndian(true);
    const auto refuse = [&stream] {
        stream->Close();
        Globals::MessD(QStringLiteral("Not a valid Zembrio playlist file!"), 0);
        return false;
    };
    // The length byte is part of the check: a longer text that starts with
    // the header is another kind of file.
    if (writers::ReadString(stream).compare(headerText(), Qt::CaseInsensitive) != 0)
        return refuse();

    // The record is read into a reader of its own, so that a record this
    // version refuses (or a damaged one) leaves the document as it was and a
    // later Save cannot write another list over that file.
    auto reader = platform::New<playlistSaveOpts>();
    // A temporary object returns from loaded() at once, so the reader cannot change the list on
    // screen.
    reader->temporary = true;
    // The reader needs the file as well, since audioFolder() falls back to savefile when it is
    // given none.
    reader->savefile = file;
    bool accepted = false;
    try {
        accepted = writers::RplitliSave(writers::bmSt(stream), reader);
    } catch (const platform::RuntimeException&) {
        accepted = false;
    }
    if (!accepted || !reader->list)
        return refuse();

    // From here on the file is accepted. A refused one returns above and leaves the entries
    // already excluded from the reports as they were.
    prefmo::openfailedignoreClear();
    savefile = file;
    name = Module1::namex(file->Name());
    playbackOptions::lastSavedPlaylist = file;
    list = reader->list;
    listvie = reader->listvie;
    CopyAudioFilesMode = reader->CopyAudioFilesMode;
    lastsaveopenlength = stream->Length();
    stream->Close();
    // loaded() chooses between the document's view and the main playlist by this flag, so it is
    // cleared first.
    mainMode = false;
    loaded(0);
    return true;
}

// Writes the document to memory and compares the bytes with the file on disk. The main playlist
// and an empty list count as saved. A document whose file was never written, or has since been
// deleted, counts as unsaved.
bool playlistSaveOpts::saved()
{
    if (mainMode || !list || list->itemvalue.isEmpty())
        return true;
    if (!savefile || !savefile->Exists())
        return false;
    const std::int64_t size = lastsaveopenlength;
    // The buffer is kept between calls and made anew when the length of the last save or opening
    // differs from its size.
    if (!saveCheckData || saveCheckData->Size() != size)
        saveCheckData = platform::New<platform::MemoryBlock>(size);
    const Ref<bmStream> copy = platform::New<bmStream>(saveCheckData);
    save(0, copy);
    return !MoreGlobals::isDifferent(savefile, *copy);
}

// Shows the document, or the main playlist in mainMode. With flag 0 the missing files are looked
// for first, and if the relocate window opens the method stops there, with the list not yet shown.
// Any other flag skips that check.
void playlistSaveOpts::loaded(std::int64_t flag)
{
    if (temporary)
        return;
    if (flag == 0 && missingCheck())
        return;
    PlaylistDocumentView& view = playlistDocumentView();
    // The switch happens in manual mode with both decks empty; a mode that
    // was manual already is left alone.
    const std::int64_t mixMode = Globals::MixMode();
    // A mix mode of 2, for example, goes to 0, the decks are emptied, the list is shown and the
    // mode returns to 2. Showing the list before the mode is 0 would switch it while mixing is
    // still active.
    if (mixMode != 0) {
        Globals::SetMixMode(true, 0);
        view.clearDecks();
    }
    view.showList(mainMode ? nullptr : listvie);
    if (mixMode != 0)
        Globals::SetMixMode(true, mixMode);
    view.redrawTitle(*this);
    // The copies named by the list just loaded are what the next save may clean up.
    CreateNameList();
}

// True means that the relocate window was opened and loaded() must stop. False covers both a list
// with no missing file and one for which no window could be opened, and in either case the list is
// shown.
bool playlistSaveOpts::missingCheck()
{
    if (!list)
        return false;
    QStringList missing;
    for (const Ref<plit>& entry : list->itemvalue) {
        const Ref<FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        // An entry counts as missing both when its path gives no file at all and when it gives one
        // that is not there.
        if (!file || !file->Exists())
            missing.append(entry->Path());
    }
    if (missing.isEmpty())
        return false;
    return playlistDocumentView().relocate(missing, *this);
}

// Takes down the copy names as they are now. Two entries of one song add the name twice, which
// does no harm because the list is just searched for a name.
void playlistSaveOpts::CreateNameList()
{
    nameList.clear();
    if (!list)
        return;
    for (const Ref<plit>& entry : list->itemvalue) {
        if (entry->oso && !entry->oso->rare().name2.isEmpty())
            nameList.append(entry->oso->rare().name2);
    }
}

void playlistSaveOpts::openOnLaunch()
{
    // The last document is the one set by a finished save or an accepted Open. Without one the
    // program starts with the main playlist.
    if (const Ref<FolderItem> last = playbackOptions::lastSavedPlaylist) {
        Open(last);
        loaded(0);
        return;
    }
    mainMode = true;
    loaded(0);
}

// Saves the changed document into the backups folder by pointing savefile there for a moment. The
// file is first written with "__" before its name and renamed once it is complete, so the older
// backup is deleted after its successor exists. For "mix.zembrioplist" the intermediate file is
// "__mix.zembrioplist".
void playlistSaveOpts::backup()
{
    if (mainMode || saved())
        return;
    const Ref<FolderItem> folder = backupsFolder();
    if (!folder)
        return;
    Globals::existsC(folder);
    const QString base = savefile ? Module1::namex(savefile->Name()) : QStringLiteral("untitled");
    const QString finalName = base + QLatin1Char('.') + extension();

    // The save's own record of the file it wrote is put back as well: the
    // remembered document must stay the user's file, not the backup that a
    // normal quit deletes.
    const Ref<FolderItem> keptFile = savefile;
    const QString keptName = name;
    const Ref<FolderItem> keptLast = playbackOptions::lastSavedPlaylist;
    const std::int64_t keptLength = lastsaveopenlength;
    // With savefile set and mode 2, save() opens no file dialog and leaves the audio copies alone.
    savefile = folder->Child(QStringLiteral("__") + finalName);
    if (save(2, nullptr) && savefile && savefile->Exists()) {
        if (const Ref<FolderItem> older = folder->Child(finalName); older && older->Exists())
            older->Delete();
        savefile->SetName(finalName);
    }
    // The four values are put back whether or not the backup succeeded, since savefile was changed
    // before the attempt.
    savefile = keptFile;
    name = keptName;
    playbackOptions::lastSavedPlaylist = keptLast;
    lastsaveopenlength = keptLength;
}

// Removes the backup that bears the document file's name, after a save or once another document
// has been opened. The main playlist and a document without a file have no such name to look for,
// so nothing is deleted for them.
void playlistSaveOpts::backupDelete()
{
    const Ref<FolderItem> folder = backupsFolder();
    if (mainMode || !savefile || !folder || !folder->IsFolder())
        return;
    if (const Ref<FolderItem> copy = folder->Child(savefile->Name()); copy && copy->Exists())
        copy->Delete();
}
