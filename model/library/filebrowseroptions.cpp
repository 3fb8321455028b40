// The file browser's listing options: the settings turned into the working
// values that folder listings read, and the names locations show.
#include "model/library/filebrowserstate.h"

#include "base/settings/prefs.h"
#include "model/lists/filebrowserplitli.h"

#include <array>

namespace FileBrowserModule {

namespace {

// The sizes of the "file min file size" entries 1 to 5 (at most) and 7 to
// 11 (at least): 50 KB, 512 KB, 10 MB, 100 MB and 250 MB.
constexpr std::array<std::int64_t, 5> sizeSteps{51200, 524288, 10485760, 104857600, 262144000};
// The entries of one listing for "file browser limit" 0 to 3.
constexpr std::array<std::int64_t, 4> limits{1000, 5000, 50000, 100000};

} // namespace

void updateopts()
{
    const auto setting = [](const char* key, std::int64_t fallback) {
        return Globals::Prefs ? Globals::Prefs->Int(QString::fromLatin1(key), fallback) : fallback;
    };
    const std::int64_t size = setting("file min file size", 0);
    minfilesize = 0;
    maxfilesize = 0;
    if (size >= 1 && size <= 5) {
        maxfilesize = sizeSteps[std::size_t(size - 1)];
        // The two largest maxima also leave out the smallest files.
        if (size >= 4)
            minfilesize = sizeSteps[0];
    } else if (size >= 7 && size <= 11) {
        minfilesize = sizeSteps[std::size_t(size - 7)];
    }
    const std::int64_t limit = setting("file browser limit", 2);
    maxfiles = limits[std::size_t(limit >= 0 && limit < std::int64_t(limits.size()) ? limit : 2)];
    allfiletypes = setting("file all file types", 0) == 1;
    entirecontents = setting("file entire contents", 0) == 1;
    cache = setting("file browser cache", 0) == 1;
}

QString FileBrowserFolderItemName(const platform::Ref<platform::FolderItem>& item)
{
    return item ? item->Name() : QStringLiteral("Computer");
}

} // namespace FileBrowserModule
