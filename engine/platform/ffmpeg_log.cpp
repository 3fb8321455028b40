/*
 * Turns FFmpeg's process-wide logging off once, leaving any level but its default alone.
 */
#include "platform/ffmpeg_log.h"

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

void ffmpegQuietLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (av_log_get_level() == AV_LOG_INFO)
            av_log_set_level(AV_LOG_QUIET);
    });
}
