// The image playlist file (".zipl"): the header text "zembrio_imgplist" as
// a counted string, the int32 format version 100, then one playlist record
// in the image-list entry mode, which carries the playlist's slideshow
// set-up. Every number is big-endian.
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plitli;

namespace imgplaylistfile {

inline constexpr std::int64_t version = 100;
QString headerText();
// The file type given to the files the program writes.
QString fileType();
QString extension();

enum class ReadStatus { Read, NotValid, Newer, Damaged };

// Writes header, version and record from the stream's position.
void Write(const platform::Ref<platform::BinaryStream>& stream, const platform::Ref<plitli>& playlist);
// The playlist, or none with the reason in status: a header that is not the
// file's (letter case ignored), a version above 100, or a record that cannot
// be read. Versions up to 100 are all read.
platform::Ref<plitli> Read(const platform::Ref<platform::BinaryStream>& stream, ReadStatus& status);

} // namespace imgplaylistfile
