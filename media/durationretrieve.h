// Duration retrieval: a file's play length, bit rate, sample rate and channel
// count; MPEG files by the frame scanner, every other file by the engine.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class DurationRetrieveClass {
public:
    // Sets the duration (0 for none or for a value that is not a number) and
    // samplerate; for MPEG files also the bit rate in kbit/s and channels.
    // No file raises MissingObjectException; the stream is not used.
    void FileInfo(const platform::Ref<platform::FolderItem>& file, double& duration, std::int64_t& bitrate,
                  const platform::Ref<platform::Object>& stream);

    std::int64_t samplerate = 0;
    std::int64_t channels = 0;
};
