// Whether two contents differ (streams, a file and a stream, two files, two
// memory blocks), and small byte utilities. The comparisons never raise for
// missing or unreadable files: those count as different.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QByteArray>

#include <cstdint>

class bmStream;

namespace MoreGlobals {

// The streams differ in length or in a byte. The second is read from 0, the
// first from where it stands; other threads run between groups of four
// bytes.
bool isDifferent(bmStream& first, bmStream& second);
// The file's bytes differ from the stream's, or the file is missing or
// cannot be read.
bool isDifferent(const platform::Ref<platform::FolderItem>& file, bmStream& stream);
// The files differ, either is missing or cannot be read, or (with
// letCancel 1) the user pressed the cancel keys; read 8192 bytes at a time.
bool isDifferent(const platform::Ref<platform::FolderItem>& a, const platform::Ref<platform::FolderItem>& b, int letCancel);
// The blocks differ; both are set little-endian. Nothing raises
// MissingObjectException.
bool isDifferent(const platform::Ref<platform::MemoryBlock>& a, const platform::Ref<platform::MemoryBlock>& b);

} // namespace MoreGlobals

namespace Globals {

// A new block of exactly that many bytes, nothing when it cannot be had.
platform::Ref<platform::MemoryBlock> dnewblock(std::int64_t size);
// The UTF-8 byte-order mark EF BB BF.
QByteArray utf8bom();
// Writes the rate as the 10-byte extended-precision number of an AIFF
// header. Nothing raises MissingObjectException.
void WriteDoubleToExtendedStrMBSv(const platform::Ref<platform::BinaryStream>& stream, std::int64_t sampleRate);

} // namespace Globals

namespace libpaths {

// The value of an ID3v2 synchsafe integer, by the engine. Raises
// FunctionNotFoundException when the engine or its export is missing.
std::int64_t SyncSafeInt(std::int64_t value);

} // namespace libpaths
