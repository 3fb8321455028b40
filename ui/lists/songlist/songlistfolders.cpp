// Going back up from a folder listing, opening the folder of a row, and
// the grouping of the library list.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/songlistcalls.h"

using platform::Ref;

void songListsc::folderBack() { songlistcalls::folderBack.record(this); }

bool songListsc::folderopen()
{
    songlistcalls::folderopen.record(this);
    return false;
}

void songListsc::setGroupingType(const QString& name, const platform::Variant& value)
{
    songlistcalls::setGroupingType.record(this, value.IntegerValue(), 0, name);
}

QString songListsc::selectedGroupingType(const platform::Variant&) const { return {}; }
