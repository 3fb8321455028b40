/*
 * Turns 16-bit PCM into AAC in an MP4 container. Opening creates the file, sets up encoder,
 * resampler, FIFO and muxer, and writes the header. Each write resamples its input to planar float
 * at 44100 Hz into the FIFO, from which whole encoder frames pass through the codec and muxer to
 * the descriptor. Closing flushes that chain stage by stage and adds the trailer. The stages share
 * one heap-held State; close a file before opening the next, because open drops the old state
 * without draining it.
 */
#include "platform/aac_writer.h"
#include "platform/ffmpeg_log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

constexpr int kOutputRate = 44100;
constexpr int kIoBufferSize = 65536;

// The file is written through our own descriptor, made with O_EXCL, so an
// existing file is never replaced.
int writePacket(void* opaque, uint8_t* data, int size)
{
    // opaque points at State::fd, so the State must keep its address as long as the I/O context
    // lives.
    const int fd = *static_cast<int*>(opaque);
    int done = 0;
    // write may take fewer bytes than asked, so the loop goes on from there: if 40000 of 65536
    // bytes were taken, the next pass offers 25536.
    while (done < size) {
        ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(n);
    }
    return size;
}

int64_t seekFile(void* opaque, int64_t offset, int whence)
{
    const int fd = *static_cast<int*>(opaque);
    // FFmpeg asks for the file size through this callback too; the position is put back so that
    // the next write lands where it would have.
    if (whence == AVSEEK_SIZE) {
        off_t here = lseek(fd, 0, SEEK_CUR);
        off_t end = lseek(fd, 0, SEEK_END);
        lseek(fd, here, SEEK_SET);
        return end;
    }
    // AVSEEK_FORCE is a flag of FFmpeg's own that lseek does not know, so it is masked out.
    off_t at = lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

} // namespace

struct AacFileWriter::State {
    int fd = -1;
    std::string path;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwrContext* swr = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int channels = 0;
    int inputRate = 0;
    // Samples per channel taken from the FIFO so far, which is the next frame's timestamp in units
    // of 1/44100 s.
    int64_t pts = 0;
    bool headerWritten = false;
    std::vector<float> planes;

    ~State()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        if (fifo != nullptr)
            av_audio_fifo_free(fifo);
        swr_free(&swr);
        avcodec_free_context(&codec);
        if (format != nullptr)
            avformat_free_context(format);
        if (io != nullptr) {
            // The I/O layer may have replaced the buffer it was given in open, so the one it holds
            // now is freed, before the context that points to it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0)
            ::close(fd);
    }

    // Sends one frame (null: the end) and writes every packet that comes out.
    int encode(AVFrame* f)
    {
        int status = avcodec_send_frame(codec, f);
        if (status < 0)
            return status;
        while ((status = avcodec_receive_packet(codec, packet)) == 0) {
            // The muxer may have chosen another time base for the stream when the header was
            // written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This takes over the packet's reference and leaves the packet blank, so no unref is
            // needed before the next receive.
            status = av_interleaved_write_frame(format, packet);
            if (status < 0)
                return status;
        }
        // EAGAIN means the encoder wants more input, EOF that it is empty after the null frame;
        // both are normal ends of the loop.
        return status == AVERROR(EAGAIN) || status == AVERROR_EOF ? 0 : status;
    }

    // Encodes whole encoder frames from the FIFO (all of it when draining).
    int drain(bool all)
    {
        const int size = codec->frame_size > 0 ? codec->frame_size : 1024;
        // With frames of 1024 and 2500 samples waiting, two frames go out and 452 samples stay for
        // the next write; when draining, those 452 form a short last frame.
        while (av_audio_fifo_size(fifo) >= size || (all && av_audio_fifo_size(fifo) > 0)) {
            const int n = std::min(size, av_audio_fifo_size(fifo));
            frame->nb_samples = n;
            int status = av_frame_get_buffer(frame, 0);
            if (status < 0)
                return status;
            // frame->data has room for eight plane pointers, which is why the limit of 8 channels
            // in open matters here.
            av_audio_fifo_read(fifo, reinterpret_cast<void**>(frame->data), n);
            frame->pts = pts;
            pts += n;
            status = encode(frame);
            av_frame_unref(frame);
            // The unref cleared these fields along with the buffer, and the next
            // av_frame_get_buffer needs the format and layout to size its planes.
            frame->format = codec->sample_fmt;
            frame->sample_rate = codec->sample_rate;
            av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
            if (status < 0)
                return status;
        }
        return 0;
    }

    // Resamples count input frames (null: what the resampler holds) into the FIFO.
    int convert(const int16_t* in, int count)
    {
        // An upper bound that includes samples the resampler held back earlier; the real count is
        // what swr_convert returns.
        int room = swr_get_out_samples(swr, count);
        if (room <= 0)
            return 0;
        planes.resize(static_cast<size_t>(room) * channels);
        std::vector<uint8_t*> out(static_cast<size_t>(channels));
        // Each channel gets its own run of room floats in planes: with room 1000, channel 1 starts
        // at index 1000.
        for (int c = 0; c < channels; ++c)
            out[static_cast<size_t>(c)] = reinterpret_cast<uint8_t*>(planes.data() + static_cast<size_t>(c) * room);
        const uint8_t* inPlane = reinterpret_cast<const uint8_t*>(in);
        int got = swr_convert(swr, out.data(), room, in != nullptr ? &inPlane : nullptr, count);
        if (got < 0)
            return got;
        if (got > 0 && av_audio_fifo_write(fifo, reinterpret_cast<void**>(out.data()), got) < got)
            return AVERROR(ENOMEM);
        return 0;
    }
};

AacFileWriter::AacFileWriter() = default;

AacFileWriter::~AacFileWriter()
{
    if (s_ && s_->headerWritten)
        close();
}

int AacFileWriter::open(const std::string& path, int inputRate, int channels, int bitRate)
{
    s_.reset();
    ffmpegQuietLog();
    if (path.empty() || inputRate <= 0 || channels < 1 || channels > 8)
        return AVERROR(EINVAL);
    auto s = std::make_unique<State>();
    s->channels = channels;
    s->inputRate = inputRate;
    s->path = path;
    s->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (s->fd < 0)
        return AVERROR(errno);
    // From here on a failure removes the file it made.
    auto fail = [&s](int status) {
        ::close(s->fd);
        // Keeps ~State from closing the descriptor a second time, when its number may already
        // belong to another file.
        s->fd = -1;
        // O_EXCL made sure that this call created the file, so no earlier file can be removed
        // here.
        unlink(s->path.c_str());
        return status;
    };
    const AVCodec* encoder = avcodec_find_encoder_by_name("aac");
    if (encoder == nullptr)
        return fail(AVERROR_ENCODER_NOT_FOUND);
    int status = avformat_alloc_output_context2(&s->format, nullptr, "mp4", nullptr);
    if (status < 0)
        return fail(status);
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    s->io = buffer != nullptr ? avio_alloc_context(buffer, kIoBufferSize, 1, &s->fd, nullptr, writePacket, seekFile)
                              : nullptr;
    if (s->io == nullptr) {
        av_free(buffer);
        return fail(AVERROR(ENOMEM));
    }
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    s->stream = avformat_new_stream(s->format, nullptr);
    s->codec = avcodec_alloc_context3(encoder);
    if (s->stream == nullptr || s->codec == nullptr)
        return fail(AVERROR(ENOMEM));
    s->codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s->codec->sample_rate = kOutputRate;
    av_channel_layout_default(&s->codec->ch_layout, channels);
    s->codec->profile = FF_PROFILE_AAC_LOW;
    if (bitRate > 0)
        s->codec->bit_rate = bitRate;
    s->codec->time_base = AVRational{1, kOutputRate};
    // This must be set before avcodec_open2, so that the decoder configuration goes into the
    // container's header instead of the stream.
    if (s->format->oformat->flags & AVFMT_GLOBALHEADER)
        s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((status = avcodec_open2(s->codec, encoder, nullptr)) < 0)
        return fail(status);
    // Copied only after the encoder is open, since opening it produces the configuration data the
    // muxer needs.
    if ((status = avcodec_parameters_from_context(s->stream->codecpar, s->codec)) < 0)
        return fail(status);
    s->stream->time_base = s->codec->time_base;
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    // Both sides have the same channel layout, so only the rate and sample format change and
    // nothing is mixed.
    status = swr_alloc_set_opts2(&s->swr, &s->codec->ch_layout, AV_SAMPLE_FMT_FLTP, kOutputRate, &layout,
                                 AV_SAMPLE_FMT_S16, inputRate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    if (status < 0 || (status = swr_init(s->swr)) < 0)
        return fail(status);
    s->fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, channels, 4096);
    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    if (s->fifo == nullptr || s->frame == nullptr || s->packet == nullptr)
        return fail(AVERROR(ENOMEM));
    s->frame->format = s->codec->sample_fmt;
    s->frame->sample_rate = kOutputRate;
    av_channel_layout_copy(&s->frame->ch_layout, &s->codec->ch_layout);
    if ((status = avformat_write_header(s->format, nullptr)) < 0)
        return fail(status);
    s->headerWritten = true;
    // Moving the pointer leaves the State where it is, so the address of fd held by the I/O
    // context stays valid.
    s_ = std::move(s);
    return 0;
}

int AacFileWriter::write(const int16_t* frames, int count)
{
    if (!s_ || !s_->headerWritten)
        return AVERROR(EINVAL);
    // A null pointer must not reach convert, where it means flushing the resampler.
    if (frames == nullptr || count <= 0)
        return count == 0 ? 0 : AVERROR(EINVAL);
    int status = s_->convert(frames, count);
    return status < 0 ? status : s_->drain(false);
}

int AacFileWriter::close()
{
    if (!s_)
        return 0;
    int status = 0;
    if (s_->headerWritten) {
        // The order follows the data: the resampler's tail goes into the FIFO, the FIFO into the
        // encoder, and the null frame then brings out what the encoder still holds.
        status = s_->convert(nullptr, 0);
        if (status >= 0)
            status = s_->drain(true);
        if (status >= 0)
            status = s_->encode(nullptr);
        // The trailer is attempted even after an earlier failure, but the first error is the one
        // returned. Unlike in open, a failure leaves the file in place.
        int trailer = av_write_trailer(s_->format);
        if (status >= 0)
            status = trailer;
        // Freeing the I/O context does not write out its buffer, so this must come before the
        // reset.
        avio_flush(s_->io);
        s_->headerWritten = false;
    }
    s_.reset();
    return status < 0 ? status : 0;
}
