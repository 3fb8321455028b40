// The small records the missing-files tools hand between them: a missing
// entry (or a folder row of the folder relocate window), a holder of one
// list of them, a missing path with its replacement, and the open flags of
// the two windows the checker closes when nothing is missing any more.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class plit;

class MissingCheckItem : public platform::Object {
public:
    MissingCheckItem() = default;
    explicit MissingCheckItem(platform::Ref<plit> entry) : item(std::move(entry)) {}
    MissingCheckItem(platform::Ref<plit> entry, platform::Ref<platform::FolderItem> file, std::int64_t index)
        : f(std::move(file)), ind(index), item(std::move(entry))
    {
    }

    // What the lookup gave for the entry: nothing, a file that is not
    // there, or a folder.
    platform::Ref<platform::FolderItem> f;
    // The entry's index in the playlist checked.
    std::int64_t ind = 0;
    // The entry; nothing in a folder row.
    platform::Ref<plit> item;
    // A saved path of the entry, or the folder a row stands for.
    QString path;
    QString sep;
    // 1 once a folder row was given a new place.
    std::int64_t updated = 0;
};

class missingarr : public platform::Object {
public:
    QList<platform::Ref<MissingCheckItem>> item;
};

// A missing path as the document stores it, and the path chosen for it
// (empty until relocated).
class srelocate : public platform::Object {
public:
    explicit srelocate(QString missingPath) : orig(std::move(missingPath)) {}
    QString orig;
    QString reloc;
};

namespace relocatemod {
inline bool MissingFilesWinopen = false;
inline bool MissingRelocateWinOpen = false;
} // namespace relocatemod
