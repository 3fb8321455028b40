// The list host's answer to a menu returned to it. The picture list names
// its context menu "web1"; its chosen command (the item text, letter case
// aside) runs on the hosted song list: on the first selected row, on the
// selected rows, on all rows, or on the files of the shown playlist
// (picturelistfiles.cpp). Then the host's owner hears of the menu, whatever
// its name, unless a command ended the handler.
#include "ui/kit/lists/plistertsyd.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "base/files/fileops.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "platform/gui/clipboard.h"
#include "platform/text.h"
#include "platform/usercancel.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/listhost/picturelistcommands.h"
#include "ui/lists/piclistsc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <vector>

using platform::FolderItem;
using platform::Ref;
using picturelistfiles::After;
using picturelistfiles::fileOf;

namespace {

// The entry of the first selected row, or nothing.
Ref<plit> firstSelected(songListsc& list)
{
    const std::int64_t row = list.listn();
    return row == -1 ? nullptr : list.plit(row);
}

void renameTitle(plistertsyd& host, songListsc& list)
{
    const Ref<plit> entry = firstSelected(list);
    if (!entry || !entry->oso)
        return;
    const QString title = Globals::renameThis(entry->oso->titlevalue);
    // The name window answers the empty text when the user cancels; the
    // title stays then.
    if (title.isEmpty())
        return;
    entry->oso->SetTitle(title);
    host.Draw(nullptr, false, false);
}

void copyAddress(songListsc& list)
{
    const Ref<plit> entry = firstSelected(list);
    if (entry && entry->oso)
        platform::clipboard::SetText(entry->oso->path1);
}

void duplicateSelected(songListsc& list)
{
    if (list.listn() == -1)
        return;
    songListsc::Entries copies;
    std::int64_t insertRow = 0;
    for (std::int64_t row = 0; row < list.ListCount(); ++row) {
        const Ref<plit> entry = list.Selected(row) ? list.plit(row) : nullptr;
        if (!entry)
            continue;
        copies.push_back(entry->Duplicate(QString()));
        insertRow = row + 1;
    }
    if (!copies.empty())
        list.bInsertRows(insertRow, copies, false, false, false, false);
}

// Shows the first selected entry's file; whether a selected row was found,
// which ends the handler.
bool showInFinder(songListsc& list)
{
    if (list.listn() == -1)
        return false;
    for (std::int64_t row = 0; row < list.ListCount(); ++row) {
        if (!list.Selected(row))
            continue;
        if (const Ref<FolderItem> file = fileOf(list.plit(row)))
            Globals::Reveal(file, true);
        return true;
    }
    return false;
}

void removeMissing(songListsc& list)
{
    std::vector<std::int64_t> missing;
    for (std::int64_t row = list.ListCount() - 1; row >= 0; --row) {
        const Ref<FolderItem> file = fileOf(list.plit(row));
        if (!file || !file->Exists())
            missing.push_back(row);
    }
    if (!missing.empty())
        list.bRemoveRows(missing, false, false);
}

void refreshThumbs(songListsc& list)
{
    if (list.listn() == -1)
        return;
    const Ref<waitWin> wait = waitWin::instance();
    wait->Construct(QString(), 1);
    wait->ShowModeless();
    if (wait->Main)
        wait->Main->RefreshAll();
    for (std::int64_t row = 0; row < list.ListCount(); ++row) {
        if (list.Selected(row)) {
            const Ref<plit> entry = list.plit(row);
            if (const Ref<FolderItem> file = fileOf(entry))
                picmod::saveThumb(file, entry->oso);
        }
        if (platform::UserCancelled())
            break;
    }
    wait->Closer(0);
    if (list.weblist)
        list.weblist->updThumb();
}

void addToBookmarks(songListsc& list)
{
    const Ref<piclistsc> panel = picwin::bm();
    const Ref<songListsc> bookmarks = panel ? panel->list.Get() : nullptr;
    const Ref<plitli> target = bookmarks && bookmarks->Current ? bookmarks->Current->playlist : nullptr;
    if (!target)
        return;
    for (std::int64_t row = 0; row < list.ListCount(); ++row) {
        const Ref<plit> entry = list.Selected(row) ? list.plit(row) : nullptr;
        if (entry)
            target->AddItem(entry->Duplicate(QString()), false, false);
    }
}

// Runs the command of that text; whether the handler goes on to tell the
// owner.
bool runCommand(plistertsyd& host, songListsc& list, const QString& text)
{
    const auto is = [&](const char* command) { return platform::TextEquals(text, QString::fromUtf8(command)); };
    if (is("Remove"))
        list.RemoveSelected(0);
    else if (is("Rename"))
        renameTitle(host, list);
    else if (is("Duplicate"))
        duplicateSelected(list);
    else if (is("Copy"))
        list.Copy();
    else if (is("Remove Copied"))
        list.RemoveCopied();
    else if (is("Show in Finder"))
        return !showInFinder(list);
    else if (is("Remove Missing"))
        removeMissing(list);
    else if (is("Remove Duplicates"))
        list.RemoveDuplicates(1);
    else if (is("Remove if in folder/file name..."))
        // The answer comes back as the host's action "Remove if".
        Globals::AskForName(QStringLiteral("Remove if"), platform::Self(&host), QString(), nullptr);
    else if (is("Rename by Order..."))
        return picturelistfiles::renameByOrder(list) == After::TellOwner;
    else if (is("Rename as Letter Number..."))
        return picturelistfiles::renameAsLetterNumber(list) == After::TellOwner;
    else if (is("Replace with same Name from..."))
        return picturelistfiles::replaceWithSameName(list) == After::TellOwner;
    else if (is("Refresh Thumbs"))
        refreshThumbs(list);
    else if (is("Copy Address"))
        copyAddress(list);
    else if (is("Add to Bookmarks"))
        addToBookmarks(list);
    return true;
}

} // namespace

void plistertsyd::MenuSelectionev(const Ref<DMenu>& menu)
{
    const bool chosen = menu && menu->SelectedItem() >= 0 && menu->SelectedItem() < std::int64_t(menu->Items.size());
    if (chosen && menu->name == QLatin1String("web1")) {
        const Ref<plisterSuper> hosted = Item;
        if (platform::IsA<songListsc>(hosted)
            && !runCommand(*this, *platform::Cast<songListsc>(hosted), menu->text()))
            return;
    }
    menuselectionev(menu);
}
