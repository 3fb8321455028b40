// The playlist source list of the sources panel, as far as the program has
// one yet: one row for the current library's library playlist, then one per
// playlist of the library in list order, and the selected row. It counts its
// reloads and selections until the list draws them.
#pragma once

#include "model/lists/plitli.h"
#include "platform/ref.h"
#include "ui/library/tabmodule.h"

#include <QList>

#include <cstdint>

class SourceListbox : public platform::Object {
public:
    // Rebuilds the rows for the current library; row -1 keeps the selection.
    void LoadList(std::int64_t row, bool noRedraw)
    {
        (void)noRedraw;
        rows = {tabmodule::libraryPlaylist()};
        rows.append(tabmodule::curlibp()->playlist);
        if (row != -1)
            listn(false, row);
        ++loads;
    }
    // The row that shows the playlist, 0 when none does.
    std::int64_t listnPlaylist(const platform::Ref<plitli>& playlist) const
    {
        const qsizetype row = rows.indexOf(playlist);
        return row < 0 ? 0 : row;
    }
    // Selects the row; a row outside the list leaves none selected.
    void listn(bool redraw, std::int64_t row)
    {
        (void)redraw;
        selectedRow = row >= 0 && row < rows.size() ? row : -1;
        ++selections;
    }

    QList<platform::Ref<plitli>> rows;
    std::int64_t selectedRow = -1;
    std::int64_t loads = 0;
    std::int64_t selections = 0;
};

namespace mawra {

// The sources panel's playlist source list, while the main window exists.
inline platform::Ref<SourceListbox> playlistmenuc;

} // namespace mawra
