// The sampler's source cache files in "SamplerData": "ZNSM", the frame
// count N, the overview count W, the rate, the clip start and length, the
// loop byte and nine doubles (the third the loop fade) make the 97-byte
// header; then the source path, for a decoded track the marker 5924 and the
// title (texts are a 32-bit byte count and UTF-8), then N frames of 16-bit
// stereo and W float32 overview values, one per 80 frames, 0 to 1.
#pragma once

#include "platform/binarystream.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

namespace sampmo {

inline constexpr std::int16_t kTitleMarker = 5924;
inline constexpr std::int64_t kSourceHeaderBytes = 97;
inline constexpr std::int64_t kOverviewFrames = 80;

struct SourceFileHeader {
    std::int64_t frames = 0;
    std::int64_t overview = 0;
    std::int64_t rate = 0;
    std::int64_t clipStart = 0;
    std::int64_t clipLength = 0;
    bool loop = false;
    double loopFade = 0;
    QString path;
    bool hasTitle = false;
    QString title;
    // Where the frames start.
    std::int64_t dataStart = 0;
};

// The header with the path, and the marker and title when withTitle.
void writeSourceHeader(platform::BinaryStream& out, const SourceFileHeader& header, bool withTitle);
// Reads the header at the start of the stream and leaves the stream at
// the frames. False for another magic or a header cut short. A marker
// counts only when its title fits in the file and the rest of the file
// then matches the counts better than without; N and W are cut to what the
// file holds.
bool readSourceHeader(platform::BinaryStream& in, SourceFileHeader& header);
// The overview values after the frames (4 x W bytes).
platform::Ref<platform::MemoryBlock> readOverview(platform::BinaryStream& in, const SourceFileHeader& header);
// Every stored sum divided by the largest; a silent source gives 0s.
void normaliseOverview(platform::MemoryBlock& block, std::int64_t entries, double largest);

void writeText32(platform::BinaryStream& out, const QString& text);

} // namespace sampmo
