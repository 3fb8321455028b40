// The window's song lists brought in line with the current tab's column sets
// and the list text settings.
#include "ui/main/maw.h"

#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "ui/library/tabs/tabclass.h"
#include "ui/lists/columnstore.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

using platform::Ref;

namespace {

// Pushes the global row height, text size and font into the window's four lists, then the column
// set the current tab holds for each. Without a current tab nothing is applied, not even the text
// settings.
void takeSettings(const Ref<songListsc>& list, const Ref<ColumnStore>& columns)
{
    if (!list)
        return;
    list->DefaultRowHeight(Globals::ListRowHeight, Globals::ListRowHeight);
    list->DefaultTextSize = Globals::ListTextSize;
    list->DefaultFont = Globals::ListTextFont;
    if (columns)
        list->UpdateColumns(columns, 0);
}

} // namespace

void maw::Updatecolumns()
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return;
    // The library list's columns are looked up by the view it shows, so the list must exist first.
    if (mawra::tlist)
        takeSettings(mawra::tlist, tab->tlistColumns(mawra::tlist->Current));
    takeSettings(mawra::drawerlist, tab->DrawerListColumns);
    takeSettings(mawra::sublist, tab->SubListColumns);
    takeSettings(mawra::requestsbox, tab->SubListColumns);
}
