/*
 * Paints one location row for either selection state and reorders the shared
 * FileBrowserModule::Locations array in place; Move changes only the array and redraws nothing.
 */
#include "ui/library/filebrowser/locationrows.h"

#include "model/library/filebrowserstate.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/library/locationicons.h"

namespace locationrows {

void Paint(const platform::Ref<GrophicsCustom>& g, const QString& text, bool selected, std::int64_t x,
           std::int64_t y, std::int64_t baseline)
{
    g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    if (const platform::Ref<Pocture>& icon =
            selected ? FileBrowserModule::locationiconsel : FileBrowserModule::Locationicon)
        g->DrawPicture(icon, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    g->DrawStrTC(text, 0, x + 12, y + baseline);
}

std::int64_t Move(std::int64_t from, std::int64_t dropRow)
{
    auto& locations = FileBrowserModule::Locations;
    if (from < 0 || from >= locations.size() || dropRow < 0 || dropRow > locations.size() || from == dropRow)
        return -1;
    const platform::Ref<platform::FolderItem> moved = locations.takeAt(from);
    // Taking the row out shifts every later row up by one, so a downward move loses one: from 1 to
    // drop row 4 inserts at 3, while from 4 to drop row 1 inserts at 1.
    const std::int64_t to = dropRow < from ? dropRow : dropRow - 1;
    locations.insert(to, moved);
    return to;
}

} // namespace locationrows
