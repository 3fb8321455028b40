// The song lists' context click: the clicked field's text goes with the
// main window's song-list menu.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/registry/panelhost.h"

bool songListsc::OpenContextMenu(const platform::Ref<plistertsyd>& host, std::int64_t row, std::int64_t column,
                                 std::int64_t localX, std::int64_t localY)
{
    if (!host || !host->RightClick())
        return false;
    std::int64_t key = 0;
    if (column != -1 && column >= 0 && column < ColumnNameStore.size()) {
        // A column may stack several names, one to a line. The height of the click picks the line,
        // and a click outside the names leaves key at 0.
        const std::int64_t line = moniKolumniY(localY);
        const auto& names = ColumnNameStore[column]->names;
        if (line >= 0 && line < names.size())
            key = names[line];
    }
    // The text stays empty for row -1 or a row without an entry, and the menu is requested all the
    // same.
    QString text;
    if (row != -1)
        if (const platform::Ref<::plit> entry = plit(row))
            text = entry->ValueByKey(key);
    panelhost::Host().songlistMenu(Left() + mousex, Top() + mousey, row, platform::Self(this), column, localX, localY, text);
    return true;
}
