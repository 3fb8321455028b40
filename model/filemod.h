// The decoder module's lists of supported file extensions (without the
// dot), read once at start-up from the resource "fileExtensions.txt": the
// lines after "-MACOS" are audio extensions, after "-IMAGE" picture and after
// "-MOVIE" movie extensions; the sections of other platforms, and lines
// before the first section, go nowhere.
#pragma once

#include "platform/folderitem.h"

#include <QStringList>

namespace filemod {

extern QStringList fileExtensionsmac;
extern QStringList fileExtensionsImage;
extern QStringList fileExtensionsMov;
// Further audio extensions of other decoders; nothing fills them here.
extern QStringList fileExtensionsSndfilemac;
extern QStringList fileExtensionsQTmac;

// Fills the three lists from the resource, replacing what they held.
void readFilePrefs();

// The length of the audio file in seconds, asked of the engine without
// keeping anything open; rate receives its sample rate when the engine gives
// one. 0 for no file and for a file the engine cannot open.
double getduration(const platform::Ref<platform::FolderItem>& file, int& rate);

} // namespace filemod
