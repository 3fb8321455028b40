// The text of the song-list menu's file information box.
#pragma once

#include <QString>

class Song;

namespace songlistmenu {

// "Extension: ", "Sample Rate: ", "Bit Rate: " (only with a bit-rate
// value), "Channels: ", "File Size: " and "Duration: " with the song's
// values, one line each, a line feed between them.
QString fileInfoText(const Song& song);

} // namespace songlistmenu
