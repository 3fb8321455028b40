// A 16-bit stereo WAV file with the 44-byte header, written from a function
// that gives each frame's left and right sample; for the tests' fixtures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

inline void writeWave16(const std::string& path, std::uint32_t frames, std::uint32_t rate,
                        const std::function<std::pair<std::int16_t, std::int16_t>(std::uint32_t)>& frame)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return;
    const auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    const auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + frames * 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
    std::fwrite("data", 1, 4, f);
    u32(frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto [left, right] = frame(i);
        std::fwrite(&left, 2, 1, f);
        std::fwrite(&right, 2, 1, f);
    }
    std::fclose(f);
}
