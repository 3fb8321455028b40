#include "model/lists/songlistsview.h"

namespace {

SongListsView noLists;
SongListsView* installedLists = nullptr;

} // namespace

SongListsView& songListsView() { return installedLists ? *installedLists : noLists; }

SongListsView* setSongListsView(SongListsView* view)
{
    SongListsView* const before = installedLists;
    installedLists = view;
    return before;
}
