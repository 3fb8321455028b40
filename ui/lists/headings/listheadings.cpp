/*
 * Connects three column headings to their lists: a heading asks for its column set, passes on
 * button presses and width changes, and may follow the list's sideways scrolling. A new width goes
 * first into the current tab's set and then to the list through UpdateColumns, so the list is
 * handed a set that already holds it. Sets and lists are looked up through globals at each call.
 */
#include "ui/lists/headings/listheadings.h"

#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "ui/library/librarycontainer.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// The widths live in the tab's sets, which are written with the tabs.
void widen(const Ref<ColumnStore>& set, std::int64_t column, std::int64_t width)
{
    set->ColumnWidth(column, int(width));
}

// A list without a host counts as not scrolling.
bool hostScrolls(const Ref<plistertsyd>& host) { return host && host->UseHorizontalScrollbar; }

} // namespace

Ref<ColumnStore> tlistheader::GetColumnse()
{
    // With no list yet, the tab is asked with null.
    return Globals::ctab->tlistColumns(mawra::tlist ? mawra::tlist->Current : nullptr);
}

void tlistheader::HeadingButtonPressed() { mawra::tlist->HeadingButton(); }

bool tlistheader::ScrollbarAvailable() { return hostScrolls(mawra::tlistview); }

std::int64_t tlistheader::ScrollPosition() { return mawra::tlist->HScrollPosition(); }

void tlistheader::UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t hold)
{
    widen(GetColumnse(), column, width);
    mawra::tlist->UpdateColumns(GetColumnse(), hold);
}

Ref<ColumnStore> sublistheadersc::GetColumnse() { return Globals::ctab->SubListColumns; }

void sublistheadersc::HeadingButtonPressed() { mawra::sublist->HeadingButton(); }

bool sublistheadersc::ScrollbarAvailable() { return hostScrolls(mawra::sublistview); }

std::int64_t sublistheadersc::ScrollPosition() { return mawra::sublist->HScrollPosition(); }

void sublistheadersc::UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t hold)
{
    widen(GetColumnse(), column, width);
    // One fetched set serves both lists, so their columns stay aligned.
    const Ref<ColumnStore> set = GetColumnse();
    mawra::sublist->UpdateColumns(set, hold);
    mawra::requestsbox->UpdateColumns(set, hold);
}

Ref<ColumnStore> drawerlistheader::GetColumnse() { return Globals::ctab->DrawerListColumns; }

void drawerlistheader::HeadingButtonPressed() { mawra::drawerlist->HeadingButton(); }

// The hold value is unnamed because the drawer list is given 0 in its place.
void drawerlistheader::UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t)
{
    widen(Globals::ctab->DrawerListColumns, column, width);
    mawra::drawerlist->UpdateColumns(Globals::ctab->DrawerListColumns, 0);
}
