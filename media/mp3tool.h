// The MPEG audio frame scanner: walks the frames of an MPEG-1 or MPEG-2 audio
// file from behind its ID3v2 tag and works out how long it plays, its sample
// rate, channel count and a bit rate to show. The stream counts as valid once
// three consecutive frames agree (until then a break empties the tables and
// the search starts again one byte on). With XINGSkip the walk ends early: at
// a Xing header in the first frame, after 101 frames of one bit rate (the
// length then follows from the file size), or when a frame found beyond the
// first MiB still belongs to no valid stream.
//
// Layers I and II are measured with the Layer III rates, lengths and sample
// counts; MPEG-2.5 and free-format frames are not recognised.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <array>
#include <cstdint>
#include <vector>

class bmStream;

class Mp3Tool {
public:
    Mp3Tool();
    ~Mp3Tool();
    Mp3Tool(const Mp3Tool&) = delete;
    Mp3Tool& operator=(const Mp3Tool&) = delete;

    // Looks for a Xing header in the frame whose header was just read.
    void CheckXING(std::int64_t bitRate, std::int64_t frameLength);
    // Empties the per-frame tables.
    void Clear();
    void Close();
    // The table entry of the frame that holds the sample; the sample number
    // moves to that frame's first sample. 0 (sample unchanged) past the end.
    std::int64_t FindFrameByPCM(std::int64_t& sample);
    // Walks to the end and sets the duration from the samples walked.
    void Finish();
    bool Finished() const;
    std::int64_t MPEGSamplesPerFrame() const;
    void OpenFile(const platform::Ref<platform::FolderItem>& file);
    void OpenOnly(const platform::Ref<bmStream>& stream, bool quick);
    // Searches on for the next acceptable frame and records it.
    void ReadFrame();

    static bool FrameSync(std::int64_t first, std::int64_t second);
    // Field decoders: the field's bits, most significant first; 0 is invalid.
    static std::int64_t CheckMPEGVersion(int b1, int b0);
    static std::int64_t CheckMPEGLayer(int b1, int b0);
    static std::int64_t CheckMPEGChannels(int b1, int b0);
    static std::int64_t CheckMPEGSampleRate(int b1, int b0, std::int64_t version);
    static std::int64_t CheckMPEGBitRate(int b3, int b2, int b1, int b0, std::int64_t version);

    platform::Ref<bmStream> Stream;
    std::int64_t ID3TagSize = 0;
    std::int64_t MPEGVersion = 0;
    std::int64_t MPEGLayer = 0;
    std::int64_t MPEGSampleRate = 0;
    std::int64_t MPEGChannels = 0;
    bool Padded = false;
    std::int64_t lastversion = 0, lastlayer = 0, lastsamplerate = 0, lastchannels = 0;
    std::int64_t ValidCount = 0;
    std::int64_t ValidBeginPosition = 0;
    bool Validated = false;
    std::vector<std::int64_t> FramePosition;
    std::vector<std::int64_t> FramePCMPosition;
    std::vector<std::int64_t> FramePCMLength;
    std::vector<std::int64_t> FrameLength;
    std::vector<std::int64_t> FrameBitRate;
    std::int64_t PCMDurationTotal = 0;
    double DurationSeconds = 0;
    std::int64_t bitratedisplay = 0;
    bool XINGSkip = false;
    bool XINGFound = false;
    bool NotCBR = false;
    // bitvalue[n] is 2^n: the masks that split a header word into its bits.
    std::array<std::uint32_t, 32> bitvalue{};
    // The length of a first frame that holds an "Info" header (the Xing
    // header that encoders write into constant-bit-rate files): it carries
    // no audio, so the constant-bit-rate estimate leaves it out.
    std::int64_t InfoFrameLength = 0;

private:
    void PreClean();
    void ReadTag();
    int bit(std::uint32_t word, int n) const { return (word & bitvalue[n]) ? 1 : 0; }
};
