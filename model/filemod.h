// The decoder module's lists of supported file extensions (without the
// dot), read once at start-up from the resource "fileExtensions.txt": the
// lines after "-MACOS" are audio extensions, after "-IMAGE" picture and after
// "-MOVIE" movie extensions; the sections of other platforms, and lines
// before the first section, go nowhere.
#pragma once

#include "platform/folderitem.h"

#include <QStringList>

#include <cstdint>

namespace filemod {

extern QStringList fileExtensionsmac;
extern QStringList fileExtensionsImage;
extern QStringList fileExtensionsMov;
// Further audio extensions of other decoders; nothing fills them here.
extern QStringList fileExtensionsSndfilemac;
extern QStringList fileExtensionsQTmac;

// Fills the three lists from the resource, replacing what they held.
void readFilePrefs();

// Rebuilds the list of entries whose files the engine decodes ahead (in the
// automatic modes the coming entries of the main list). Nothing is decoded
// ahead until the engine bridge does it.
inline void UpdateConverterList(bool keep, std::int64_t mode) { (void)keep, (void)mode; }
// The length of the audio file in seconds, asked of the engine without
// keeping anything open; rate receives its sample rate when the engine gives
// one. 0 for no file and for a file the engine cannot open.
double getduration(const platform::Ref<platform::FolderItem>& file, int& rate);

} // namespace filemod
