// What kind of file a file item or a name is: by suffix (no "." needed, the
// file need not exist), against the decoder module's extension lists
// (letter case aside), and, for WAV files, by the header the engine's direct
// readers take for granted: "RIFF", size, "WAVE", "fmt " of 16 bytes, then
// at once "data". The tests on a file item raise MissingObjectException for
// nothing, except IsSupportedL, which answers false.
#pragma once

#include "platform/folderitem.h"

#include <QString>

namespace AudioFileTypes {

// Ends in "aif" or "aiff".
bool IsAIFF(const platform::Ref<platform::FolderItem>& file);
// Ends in "flac" or "fla".
bool IsFLAC(const platform::Ref<platform::FolderItem>& file);
// Ends in "m4p", "m4a" or "m4b".
bool IsM4A(const platform::Ref<platform::FolderItem>& file);
bool IsMP3(const platform::Ref<platform::FolderItem>& file);
bool IsOgg(const platform::Ref<platform::FolderItem>& file);
// Never: no WMA decoder here.
bool IsWMA(const platform::Ref<platform::FolderItem>& file);

// An audio file the program takes in: not beginning with ".", and every file
// with the import switch at 1, else its last 2, 3 or 4 characters (or its
// extension) on an audio list.
bool IsSupportedL(const QString& name);
bool IsSupportedL(const platform::Ref<platform::FolderItem>& file);
// A picture or a movie.
bool IsSupportedImage(const QString& name);
bool IsSupportedMovie(const QString& name);

// A file named "...wav" with the header above, one or two channels and
// 32-bit float (Iswave32d) or 16-bit integer (Iswave16d) samples.
bool Iswave32d(const platform::Ref<platform::FolderItem>& file);
bool Iswave16d(const platform::Ref<platform::FolderItem>& file);

} // namespace AudioFileTypes
