// The file browser's listing options: the settings turned into the working
// values that folder listings read, the clean-up of idle listings, and the
// names locations show.
#include "model/library/filebrowserstate.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefvalue.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/songlistsview.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>

namespace FileBrowserModule {

namespace {

// The sizes of the "file min file size" entries 1 to 5 (at most, negative)
// and 7 to 11 (at least): 50 KB, 512 KB, 10 MB, 100 MB and 250 MB.
constexpr std::array<std::int64_t, 5> sizeSteps{51200, 524288, 10485760, 104857600, 262144000};
// The entries of one listing for "file browser limit" 0 to 3.
constexpr std::array<std::int64_t, 4> limits{1000, 5000, 50000, 100000};
// A listing loaded this many ticks ago or more may be freed (two minutes).
constexpr std::int64_t idleTicks = 7200;

// The size of "file min file size" v: 1 to 5 the negative "at most" sizes,
// 7 to 11 the positive "at least" ones; any other value no filter.
std::int64_t minimumSize(std::int64_t v)
{
    const bool atLeast = v >= 7;
    const std::int64_t w = atLeast ? v - 6 : v;
    if (w < 1 || w > std::int64_t(sizeSteps.size()))
        return 0;
    const std::int64_t size = sizeSteps[std::size_t(w - 1)];
    return atLeast ? size : -size;
}

} // namespace

void updateopts()
{
    alltypes = int(Globals::PrefInt("file all file types", 0));
    entirefoldercontents = int(Globals::PrefInt("file entire contents", 0));
    minfilesize = minimumSize(Globals::PrefInt("file min file size", 0));
    // Other values leave the limit as it is.
    const std::int64_t limit = Globals::PrefInt("file browser limit", 2);
    if (limit >= 0 && limit < std::int64_t(limits.size()))
        maxfiles = limits[std::size_t(limit)];
}

std::int64_t cache() { return Globals::PrefInt("file browser cache", 0); }

void clean()
{
    const platform::Ref<plitli> shown = songListsView().libraryPlaylist();
    const auto inUse = [&](const platform::Ref<filebrowserplitli>& list) {
        if (platform::Ticks() - list->timecreatedticks < idleTicks)
            return true;
        if (list == shown || list == Globals::filebrowserlist)
            return true;
        if (std::find(selectcompare.begin(), selectcompare.end(), list) != selectcompare.end())
            return true;
        return std::find(cachedict.cbegin(), cachedict.cend(), list) != cachedict.cend();
    };
    for (qsizetype i = prevLists.size() - 1; i >= 0; --i) {
        const platform::Ref<filebrowserplitli> list = prevLists[i];
        if (list && inUse(list))
            continue;
        if (list)
            list->Clearfilebrowser();
        prevLists.removeAt(i);
    }
}

QString FileBrowserFolderItemName(const platform::Ref<platform::FolderItem>& item)
{
    return item ? item->Name() : QStringLiteral("Computer");
}

} // namespace FileBrowserModule
