// The window's lists brought in line with the list text settings (font,
// text size, line height; the source list's own size and height) and the
// current tab's column sets: a row is one line high when the first column
// shows one tag, else that many lines and 0.4 of a line more. The layout
// pass runs it each time; the headings are read anew on their own.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "composition/complayerlist.h"
#include "ui/composition/view/complayerview.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/columnsc.h"
#include "base/values/columnstore.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

std::int64_t lines(const Ref<ColumnStore>& columns) { return columns ? columns->Rows() : 0; }

// A list divides by its row height: a setting of 0 or less (not yet read,
// or broken) gives rows of one pixel instead of a crash.
std::int64_t atLeastOne(std::int64_t height) { return std::max<std::int64_t>(1, height); }

void rowsFor(plister& list, const Ref<ColumnStore>& columns)
{
    list.DefaultRowHeight(atLeastOne(Globals::ListRowHeight),
                          atLeastOne(maw::RowHeightForLines(lines(columns), Globals::ListRowHeight)));
}

void listText(plister& list)
{
    list.DefaultTextSize = Globals::ListTextSize;
    list.DefaultFont = Globals::ListTextFont;
}

std::int64_t listZoomed(std::int64_t value) { return std::int64_t(std::trunc(double(value) * ProGrophics::guizoom2)); }

void fitColumns(const Ref<songListsc>& list, const Ref<ColumnStore>& columns, bool fit)
{
    if (!list || !columns)
        return;
    if (fit)
        columns->Resize(list->Width(), 18);
    list->UpdateColumns(columns, 0);
}

void redrawColumnHeading(const Ref<columnsc>& heading)
{
    if (heading)
        heading->Draw(nullptr, false, false);
}

void redrawHeadings()
{
    if (const Ref<LibraryContainer>& library = mawra::libraryarea) {
        redrawColumnHeading(library->ListHeading);
        redrawColumnHeading(library->DrawerListHeading);
    }
    if (const Ref<PlaylistContainer>& playlist = mawra::playlistarea)
        redrawColumnHeading(playlist->subListHeading);
}

void updateScrollbar(const Ref<plistertsyd>& host)
{
    if (host)
        host->UpdateScrollbar();
}

} // namespace

std::int64_t maw::RowHeightForLines(std::int64_t lines, std::int64_t lineHeight)
{
    if (lines == 1)
        return lineHeight;
    return std::int64_t(std::trunc(double(lineHeight) * (double(lines) + 0.4)));
}

void maw::Updatecolumns()
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    const Ref<songListsc>& library = mawra::tlist;
    const Ref<songListsc>& drawer = mawra::drawerlist;
    const Ref<songListsc>& playlist = mawra::sublist;
    const Ref<songListsc>& requests = mawra::requestsbox;
    const Ref<ColumnStore> libraryColumns = library ? tab->tlistColumns(library->Current) : nullptr;

    if (library) {
        rowsFor(*library, libraryColumns);
        listText(*library);
    }
    if (drawer) {
        rowsFor(*drawer, tab->DrawerListColumns);
        listText(*drawer);
    }
    for (const Ref<BrowserClass>& browser : mawra::browser)
        if (browser)
            browser->updateheights();
    // The locations list follows the drawer list's rows.
    if (auto* locations = dynamic_cast<plister*>(mawra::locationslist.get())) {
        rowsFor(*locations, tab->DrawerListColumns);
        listText(*locations);
    }
    if (playlist) {
        rowsFor(*playlist, tab->SubListColumns);
        listText(*playlist);
    }
    if (requests)
        rowsFor(*requests, tab->SubListColumns);
    if (const Ref<SourceListbox>& sources = mawra::playlistmenuc) {
        sources->DefaultRowHeight(-1, atLeastOne(Globals::SourceRowHeight));
        sources->DefaultTextSize = Globals::SourceTextSize;
        sources->DefaultFont = Globals::ListTextFont;
    }

    // The composition and alternative deck views draw at the interface zoom.
    const std::int64_t zoomedSize = listZoomed(Globals::ListTextSize);
    const std::int64_t zoomedLine = atLeastOne(listZoomed(Globals::ListRowHeight));
    for (const Ref<complayerview>& view : playbackOptions::complview) {
        if (!view)
            continue;
        for (const Ref<compLayerList>& list : {view->partlist, view->filelist, view->foldlist}) {
            if (!list)
                continue;
            list->DefaultTextSize = zoomedSize;
            list->DefaultRowHeight(-1, zoomedLine);
            list->OneRowHeight = zoomedLine;
            if (list->ColumnWidthStore.empty())
                list->ColumnWidthStore.resize(1);
            list->ColumnWidthStore[0] = list->Width;
        }
    }
    const auto altList = [&](const Ref<deckaltviewsc>& view) {
        if (!view || !view->list)
            return;
        view->list->DefaultTextSize = zoomedSize;
        view->list->DefaultRowHeight(atLeastOne(Globals::ListRowHeight), zoomedLine);
        view->list->OneRowHeight = zoomedLine;
    };
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        altList(view);
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten)
        altList(view);

    // Column widths: fitted to the list unless it scrolls sideways; the
    // drawer list always, Requests with the main playlist's widths.
    fitColumns(library, libraryColumns, !tab->LibraryHorizontalScroll);
    fitColumns(playlist, tab->SubListColumns, !tab->autolisthorizontalscroll);
    if (tab->DrawerListColumns && drawer)
        tab->DrawerListColumns->Resize(drawer->Width(), 18);
    if (requests && tab->SubListColumns)
        requests->UpdateColumns(tab->SubListColumns, 0);
    if (drawer && tab->DrawerListColumns)
        drawer->UpdateColumns(tab->DrawerListColumns, 0);

    updateScrollbar(mawra::playlistmenucview);
    updateScrollbar(mawra::tlistview);
    updateScrollbar(mawra::sublistview);
    updateScrollbar(mawra::DrawerListview);
    if (requests)
        listText(*requests);
    redrawHeadings();
}

void maw::LoadHeadings()
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    const Ref<songListsc>& library = mawra::tlist;
    const Ref<songListsc>& drawer = mawra::drawerlist;
    const Ref<songListsc>& playlist = mawra::sublist;
    const Ref<songListsc>& requests = mawra::requestsbox;
    if (playlist && tab->SubListColumns)
        playlist->UpdateColumns(tab->SubListColumns, 0);
    if (library)
        if (const Ref<ColumnStore> columns = tab->tlistColumns(library->Current))
            library->UpdateColumns(columns, 0);
    if (requests && tab->SubListColumns)
        requests->UpdateColumns(tab->SubListColumns, 0);
    if (drawer && tab->DrawerListColumns)
        drawer->UpdateColumns(tab->DrawerListColumns, 0);
    redrawHeadings();
    for (const Ref<songListsc>& list : {drawer, library, playlist, requests})
        if (list)
            list->Draw(-1);
}
