// The sampler's data folder "SamplerData" in the settings folder and the
// slot files kept there: "ZIRW", then the sample rate, the channel count
// (2) and the frame count as little-endian 32-bit integers, then the 16-bit
// stereo frames.
#pragma once

#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

namespace sampmo {

// The folder, created when it does not exist.
platform::Ref<platform::FolderItem> dataFolder();
// Writes the frames under the name in the folder; false when the file
// cannot be written.
bool writeSlotFile(const QString& name, const platform::MemoryBlock& frames, std::int64_t rate);
// The frames of the slot file of that name and its rate; nothing when the
// file is missing, cut short or of another kind.
platform::Ref<platform::MemoryBlock> readSlotFile(const QString& name, std::int64_t& rate);

} // namespace sampmo
