// Decoding a 5-minute file (ZEMBRIO_BENCH_MINUTES sets another length: at 20
// minutes the cost per audio second shows past the files' opening) completely through the decoder interface
// (conv_create, conv_create_finish to the end: decoding, storage, level
// analysis and overview) beside FFmpeg's libraries decoding the same file in
// the same process to interleaved 16-bit frames, as the decoder's reader
// asks them to. Paired rounds, medians. Fixtures: scripts/make-test-audio.
//
//   build/bench/decode_bench

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/wholefile.h"
#include "tests/engine/conv_support.h"
#include "vorta.h"

namespace {

const char* const kFormats[] = {"mp3", "flac", "m4a"};

int minutes()
{
    const char* m = std::getenv("ZEMBRIO_BENCH_MINUTES");
    return m != nullptr && std::atoi(m) > 0 ? std::atoi(m) : 5;
}

// The files of another length, in a folder of their own removed at the end.
struct LengthFolder {
    explicit LengthFolder(int seconds)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrio-long.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        name = pattern;
        const std::string command = std::string(ZEMBRIO_SOURCE_DIR) + "/scripts/make-test-audio '" + name + "' long "
            + std::to_string(seconds);
        if (std::system(command.c_str()) != 0)
            name.clear();
    }
    ~LengthFolder()
    {
        if (!name.empty())
            std::filesystem::remove_all(name);
    }
    std::string name;
};

std::string longFile(int format)
{
    if (minutes() == 5)
        return fixtureFolder("long") + "/long." + kFormats[format];
    static const LengthFolder folder(60 * minutes());
    return folder.name + "/long." + kFormats[format];
}

int decodedFrames = 0;

bool engineDecode(const std::string& path)
{
    static bool ready = [] {
        setappname("Zembrio");
        conv_module_init();
        conv_initRamMode(1u << 30, 44100);
        return true;
    }();
    (void)ready;
    static ConversionThreadStandIn thread;
    convs* reader = openReader(path, 0, 2);
    if (reader == nullptr)
        return false;
    decodedFrames = convs_durationsamples(reader);
    conv_delete(reader);
    conv_module_clean(-1, nullptr); // the next round decodes again
    return true;
}

// The whole file to interleaved stereo 16-bit frames at its own rate.
bool ffmpegDecode(const std::string& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return false;
    bool ok = avformat_find_stream_info(format, nullptr) >= 0;
    const AVCodec* codec = nullptr;
    const int stream = ok ? av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0) : -1;
    AVCodecContext* context = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    ok = context != nullptr && avcodec_parameters_to_context(context, format->streams[stream]->codecpar) >= 0
        && avcodec_open2(context, codec, nullptr) >= 0;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<int16_t> out;
    auto drain = [&] {
        while (avcodec_receive_frame(context, frame) >= 0) {
            if (swr == nullptr) {
                AVChannelLayout stereo{};
                av_channel_layout_default(&stereo, 2);
                swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, frame->sample_rate, &frame->ch_layout,
                                    static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
                swr_init(swr);
            }
            const int room = swr_get_out_samples(swr, frame->nb_samples);
            out.resize(static_cast<size_t>(room) * 2);
            auto* plane = reinterpret_cast<uint8_t*>(out.data());
            swr_convert(swr, &plane, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            benchmark::DoNotOptimize(out.data());
        }
    };
    while (ok && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(context, packet) >= 0)
            drain();
        av_packet_unref(packet);
    }
    if (ok) {
        avcodec_send_packet(context, nullptr);
        drain();
    }
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return ok;
}

void Decode(benchmark::State& state)
{
    const int format = static_cast<int>(state.range(0));
    const std::string path = longFile(format);
    state.SetLabel(kFormats[format]);
    wholefile::paired(state, 60.0 * minutes(), 5, [&] { return engineDecode(path); }, [&] { return ffmpegDecode(path); });
    state.counters["frames"] = decodedFrames;
}

} // namespace

BENCHMARK(Decode)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);
