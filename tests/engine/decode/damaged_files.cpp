#include "damaged_files.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>

#include "conv_support.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr long kSine = 3 * 44100; // frames of the 3-second fixtures at 44.1 kHz
constexpr long kSine48 = 3 * 48000;

Bytes load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("no fixture " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void save(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void putLE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<unsigned char>(v >> (8 * i));
}

void putLE16(Bytes& b, size_t at, uint16_t v)
{
    b.at(at) = static_cast<unsigned char>(v);
    b.at(at + 1) = static_cast<unsigned char>(v >> 8);
}

void putBE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Flips one bit in each of count bytes at random places from `from` on.
Bytes flipped(Bytes b, size_t from, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> where(from, b.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    for (int i = 0; i < count; ++i)
        b[where(random)] ^= static_cast<unsigned char>(1u << bit(random));
    return b;
}

Bytes randomBytes(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes b(count);
    for (auto& c : b)
        c = static_cast<unsigned char>(random());
    return b;
}

Bytes cut(const Bytes& b, size_t length)
{
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(length, b.size())));
}

// A canonical 44-byte WAV header over data bytes of samples.
Bytes canonicalWav(int format, int channels, uint32_t rate, int bits, uint32_t claimedBytes, size_t dataBytes,
                   unsigned seed)
{
    Bytes b(44);
    std::memcpy(b.data(), "RIFF", 4);
    putLE32(b, 4, claimedBytes + 36);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    putLE32(b, 16, 16);
    putLE16(b, 20, static_cast<uint16_t>(format));
    putLE16(b, 22, static_cast<uint16_t>(channels));
    putLE32(b, 24, rate);
    putLE32(b, 28, rate * static_cast<uint32_t>(channels * bits / 8));
    putLE16(b, 32, static_cast<uint16_t>(channels * bits / 8));
    putLE16(b, 34, static_cast<uint16_t>(bits));
    std::memcpy(b.data() + 36, "data", 4);
    putLE32(b, 40, claimedBytes);
    // Quiet noise: any sample value is a valid one.
    std::mt19937 random(seed);
    for (size_t i = 0; i < dataBytes; ++i)
        b.push_back(static_cast<unsigned char>(bits == 32 && i % 4 == 3 ? 0x3c : random() & 0x0f));
    return b;
}

// 300 bytes of junk (never a FLAC frame's sync code) before frame `frame`
// of a FLAC file (found by its fixed-block sync code 0xfff8).
Bytes junkBeforeFrame(const Bytes& b, int frame, unsigned seed)
{
    size_t at = 0;
    for (int seen = -1; seen < frame; ++at)
        if (at + 1 >= b.size())
            throw std::runtime_error("a FLAC fixture with too few frames");
        else if (b[at] == 0xff && b[at + 1] == 0xf8)
            ++seen;
    --at;
    std::mt19937 random(seed);
    Bytes junk(300);
    for (auto& c : junk)
        c = static_cast<unsigned char>(random() % 0xf0);
    Bytes out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(at));
    out.insert(out.end(), junk.begin(), junk.end());
    out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(at), b.end());
    return out;
}

size_t find(const Bytes& b, const char* tag)
{
    const size_t n = std::strlen(tag);
    for (size_t i = 0; i + n <= b.size(); ++i)
        if (std::memcmp(b.data() + i, tag, n) == 0)
            return i;
    throw std::runtime_error(std::string("no ") + tag + " in a fixture");
}

} // namespace

std::vector<DamagedCase> makeDamagedCases(const std::string& fixtures, const std::string& folder)
{
    std::vector<DamagedCase> cases;
    unsigned seed = 1;
    auto add = [&](const std::string& name, const Bytes& bytes, int kind, long minFrames, long maxFrames) {
        const std::string path = folder + "/" + name;
        save(path, bytes);
        cases.push_back({name + (kind != 0 ? " as kind " + std::to_string(kind) : ""), path, kind, 0, false,
                         minFrames, maxFrames});
    };

    // Every format through the platform's decoder: intact, empty, cut short,
    // bytes flipped past its first sixteenth (where the headers lie).
    struct Base {
        const char* file;
        long frames;
        bool decodesWhenCut; // a cut file keeps what lies before the cut
        long flippedAtLeast; // frames a file with flipped bytes still gives
    };
    const Base bases[] = {
        {"sine-s16.wav", kSine, true, kSine},
        {"sine-f32.wav", kSine, true, kSine},
        {"sine.aiff", kSine, true, kSine},
        {"sine-48k.flac", kSine48, true, 0}, // small frames: 200 flips reach most
        {"sine.mp3", kSine, true, kSine / 2},
        {"sine.ogg", kSine, false, 0}, // a page is a quarter of it
        {"sine.m4a", kSine, false, 0}, // its index lies at the end
    };
    for (const Base& base : bases) {
        const Bytes b = load(fixtures + "/" + base.file);
        const std::string stem = base.file;
        add(stem, b, 0, base.frames, base.frames);
        add("empty-" + stem, {}, 0, -1, 0);
        add("cut20-" + stem, cut(b, 20), 0, 0, base.frames);
        for (int eighths : {1, 4, 7}) {
            const long least = base.decodesWhenCut && eighths > 1 ? base.frames * (eighths - 1) / 8 : 0;
            add("cut" + std::to_string(eighths) + "of8-" + stem, cut(b, b.size() * eighths / 8), 0, least,
                base.frames);
        }
        add("flipped-" + stem, flipped(b, b.size() / 16, 200, seed++), 0, base.flippedAtLeast, base.frames);
    }

    // A music-like FLAC with 200 bytes flipped in several places, and one
    // with junk between two of its frames: the decoder leaves out what is
    // damaged and goes on with the next good frame.
    const Bytes music = load(fixtures + "/music-48k.flac");
    for (int variant = 0; variant < 4; ++variant)
        add("flipped" + std::to_string(variant) + "-music-48k.flac", flipped(music, music.size() / 16, 200, seed++), 0,
            kSine48 * 3 / 4, kSine48);
    add("junk-music-48k.flac", junkBeforeFrame(music, 5, seed++), 0, kSine48, kSine48);

    // The direct WAV kinds over canonical files: 16-bit (kind 8) and float
    // (kind 7), stereo, 1 s at 44.1 kHz.
    const Bytes wav16 = canonicalWav(1, 2, 44100, 16, 44100 * 4, 44100 * 4, seed++);
    const Bytes wavF = canonicalWav(3, 2, 44100, 32, 44100 * 8, 44100 * 8, seed++);
    for (const auto& [stem, b, kind, frameBytes] :
         {std::tuple{std::string("canon16.wav"), wav16, 8, 4}, std::tuple{std::string("canonf.wav"), wavF, 7, 8}}) {
        add(stem, b, kind, 44100, 44100);
        add("empty-" + stem, {}, kind, -1, 0);
        add("cut20-" + stem, cut(b, 20), kind, -1, 0);
        add("cut44-" + stem, cut(b, 44), kind, -1, 0);
        const size_t half = 44 + 22050 * frameBytes + frameBytes / 2; // half a frame past frame 22050
        add("cuthalf-" + stem, cut(b, half), kind, 22050, 22050);
        add("flipped-" + stem, flipped(b, 44, 200, seed++), kind, 44100, 44100);
        // The other kind over the same bytes reads other samples, as far as
        // the file goes.
        const int other = kind == 8 ? 7 : 8;
        const long otherFrames = (44100L * frameBytes) / (other == 8 ? 4 : 8);
        add(stem, b, other, otherFrames, otherFrames);
    }

    // Lying headers.
    add("lie-size16.wav", canonicalWav(1, 2, 44100, 16, 0xfffffff0u, 100, seed++), 0, 25, 25);
    add("lie-size16.wav", canonicalWav(1, 2, 44100, 16, 0xfffffff0u, 100, seed++), 8, 25, 25);
    add("lie-sizef.wav", canonicalWav(3, 2, 44100, 32, 0xfffffff0u, 100, seed++), 0, 12, 12);
    add("lie-sizef.wav", canonicalWav(3, 2, 44100, 32, 0xfffffff0u, 100, seed++), 7, 12, 12);
    for (uint32_t rate : {1u << 24, 1u << 30})
        for (int kind : {0, 8})
            add("lie-rate" + std::to_string(rate) + ".wav", canonicalWav(1, 2, rate, 16, 44100 * 4, 44100 * 4, seed++),
                kind, -1, 0);
    add("lie-ratef.wav", canonicalWav(3, 2, 1u << 30, 32, 44100 * 8, 44100 * 8, seed++), 7, -1, 0);
    for (int kind : {0, 8})
        add("lie-rate1.wav", canonicalWav(1, 1, 1, 8, 1000, 1000, seed++), kind, -1, 0);
    for (int kind : {0, 8})
        add("lie-channels0.wav", canonicalWav(1, 0, 44100, 16, 4000, 4000, seed++), kind, -1, 0);
    add("lie-channels64.wav", canonicalWav(1, 64, 44100, 16, 64 * 2 * 4410, 64 * 2 * 4410, seed++), 8, -1, 0);
    {
        // FLAC's stream information: the sample rate (20 bits at byte 18) and
        // the total samples (36 bits ending at byte 25).
        const Bytes flac = load(fixtures + "/sine-48k.flac");
        Bytes rate = flac;
        rate.at(18) = 0xff;
        rate.at(19) = 0xff;
        rate.at(20) |= 0xf0;
        add("lie-rate.flac", rate, 0, 0, kSine48); // its frames may name the rate
        Bytes total = flac;
        total.at(21) |= 0x0f;
        putBE32(total, 22, 0xffffffffu);
        add("lie-total.flac", total, 0, kSine48, kSine48);
        // The MP3's Info frame: the frame count after the flags.
        Bytes mp3 = load(fixtures + "/sine.mp3");
        putBE32(mp3, find(mp3, "Info") + 8, 0x7fffffffu);
        add("lie-frames.mp3", mp3, 0, kSine, kSine + 1152); // the padding is no longer known
        // AIFF's common chunk: the frame count after the channels.
        Bytes aiff = load(fixtures + "/sine.aiff");
        putBE32(aiff, find(aiff, "COMM") + 10, 0x7fffffffu);
        add("lie-frames.aiff", aiff, 0, kSine, kSine);
    }

    // Random bytes under audio names, and text under an MP3 name.
    for (const char* name : {"random.wav", "random.mp3", "random.flac", "random.m4a"})
        add(name, randomBytes(65536, seed++), 0, 0, 64L * 65536);
    for (int kind : {7, 8})
        add("random.wav", randomBytes(65536, seed++), kind, 0, (65536 - 44) / 2);
    std::string text;
    while (text.size() < 20000)
        text += "These are the notes of a set list, not audio: track one, track two, track three.\n";
    add("notes.mp3", Bytes(text.begin(), text.end()), 0, -1, 0);
    add("notes.mp3", Bytes(text.begin(), text.end()), 8, 0, (static_cast<long>(text.size()) - 44) / 2);

    // Silence of a given length: only a finite length of at least one frame
    // that a frame count can hold opens.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    int silence = 0;
    for (double seconds : {-5.0, 0.0, nan, inf, -inf, 1e9, 48696.0, 3.0}) {
        const long frames = seconds == 3.0 ? kSine : -1;
        cases.push_back({"silence of " + std::to_string(seconds) + " s", "silence-" + std::to_string(silence++), 10,
                         seconds, false, frames, std::max(frames, 0L)});
    }
    cases.push_back({"silence without a length", "silence-" + std::to_string(silence++), 10, 0, true, -1, 0});
    return cases;
}
