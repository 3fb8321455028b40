/*
 * Turns files and folders into list entries in two stages, finding and making. The collecting
 * scans fill three parallel lists that name a file by index, and Finish reads them through
 * found(), looks each file up by its URL path among the library's tracks and empties the lists.
 * Parse takes the shorter way: its scan makes entries straight into ItemValue. Items, Ubound and
 * AddAllToLibrary see ItemValue alone, so they have results only after Finish or a scan that does
 * not collect.
 */
#include "app/library/import/drops/filedropparser.h"

#include "model/files/audiofiletypes.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/songs/songfromfile.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/gui/dragitem.h"
#include "platform/thread.h"
#include "base/files/filelistmbsv.h"
#include "app/system/threadsuiclass.h"
#include "model/library/libfunctions.h"
#include "model/library/tabmodule.h"

#include <QFileInfo>
#include <QSet>

#include <deque>

using platform::FolderItem;
using platform::Ref;

namespace {

// Progress window messages: 1 show, 4 a file found (with the flag: finding
// is over), 5 a file processed, 6 the total to process.
void post(std::int64_t kind, bool flag = false, std::int64_t number = 0)
{
    // Without a progress window the messages are dropped and the scans run just the same.
    if (Globals::threadsuip)
        Globals::threadsuip->add(kind, flag, number, QString(), nullptr, {});
}

// A folder reached through a symbolic link: not entered when met inside a
// scanned folder.
bool linkedFolder(const Ref<FolderItem>& item) { return QFileInfo(item->NativePath()).isSymLink(); }

// Depth counts from 0 for the item handed over: a file directly in that folder has depth 1, an
// item at depth 6 is still handled and one at depth 7 is not.
constexpr std::int64_t deepest = 6;

// The folder a folder item resolves to, links followed.
QString resolvedFolder(const Ref<FolderItem>& folder)
{
    // The canonical path is empty when the path cannot be resolved. The native path then stands
    // in, or all such folders would share one empty identity and only the first would be walked.
    const QString canonical = QFileInfo(folder->NativePath()).canonicalFilePath();
    return canonical.isEmpty() ? folder->NativePath() : canonical;
}

} // namespace

void FileDropParser::addFound(const Ref<FolderItem>& file)
{
    // The three lists grow together so that one index fits them all; the null listing and the 0
    // are fillers.
    filesf.append(file);
    FilesFileList.append(nullptr);
    FilesIndex.append(0);
}

void FileDropParser::addFound(const Ref<fileListMBSV>& listing, std::int64_t index)
{
    // The null marks a file named by its listing. Only the listing and the index are kept, and
    // found() fetches the item when it is needed.
    filesf.append(nullptr);
    FilesFileList.append(listing);
    FilesIndex.append(index);
}

Ref<FolderItem> FileDropParser::found(qsizetype i) const
{
    if (const Ref<FolderItem>& file = filesf[i])
        return file;
    // value() gives a default for an index beyond the list, so listing lists shorter than filesf
    // yield null instead of an invalid access.
    const Ref<fileListMBSV>& listing = FilesFileList.value(i);
    return listing ? listing->item(FilesIndex.value(i)) : nullptr;
}

void FileDropParser::ParseFileFolderMultiple(const QList<Ref<FolderItem>>& list)
{
    if (list.isEmpty())
        return;
    // Taking from the front and adding at the back gives the level order: for A and B handed over,
    // with A1 inside A, the walk goes A, B, A1.
    std::deque<Ref<FolderItem>> queue(list.begin(), list.end());
    // The folders walked so far, by the folder they resolve to: a folder met
    // again (handed over twice, inside another one handed over, or through a
    // link handed over) is not walked a second time. Folders reached through
    // a link inside a walked folder are not entered at all.
    QSet<QString> walked;
    post(1);
    while (!queue.empty()) {
        const Ref<FolderItem> item = std::move(queue.front());
        queue.pop_front();
        if (item && item->Exists()) {
            if (!item->IsFolder()) {
                if (AudioFileTypes::IsSupportedL(item)) {
                    addFound(item);
                    post(4);
                }
            } else if (const QString identity = resolvedFolder(item); !walked.contains(identity)) {
                walked.insert(identity);
                const auto listing = platform::New<fileListMBSV>(item);
                for (std::int64_t i = 0; i < listing->Count(); ++i) {
                    const Ref<FolderItem> entry = listing->item(i);
                    if (entry->IsFolder()) {
                        // Links are tested here and not when an item leaves the queue, because
                        // there a folder handed over as a link could not be told from one met
                        // inside a folder.
                        if (!linkedFolder(entry))
                            queue.push_back(entry);
                    } else if (AudioFileTypes::IsSupportedL(entry) && entry->Exists()) {
                        // A link that leads nowhere is passed over like a
                        // file of another kind.
                        addFound(listing, i);
                        post(4);
                    }
                    // The files found up to the stop stay in the list, and the folders still
                    // queued are dropped.
                    if (Globals::StopFileImportThread)
                        return;
                }
            }
        }
        platform::YieldToNextThread();
    }
}

void FileDropParser::ParseFileFolder(const Ref<FolderItem>& item, std::int64_t depth, bool collect, bool report)
{
    if (depth > deepest || !item || !item->Exists())
        return;
    if (item->IsFolder()) {
        if (depth > 0 && linkedFolder(item))
            return;
        // Item counts from 1, unlike the listing used by the breadth-first scan, which counts from
        // 0.
        const int count = item->Count();
        for (int i = 1; i <= count; ++i) {
            ParseFileFolder(item->Item(i), depth + 1, collect, report);
            // The flag is tested after each child, so once it is set the calls return level by
            // level without starting another child.
            if (Globals::StopFileImportThread)
                return;
            platform::YieldToNextThread();
        }
        return;
    }
    if (collect) {
        if (AudioFileTypes::IsSupportedL(item)) {
            addFound(item);
            if (report)
                post(4);
        }
        return;
    }
    // A file that gives no entry is left out, which keeps ItemValue free of nulls; AddAllToLibrary
    // dereferences its elements untested.
    if (const Ref<plit> entry = Globals::FileToplit(QString(), item, true, nullptr))
        ItemValue.append(entry);
}

void FileDropParser::Parse(const Ref<platform::DragItem>& drag)
{
    if (!drag)
        return;
    for (const Ref<FolderItem>& file : drag->files) {
        if (file && file->Exists())
            filesf.append(file);
        platform::YieldToNextThread();
    }
    const QList<Ref<FolderItem>> dropped = filesf;
    for (const Ref<FolderItem>& item : dropped)
        ParseFileFolder(item, 0, false, false);
}

void FileDropParser::FinishFinding() { post(4, true); }

void FileDropParser::Finish(bool showProgress)
{
    if (showProgress)
        post(6, false, filesf.size());
    for (qsizetype i = 0; i < filesf.size(); ++i) {
        const Ref<FolderItem> file = found(i);
        const QString key = file ? file->URLPath() : QString();
        const Ref<platform::Dictionary>& known = tabmodule::trackdict();
        bool made = false;
        if (!key.isEmpty() && known->HasKey(key)) {
            // A known song gets a new entry in addeditems but none in ItemValue, so
            // AddAllToLibrary does not add it a second time.
            addeditems.append(platform::New<plit>(known->Value(key).ObjectValue<Song>()));
            made = true;
        } else if (const Ref<plit> entry = Globals::FileToplit(key, file, true, nullptr)) {
            addeditems.append(entry);
            ItemValue.append(entry);
            made = true;
        }
        if (made) {
            if (showProgress)
                post(5);
            if (Globals::StopFileImportThread)
                break;
        }
        platform::YieldToNextThread();
    }
    // All three are emptied together, also after a stop, so that the indexes of a later scan line
    // up again.
    filesf.clear();
    FilesFileList.clear();
    FilesIndex.clear();
}

Ref<plit> FileDropParser::Items(std::int64_t index) const { return platform::At(ItemValue, index); }

void FileDropParser::AddAllToLibrary()
{
    for (const Ref<plit>& entry : ItemValue) {
        LibFunctions::AddTrackToDB(entry->oso, false, false, 0);
        platform::YieldToNextThread();
    }
}
