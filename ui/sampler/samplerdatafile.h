// The sampler's files in the settings folder: the folder "SamplerData" of
// the slots' source cache files, and the sampler data sets (one folder per
// sampler, "sampler_1" to "sampler_10", with a "setup" file and one file
// per slot, "sample01" to "sample40"). Every file is little-endian; a data
// set file starts with its version (102) and the magic "oirbmez"; texts are
// a 16-bit byte count and that many bytes of UTF-8.
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class SamplerItemClass;

namespace sampmo {

// "SamplerData", created when it does not exist.
platform::Ref<platform::FolderItem> dataFolder();
// Deletes the file of that name in "SamplerData" when both exist; an empty
// name touches nothing.
void deleteCacheFile(const QString& name);

// The data sets' magic and version.
inline constexpr char kDataMagic[] = "oirbmez";
inline constexpr std::int32_t kDataVersion = 102;
// "sample" and the two-digit number.
QString slotFileName(std::int64_t number);

// A slot record after the magic (export: not the sampler's own folder).
void writeSlot(SamplerItemClass& slot, platform::BinaryStream& out, bool exportFlag);
// One slot record at the stream's position: with version 102 its own
// version and magic first, else the older record. False when the record
// is not one or does not fit in the file; the slot then keeps what the
// record had not reached.
bool readSlot(SamplerItemClass& slot, platform::BinaryStream& in, bool skipAudio, std::int32_t version);

// Texts behind a 16-bit byte count; the writer cuts at 65535 bytes, the
// reader refuses a count past the end of the file.
void writeText16(platform::BinaryStream& out, const QString& text);
bool readText16(platform::BinaryStream& in, QString& text);

} // namespace sampmo
