// Going back up from a folder listing or a grouping level, opening the
// folder or link of a row of the library list, and the grouping types of
// the selected entries.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "model/library/folderstructure.h"
#include "ui/library/hdcontplitli.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

void songListsc::folderBack()
{
    const Ref<plitli> shown = Current->playlist;
    if (auto* folder = dynamic_cast<filebrowserplitli*>(shown.get())) {
        // The folder above comes back with the view it was left in.
        LoadPlaylist(FileBrowserModule::GetViewStore(folder->GoBack(), true), -1);
        return;
    }
    if (auto* content = dynamic_cast<hdcontplitli*>(shown.get())) {
        content->Goback();
        Load(-1);
        return;
    }
    const Ref<plitli> parent = shown->Parent;
    if (!parent)
        return;
    // A level of the library's grouping or folder tree: its parent's stored
    // view, made and stored on the first way back.
    const Ref<platform::Dictionary>& views = LibFunctions::GroupPlaylistViewDict;
    Ref<plitlivie> view;
    if (views->HasKey(parent))
        view = views->Value(parent).ObjectValue<plitlivie>();
    if (!view) {
        view = platform::New<plitlivie>(parent);
        views->SetValue(parent, view);
    }
    LoadPlaylist(view, -1);
}

bool songListsc::folderopen()
{
    if (this != mawra::tlist.get() || listn() == -1)
        return false;
    const std::int64_t row = listn();
    const Ref<::plit> entry = plit(row);
    // A row without an entry (rows older than the playlist or listing they
    // show) opens nothing; the caller goes on with its own action.
    if (!entry)
        return false;
    const Ref<plitli> shown = Current->playlist;
    if (auto* listing = dynamic_cast<filebrowserplitli*>(shown.get())) {
        // The first selected row decides, however many rows are selected.
        if (entry->oso->rare().FileBrowserFileListFolder) {
            const Ref<filebrowserplitli> sub = listing->OpenFolder(VisibleItem[std::size_t(row)]);
            LoadPlaylist(FileBrowserModule::GetViewStore(sub, true), -1);
            return true;
        }
    }
    const bool single = Selcount() == 1;
    if (single && entry->PlaylistLink) {
        LoadPlaylist(entry->PlaylistLink, -1);
        return true;
    }
    if (single && entry->searchLink == 1) {
        PlaylistLink(entry);
        return true;
    }
    if (!Globals::ctab->ShowLibrarySub[4])
        return false;
    panelhost::Host().LoadTrackPreview(entry, true);
    mawra::LastPreviewWasSubValue = false;
    return true;
}

void songListsc::setGroupingType(const QString& name, const platform::Variant& which)
{
    const bool first = which.IntegerValue() == 0;
    // The value goes to the song, so every list showing it shows the new
    // type.
    for (const Ref<::plit>& entry : plits()) {
        if (first)
            entry->gtype(name);
        else
            entry->gtypeB(name);
    }
    Load(-1);
}

QString songListsc::selectedGroupingType(const platform::Variant& which) const
{
    const bool first = which.IntegerValue() == 0;
    QString result;
    // Reading the selection asks the base list, whose row queries are not
    // const; nothing is changed.
    for (const Ref<::plit>& entry : const_cast<songListsc*>(this)->plits()) {
        const QString value = first ? entry->gtype() : entry->gtypeB();
        if (value.isEmpty())
            return {};
        if (!result.isEmpty() && !platform::TextEquals(value, result))
            return {};
        result = value;
    }
    return result;
}
