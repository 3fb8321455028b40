/*
 * Opens video files through FFmpeg and hands out their frames in order as 32-bit images. Open
 * builds a Decoder step by step and gives a Movie only once a first frame has been decoded and
 * converted. NextFrame and Rewind then share that Decoder and its read position: decode fills its
 * single frame, and picture copies it out before the next decode overwrites it. Open has already
 * used up the first frame, so NextFrame straight after it gives the second unless Rewind comes
 * first.
 */
#include "platform/gui/movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <mutex>

namespace platform {

// The open file, its video decoder and the conversion to 32-bit pictures.
struct Movie::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    // Set once the decoder has been told that no more packets come; decode then stops reading
    // until Rewind clears it.
    bool flushing = false;

    // Also runs for a half-built Decoder when Open gives up early; each of these calls accepts a
    // null pointer.
    ~Decoder()
    {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // The decoded frame as a picture of the frame's own size.
    QImage picture()
    {
        const int w = frame->width;
        const int h = frame->height;
        // The cached context is reused while size and pixel format stay the same and replaced when
        // a frame differs.
        scaler = sws_getCachedContext(scaler, w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGB32,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return {};
        QImage image(w, h, QImage::Format_RGB32);
        // RGB32 is packed into one plane, so the other three stay empty. The stride comes from the
        // image, as its rows may be padded.
        std::uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
        int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
        return image;
    }

    // Reads packets until the decoder gives a frame; false at the end.
    bool decode()
    {
        for (;;) {
            // Asking for a frame before reading matters: one packet may yield several frames or
            // none, and emptying the decoder first leaves it room for the next packet.
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0)
                return true;
            if (received != AVERROR(EAGAIN) || flushing)
                return false;
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                // End of file: the decoder gives up the frames it still holds.
                flushing = true;
                // A null packet starts the draining. A read error takes this path too, so frames
                // already held are still given.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            // Packets of other streams, such as sound, are skipped; a refused packet ends decoding
            // only if it carries data.
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) < 0 &&
                packet->size > 0) {
                av_packet_unref(packet);
                return false;
            }
            av_packet_unref(packet);
        }
    }
};

Movie::Movie() = default;
Movie::~Movie() = default;

Ref<Movie> Movie::Open(const QString& path)
{
    static std::once_flag quiet;
    // The log level is shared by the whole process, so it is changed once, and only while it is
    // still FFmpeg's default.
    std::call_once(quiet, [] {
        // Broken files are an answer here, not something to print.
        if (av_log_get_level() == AV_LOG_INFO)
            av_log_set_level(AV_LOG_QUIET);
    });
    auto d = std::make_unique<Decoder>();
    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&d->format, name.constData(), nullptr, nullptr) < 0)
        return nullptr;
    if (avformat_find_stream_info(d->format, nullptr) < 0)
        return nullptr;
    const AVCodec* codec = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->stream < 0 || !codec)
        return nullptr;
    AVStream* stream = d->format->streams[d->stream];
    // A song's cover picture is a video stream of one frame, not a movie.
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        return nullptr;
    d->codec = avcodec_alloc_context3(codec);
    if (!d->codec || avcodec_parameters_to_context(d->codec, stream->codecpar) < 0 ||
        avcodec_open2(d->codec, codec, nullptr) < 0)
        return nullptr;
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    if (!d->packet || !d->frame || !d->decode())
        return nullptr;
    QImage first = d->picture();
    if (first.isNull())
        return nullptr;

    auto movie = New<Movie>();
    movie->path_ = path;
    movie->width_ = first.width();
    movie->height_ = first.height();
    // The container counts in AV_TIME_BASE units, so 2500000 is 2.5 seconds; a stream counts in
    // its own time base, so 180000 at 1/90000 is 2 seconds.
    if (d->format->duration != AV_NOPTS_VALUE && d->format->duration > 0)
        movie->duration_ = double(d->format->duration) / AV_TIME_BASE;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        movie->duration_ = double(stream->duration) * av_q2d(stream->time_base);
    const AVRational rate = av_guess_frame_rate(d->format, stream, nullptr);
    // A rate of 30000/1001 gives about 29.97; an unknown rate leaves the default of 25.
    if (rate.num > 0 && rate.den > 0)
        movie->frameRate_ = av_q2d(rate);
    movie->first_ = std::move(first);
    movie->decoder_ = std::move(d);
    return movie;
}

QImage Movie::NextFrame()
{
    if (!decoder_ || !decoder_->decode())
        return {};
    return decoder_->picture();
}

void Movie::Rewind()
{
    // Needs a movie made by Open, as the decoder is used without a check.
    Decoder& d = *decoder_;
    av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD);
    // Drops frames left from the old position and ends draining, without which the decoder would
    // go on reporting the end.
    avcodec_flush_buffers(d.codec);
    d.flushing = false;
}

} // namespace platform
