// Room for a tag being built in a memory block.
#pragma once

#include "platform/memoryblock.h"

namespace tagblock {

// Appends `size` bytes to the block and gives their offset.
inline qint64 grow(platform::MemoryBlock& block, qint64 size)
{
    const qint64 at = block.Size();
    block.SetSize(at + size);
    return at;
}

} // namespace tagblock
