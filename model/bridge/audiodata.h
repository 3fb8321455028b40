// Audio held in memory, as far as the program has it yet: interleaved
// samples of chans channels in a little-endian block, with the frame at which
// the next write lands. Type 0 holds 16-bit samples (2 bytes each), type 1
// 32-bit ones.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

class audioData : public platform::Object {
public:
    // Stores the four values (type -1 as 0) and a zero-filled block of
    // chans x lensamples samples. A type other than 0 and 1 leaves
    // type_bytes as it was (0 on a new object: an empty block).
    void initAlloc(std::int64_t channels, std::int64_t rate, std::int64_t frames, std::int64_t kind)
    {
        chans = channels;
        samplerate = rate;
        lensamples = frames;
        type = kind == -1 ? 0 : kind;
        if (type == 0)
            type_bytes = 2;
        else if (type == 1)
            type_bytes = 4;
        data = platform::New<platform::MemoryBlock>(chans * lensamples * type_bytes);
        memwritepossamples = 0;
    }
    // Limits frames to the room left, then copies the block's first frames
    // to the write position when sourceChans is -1 or chans, and advances
    // the write position by them in every case (frames of another channel
    // count stay silent). The position never passes lensamples.
    void memWrite(const platform::Ref<platform::MemoryBlock>& block, std::int64_t frames, std::int64_t sourceChans)
    {
        const std::int64_t room = std::max<std::int64_t>(0, lensamples - memwritepossamples);
        frames = std::min(frames, room);
        if (frames <= 0)
            return;
        const std::int64_t frameBytes = chans * type_bytes;
        if ((sourceChans == -1 || sourceChans == chans) && frameBytes > 0)
            std::memcpy(data->Data() + memwritepossamples * frameBytes, block->Data(), std::size_t(frames * frameBytes));
        memwritepossamples += frames;
    }

    platform::Ref<platform::MemoryBlock> data;
    std::int64_t lensamples = 0;
    std::int64_t chans = 0;
    std::int64_t samplerate = 0;
    std::int64_t memwritepossamples = 0;
    std::int64_t type = 0;
    std::int64_t type_bytes = 0;
};

// What a whole-file read asks for: outchans, the channels wanted (-1 the
// file's own).
class audiofiletodataoptions : public platform::Object {
public:
    std::int64_t outchans = -1;
};
