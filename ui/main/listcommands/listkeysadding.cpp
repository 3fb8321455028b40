// List actions that add the library list's selection (or all its rows) to
// the list the playlist panel shows: at the end, in front of the last row
// or at the top, optionally showing the first added entry's transition.
#include "ui/main/listcommands/listkeyactions.h"

#include "ui/main/maw.h"

#include <cstdint>

namespace listkeys {
namespace {

// position 0 the end, -1 in front of the last row, 1 the top; all 1 every
// library row; edit 1 the transition view follows.
template <std::int64_t position, std::int64_t all, std::int64_t edit>
After add(const Context&)
{
    maw::AddFromLibraryToLivePlaylist(position, all, edit);
    return After::TrailingSteps;
}

const Action first[] = {
    {"add selected to Main Playlist", add<0, 0, 0>},
};

const Action more[] = {
    {"add selected to Main Playlist Before Last", add<-1, 0, 0>},
    {"add selected to Main Playlist Top", add<1, 0, 0>},
    {"add selected to Main Playlist (Edit)", add<0, 0, 1>},
    {"add selected to Main Playlist Before Last (Edit)", add<-1, 0, 1>},
    {"add selected to Main Playlist Top (Edit)", add<1, 0, 1>},
    {"add all to Main Playlist", add<0, 1, 0>},
    {"add all to Main Playlist Top", add<1, 1, 0>},
};

} // namespace

std::span<const Action> firstAddingAction() { return first; }
std::span<const Action> moreAddingActions() { return more; }

} // namespace listkeys
