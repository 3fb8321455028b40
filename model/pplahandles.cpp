/*
 * Keeps an engine player's pointer as raw bytes in a memory block and gets it back by the same
 * copy; a missing or undersized block reads as null.
 */
#include "model/ppla.h"

#include <cstring>

using platform::MemoryBlock;
using platform::Ref;

BC* playerHandle(const Ref<MemoryBlock>& block)
{
    if (!block || block->Size() < qint64(sizeof(BC*)))
        return nullptr;
    BC* handle = nullptr;
    // Copied bytewise, so the block's data needs no pointer alignment.
    std::memcpy(&handle, block->Data(), sizeof handle);
    return handle;
}

Ref<MemoryBlock> playerBlock(BC* handle)
{
    auto block = platform::New<MemoryBlock>(qint64(sizeof handle));
    std::memcpy(block->Data(), &handle, sizeof handle);
    return block;
}

Ref<MemoryBlock> ppla::phan(std::int64_t index) const
{
    return index >= 0 && index < std::int64_t(phanv.size()) ? phanv[std::size_t(index)] : nullptr;
}
