// The engine writes no log: FFmpeg's notes on damaged files stay quiet,
// unless the program has chosen a level of its own.
#pragma once

void ffmpegQuietLog();
