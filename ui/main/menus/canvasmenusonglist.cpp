// The song-list menu's submenus among the canvas menus: the folders of a
// row's path, the grouping types, the file options, the marking, the colour
// and the duplicates; the song-list menu itself and its library submenus.
// The song list they act on rides on the top menu's extra (the duplicates
// submenu carries it in its own).
#include "ui/main/menus/canvasmenurows.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "app/library/playlistfiles.h"
#include "ui/dialogs/valuedialogs.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/fileops/fileoperations.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabs/librarymoves.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/listduplicates.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"

using platform::Ref;

namespace canvasmenus {

namespace {

// Null when there is no menu. The callers test the result or work with an empty selection, except
// listDuplicates, which passes it on as it is.
Ref<songListsc> listOf(const MenuRef& menu)
{
    return menu ? menu->extra.ObjectValue<songListsc>() : nullptr;
}

} // namespace

bool folderPath(const MenuRef& m, const MenuRef&)
{
    // The library list must be on screen, and tall enough to be of use.
    const Ref<plistertsyd>& host = mawra::tlistview;
    // The null test must come first, since the other two read the host. A list 79 high brings the
    // library tab forward, one of 80 stays as it is; this happens before the folder is opened, so
    // the browser has a list to show it in.
    if (!host || !host->s_Visibleget() || host->hei < 80)
        tabmodule::setToLibTab();
    FileBrowserModule::openinfilebrowser(m->seltag().ObjectValue<platform::FolderItem>());
    return true;
}

// The fixed texts are tested before the list, so a grouping type whose name equals one of them
// cannot be set from here. The prompt and the type editor open even without a list.
bool groupingType(const MenuRef& m, const MenuRef& top)
{
    const std::int64_t kind = m->extra2.IntegerValue();
    const QString text = m->text();
    const Ref<songListsc> list = listOf(top);
    if (text == QLatin1String("Other...")) {
        const Ref<sc> host = list ? Ref<sc>(list->owner.Get()) : nullptr;
        Globals::AskForName(kind == 0 ? QStringLiteral("Type 1") : QStringLiteral("Type 2"), host, QString(),
                            nullptr);
    } else if (text == QLatin1String("Edit List...")) {
        prefmo::editGroupingTypes(kind);
    } else if (list) {
        // "None" clears the type by passing an empty string; other texts go through unchanged as
        // the type's name. Kind 0 is the one prompted for as "Type 1".
        list->setGroupingType(text == QLatin1String("None") ? QString() : text, kind);
    }
    return false;
}

// The selection is taken once, before the text is tested. Without a list it is empty, yet the
// chosen command still runs.
bool fileOptions(const MenuRef& m, const MenuRef& top)
{
    const Ref<songListsc> list = listOf(top);
    const songListsc::Entries selected = list ? list->Selectedplits() : songListsc::Entries();
    const QString text = m->text();
    if (text == QLatin1String("Move to Trash...")) {
        if (!prefmo::trashplaylist)
            prefmo::trashplaylist = platform::New<plitli>();
        // The trash list is shared and outlives the call, so entries of an earlier choice must go
        // first or they would be offered again. It is filled before movetrashask, which gets no
        // argument.
        prefmo::trashplaylist->Clear();
        for (const Ref<plit>& entry : selected)
            prefmo::trashplaylist->AddItem(entry, true, false);
        FileBrowserModule::movetrashask();
    } else if (text.startsWith(QLatin1String("Add to Conversion List"))) {
        // Entries are appended to what earlier choices gathered; nothing is cleared here. The
        // prefix matches both wordings, and only the longer one also starts the conversion.
        for (const Ref<plit>& entry : selected)
            FileBrowserModule::conversionlist.append(entry);
        if (text == QLatin1String("Add to Conversion List, Convert..."))
            FileBrowserModule::convertListStart();
    } else if (text == QLatin1String("Convert List...")) {
        // Works on the gathered list; the current selection plays no part.
        FileBrowserModule::convertListStart();
    } else if (text == QLatin1String("Move to...")) {
        FileBrowserModule::moveto(0, selected);
    } else if (text == QLatin1String("Copy to...")) {
        FileBrowserModule::copyto(selected);
    }
    return false;
}

bool markAs(const MenuRef& m, const MenuRef& top)
{
    if (const Ref<songListsc> list = listOf(top))
        list->SetMarkedAs(m->SelectedItem(), 0);
    return false;
}

// The colour code is the row less 2: row 2 gives 0, row 5 gives 3, and "None" at row 0 gives -2.
bool songlistColor(const MenuRef& m, const MenuRef& top)
{
    // "None" and a separator come before the first colour code.
    if (const Ref<songListsc> list = listOf(top))
        list->SetColor(m->SelectedItem() - 2);
    return false;
}

bool listDuplicates(const MenuRef& m, const MenuRef&)
{
    // The position is the mode number, "File Size" being 2, so the order must not change. A text
    // not found gives -1 and falls through to the two option switches, which start no listing.
    static const QStringList modes{QStringLiteral("File Name"), QStringLiteral("File Name/Size"),
                                   QStringLiteral("File Size"), QStringLiteral("Full List")};
    const QString text = m->text();
    const std::int64_t mode = modes.indexOf(text);
    if (mode >= 0)
        prefmo::listDuplicates(listOf(m), mode);
    else if (text == QLatin1String("All Libs"))
        Globals::Prefs->intrev(QStringLiteral("dupl all libs"), 0);
    else if (text == QLatin1String("Not"))
        Globals::Prefs->intrev(QStringLiteral("dupl not"), 0);
    return false;
}

bool songlistMenu(const MenuRef& m, const MenuRef&)
{
    // The count and the menu are recorded even when there is no main window to take the choice.
    ++maw::songlistMenuHandOvers;
    maw::songlistMenuHandedOver = m;
    if (const Ref<maw> window = Globals::mainWindow)
        window->songlistMenuMenuDone(m);
    return false;
}

bool moveSongsMenu(const MenuRef& m, const MenuRef&)
{
    // The row number alone names the move, so the submenu's item order must match what the callee
    // expects.
    tabmodule::moveSongsBetweenLibraries(m->SelectedItem());
    return false;
}

bool movePlaylistsMenu(const MenuRef& m, const MenuRef&)
{
    tabmodule::movePlaylistBetweenLibraries(m->SelectedItem());
    return false;
}

} // namespace canvasmenus
