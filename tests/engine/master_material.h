// Three minutes of varied stereo programme for the dynamics stages: chords
// with a kick and clicks, the same driven far above full scale, silence, a
// bass sweep, noise bursts, level jumps, a fade to almost nothing and hard
// clipped squares with spikes. Made with integer noise and recursive
// oscillators only, so that the samples are the same on every build.
#pragma once

#include <cstdint>
#include <vector>

struct MasterMaterial {
    std::vector<float> left, right;
    int frames() const { return static_cast<int>(left.size()); }
};

namespace master_material {

// A sine by the recursion x += k y, y -= k x (no library calls).
struct Oscillator {
    Oscillator(double hz, int rate, double start = 0) : k(2 * 3.141592653589793 * hz / rate), x(start) {}
    double next()
    {
        x += k * y;
        y -= k * x;
        return x;
    }
    double k, x, y = 1;
};

struct Noise {
    explicit Noise(uint32_t seed) : state(seed) {}
    double next()  // -1 .. 1
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / (1 << 23) - 1.0;
    }
    uint32_t state;
};

} // namespace master_material

// `seconds` of programme at `rate` (the sections scale with the length; 180
// gives each its designed span).
inline MasterMaterial masterMaterial(int rate, double seconds = 180)
{
    using namespace master_material;
    const int total = static_cast<int>(seconds * rate);
    MasterMaterial m;
    m.left.resize(total);
    m.right.resize(total);
    // Section starts, in 1/180 of the whole.
    const double edges[9] = {0, 40, 70, 80, 110, 130, 150, 170, 180};
    auto section = [&](int i) {
        for (int s = 0; s < 8; ++s)
            if (i < edges[s + 1] / 180 * total)
                return s;
        return 7;
    };

    Oscillator chord[4] = {{220, rate}, {275, rate}, {330, rate}, {440, rate, 0.5}};
    Oscillator kick(55, rate), sweep(30, rate), tone(1000, rate), square(150, rate);
    Noise noise(7), spikes(11);
    const int beat = rate / 2;
    double kickEnv = 0, clickEnv = 0, fade = 0.3, sweepHz = 30;
    const double kickDecay = 1.0 - 8.0 / rate, clickDecay = 1.0 - 150.0 / rate;
    const double fadeStep = 1.0 - 9.0 / (20.0 * rate);  // about -70 dB over 20 s
    for (int i = 0; i < total; ++i) {
        const int s = section(i);
        double l = 0, r = 0;
        if (i % beat == 0) {
            kickEnv = 1;
            clickEnv = 1;
        }
        kickEnv *= kickDecay;
        clickEnv *= clickDecay;
        double music = 0;
        for (Oscillator& o : chord)
            music += 0.1 * o.next();
        const double k = 0.45 * kickEnv * kick.next();
        const double n = noise.next();
        const double click = 0.35 * clickEnv * n;
        switch (s) {
        case 0:  // music at a moderate level
            l = music + k + click;
            r = 0.9 * music + k - click;
            break;
        case 1:  // the same driven hard: peaks of 2 to 3
            l = 3.0 * (music + k + click);
            r = 2.6 * (music + k) - 3.0 * click;
            break;
        case 2:  // silence
            break;
        case 3: {  // a bass sweep whose level rises to 1.8
            sweepHz *= 1.0 + 2.3 / (30.0 * rate);
            sweep.k = 2 * 3.141592653589793 * sweepHz / rate;
            const double span = (edges[4] - edges[3]) / 180 * total;
            const double level = 1.8 * (i - edges[3] / 180 * total) / span;
            l = level * sweep.next();
            r = -l;
            break;
        }
        case 4: {  // noise bursts of 0.2 s at levels up to 1.5, different sides
            const int burst = i / (rate / 5);
            if (burst % 2 == 0) {
                const double level = 0.3 + 0.3 * (burst / 2 % 5);
                l = level * n;
                r = level * noise.next();
            }
            break;
        }
        case 5: {  // a 1 kHz tone jumping between 0.05 and 2.5 every 0.5 s
            const double level = (i / beat) % 2 == 0 ? 0.05 : 2.5;
            l = level * tone.next();
            r = 0.8 * l;
            break;
        }
        case 6:  // the music fading toward nothing
            fade *= fadeStep;
            l = fade * (music + k);
            r = fade * music;
            break;
        default: {  // squares of peak 8 with one-frame spikes of 20
            const double v = square.next() >= 0 ? 8.0 : -8.0;
            l = v;
            r = 0.5 * v;
            if (spikes.next() > 0.9995)
                l = r = 20.0;
            break;
        }
        }
        m.left[i] = static_cast<float>(l);
        m.right[i] = static_cast<float>(r);
    }
    return m;
}
