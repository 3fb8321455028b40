// The image list panel's files: picture and movie files added to its list,
// and the image playlist cleared, read from and saved to ".zipl" files.
#include "ui/lists/piclistsc.h"

#include "app/system/chooserservice.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/safereplace.h"
#include "model/files/audiofiletypes.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/records/imgplaylistfile.h"
#include "model/songs/songfromfile.h"
#include "platform/exceptions.h"
#include "platform/usercancel.h"
#include "ui/lists/songlistsc.h"

#include <deque>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The name before its last ".", the whole name without one.
QString baseNameOf(const FolderItem& file)
{
    // Only the last dot counts: "a.b.zipl" gives "a.b". A name whose only dot comes first, such as
    // ".zipl", gives the empty text.
    const QString name = file.Name();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

void piclistsc::addFiles(const std::vector<Ref<FolderItem>>& items)
{
    const Ref<songListsc> main = list.Get();
    // A queue rather than recursion: the depth of the tree costs memory only.
    std::deque<Ref<FolderItem>> queue(items.begin(), items.end());
    // Entries gather here and reach the list only after the walk. Cancelling ends the walk but
    // keeps what was found so far.
    songListsc::Entries found;
    picmod::ImportHost& host = picmod::importHost();
    host.openWait();
    while (!queue.empty()) {
        const Ref<FolderItem> item = queue.front();
        queue.pop_front();
        if (!item)
            continue;
        if (item->IsFolder()) {
            // Item() counts from 1, so the loop includes Count() itself. A child that cannot be
            // had is skipped.
            for (int i = 1; i <= item->Count(); ++i) {
                if (Ref<FolderItem> child = item->Item(i))
                    queue.push_back(std::move(child));
            }
            continue;
        }
        if (platform::UserCancelled())
            break;
        // Files whose names begin with a dot are left out. Folders never reach this test, so a
        // folder with such a name is still searched.
        if (!item->Name().startsWith(QLatin1Char('.')) && AudioFileTypes::IsSupportedImage(item->Name())) {
            if (const Ref<plit> entry = Globals::FileToplit(QString(), item, false, main))
                found.push_back(entry);
        }
        if (platform::UserCancelled())
            break;
    }
    // Both the finished and the cancelled walk pass here, and the wait window closes before the
    // list is checked and filled.
    host.closeWait();
    songListsc& target = platform::need(main, "the panel's list");
    target.Addrows(found);
    target.AUtoSizeColumns(2);
}

// Removes the rows through the list control by selecting them all. The playlist object and its
// set-up stay, so the divider's width and the slideshow settings survive.
void piclistsc::ClearPlaylist()
{
    // A running slideshow follows this list's order and selection, so it ends before the rows go.
    Stop();
    songListsc& playlist = platform::need(plist, "the image playlist");
    playlist.SelectAll();
    playlist.RemoveSelected(0);
    playlist.listn(true, -1);
}

void piclistsc::OpenPlaylist(const Ref<FolderItem>& file)
{
    if (!file)
        return;
    // The rows go before the file is opened, so each early return below leaves an empty playlist.
    ClearPlaylist();
    const Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file, false);
    if (!stream) {
        Globals::MessD(QStringLiteral("Unable to open file!"), 0);
        return;
    }
    // Starts as Damaged, so only a reader that reports Read gets past the switch.
    imgplaylistfile::ReadStatus status = imgplaylistfile::ReadStatus::Damaged;
    const Ref<plitli> playlist = imgplaylistfile::Read(stream, status);
    // Closed before the status is looked at, so no return below leaves the stream open.
    stream->Close();
    switch (status) {
    case imgplaylistfile::ReadStatus::NotValid:
        Globals::MessD(QStringLiteral("Not a valid zembrio image plist!"), 0);
        return;
    case imgplaylistfile::ReadStatus::Newer:
        Globals::MessD(QStringLiteral("Unable to open, Image plist version is newer!"), 0);
        return;
    case imgplaylistfile::ReadStatus::Damaged:
        return;
    case imgplaylistfile::ReadStatus::Read:
        break;
    }
    // From here the read has succeeded. The remembered file, the playlist and its view change
    // together, so a later save writes this playlist back to this file.
    savef = file;
    picmod::imglibplist[0] = playlist;
    picmod::imglibplistv[0] = New<plitlivie>(playlist);
    plist->LoadPlaylist(picmod::imglibplistv[0], -1);
}

void piclistsc::SavePlaylist(std::int64_t mode)
{
    // Mode 1 asks for a file every time; other modes ask only while none is remembered.
    if (!savef || mode == 1) {
        const QString proposed = savef ? baseNameOf(*savef) : QStringLiteral("Untitled");
        const Ref<FolderItem> chosen =
            FileBrowserModule::UIGetSaveFolderitem(QStringLiteral("any"), proposed, nullptr, QString(), nullptr);
        // A cancelled chooser writes nothing, whatever file is remembered.
        if (!chosen)
            return;
        savef = chosen;
    }
    const Ref<FolderItem> folder = savef->Parent();
    // The ending is rebuilt instead of appended, so "show" and "show.zipl" both lead to
    // "show.zipl". The target is null when the file has no parent folder, and that is reported
    // below.
    const Ref<FolderItem> target = folder ? folder->Child(baseNameOf(*savef) + imgplaylistfile::extension()) : nullptr;
    if (!target) {
        Globals::MessD(QStringLiteral("Unable to save playlist!"), 0);
        return;
    }
    // Saves what the playlist control currently shows, reached through its view, not picmod's
    // entry.
    const Ref<plitlivie> view = platform::need(plist, "the image playlist").Current;
    const Ref<plitli> playlist = platform::need(view, "the image playlist's view").playlist;
    // The new file takes the old one's place only once it is whole on disk.
    FileReplacement replacement(target);
    if (!replacement.stream()) {
        Globals::MessD(QStringLiteral("Unable to save playlist!"), 0);
        return;
    }
    imgplaylistfile::Write(replacement.stream(), playlist);
    if (!replacement.Commit())
        Globals::MessD(QStringLiteral("Unable to save playlist!"), 0);
}
