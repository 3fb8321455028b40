// Sequential reader of any audio file FFmpeg can open, delivering signed
// 16-bit interleaved frames at the file's own sample rate.
//
// The reader hands out one or two channels: a source with more channels is
// mixed down to two. Each read returns exactly the frames asked for until the
// stream ends, so a short read means the end. Encoder delay and padding are
// left out, so a lossy file decodes to the length it was made from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioFileReader {
public:
    AudioFileReader();
    ~AudioFileReader();
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    // Opens a "file://" URL (percent escapes decoded, "file://localhost/"
    // accepted) or a plain path. Returns 0, or a negative FFmpeg error code.
    // Other URL schemes are refused: the reader opens local files only.
    int open(const char* location);

    int sampleRate() const;
    // Channels of the source as stored in the file.
    int sourceChannels() const;
    // Length in frames as the container announces it, -1 when unknown.
    int64_t lengthFrames() const;

    // Channels of the frames read (1 or 2). Before the first read; the
    // default is min(2, source channels).
    int setOutputChannels(int channels);
    // Reads up to frames frames into out (frames x output channels samples).
    // Returns the frames delivered: frames until the end, then fewer, then 0.
    // A decoding error ends the stream.
    int read(int16_t* out, int frames);

    // The local path of a location as open accepts it; empty when refused.
    static std::string pathOf(const char* location);

private:
    struct State;
    std::unique_ptr<State> s_;
};
