// The iTunes library reader: the start-up gives it the library file and the
// file's date at its last reading, then has it read the file. Reading the
// file into songs and playlists comes with the iTunes import; until then a
// read only counts itself.
#pragma once

#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>
#include <optional>

class iTunesBaseLibrary : public platform::Object {
public:
    // Reads LibraryFile when it changed since LastXMLDate (every time when
    // there is no date).
    void ParseLibraryFile(bool songs, bool playlists, bool quiet);

    platform::Ref<platform::FolderItem> LibraryFile;
    // Nothing until a reading's date is known.
    std::optional<platform::Date> LastXMLDate;
    std::int64_t reads = 0;
};
