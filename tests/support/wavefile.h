// A 16-bit stereo WAV file with the 44-byte header, written from a function
// that gives each frame's left and right sample; for the tests' fixtures.
// And a WAV file read back (16-bit or 32-bit float samples) for measuring
// what the program wrote.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A WAV file as read: its format and its left channel as -1..1 values.
struct WaveRead {
    bool ok = false;
    std::uint16_t format = 0; // 1 integer samples, 3 float samples
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<float> left;
    double seconds() const { return rate > 0 ? double(left.size()) / rate : 0; }
    double rms() const
    {
        double sum = 0;
        for (float v : left)
            sum += double(v) * v;
        return left.empty() ? 0 : std::sqrt(sum / double(left.size()));
    }
};

// Reads the chunks of a little-endian RIFF WAVE file; ok false for anything
// else, or a file without its "fmt " and "data" chunks.
inline WaveRead readWave(const std::string& path)
{
    WaveRead wave;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return wave;
    char tag[4];
    std::uint32_t size = 0;
    const auto chunk = [&] { return std::fread(tag, 1, 4, f) == 4 && std::fread(&size, 4, 1, f) == 1; };
    char kind[4];
    if (!chunk() || std::memcmp(tag, "RIFF", 4) != 0 || std::fread(kind, 1, 4, f) != 4
        || std::memcmp(kind, "WAVE", 4) != 0) {
        std::fclose(f);
        return wave;
    }
    bool haveFormat = false;
    while (chunk()) {
        if (std::memcmp(tag, "fmt ", 4) == 0 && size >= 16) {
            std::uint8_t fmt[16];
            if (std::fread(fmt, 1, 16, f) != 16)
                break;
            std::memcpy(&wave.format, fmt, 2);
            std::memcpy(&wave.channels, fmt + 2, 2);
            std::memcpy(&wave.rate, fmt + 4, 4);
            std::memcpy(&wave.bits, fmt + 14, 2);
            haveFormat = true;
            std::fseek(f, long(size - 16 + (size & 1)), SEEK_CUR);
        } else if (std::memcmp(tag, "data", 4) == 0 && haveFormat && wave.channels > 0) {
            const std::uint32_t bytes = wave.bits / 8u;
            if (bytes != 2 && bytes != 4)
                break;
            std::vector<std::uint8_t> data(size);
            data.resize(std::fread(data.data(), 1, size, f));
            const std::size_t frame = std::size_t(bytes) * wave.channels;
            for (std::size_t i = 0; i + frame <= data.size(); i += frame) {
                if (bytes == 2) {
                    std::int16_t v;
                    std::memcpy(&v, &data[i], 2);
                    wave.left.push_back(float(v) / 32768.0f);
                } else if (wave.format == 3) {
                    float v;
                    std::memcpy(&v, &data[i], 4);
                    wave.left.push_back(v);
                } else {
                    std::int32_t v;
                    std::memcpy(&v, &data[i], 4);
                    wave.left.push_back(float(double(v) / 2147483648.0));
                }
            }
            wave.ok = true;
            break;
        } else {
            std::fseek(f, long(size + (size & 1)), SEEK_CUR);
        }
    }
    std::fclose(f);
    return wave;
}
