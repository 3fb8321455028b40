/*
 * Decodes the best audio stream of a local file into interleaved 16-bit frames at the file's own
 * rate, in one or two channels. Opening resolves the location to a path, picks the stream and
 * prepares the decoder; the resampler is built only when the first decoded frame shows its format.
 * Reading copies from a pending buffer and, when that is empty, runs the demuxer, decoder and
 * resampler until more frames arrive or the stream ends. A State holds all of this and is
 * installed only once open has succeeded, so after a failed open the reader counts as closed.
 */
#include "platform/audiofile_reader.h"
#include "platform/ffmpeg_log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {


int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix)
{
    size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// "scheme://" at the start of a text.
bool hasScheme(const std::string& text)
{
    size_t i = 0;
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '+'
                                  || text[i] == '-' || text[i] == '.'))
        ++i;
    // Demanding the slashes keeps a name such as "a:b.wav" a plain path. If the scan reached the
    // end of the text, compare sees an empty rest and gives false.
    return text.compare(i, 3, "://") == 0;
}

} // namespace

std::string AudioFileReader::pathOf(const char* location)
{
    if (location == nullptr || *location == 0)
        return {};
    std::string text(location);
    // A text without a scheme is taken as a path unchanged, so a "%20" in it stays three
    // characters; only file URLs are decoded below.
    if (!startsWithNoCase(text, "file://"))
        return hasScheme(text) ? std::string() : text;
    std::string rest = text.substr(7);
    // Nine characters go, not ten, to keep the slash: "localhost/a.wav" becomes "/a.wav".
    if (startsWithNoCase(rest, "localhost/"))
        rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/')
        return {}; // a file on another host
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Both hex digits must be there, or the percent sign is kept as an ordinary character.
        // "%20" gives 2 * 16 + 0 = 32, a space.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0
            && hexValue(rest[i + 2]) >= 0) {
            char c = static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            // A zero byte would end the path early once it is passed on as a C string, so the
            // whole location is refused.
            if (c == 0)
                return {};
            path += c;
            // Skips the two digits, so a decoded character is not looked at again: "%23" puts a
            // '#' into the path instead of starting a fragment.
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            break; // a query or fragment is not part of the path
        } else {
            path += rest[i];
        }
    }
    return path;
}

namespace {

// An allocator whose default construction leaves a value uninitialised, so
// that resizing a sample buffer up does not first fill it with zeros.
template <typename T> struct UninitialisedOnGrowth : std::allocator<T> {
    // A rebind inherited from std::allocator, where the standard library has one, would name the
    // plain allocator and lose the construct below.
    template <typename U> struct rebind {
        using other = UninitialisedOnGrowth<U>;
    };
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        // Without parentheses the new leaves an int16_t uninitialised; with arguments it
        // constructs as usual.
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

} // namespace

struct AudioFileReader::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int rate = 0;
    int sourceChannels = 0;
    int outChannels = 0;
    // In frames at the file's rate, or -1 when neither stream nor container gives a duration.
    int64_t length = -1;
    // Frames beyond this many are the encoder's padding (-1: none known).
    int64_t deliverLimit = -1;
    // Frames handed out by read, which convert compares with deliverLimit.
    int64_t delivered = 0;
    // The format the resampler was set up for.
    int swrFormat = -1, swrRate = 0;
    AVChannelLayout swrLayout{};
    bool demuxEnded = false, decoderFlushed = false, ended = false;
    // Damaged frames since the last good one.
    static constexpr int kDamagedFramesInARow = 1000;
    int damagedInARow = 0;
    // Converted frames not yet handed out, from pendingStart on. Growing it
    // leaves the new samples as they are: the resampler writes them at once.
    std::vector<int16_t, UninitialisedOnGrowth<int16_t>> pending;
    // Counted in samples, not frames, so it moves by outChannels for each frame read.
    size_t pendingStart = 0;

    ~State()
    {
        swr_free(&swr);
        av_channel_layout_uninit(&swrLayout);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    size_t pendingFrames() const { return (pending.size() - pendingStart) / static_cast<size_t>(outChannels); }

    bool setUpResampler(const AVFrame* f)
    {
        AVChannelLayout in{};
        // Some files give only a channel count; the default layout for that count, or for the
        // stream's count if the frame has none, lets the resampler be set up.
        if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || f->ch_layout.nb_channels <= 0)
            av_channel_layout_default(&in, f->ch_layout.nb_channels > 0 ? f->ch_layout.nb_channels
                                                                      : sourceChannels);
        else
            av_channel_layout_copy(&in, &f->ch_layout);
        // The format may change in the middle of a stream, so each frame is compared with the
        // current setup. The output side keeps the same rate and channels, and callers of read
        // notice nothing.
        if (swr != nullptr && swrFormat == f->format && swrRate == f->sample_rate
            && av_channel_layout_compare(&in, &swrLayout) == 0) {
            av_channel_layout_uninit(&in);
            return true;
        }
        swr_free(&swr);
        AVChannelLayout out{};
        av_channel_layout_default(&out, outChannels);
        int status = swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_S16, rate, &in,
                                         static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&out);
        if (status < 0 || swr_init(swr) < 0) {
            swr_free(&swr);
            av_channel_layout_uninit(&in);
            return false;
        }
        swrFormat = f->format;
        swrRate = f->sample_rate;
        av_channel_layout_uninit(&swrLayout);
        // The layout, with any memory it owns, passes to swrLayout, so in is not released on this
        // path.
        swrLayout = in;
        return true;
    }

    // Appends converted frames (input null: what the resampler still holds).
    bool convert(const AVFrame* f)
    {
        if (f != nullptr && !setUpResampler(f))
            return false;
        // No frame was ever decoded, so there is nothing to flush.
        if (swr == nullptr)
            return true;
        int inFrames = f != nullptr ? f->nb_samples : 0;
        int room = swr_get_out_samples(swr, inFrames);
        if (room <= 0)
            return true;
        if (pendingStart > 0 && pendingStart * 2 > pending.size()) {
            pending.erase(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(pendingStart));
            pendingStart = 0;
        }
        const int64_t held = static_cast<int64_t>(pendingFrames());
        size_t old = pending.size();
        // Makes space for the most that can come out; the samples are uninitialised until
        // swr_convert fills them, and the resize below cuts off what it left unused.
        pending.resize(old + static_cast<size_t>(room) * static_cast<size_t>(outChannels));
        uint8_t* outPlane = reinterpret_cast<uint8_t*>(pending.data() + old);
        int got = swr_convert(swr, &outPlane, room, f != nullptr ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                              inFrames);
        if (got < 0)
            got = 0;
        int64_t keep = got;
        // With a limit of 1000, 900 frames delivered, none held and 256 converted, 100 are kept.
        // Past the limit the difference is negative and clamps to 0.
        if (deliverLimit >= 0)
            keep = std::clamp<int64_t>(deliverLimit - delivered - held, 0, got);
        pending.resize(old + static_cast<size_t>(keep) * static_cast<size_t>(outChannels));
        return true;
    }

    // Decodes until more frames are pending or the stream has ended.
    void decodeMore()
    {
        // The decoder is asked for a frame first and gets a new packet only when it has none to
        // give, since one packet may yield several frames.
        while (!ended) {
            int status = avcodec_receive_frame(codec, frame);
            if (status == 0) {
                damagedInARow = 0;
                bool ok = convert(frame);
                av_frame_unref(frame);
                if (!ok)
                    ended = true;
                return;
            }
            if (status == AVERROR_EOF) {
                // The resampler's tail becomes pending before ended is set; read looks at pending
                // frames first, so they still reach the caller.
                convert(nullptr);
                ended = true;
                return;
            }
            // A damaged frame is reported and left out; the decoder finds
            // the next good one in the packets that follow. Only a run of
            // errors with no frame between them, or another failure, ends
            // the stream.
            if (status != AVERROR(EAGAIN)) {
                // The thousandth error in a row still passes, as 1000 > 1000 is false; the next
                // one ends the stream.
                if (status != AVERROR_INVALIDDATA || ++damagedInARow > kDamagedFramesInARow) {
                    ended = true;
                    return;
                }
            }
            if (demuxEnded) {
                // The decoder was already told to finish and still gives neither a frame nor EOF,
                // so stopping here keeps the loop from running forever.
                if (decoderFlushed) {
                    ended = true;
                    return;
                }
                // The null packet makes the decoder release the frames it holds back; the loop
                // then collects them through receive.
                avcodec_send_packet(codec, nullptr);
                decoderFlushed = true;
                continue;
            }
            status = av_read_frame(format, packet);
            // Any read failure counts as the end of the file, so what was decoded up to there is
            // still delivered.
            if (status < 0) {
                demuxEnded = true;
                continue;
            }
            if (packet->stream_index == stream) {
                status = avcodec_send_packet(codec, packet);
                // A damaged packet is skipped, as players do; anything else ends the stream.
                if (status < 0 && status != AVERROR_INVALIDDATA && status != AVERROR(EAGAIN))
                    ended = true;
            }
            // Runs for packets of other streams too, because each av_read_frame hands over a new
            // reference.
            av_packet_unref(packet);
        }
    }
};

AudioFileReader::AudioFileReader() = default;
AudioFileReader::~AudioFileReader() = default;

int AudioFileReader::open(const char* location)
{
    s_.reset();
    ffmpegQuietLog();
    std::string path = pathOf(location);
    if (path.empty())
        return AVERROR(EINVAL);
    auto s = std::make_unique<State>();
    // The file protocol alone: a name can never make the reader reach the
    // network or run another protocol.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit prefix keeps a colon inside the path from being taken for a protocol name.
    std::string url = "file:" + path;
    int status = avformat_open_input(&s->format, url.c_str(), nullptr, &options);
    // The open call leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (status < 0)
        return status;
    if ((status = avformat_find_stream_info(s->format, nullptr)) < 0)
        return status;
    const AVCodec* decoder = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s->stream < 0)
        return s->stream;
    // The demuxer can then drop packets of the other streams, such as cover art, instead of
    // returning them.
    for (unsigned i = 0; i < s->format->nb_streams; ++i)
        if (static_cast<int>(i) != s->stream)
            s->format->streams[i]->discard = AVDISCARD_ALL;
    AVStream* st = s->format->streams[s->stream];
    s->codec = avcodec_alloc_context3(decoder);
    if (s->codec == nullptr)
        return AVERROR(ENOMEM);
    if ((status = avcodec_parameters_to_context(s->codec, st->codecpar)) < 0)
        return status;
    // With a single thread the decoder works inside the calls made by read.
    s->codec->thread_count = 1;
    if ((status = avcodec_open2(s->codec, decoder, nullptr)) < 0)
        return status;
    s->packet = av_packet_alloc();
    s->frame = av_frame_alloc();
    if (s->packet == nullptr || s->frame == nullptr)
        return AVERROR(ENOMEM);
    s->rate = st->codecpar->sample_rate;
    s->sourceChannels = st->codecpar->ch_layout.nb_channels;
    if (s->rate <= 0 || s->sourceChannels <= 0)
        return AVERROR_INVALIDDATA;
    // Mono stays mono, and a source of six channels is mixed down to two.
    s->outChannels = std::min(2, s->sourceChannels);
    const AVRational perFrame{1, s->rate};
    // A duration of 2500 in a time base of 1/1000 s at 48000 Hz gives 2500 * 48000 / 1000 = 120000
    // frames. The container's duration, in microseconds, is the fallback.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        s->length = av_rescale_q(st->duration, st->time_base, perFrame);
    else if (s->format->duration != AV_NOPTS_VALUE && s->format->duration > 0)
        s->length = av_rescale_q(s->format->duration, AVRational{1, AV_TIME_BASE}, perFrame);
    // MPEG-4 files give their exact length in the edit list, but the
    // decoder does not drop the encoder's padding at the end: stop there.
    if (std::strstr(s->format->iformat->name, "mp4") != nullptr && st->duration != AV_NOPTS_VALUE)
        s->deliverLimit = s->length;
    s_ = std::move(s);
    return 0;
}

int AudioFileReader::sampleRate() const
{
    return s_ ? s_->rate : 0;
}

int AudioFileReader::sourceChannels() const
{
    return s_ ? s_->sourceChannels : 0;
}

int64_t AudioFileReader::lengthFrames() const
{
    return s_ ? s_->length : -1;
}

int AudioFileReader::setOutputChannels(int channels)
{
    // Works only between open and the first decoded frame: once the resampler exists, its output
    // and the pending samples are laid out for the old channel count.
    if (!s_ || channels < 1 || channels > 2 || s_->swr != nullptr)
        return AVERROR(EINVAL);
    s_->outChannels = channels;
    return 0;
}

// Returns fewer frames than asked only at the end of the stream, or 0 when closed; out needs space
// for frames times the output channels.
int AudioFileReader::read(int16_t* out, int frames)
{
    if (!s_ || frames <= 0)
        return 0;
    State& s = *s_;
    int done = 0;
    while (done < frames) {
        if (s.pendingFrames() == 0) {
            if (s.ended)
                break;
            // This may come back with nothing pending, for instance when a frame lay wholly past
            // the limit, so the loop checks again until frames arrive or the stream has ended.
            s.decodeMore();
            continue;
        }
        int take = static_cast<int>(std::min<size_t>(s.pendingFrames(), static_cast<size_t>(frames - done)));
        // For stereo with 1152 frames pending and 500 wanted, 1000 samples are copied,
        // pendingStart moves on by 1000 and 652 frames remain.
        size_t samples = static_cast<size_t>(take) * static_cast<size_t>(s.outChannels);
        std::memcpy(out + static_cast<size_t>(done) * static_cast<size_t>(s.outChannels),
                    s.pending.data() + s.pendingStart, samples * sizeof(int16_t));
        s.pendingStart += samples;
        if (s.pendingStart == s.pending.size()) {
            // Clearing keeps the capacity, so the next conversion can reuse the memory.
            s.pending.clear();
            s.pendingStart = 0;
        }
        s.delivered += take;
        done += take;
    }
    return done;
}
