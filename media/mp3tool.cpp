/*
 * Turns the frame headers of an MPEG stream into per-frame tables and a playing time. OpenOnly
 * skips the tag and calls ReadFrame in a loop; the stream position is what one call hands to the
 * next, left where the following header is expected. The last accepted header is remembered to
 * judge the next one, and a run of agreeing headers must build up before the stream is trusted.
 * XINGSkip has to be set before opening, since the shortcuts to a duration are taken during that
 * first walk. Finish and FindFrameByPCM continue the same walk from where it stopped.
 */
#include "media/mp3tool.h"

#include "base/records/bmstream.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::Ref;

namespace {

// Kilobits per second by bit-rate index: MPEG-1 Layer III, MPEG-2 Layers II
// and III.
constexpr std::int64_t mpeg1Rates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::int64_t mpeg2Rates[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::int64_t mpeg1SampleRates[3] = {44100, 48000, 32000};
constexpr std::int64_t mpeg2SampleRates[3] = {22050, 24000, 16000};
// Without a valid stream by then, the walk gives up after the next frame.
constexpr std::int64_t searchLimit = 1048576;
// 101 frames give 100 comparisons of neighbouring bit rates.
constexpr std::size_t cbrFrames = 101;

} // namespace

Mp3Tool::Mp3Tool()
{
    for (int n = 31; n >= 0; --n) {
        bitvalue[n] = std::uint32_t(1) << n;
        platform::YieldToNextThread();
    }
}

// Also closes a stream that the caller handed to OpenOnly.
Mp3Tool::~Mp3Tool() { Close(); }

bool Mp3Tool::FrameSync(std::int64_t first, std::int64_t second) { return first == 255 && second >= 224; }

std::int64_t Mp3Tool::CheckMPEGVersion(int b1, int b0)
{
    if (b1 == 1 && b0 == 1)
        return 1;
    return b1 == 1 && b0 == 0 ? 2 : 0;
}

// The field counts downwards: 01 is Layer III, 10 Layer II, 11 Layer I; 00 is reserved.
std::int64_t Mp3Tool::CheckMPEGLayer(int b1, int b0)
{
    const int bits = b1 << 1 | b0;
    return bits == 1 ? 3 : bits == 2 ? 2 : bits == 3 ? 1 : 0;
}

// Only 11 is mono; stereo, joint stereo and dual channel all count as two.
std::int64_t Mp3Tool::CheckMPEGChannels(int b1, int b0) { return b1 == 1 && b0 == 1 ? 1 : 2; }

std::int64_t Mp3Tool::CheckMPEGSampleRate(int b1, int b0, std::int64_t version)
{
    const int index = b1 << 1 | b0;
    // The reserved index has to leave here, as the rate tables hold three entries.
    if (index == 3)
        return 0;
    return version == 1 ? mpeg1SampleRates[index] : version == 2 ? mpeg2SampleRates[index] : 0;
}

// Four bits cannot index outside the 16 entries. Index 0 (free format) and 15 (not allowed) give
// 0, which ReadFrame rejects.
std::int64_t Mp3Tool::CheckMPEGBitRate(int b3, int b2, int b1, int b0, std::int64_t version)
{
    const int index = b3 << 3 | b2 << 2 | b1 << 1 | b0;
    return version == 1 ? mpeg1Rates[index] : version == 2 ? mpeg2Rates[index] : 0;
}

std::int64_t Mp3Tool::MPEGSamplesPerFrame() const { return MPEGVersion == 1 ? 1152 : MPEGVersion == 2 ? 576 : 0; }

void Mp3Tool::Clear()
{
    FramePosition.clear();
    FramePCMPosition.clear();
    FramePCMLength.clear();
    FrameLength.clear();
    FrameBitRate.clear();
}

void Mp3Tool::Close()
{
    if (Stream)
        Stream->Close();
}

void Mp3Tool::PreClean()
{
    DurationSeconds = 0;
    Clear();
    ID3TagSize = MPEGLayer = MPEGSampleRate = MPEGVersion = 0;
    Padded = false;
    InfoFrameLength = 0;
    Stream = nullptr;
}

bool Mp3Tool::Finished() const { return !Stream || Stream->Eof(); }

void Mp3Tool::OpenFile(const Ref<platform::FolderItem>& file)
{
    OpenOnly(platform::New<bmStream>(file, false, nullptr), false);
}

void Mp3Tool::ReadTag()
{
    bmStream& s = *Stream;
    if (!platform::TextEquals(QString::fromLatin1(s.Read(3)), QStringLiteral("ID3"))) {
        s.SetPosition(0);
        return;
    }
    // Passes over the version, revision and flags bytes.
    s.SetPosition(s.Position() + 3);
    const std::int64_t b0 = s.readUint8(), b1 = s.readUint8(), b2 = s.readUint8(), b3 = s.readUint8();
    // A sync-safe size with seven bits to a byte: 0, 0, 2, 44 gives 2 * 128 + 44 = 300. It leaves
    // out the ten header bytes, already read by now, so the walk starts at 310.
    ID3TagSize = b0 * 2097152 + b1 * 16384 + b2 * 128 + b3;
    s.SetPosition(s.Position() + ID3TagSize);
}

void Mp3Tool::OpenOnly(const Ref<bmStream>& stream, bool quick)
{
    PreClean();
    Stream = stream;
    if (!Stream)
        return;
    // ReadFrame numbers the header bits from the first byte down, which needs big-endian words.
    Stream->SetLittleEndian(false);
    ReadTag();
    // The quick way stops at the first Layer III header that gives a sample rate, without waiting
    // for a validated run.
    if (quick) {
        while (!Stream->Eof() && !(MPEGSampleRate != 0 && MPEGLayer == 3)) {
            ReadFrame();
            platform::YieldToNextThread();
        }
    } else {
        while (!Stream->Eof() && !(XINGSkip && XINGFound)) {
            ReadFrame();
            // Tested between calls only, so a single search inside ReadFrame can run past the
            // limit.
            if (!Validated && Stream->Position() > searchLimit)
                break;
            platform::YieldToNextThread();
        }
    }
    // Without XINGSkip the duration is still 0 after opening, until Finish is called.
    if (XINGSkip) {
        if (DurationSeconds == 0)
            DurationSeconds = double(PCMDurationTotal) / double(MPEGSampleRate);
        if (!FrameBitRate.empty())
            bitratedisplay = FrameBitRate[0];
    }
}

void Mp3Tool::ReadFrame()
{
    if (!Stream)
        return;
    bmStream& s = *Stream;
    if (s.Eof())
        return;
    // Four bytes were read, so three back is one byte past the last try: a header tried at 1000 is
    // followed by one at 1001.
    const auto stepBack = [&] { s.SetPosition(s.Position() - 3); };
    // Drops the unproven run. The search resumes one byte behind the run's first header, not
    // behind the failed one, because a real frame may begin inside the span that a false header
    // skipped.
    const auto breakRun = [&] {
        Clear();
        if (ValidCount > 0) {
            s.SetPosition(ValidBeginPosition);
            ValidCount = 0;
        } else {
            stepBack();
        }
    };
    // Data without frames is searched byte by byte: other threads get their
    // turns meanwhile.
    for (std::uint32_t pass = 1;; ++pass) {
        if (pass % 4096 == 0)
            platform::YieldToNextThread();
        // Example: 0xFFFB9064 is MPEG-1 Layer III, rate index 9 (128 kbit/s), 44100 Hz, no
        // padding, two channels.
        const std::uint32_t h = s.ReadULong();
        if ((h & 0xFFE00000u) != 0xFFE00000u) {
            // At the end the search must stop here; stepping back would only read the last bytes
            // again.
            if (s.Eof())
                return;
            // A validated stream keeps its tables and just searches on for the next header.
            Validated ? stepBack() : breakRun();
            continue;
        }
        const std::int64_t version = CheckMPEGVersion(bit(h, 20), bit(h, 19));
        const std::int64_t layer = CheckMPEGLayer(bit(h, 18), bit(h, 17));
        const std::int64_t sampleRate = CheckMPEGSampleRate(bit(h, 11), bit(h, 10), version);
        const std::int64_t channels = CheckMPEGChannels(bit(h, 7), bit(h, 6));
        if (version == 0) {
            Validated ? stepBack() : breakRun();
            continue;
        }
        if (sampleRate == 0 || layer == 0) {
            if (s.Eof())
                return;
            Validated ? stepBack() : breakRun();
            continue;
        }
        // The bit rate is not compared, so files of variable bit rate agree too.
        const bool agrees =
            version == lastversion && layer == lastlayer && sampleRate == lastsamplerate && channels == lastchannels;
        if (Validated && !agrees) {
            if (s.Eof())
                return;
            stepBack();
            continue;
        }
        if (!Validated) {
            // With no run under way any valid header starts one, whatever the last values hold.
            if (ValidCount == 0 || agrees) {
                ++ValidCount;
            } else {
                if (s.Eof())
                    return;
                breakRun();
                continue;
            }
        }
        MPEGVersion = version;
        MPEGLayer = layer;
        MPEGSampleRate = sampleRate;
        MPEGChannels = channels;

        const std::int64_t rate = CheckMPEGBitRate(bit(h, 15), bit(h, 14), bit(h, 13), bit(h, 12), MPEGVersion);
        if (rate == 0) {
            if (s.Eof())
                return;
            if (Validated) {
                stepBack();
                continue;
            }
            Clear();
            // A count of 1 is this header itself, for which ValidBeginPosition is not set yet;
            // only a longer run has a start to return to.
            if (ValidCount > 1) {
                s.SetPosition(ValidBeginPosition);
                ValidCount = 0;
            } else {
                ValidCount = 0;
                stepBack();
            }
            continue;
        }
        if (ValidCount == 3)
            Validated = true;

        Padded = bit(h, 9) == 1;
        // Kept because CheckXING moves the stream position.
        const std::int64_t headerAt = s.Position() - 4;
        FramePosition.push_back(headerAt);
        lastversion = version;
        lastlayer = layer;
        lastsamplerate = sampleRate;
        lastchannels = channels;

        const double kHz = double(sampleRate) / 1000;
        // 144 is 1152 samples / 8 bits, 72 is 576 / 8. At 128 kbit/s and 44.1 kHz: 128 * 144 /
        // 44.1 = 417.96, cut to 417 bytes, or 418 with padding.
        std::int64_t length = std::int64_t((MPEGVersion == 1 ? double(rate * 144) : double(72 * rate)) / kHz);
        if (Padded)
            length += MPEGLayer == 1 ? 4 : 1;
        const std::int64_t samples = MPEGVersion == 1 ? 1152 : 576;
        FramePCMPosition.push_back(PCMDurationTotal);
        FramePCMLength.push_back(samples);
        PCMDurationTotal += samples;
        FrameLength.push_back(length);
        FrameBitRate.push_back(rate);

        if (ValidCount == 1)
            ValidBeginPosition = s.Position() - 3;
        // The first entry since the tables were last emptied, so a restarted run has its first
        // frame checked again.
        if (FrameLength.size() == 1 && XINGSkip) {
            CheckXING(rate, length);
            if (XINGFound)
                return;
        }
        // NotCBR stays set once two rates differ, which spares later frames the comparison.
        if (!NotCBR && FrameLength.size() >= cbrFrames && XINGSkip) {
            for (std::size_t i = 1; i < cbrFrames; ++i)
                if (FrameBitRate[i] != FrameBitRate[i - 1])
                    NotCBR = true;
            if (!NotCBR) {
                // A constant bit rate: the length follows from the size.
                const double l0 = double(FrameLength[0]);
                const double r0 = double(FrameBitRate[0]);
                const double audio = double(s.datasize) - double(ID3TagSize) - double(InfoFrameLength);
                // The frame length cancels out, leaving bytes over bytes per second: 4000000 bytes
                // at 128 kbit/s (16000 bytes/s) last 250 seconds.
                DurationSeconds = (audio / l0) * (l0 / (r0 / 8 * 1000));
                // Set without a Xing header as well: it is the signal that ends the loop in
                // OpenOnly.
                XINGFound = true;
                bitratedisplay = FrameBitRate[0];
                return;
            }
        }
        s.SetPosition(headerAt + length);
        return;
    }
}

// Expects the stream just behind the four header bytes, as ReadFrame leaves it.
void Mp3Tool::CheckXING(std::int64_t bitRate, std::int64_t frameLength)
{
    bmStream& s = *Stream;
    const std::int64_t frameStart = s.Position() - 4;
    // Four header bytes and 32 bytes of side information, the layout of an MPEG-1 stereo frame.
    s.SetPosition(frameStart + 36);
    if (s.Eof())
        return;
    const QByteArray tag = s.Read(4);
    if (s.Eof())
        return;
    if (!platform::TextEquals(QString::fromLatin1(tag), QStringLiteral("XING"))) {
        // An Info frame does not end the walk; its length is only kept for the constant-rate
        // estimate.
        if (tag == "Info")
            InfoFrameLength = frameLength;
        s.SetPosition(frameStart + 4);
        return;
    }
    XINGFound = true;
    // The flags say which fields follow, in fixed order: frame count, byte count, a 100-byte seek
    // table, quality. Each one present has to be passed to reach the next.
    const std::int64_t flags = s.readint32();
    const std::int64_t frames = (flags & 1) ? s.readint32() : 0;
    if (flags & 2)
        s.readint32();
    if (flags & 4)
        s.SetPosition(s.Position() + 100);
    if (flags >= 8)
        s.readint32();
    // Frames times the seconds of one frame: 1000 frames of 417 bytes at 128 kbit/s give 1000 *
    // 417 / 16000 = 26.06 seconds.
    DurationSeconds = double(frames) * (double(frameLength) / (double(bitRate) / 8 * 1000));
}

void Mp3Tool::Finish()
{
    if (!Stream)
        platform::throwMissingObject();
    while (!Stream->Eof()) {
        ReadFrame();
        platform::YieldToNextThread();
    }
    // Replaces an estimate made while opening.
    DurationSeconds = double(PCMDurationTotal) / double(MPEGSampleRate);
}

// Reads further frames as the lookup needs them. With entries at 0, 1152 and 2304, sample 1500
// gives entry 1 and becomes 1152.
std::int64_t Mp3Tool::FindFrameByPCM(std::int64_t& sample)
{
    if (FramePCMPosition.size() < 2)
        ReadFrame();
    for (std::size_t i = 0;; ++i) {
        // The empty table is tested first, because size() - 1 would wrap around to a huge number.
        if (FramePCMPosition.empty() || i > FramePCMPosition.size() - 1)
            return 0;
        const std::size_t last = FramePCMPosition.size() - 1;
        if (FramePCMPosition[i] <= sample && sample <= FramePCMPosition[std::min(last, i + 1)]) {
            sample = FramePCMPosition[i];
            return std::int64_t(i);
        }
        // Read one entry ahead, so that the next entry has an upper bound when its turn comes.
        if (i + 1 == last && Stream && !Stream->Eof())
            ReadFrame();
        platform::YieldToNextThread();
    }
}
