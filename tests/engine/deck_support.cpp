/*
 * Builds the input, the player and the measurements that the deck tests share. A sine is written
 * as a WAV file, opened through a reader and played by a deck that is rendered offline, block by
 * block, into vectors that the level and step functions then examine. The settings made first
 * belong to no single deck, so a test that changes them has to set them again for the next.
 */
#include "deck_support.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "conv_support.h"
#include "deck/player.h"
#include "vorta.h"

void setDeckGlobals()
{
    setBCGlobalSetting(0, 0.02f);
    setBCGlobalSetting(1, 0.04f);
    BC_buffering(0, 3);
    BC_buffering(1, 0.3f);
    tripleq_bandsplit_mode(0, 0);
    tripleq_bandsplit_mode(1, 3);
}

std::string sineFile(const std::string& name, double hz, double seconds, int rate, double amplitude,
                     std::vector<float>* samples)
{
    const int frames = static_cast<int>(seconds * rate);
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    if (samples != nullptr)
        samples->resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
        pcm[2 * static_cast<size_t>(i)] = pcm[2 * static_cast<size_t>(i) + 1] = v;
        // Taken from the rounded 16-bit value, so the samples match the file and not the ideal
        // sine.
        if (samples != nullptr)
            (*samples)[static_cast<size_t>(i)] = v / 32767.0f;
    }
    const std::string path = std::string(std::getenv("HOME")) + "/" + name + ".wav";
    writeWav16(path, rate, 2, pcm);
    return path;
}

convs* decodedReader(const std::string& path, bool ram)
{
    ConversionThreadStandIn thread;
    return openReader(path, 0, 2, ram ? 1 : 0, 1);
}

BC* deckOn(convs* reader, int outputRate, int fileRate)
{
    BC* player = player_create(0, fileRate, outputRate, false, false, false, 0);
    BC_setConv(player, reader);
    return player;
}

void renderDeck(BC* player, int frames, Rendered& out, int block)
{
    std::vector<float> l(static_cast<size_t>(block)), r(static_cast<size_t>(block));
    float* dst[2] = {l.data(), r.data()};
    for (int done = 0; done < frames; done += block) {
        // The last block may be short: 44100 frames in blocks of 512 end with one of 68.
        const int n = std::min(block, frames - done);
        // Refills before each block until nothing more is wanted; the limit of 16 keeps the loop
        // finite.
        for (int i = 0; i < 16 && player->fill(false); ++i) {
        }
        player->output(dst, static_cast<unsigned>(n), 0, false);
        out.left.insert(out.left.end(), l.begin(), l.begin() + n);
        out.right.insert(out.right.end(), r.begin(), r.begin() + n);
    }
}

double maxStep(const std::vector<float>& x, size_t from, size_t to)
{
    if (to == 0 || to > x.size())
        to = x.size();
    double m = 0;
    // With from above 0 the step into the range counts too, so a click at the join is caught.
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
        m = std::max(m, static_cast<double>(std::fabs(x[i] - x[i - 1])));
    return m;
}

double rms(const std::vector<float>& x, size_t from, size_t to)
{
    double sum = 0;
    to = std::min(to, x.size());
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

double dB(double ratio)
{
    return 20 * std::log10(ratio);
}

// Goertzel filter at one frequency. Over whole cycles a sine of amplitude 0.25 gives 0.25; the
// range must not be empty.
double toneLevel(const std::vector<float>& x, size_t from, size_t to, double hz, int rate)
{
    to = std::min(to, x.size());
    const double w = 2 * M_PI * hz / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        const double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    // Rounding can leave a tiny negative power, which the square root would turn into NaN.
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(to - from);
}
