// The tags of the saved track files: each AAC or AIFF file gets its
// marker's title ("File n" when empty), artist, album, genre, year, BPM,
// comment and the track number n/N, over which the tags the file holds
// already take their place. WAVE files, and a single file whose marker has
// nothing but a title and a BPM, are left untagged.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class RecDoneMarkerClass;

namespace tracktags {

// Tags the files (file i is track i). A file whose tag cannot be written is
// passed over and the others are still tagged; the names of those passed
// over, empty when all went well.
QStringList Write(const QList<platform::Ref<platform::FolderItem>>& files,
                  const QList<platform::Ref<RecDoneMarkerClass>>& markers, std::int64_t formatRow);

} // namespace tracktags
