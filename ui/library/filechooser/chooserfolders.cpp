// The single-file chooser's folder rows, its place lists, the name field
// and the preview.
#include "ui/library/singlefilebrowserwin.h"

#include "base/files/filelistmbsv.h"
#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/system/systemqueries.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/files/audiofiletypes.h"
#include "model/library/filebrowserstate.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "platform/volumes.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filebrowser/previewtoggle.h"
#include "ui/library/filechooser/chooserlists.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

using platform::FolderItem;
using platform::Ref;

namespace {

// Decides by name alone for files, so nothing is opened. With allfiles set every entry passes.
// Hidden entries are not rejected here; LoadFolder checks visible() itself.
bool listable(const fileListMBSV& listing, std::int64_t i, bool allfiles)
{
    return listing.Directory(i) || allfiles || AudioFileTypes::IsSupportedL(listing.name(i));
}

// Open mode skips a folder whose only content (names beginning with "."
// aside) is one folder: that folder, or none.
Ref<FolderItem> onlySubfolder(const fileListMBSV& listing, bool allfiles)
{
    // A file that listable() rejects neither counts nor stops the search, so a folder holding one
    // subfolder and only unsupported files still yields that subfolder, unless allfiles is set. A
    // second folder or one listable file ends the search with none.
    Ref<FolderItem> only;
    int folders = 0;
    for (std::int64_t i = 0; i < listing.Count(); ++i) {
        if (listing.name(i).startsWith(QLatin1Char('.')))
            continue;
        if (listing.Directory(i)) {
            if (++folders > 1)
                return nullptr;
            only = listing.item(i);
        } else if (listable(listing, i, allfiles)) {
            return nullptr;
        }
    }
    return folders == 1 ? only : nullptr;
}

} // namespace

// With no folder the mounted volumes are listed, but only when fromCaller is not 1; a caller
// passing 1 gets no change at all. Otherwise the folder's rows, path pop-up and selection are
// rebuilt together.
void SingleFileBrowserWin::LoadFolder(const Ref<FolderItem>& folder, bool goingUp, std::int64_t fromCaller)
{
    if (IsClosed() || (!folder && fromCaller == 1))
        return;
    Ref<fileListMBSV> listing;
    if (folder) {
        listing = platform::New<fileListMBSV>(folder);
        // Modes 1 and 2 show every folder as it is. The skip runs before any member changes, so
        // the call that recurses leaves the window's state to the one that finally lists
        // something.
        if (modeset != 1 && modeset != 2 && listing->Count() > 0) {
            if (const Ref<FolderItem> sub = onlySubfolder(*listing, allfiles)) {
                // The direction decides where a skipped folder leads. If B in A holds only C,
                // opening B lists C, while going up from C to B goes on to A; going back into C
                // would trap the user there. A missing parent ends at the volumes, since 0 is
                // passed on.
                if (!goingUp)
                    LoadFolder(sub, false, 0);
                else
                    LoadFolder(folder->Parent(), true, 0);
                return;
            }
        }
    }
    // The position must be saved before the rows and the selection are cleared below. When the
    // same folder is loaded again, the entry written here is the one read back further down, so a
    // refresh keeps scroll position and row.
    if (CurrentFolder)
        FolderPositionDict.insert(libpaths::AbsolutePathd(CurrentFolder),
                                  QStringLiteral("%1/%2").arg(FileList->ScrollPosition()).arg(FolderItemListSelected));
    if (PreviewPlayer)
        PreviewPlayer->Reset(false);
    // The old row number means nothing once the rows are replaced.
    lastlistn = -1;
    FileList->DeleteAllRows(false);
    FolderitemName.clear();
    FolderitemDirectory.clear();
    FolderItemIndex.clear();
    FolderItemListSelected = -1;
    CurrentFolder = folder;
    if (!folder) {
        for (int i = 0; i < platform::VolumeCount(); ++i) {
            const Ref<FolderItem> volume = platform::Volume(i);
            // A volume that can't be had still gets a row with an empty name, which keeps the
            // three arrays the same length.
            FolderitemName.append(volume ? volume->Name() : QString());
            FolderitemDirectory.append(true);
            FolderItemIndex.append(i);
        }
        // An empty Folder tells FolderItemListRetrieve that the indices are volume numbers.
        Folder = nullptr;
    } else {
        // Positions in the listing are sorted, not the entries. A listing of "b", "A", "c" gives
        // the rows A, b, c with FolderItemIndex 1, 0, 2, so a row can be traced back to its entry.
        QList<std::int64_t> order;
        for (std::int64_t i = 0; i < listing->Count(); ++i)
            if (listing->visible(i) && listable(*listing, i, allfiles))
                order.append(i);
        // Folders and files in one name order, letter case aside.
        std::stable_sort(order.begin(), order.end(), [&listing](std::int64_t a, std::int64_t b) {
            return listing->name(a).compare(listing->name(b), Qt::CaseInsensitive) < 0;
        });
        for (const std::int64_t i : order) {
            FolderitemName.append(listing->name(i));
            FolderitemDirectory.append(listing->Directory(i));
            FolderItemIndex.append(i);
        }
        Folder = listing;
    }
    FileList->AddRows(FolderitemName.size());
    // The path: "Computer", the ancestors from the top, the folder.
    QStringList path;
    for (Ref<FolderItem> step = folder; step; step = step->Parent())
        path.prepend(step->Name());
    path.prepend(QStringLiteral("Computer"));
    // The flag stays up through both the refill and the selection of the last row, which is the
    // shown folder itself.
    FilePopup->filling = true;
    FilePopup->DeleteAllRows(false);
    for (const QString& name : path)
        FilePopup->AddRow(name, false);
    FilePopup->listn(FilePopup->Count() - 1);
    FilePopup->filling = false;
    const QString remembered = folder ? FolderPositionDict.value(libpaths::AbsolutePathd(folder)) : QString();
    std::int64_t row = -1;
    std::int64_t scroll = 0;
    // A stored "12/15" restores scroll position 12 and row 15. A folder without an entry starts on
    // its first row, except in mode 2, where nothing is selected.
    if (!remembered.isEmpty()) {
        scroll = remembered.section(QLatin1Char('/'), 0, 0).toLongLong();
        row = remembered.section(QLatin1Char('/'), 1, 1).toLongLong();
    } else if (modeset != 2 && !FolderitemName.isEmpty()) {
        row = 0;
    }
    // The folder may have shrunk since the position was stored; a row past the end becomes no
    // selection.
    FolderItemListSelected = row < FolderitemName.size() ? row : -1;
    FileList->ScrollPosition(false, scroll);
    FileList->Draw(-1);
}

// Turns a row into its item through FolderItemIndex, whose numbers refer to volumes or to entries
// of Folder, depending on what LoadFolder listed last.
Ref<FolderItem> SingleFileBrowserWin::FolderItemListRetrieve(std::int64_t row) const
{
    // No selection, or a row the arrays do not hold, gives no item.
    if (row < 0 || row >= FolderItemIndex.size())
        return nullptr;
    const std::int64_t index = FolderItemIndex[row];
    if (!Folder)
        return platform::Volume(int(index));
    if (index < 0 || index >= Folder->Count())
        return nullptr;
    return Folder->item(index);
}

// Does nothing for a file, for no selection or for a folder that has vanished since it was listed.
void SingleFileBrowserWin::Openfolder()
{
    const Ref<FolderItem> item = FolderItemListRetrieve(FolderItemListSelected);
    if (item && item->Exists() && item->IsFolder())
        LoadFolder(item, false, 0);
}

// Looks for the name among the rows now listed, ignoring case, and takes the first match. Without
// a match the selection stays as it was.
void SingleFileBrowserWin::SelectItem(const Ref<FolderItem>& item)
{
    if (!item)
        return;
    const QString name = item->Name();
    for (qsizetype row = 0; row < FolderitemName.size(); ++row)
        if (FolderitemName[row].compare(name, Qt::CaseInsensitive) == 0) {
            FileList->listn(true, row);
            FolderItemListSelected = row;
            FileList->Draw(-1);
            return;
        }
}

// Only the number of rows is handed over, and the reload leaves no row selected.
void SingleFileBrowserWin::LoadLocations()
{
    LocationsList->DeleteAllRows(false);
    LocationsList->AddRows(FileBrowserModule::Locations.size());
    LocationsList->listn(false, -1);
    LocationsList->Draw(-1);
}

void SingleFileBrowserWin::LoadLocationshistory()
{
    LocationsListhistory->DeleteAllRows(false);
    // Without a history the list simply stays empty.
    if (FileBrowserModule::historyp)
        LocationsListhistory->AddRows(FileBrowserModule::historyp->Count());
    LocationsListhistory->listn(false, -1);
    LocationsListhistory->Draw(-1);
}

// The extension comes from the field, not from the selected row: with extt "abc" and "Mix"
// returned by namex, the field reads "Mix.abc". An empty extt adds no dot.
void SingleFileBrowserWin::filenametonamefield()
{
    const std::int64_t row = FolderItemListSelected;
    if (row < 0 || row >= FolderitemName.size())
        return;
    QString text = Module1::namex(FolderitemName[row]);
    if (!namfie->extt.isEmpty())
        text += QLatin1Char('.') + namfie->extt;
    namfie->Text(text);
}

void SingleFileBrowserWin::newfoldbutton_asknameevent(const QString&, const QString& name)
{
    // The mend: without a shown folder or a name there is nothing to make.
    if (IsClosed() || !CurrentFolder || name.trimmed().isEmpty())
        return;
    const Ref<FolderItem> item = libpaths::ChildMultiple(CurrentFolder, name, 0, 0);
    if (!item)
        return;
    Globals::CreateAsFolderM(item);
    // The reload has to come first, because SelectItem searches only the listed names and the new
    // folder isn't among them yet.
    LoadFolder(CurrentFolder, false, 0);
    SelectItem(item);
}

void SingleFileBrowserWin::PlayPreview(const Ref<FolderItem>& file)
{
    if (FolderMode || !PreviewPlayer || !file)
        return;
    // The running preview stops before the new file is examined, so a file that gives no usable
    // entry leaves silence rather than the previous sound.
    PreviewPlayer->Reset(false);
    const Ref<plit> entry = platform::New<plit>(Globals::FileToSong(file, false));
    if (entry->Path().isEmpty())
        return;
    PreviewPlayer->OpenFile(file, entry, nullptr);
    // Whether the file could be opened shows only in the player's content; with none, the player
    // is reset again.
    if (PreviewPlayer->HasContent())
        PreviewPlayer->Play();
    else
        PreviewPlayer->Reset(false);
}

void SingleFileBrowserWin::playpreviewset(std::int64_t)
{
    const Ref<FolderItem> item = FolderItemListRetrieve(FolderItemListSelected);
    if (!item || nopreview == 1 || !PreviewPlayer)
        return;
    // Asking again for the item previewed last is settled by the toggle, and a true result means
    // nothing is loaded anew.
    if (togglePreviewOfSameFile(*PreviewPlayer, item, lastfprev))
        return;
    if (item->IsFolder())
        return;
    // Row and item are noted before playing starts, so they are kept even when PlayPreview gives
    // up on the file.
    lastlistn = FolderItemListSelected;
    lastfprev = item;
    PlayPreview(item);
}
