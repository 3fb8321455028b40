// AAC export: the files are MPEG-4 AAC-LC at 44100 Hz of the input's
// duration and channel count, as ffprobe reads them.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "vorta.h"

namespace {

// "key=value" lines of ffprobe about the first audio stream and the format.
std::map<std::string, std::string> probe(const std::string& path)
{
    // The path goes to the shell in single quotes, so it must hold none itself.
    std::string command = "ffprobe -v error -select_streams a:0 -show_entries "
                          "stream=codec_name,profile,sample_rate,channels:format=duration "
                          "-of default=noprint_wrappers=1 '" + path + "'";
    std::map<std::string, std::string> values;
    FILE* out = popen(command.c_str(), "r");
    // An empty map makes the caller's lookups read as empty strings, so a probe that can't start
    // fails the test.
    if (out == nullptr)
        return values;
    char line[256];
    while (fgets(line, sizeof line, out) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        auto eq = text.find('=');
        if (eq != std::string::npos)
            values[text.substr(0, eq)] = text.substr(eq + 1);
    }
    pclose(out);
    return values;
}

// Five seconds of 1 kHz (and 440 Hz on a second channel) at 48 kHz, handed
// over in blocks of uneven sizes.
std::string exportSine(const std::string& name, int channels)
{
    const std::string folder = std::getenv("HOME");
    // The input rate of 48000 differs from the 44100 the tests expect, so the export has to
    // resample.
    aacWriter* writer = Convert2AACOpen(48000, 160, folder.c_str(), name.c_str(), channels);
    if (writer == nullptr)
        return {};
    const int total = 5 * 48000;
    std::vector<short> block;
    // Sizes run 1000, 2733, 4466, 6199, 7932, 2665 and so on; at moves on by the old size before
    // the next is worked out, and the last block is cut to what remains.
    for (int at = 0, size = 1000; at < total; at += size, size = size % 7000 + 1733) {
        const int n = std::min(size, total - at);
        block.resize(static_cast<size_t>(n) * channels);
        // The phase comes from at + i, the frame's place in the whole track, so the sine runs on
        // across block borders without a jump.
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                block[static_cast<size_t>(i) * channels + c] = static_cast<short>(
                    12000 * std::sin(2 * M_PI * (c == 0 ? 1000.0 : 440.0) * (at + i) / 48000.0));
        // The length is in frames, not samples. gtest's ASSERT macros can't be used in a function
        // that returns a value, hence EXPECT.
        EXPECT_EQ(Convert2AACProcessBlock(writer, block.data(), n), 0);
    }
    EXPECT_EQ(Convert2AACClose(writer), 0);
    return folder + "/" + name;
}

} // namespace

TEST(AacExport, FilesAreAacLcAt44100HzOfTheInputsDurationAndChannels)
{
    for (int channels : {2, 1}) {
        SCOPED_TRACE(channels);
        const std::string path = exportSine("export" + std::to_string(channels) + ".m4a", channels);
        ASSERT_FALSE(path.empty());
        auto info = probe(path);
        EXPECT_EQ(info["codec_name"], "aac");
        EXPECT_EQ(info["profile"], "LC");
        EXPECT_EQ(info["sample_rate"], "44100");
        EXPECT_EQ(info["channels"], std::to_string(channels));
        // 0.05 s is 2205 frames at 44100 Hz, a little over two AAC frames of 1024 samples, which
        // leaves room for padding.
        EXPECT_NEAR(std::atof(info["duration"].c_str()), 5.0, 0.05);
    }
}

TEST(AacExport, TheExportDecodesBackToItsSound)
{
    ConversionThreadStandIn thread;
    const std::string path = exportSine("roundtrip.m4a", 2);
    convs* reader = openReader(path);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(conv_getsamplerate(reader), 44100);
    EXPECT_NEAR(convs_durationsamples(reader), 5 * 44100, 5 * 441);
    std::vector<short> frames(2 * 5 * 44100);
    const int n = convs_readtobuffer(reader, frames.data(), 5 * 44100, 2);
    // The pitch windows below start at frame 44100 and span 3 * 44100, so they end at frame
    // 176400; after a shorter read they would run past the vectors.
    ASSERT_GT(n, 4 * 44100);
    std::vector<float> left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        left[static_cast<size_t>(i)] = frames[2 * static_cast<size_t>(i)];
        right[static_cast<size_t>(i)] = frames[2 * static_cast<size_t>(i) + 1];
    }
    // The tones differ between the channels, so swapped or mixed channels would show.
    EXPECT_NEAR(measurePitch(left.data() + 44100, 3 * 44100, 44100), 1000.0, 2.0);
    EXPECT_NEAR(measurePitch(right.data() + 44100, 3 * 44100, 44100), 440.0, 2.0);
    conv_delete(reader);
}

TEST(AacExport, AnExistingFileIsNeverReplaced)
{
    const std::string folder = std::getenv("HOME");
    { FILE* f = fopen((folder + "/taken.m4a").c_str(), "wb"); fputs("mine", f); fclose(f); }
    EXPECT_EQ(Convert2AACOpen(44100, 128, folder.c_str(), "taken.m4a", 2), nullptr);
    FILE* f = fopen((folder + "/taken.m4a").c_str(), "rb");
    // Zeroed and longer than the four bytes read, so the text stays terminated for the string
    // comparison.
    char text[8] = {};
    ASSERT_EQ(fread(text, 1, 4, f), 4u);
    fclose(f);
    EXPECT_STREQ(text, "mine");
    EXPECT_EQ(Convert2AACOpen(44100, 128, (folder + "/no such folder").c_str(), "a.m4a", 2), nullptr);
    // A null writer is an error for a block but not for closing.
    EXPECT_NE(Convert2AACProcessBlock(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Convert2AACClose(nullptr), 0);
}
