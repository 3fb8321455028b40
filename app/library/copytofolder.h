// Copying (or moving) the audio files of a playlist's entries into a base
// folder, one folder level per artist and album by one of four schemes. The
// folder names come from tags, so they are made safe first: "/", ":" and
// NUL cannot name a level above or beside the base folder, and leading dots
// neither hide a level nor climb out with ".."; every target is checked to
// lie inside the base folder. Main thread only, one entry after the other.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class plit;

namespace copytofolder {

struct Options {
    // 0 "Artist - Album", 1 artist folder holding album folder, 2 artist,
    // 3 album; any other: no target folder.
    std::int64_t scheme = 0;
    // Albums several artists share go under the artist "VA".
    bool compilations = false;
    // No copy when an identical file already lies in the target folder.
    bool duplicates = false;
    // Point each song at its new file.
    bool update = false;
    // Move instead of copy.
    bool move = false;
    // Delete each source once the copy compares equal byte for byte; then
    // tidy the folder it came from.
    bool deleteOriginal = false;
};

struct Counts {
    // Entries whose audio file was not found.
    std::int64_t missing = 0;
    // Entries whose source was to be deleted but whose copy did not verify.
    std::int64_t failed = 0;
};

// One level's name from an artist or album tag: "/" and ":" become "-", NUL
// goes, leading dots go; what is left empty (also "." and "..") becomes the
// fallback ("Unknown Artist" or "Unknown Album").
QString levelName(const QString& tag, const QString& fallback);

// The item lies below the folder (after resolving links of what exists).
bool liesInside(const platform::Ref<platform::FolderItem>& folder, const platform::Ref<platform::FolderItem>& item);

// The target folder for the names by the scheme, made when missing; a level
// that cannot be made is tried once under its reduced name. Nothing when no
// existing folder inside the base could be had.
platform::Ref<platform::FolderItem> targetFolder(const platform::Ref<platform::FolderItem>& base, std::int64_t scheme,
                                                 const QString& artist, const QString& album);

// The run over the entries. progress(index, count) is called at most once a
// second on the tick clock (always for the first entry), status(text) for
// the preparation of compilations. The cancel keys end the preparation
// (the copy pass runs all the same) and the copy pass after an entry.
Counts run(const QList<platform::Ref<plit>>& entries, const platform::Ref<platform::FolderItem>& base,
           const Options& options, const std::function<void(std::int64_t, std::int64_t)>& progress,
           const std::function<void(const QString&)>& status);

} // namespace copytofolder

namespace Module1 {
// Tidies the folder (mode 0) or its parent (mode 1): deletes ".DS_" files
// and the folders left empty throughout it, and the folder itself when it
// ends up empty. Nothing else is deleted; links are never followed and
// nothing above the folder is touched.
void cleanfold(const platform::Ref<platform::FolderItem>& folder, std::int64_t mode);
} // namespace Module1
