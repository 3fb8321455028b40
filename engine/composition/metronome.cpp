#include "composition/metronome.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vorta.h"

metronome::metronome(int channelCount, int rate)
    : channels(channelCount), sampleRate(rate), beatFrames(60.0 / 120 * rate), lock(newmut())
{
    sound = makeSoundProgrammatically(sampleRate, soundFrames);
    reset();
}

metronome::~metronome()
{
    freethru(sound);
    destroymut(lock);
}

void metronome::reset()
{
    resync = true;
    lastSync = 9999;
    beatPhase = 0;
    std::fill(std::begin(voices), std::end(voices), -1);
}

// A 45 ms sawtooth of amplitude 0.5 whose frequency slides from 9000 Hz
// towards 90 Hz.
float* metronome::makeSoundProgrammatically(int rate, int& frames)
{
    const int n = static_cast<int>(rate * 0.045);
    auto* made = n > 0 ? static_cast<float*>(mallocthru(static_cast<unsigned>(n) * sizeof(float), 0)) : nullptr;
    frames = made != nullptr ? n : 0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / n;
        const double f = (1 - t) * 100 + t * 1;
        // Below 9000 Hz of sample rate the shortest period would be 0 frames.
        const int period = std::max(1, static_cast<int>(rate / (f * 90)));
        made[i] = static_cast<float>(1 - static_cast<double>(i % period) / period - 0.5);
    }
    return made;
}

void metronome::setParamF(int which, double value)
{
    if (which == 0) {
        if (value != bpm) {
            bpm = value;
            beatFrames = 60.0 / (bpm > 0 ? bpm : 120) * sampleRate;
        }
    } else if (which == 1) {
        volume = value;
    }
}

bool metronome::soundPlaying() const
{
    for (int v : voices)
        if (v != -1)
            return true;
    return false;
}

void metronome::soundStart(int offset)
{
    for (int& v : voices)
        if (v == -1) {
            v = offset;
            return;
        }
    voices[0] = offset;
}

void metronome::syncStartTo(int position)
{
    bool mayStart;
    if (resync) {
        resync = false;
        mayStart = true;
    } else {
        if (std::abs(position - lastSync) < kResyncDistance)
            return;
        mayStart = !soundPlaying();
    }
    lastSync = position;
    double phase = position;
    if (beatFrames > 0 && phase > beatFrames)
        phase -= (std::ceil(phase / beatFrames) - 1) * beatFrames;
    if (mayStart && phase < soundFrames)
        soundStart(static_cast<int>(phase));
    beatPhase = phase;
}

void metronome::output(float** buffers, int frames, int mode)
{
    MutLock hold(lock);
    if (soundFrames <= 0)
        return;
    const float gain = static_cast<float>(volume.load(std::memory_order_relaxed));
    for (int i = 0; i < frames; ++i) {
        beatPhase += 1;
        if (beatPhase >= beatFrames) {
            beatPhase -= beatFrames;
            if (mode != 11)
                soundStart(0);
        }
        for (int& v : voices) {
            if (v == -1)
                continue;
            const float s = sound[v] * gain;
            for (int c = 0; c < channels; ++c)
                buffers[c][i] += s;
            if (++v >= soundFrames)
                v = -1;
        }
    }
}

void metronome::setSoundShort(const short* samples, int rate, int count)
{
    // Made outside the lock, so that the mixing thread waits only for the
    // exchange.
    float* made = nullptr;
    int frames = 0;
    if (samples == nullptr) {
        made = makeSoundProgrammatically(sampleRate, frames);
    } else if (count > 0) {
        double step = 1;
        frames = count;
        if (rate > 0 && rate != sampleRate) {
            frames = static_cast<int>(static_cast<double>(sampleRate) / rate * count);
            step = static_cast<double>(rate) / sampleRate;
        }
        made = frames > 0 ? static_cast<float*>(mallocthru(static_cast<unsigned>(frames) * sizeof(float), 0))
                          : nullptr;
        if (made == nullptr) {
            frames = 0;
        } else {
            int peak = 0;
            for (int i = 0; i < count; ++i)
                peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            const double scale = peak == 0 ? 1.0 : 1.0 / peak;
            for (int j = 0; j < frames; ++j) {
                const double x = j * step;
                const int i = static_cast<int>(x);
                const double frac = x - i;
                const double a = i < count ? samples[i] : 0;
                const double b = i + 1 < count ? samples[i + 1] : 0;
                made[j] = static_cast<float>((a * (1 - frac) + b * frac) * scale);
            }
        }
    }
    float* old;
    {
        MutLock hold(lock);
        old = sound;
        sound = made;
        soundFrames = frames;
        // Clicks of the old sound stop: they could read past a shorter one.
        std::fill(std::begin(voices), std::end(voices), -1);
    }
    freethru(old);
}

VORTA_API int metronome_setSoundData(metronome* m, short* samples, int rate, int frames)
{
    m->setSoundShort(samples, rate, frames);
    return 0;
}
