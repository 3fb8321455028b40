#include "model/lists/songlistsview.h"

namespace {

SongListsView none;
SongListsView* installed = nullptr;

} // namespace

SongListsView& songListsView() { return installed ? *installed : none; }

SongListsView* setSongListsView(SongListsView* view)
{
    SongListsView* const before = installed;
    installed = view;
    return before;
}
