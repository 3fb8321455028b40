// The "File Browser" window's preview: the file list's current row played
// on the window's own deck object, shown in the prelisten strip, which the
// 100 ms timer keeps current and rewinds once the file has played to its
// end. Nothing of it exists in first-launch mode.
#include "ui/library/filebrowserwin.h"

#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/library/filebrowser/previewtoggle.h"

using platform::FolderItem;
using platform::Ref;

void FileBrowserWin::playpreviewset(std::int64_t)
{
    const std::int64_t row = FileList->listn();
    if (row < 0 || FirstLaunch || !preview->player)
        return;
    const Ref<FolderItem> item = FolderItemListRetrieve(row);
    if (!item || !item->Exists())
        return;
    if (togglePreviewOfSameFile(*PreviewPlayer, item, lastfprev))
        return;
    if (item->IsFolder())
        return;
    lastlistn = row;
    lastfprev = item;
    PlayPreview(item);
}

void FileBrowserWin::PlayPreview(const Ref<FolderItem>& file)
{
    PreviewPlayer->Reset(false);
    const Ref<Song> song = Globals::FileToSong(file, false);
    if (!song)
        return;
    const Ref<plit> entry = platform::New<plit>(song);
    if (entry->Path().isEmpty())
        return;
    PreviewPlayer->OpenFile(file, entry, nullptr);
    if (PreviewPlayer->HasContent())
        PreviewPlayer->Play();
    else
        PreviewPlayer->Reset(false);
}

void FileBrowserWin::Timer1_Action()
{
    if (FirstLaunch || IsClosed() || !preview->player)
        return;
    preview->Update();
    if (PreviewPlayer->HasContent() && PreviewPlayer->TheItem &&
        PreviewPlayer->Position(0) >= PreviewPlayer->Duration())
        PreviewPlayer->Position(true, false, 0, 0.0);
}
