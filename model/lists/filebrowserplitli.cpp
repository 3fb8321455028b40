/*
 * Lists a folder, or the volumes when the location is empty, into arrays that share one index per
 * entry, then makes a song entry from each index. UpdateList empties the entries and loads
 * Locationval; the load either moves to a neighbouring level or fills the arrays from folder
 * snapshots, builds the entries and runs the comparison. Opening a folder or going back sets a new
 * playlist's location first and updates it second, because the update reads the location. Sizes
 * and deep listings found while opening go into FileBrowserModule's dictionaries for later use.
 */
#include "model/lists/filebrowserplitli.h"

#include "base/common/module1.h"
#include "base/common/numbertext.h"
#include "base/files/filelistmbsv.h"
#include "base/files/foitem.h"
#include "base/globals/appstate.h"
#include "base/system/systemqueries.h"
#include "model/files/audiofiletypes.h"
#include "model/library/filebrowserstate.h"
#include "model/library/filebrowserwait.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/text.h"
#include "platform/usercancel.h"
#include "platform/volumes.h"

#include <QFileInfo>

#include <deque>
#include <utility>

using platform::FolderItem;
using platform::Ref;

namespace {

// The wait window opens, and then shows the count again, every 180 ticks.
constexpr std::int64_t progressTicks = 180;
// Files of the two largest "at most" filters that are also too small.
constexpr std::int64_t smallestFile = 51200;
constexpr std::int64_t largeMaximum = -10485761;

bool isVolumeRoot(const FolderItem& folder)
{
    const QString path = folder.NativePath();
    for (int i = 0; i < platform::VolumeCount(); ++i) {
        if (const Ref<FolderItem> volume = platform::Volume(i); volume && volume->NativePath() == path)
            return true;
    }
    return false;
}

// The folder above; nothing above a volume's root folder (the volumes).
Ref<FolderItem> parentOf(const Ref<FolderItem>& folder)
{
    // An empty reference stands for the list of volumes, so going up from a volume's root lands
    // there. The root test comes first, so a root's own Parent() is not asked for.
    return folder && !isVolumeRoot(*folder) ? folder->Parent() : nullptr;
}

// The path a folder has once links are followed, so that one folder
// reached two ways is known as one.
QString canonicalPath(const FolderItem& folder)
{
    // canonicalFilePath() is empty for a path that does not exist; used as it is, it would make
    // all such folders count as one visited folder.
    const QString canonical = QFileInfo(folder.NativePath()).canonicalFilePath();
    return canonical.isEmpty() ? folder.NativePath() : canonical;
}

bool playable(const QString& name)
{
    return FileBrowserModule::alltypes == 1 || AudioFileTypes::IsSupportedL(name);
}

// The size filter: "at least" for a positive minimum, "at most" its
// magnitude for a negative one, the two largest maxima also leaving out
// files under 50 KB.
bool sizeSkipped(std::int64_t size)
{
    // A minimum of -20971520 drops a file of 30000000 bytes, which is over the magnitude, and one
    // of 40000, which is under smallestFile. A minimum of -1048576 is not below largeMaximum and
    // keeps the one of 40000.
    const std::int64_t m = FileBrowserModule::minfilesize;
    if (m > 0)
        return size < m;
    if (m < 0)
        return size > -m || (m < largeMaximum && size < smallestFile);
    return false;
}

// The key of a listed item in the folder-size cache: its folder's absolute
// path, ":" and its name.
QString sizeKey(const Ref<FolderItem>& folder, const QString& name)
{
    // OpenFolder_ stores sizes under this key and makeEntries looks them up, so both must build it
    // here. Without a folder the key is the bare name.
    return folder ? libpaths::AbsolutePathd(folder) + QLatin1Char(':') + name : name;
}

} // namespace

void filebrowserplitli::Location(const Ref<FolderItem>& folder)
{
    Locationval = folder;
    if (folder) {
        locationname = folder->Name();
        locationpath = libpaths::AbsolutePathd(folder);
    } else {
        locationname = QStringLiteral("Computer");
        locationpath = QStringLiteral("computer");
    }
    Name(locationname);
}

void filebrowserplitli::UpdateList(bool goingBack, std::int64_t noDeep)
{
    // Only the entries are cleared here; load() clears the per-entry arrays. Both must start
    // empty, since makeEntries appends and entry n has to match index n of the arrays.
    itemvalue.clear();
    cancelled = 0;
    modeflagt = noDeep;
    LoadFolder(Locationval, goingBack);
    if (cancelled == 1) {
        // A cancelled load leaves no partial list: the location (which the
        // first load may have moved) is listed once more, uncancellable.
        cancelled = 2;
        itemvalue.clear();
        LoadFolder(Locationval, goingBack);
    }
    modeflagt = 0;
}

void filebrowserplitli::LoadFolder(const Ref<FolderItem>& location, bool goingBack)
{
    // Paths left from an earlier load would make this one turn away folders it has not seen yet.
    visited_.clear();
    load(location, goingBack, 0);
    visited_.clear();
}

// Each call deals with one level: it hands over to another level or lists its own. When A holds
// only B, and B only C with its files, opening A lists C and makes C the location.
void filebrowserplitli::load(const Ref<FolderItem>& location, bool goingBack, int depth)
{
    Ref<fileListMBSV> top;
    if (location) {
        top = platform::New<fileListMBSV>(location);
        visited_.insert(canonicalPath(*location));
    }
    timecreatedticks = platform::Ticks();
    // Going back climbs here instead of descending: if the parent holds only the folder just left,
    // a descent would lead straight back into it. At maxDepth the level is listed as it stands.
    if (top && top->Count() > 0 && depth < maxDepth) {
        if (const Ref<FolderItem> sub = singleSubfolder(*top)) {
            // The inner load does the whole work, its location included.
            if (goingBack)
                load(parentOf(location), true, depth + 1);
            else
                load(sub, false, depth + 1);
            // UpdateList passes Locationval itself as location, and the inner load has moved it,
            // so location must not be used after that call.
            return;
        }
    }
    // Set before the listing starts, because progress() takes the folder's name from Locationval.
    Location(location);
    lastlistn = -1;
    totalsize = 0;
    FolderitemName.clear();
    FolderItemsize.clear();
    FolderitemDirectory.clear();
    FolderItemIndex.clear();
    filelistv.clear();
    CurrentFolder = location;
    if (!location)
        listVolumes();
    else
        listFolder(top, goingBack);
    makeEntries(!location);
    // Comes after makeEntries because RemoveN shortens the entries and the arrays together.
    // totalsize is already summed and keeps the bytes of entries removed here.
    if (compMode != 0)
        Compare(CompList());
    minfilesizeset = FileBrowserModule::minfilesize;
}

// Names that begin with a dot are passed over, so a level with a dot file, one subfolder and a
// file that is not playable still counts as single. A second folder or a first playable file
// settles the answer at once.
Ref<FolderItem> filebrowserplitli::singleSubfolder(const fileListMBSV& listing) const
{
    std::int64_t folders = 0;
    std::int64_t last = -1;
    for (std::int64_t i = 0; i < listing.Count(); ++i) {
        const QString name = listing.name(i);
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (listing.Directory(i)) {
            if (++folders == 2)
                return nullptr;
            last = i;
        } else if (playable(name)) {
            return nullptr;
        }
    }
    if (folders != 1)
        return nullptr;
    const Ref<FolderItem> sub = listing.item(last);
    // A link back to a folder this load has seen ends the descent here.
    if (visited_.contains(canonicalPath(*sub)))
        return nullptr;
    return sub;
}

void filebrowserplitli::listVolumes()
{
    for (int i = 0; i < platform::VolumeCount(); ++i) {
        const Ref<FolderItem> volume = platform::Volume(i);
        FolderitemName.append(i == 0 || !volume ? platform::StartupVolumeName : volume->Name());
        filelistv.append(nullptr);
        FolderitemDirectory.append(true);
        FolderItemIndex.append(i);
        FolderItemsize.append(0);
    }
    // With no top snapshot, FolderItemListRetrieve takes the stored indexes as volume numbers.
    Folder = nullptr;
}

void filebrowserplitli::listFolder(const Ref<fileListMBSV>& top, bool goingBack)
{
    using namespace FileBrowserModule;
    std::int64_t clock = platform::Ticks();
    std::int64_t entries = 0;
    const bool deepAllowed = modeflagt == 0 && !goingBack && parentOf(top->folder()) != nullptr;
    // Each queued snapshot with its depth below the top folder.
    std::deque<std::pair<Ref<fileListMBSV>, int>> queue{{top, 0}};
    while (!queue.empty()) {
        const auto [listing, depth] = std::move(queue.front());
        queue.pop_front();
        for (std::int64_t i = 0; i < listing->Count(); ++i) {
            if (!listing->visible(i))
                continue;
            if (entries >= maxfiles) {
                // Emptying the queue ends the outer loop as well; the break alone would go on with
                // the next queued folder.
                queue.clear();
                break;
            }
            const bool folder = listing->Directory(i);
            if (deepAllowed && folder && entirefoldercontents == 1 && Capskey() && Globals::launcheddone) {
                const Ref<FolderItem> sub = listing->item(i);
                const QString path = canonicalPath(*sub);
                if (depth + 1 < maxDepth && !visited_.contains(path)) {
                    // Marked when queued, not when read, so two links to one folder queue it only
                    // once.
                    visited_.insert(path);
                    queue.emplace_back(platform::New<fileListMBSV>(sub), depth + 1);
                }
                // At mode 0 a deep listing shows files without the folders that hold them; at 1 it
                // shows folders alone, and at other values both.
                if (folderListModes1() == 0)
                    continue;
            }
            if (folder || playable(listing->name(i))) {
                if (folderListModes1() == 1 && !folder)
                    continue;
                const auto size = std::int64_t(listing->PhysicalDataLength(i));
                if (!folder && sizeSkipped(size))
                    continue;
                totalsize += size;
                FolderitemName.append(listing->name(i));
                FolderItemsize.append(size);
                FolderitemDirectory.append(folder);
                filelistv.append(listing);
                // The index counts within this snapshot, not within the entries: entry 12 may be
                // item 3 of a subfolder, so it is read together with filelistv.
                FolderItemIndex.append(i);
                ++entries;
            }
            // During the load after a cancel, cancelled is 2, so neither this test nor the one
            // after the loop can take effect.
            if (platform::UserCancelled() && cancelled == 0) {
                cancelled = 1;
                break;
            }
            progress(entries, clock);
        }
        // Items skipped by a continue do not reach the test above; this one covers a folder whose
        // items were all filtered out.
        if (cancelled == 0 && platform::UserCancelled()) {
            cancelled = 1;
            break;
        }
    }
    if (waitwinopen)
        fileBrowserWait().close();
    Folder = top;
}

// The caller keeps the clock between calls. With the clock at 1000, a call at 1180 does nothing,
// one at 1181 opens the window and sets the clock to 1181, and the next to show anything comes at
// 1362 or later.
void filebrowserplitli::progress(std::int64_t entries, std::int64_t& clock) const
{
    const std::int64_t now = platform::Ticks();
    if (now - clock <= progressTicks)
        return;
    clock = now;
    if (FileBrowserModule::waitwinopen)
        fileBrowserWait().progress(Globals::FormatSize(totalsize) + QStringLiteral(" | ") + QString::number(entries));
    else
        fileBrowserWait().open(QStringLiteral("Opening: ") + Locationval->Name() + QStringLiteral("... "));
}

void filebrowserplitli::makeEntries(bool volumes)
{
    for (qsizetype n = 0; n < FolderitemName.size(); ++n) {
        auto song = platform::New<Song>();
        const QString& name = FolderitemName[n];
        const Ref<fileListMBSV>& listing = filelistv[n];
        song->SetTitle(name);
        std::int64_t size = FolderItemsize[n];
        // A total kept from an earlier deep opening replaces the folder's listed length; without
        // one the listed length stays. Volumes have no snapshot and keep 0.
        if (FolderitemDirectory[n] && listing) {
            const auto cached = FileBrowserModule::foldsizedict.constFind(sizeKey(listing->folder(), name));
            if (cached != FileBrowserModule::foldsizedict.constEnd() && *cached)
                size = (*cached)->value;
        }
        song->filesizeSet(size);
        song->rareMade().FileBrowserFileList = listing;
        song->rareMade().FileBrowserFilelistn = FolderItemIndex[n];
        song->rareMade().FileBrowserFileListFolder = FolderitemDirectory[n];
        song->rareMade().FileBrowserFileListVolume = volumes;
        if (listing && listing->folder()) {
            song->par(0, listing->folder()->Name());
            if (const Ref<FolderItem> above = listing->folder()->Parent())
                song->par(1, above->Name());
        }
        song->ext(Module1::namext(name));
        itemvalue.append(platform::New<plit>(song));
    }
}

void filebrowserplitli::RemoveN(std::int64_t n)
{
    if (n < 0 || n >= itemvalue.size())
        return;
    itemvalue.removeAt(n);
    FolderItemIndex.removeAt(n);
    FolderitemName.removeAt(n);
    FolderItemsize.removeAt(n);
    FolderitemDirectory.removeAt(n);
    filelistv.removeAt(n);
}

Ref<FolderItem> filebrowserplitli::FolderItemListRetrieve(std::int64_t n) const
{
    if (n < 0 || n >= FolderItemIndex.size())
        return nullptr;
    if (!Folder)
        return platform::Volume(int(FolderItemIndex[n]));
    // An entry of a deep listing comes from its own subfolder's snapshot,
    // so it is looked up there rather than in the top folder's.
    const Ref<fileListMBSV>& listing = n < filelistv.size() && filelistv[n] ? filelistv[n] : Folder;
    const std::int64_t index = FolderItemIndex[n];
    return index >= 0 && index < listing->Count() ? listing->item(index) : nullptr;
}

std::int64_t filebrowserplitli::folderListModes1()
{
    return platform::KeyState::Shift() ? FileBrowserModule::folderListMode : 0;
}

void filebrowserplitli::Clearfilebrowser()
{
    for (const Ref<plit>& entry : itemvalue) {
        if (entry && entry->oso)
            entry->oso->ClearFileBrowser();
    }
    for (const Ref<fileListMBSV>& listing : filelistv) {
        if (listing)
            listing->Close();
    }
    filelistv.clear();
    Folder = nullptr;
}

Ref<filebrowserplitli> filebrowserplitli::CompList() const { return FileBrowserModule::selectcompare[0]; }

void filebrowserplitli::Compare(const Ref<filebrowserplitli>& other)
{
    // Without a reference listing there is nothing to compare with.
    if (!other)
        return;
    // Runs from the end, since RemoveN moves the later entries down by one.
    for (std::int64_t n = std::int64_t(itemvalue.size()) - 1; n >= 0; --n) {
        bool found = false;
        for (std::int64_t m = 0; m < other->itemvalue.size(); ++m) {
            // The entries' own names: their songs carry no path.
            if (m >= other->FolderitemName.size() || n >= FolderitemName.size())
                continue;
            if (!platform::TextEquals(FolderitemName[n], other->FolderitemName[m]))
                continue;
            if (compMode == 1 || itemvalue[n]->oso->filesizei == other->itemvalue[m]->oso->filesizei)
                found = true;
        }
        // With entries a and b and a reference holding only b, compNot 0 removes a and compNot 1
        // removes b.
        if ((!found && compNot == 0) || (found && compNot == 1))
            RemoveN(n);
    }
}

Ref<filebrowserplitli> filebrowserplitli::OpenFolder(const Ref<FolderItem>& folder) const
{
    const Ref<filebrowserplitli> opened = Module2::NewFileBrowserPlaylist(1);
    opened->Location(folder);
    opened->UpdateList(false, 0);
    return opened;
}

Ref<filebrowserplitli> filebrowserplitli::OpenFolder(std::int64_t n)
{
    Ref<filebrowserplitli> opened = OpenFolder_(n);
    // Getting this playlist back means entry n did not open, as for a file or an item that is
    // gone. The refresh may put another item at n, and the second try opens whatever is there.
    if (opened.get() == this) {
        UpdateList(false, 0);
        opened = OpenFolder_(n);
    }
    return opened;
}

Ref<filebrowserplitli> filebrowserplitli::OpenFolder_(std::int64_t n)
{
    using namespace FileBrowserModule;
    if (n < 0 || n >= FolderitemDirectory.size() || !FolderitemDirectory[n])
        return platform::Self(this);
    const Ref<FolderItem> folder = FolderItemListRetrieve(n);
    if (!folder)
        return platform::Self(this);
    const QString path = libpaths::AbsolutePathd(folder);
    // Only deep listings are stored, so the same two switches guard reading and storing. Option
    // skips just the read, and the new listing then replaces the stored one, as it does when the
    // size filter has changed.
    if (cache() == 1 && !platform::KeyState::Option() && entirefoldercontents == 1 && Capskey()) {
        const Ref<filebrowserplitli> cached = cachedict.value(path);
        if (cached && cached->minfilesizeset == minfilesize)
            return cached;
    }
    const Ref<filebrowserplitli> opened = Module2::NewFileBrowserPlaylist(1);
    opened->Location(folder);
    opened->UpdateList(false, 0);
    if (cancelled != 0)
        return opened;
    if (entirefoldercontents == 1 && Capskey()) {
        if (n < itemvalue.size())
            itemvalue[n]->oso->filesizeSet(opened->totalsize);
        foldsizedict.insert(sizeKey(parentOf(folder), folder->Name()), platform::New<foldsizecont>(opened->totalsize));
        cachedict.insert(path, opened);
    }
    return opened;
}

// From a volume's root the new playlist gets no location and lists the volumes. From the volumes
// there is nothing above, so this playlist is returned.
Ref<filebrowserplitli> filebrowserplitli::GoBack()
{
    if (!CurrentFolder)
        return platform::Self(this);
    const Ref<filebrowserplitli> opened = Module2::NewFileBrowserPlaylist(1);
    opened->Location(parentOf(CurrentFolder));
    opened->UpdateList(true, 0);
    return opened;
}
