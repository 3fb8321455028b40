// Writer of MPEG-4 AAC files (.m4a) over FFmpeg's native AAC encoder:
// AAC-LC at 44100 Hz, fed with signed 16-bit interleaved frames at any rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AacFileWriter {
public:
    AacFileWriter();
    ~AacFileWriter();
    AacFileWriter(const AacFileWriter&) = delete;
    AacFileWriter& operator=(const AacFileWriter&) = delete;

    // Creates the file at path, which must not exist yet. bitRate in bits
    // per second (0: the encoder's default). Returns 0 or a negative FFmpeg
    // error code.
    int open(const std::string& path, int inputRate, int channels, int bitRate);
    // Encodes count interleaved frames; returns 0 or a negative error code.
    int write(const int16_t* frames, int count);
    // Encodes what is left and completes the file; returns 0 or an error code.
    int close();

private:
    struct State;
    std::unique_ptr<State> s_;
};
