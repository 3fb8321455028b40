/*
 * Synthesises mono test music and runs the decoder's tempo analysis over it. beatTrack starts from
 * a silent Track, and its generator methods each add one layer into the shared float buffer, so
 * layers sound together and their levels sum. Only the final conversion to 16-bit limits the
 * result. The noise generators are seeded with constants, which makes a track repeatable for the
 * same arguments. detectTempo then feeds such a track block by block and stops at the first tempo
 * reported.
 */
#include "bpm_tracks.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "decode/dbpm.h"

namespace {

struct Track {
    int rate;
    double beat; // seconds
    std::vector<float> x;

    // x starts as silence, because the vector's size constructor zeroes it, and the generators
    // rely on that when they add. A tempo of 120 gives a beat of 60 / 120 = 0.5 s.
    Track(int r, double bpm, double seconds) : rate(r), beat(60.0 / bpm), x(static_cast<size_t>(seconds * r)) {}

    // Rounds a time to its nearest frame. The beat loops advance in seconds and convert each start
    // here, so rounding does not add up: at 128 BPM and 44100 Hz a beat is 20671.875 frames, and
    // beat 5 starts at 103359, not 5 × 20672 = 103360.
    size_t at(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)); }

    // A decaying sine burst on every beat from `from` on.
    void bursts(double from, double hz, double amplitude, double decay, double length)
    {
        // A burst longer than a beat overlaps the next one and the two add up, as with the 1 s
        // kicks at 120 BPM. The bound on s + i cuts the last burst at the end of the track.
        for (double t0 = from; at(t0) < x.size(); t0 += beat) {
            const size_t s = at(t0);
            for (size_t i = 0; i < static_cast<size_t>(length * rate) && s + i < x.size(); ++i) {
                const double t = static_cast<double>(i) / rate;
                x[s + i] += static_cast<float>(amplitude * std::exp(-t / decay) * std::sin(2 * M_PI * hz * t));
            }
        }
    }

    // Triads from `from` on, a new chord every `bars` bars (0: one chord
    // throughout), with `overtones` partials per note.
    void chords(double from, double amplitude, int bars, int overtones)
    {
        static const double notes[4][3] = {
            {261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
        // norm is the largest value the sum of partials could reach, so the chords peak at or
        // below `amplitude` whatever the number of overtones. With 4 overtones it is 3 × (1 + 1/2
        // + 1/3 + 1/4) = 6.25.
        double norm = 0;
        for (int h = 1; h <= overtones; ++h)
            norm += 3.0 / h;
        for (size_t i = at(from); i < x.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // A bar is four beats. At 120 BPM with one bar per chord each chord lasts 2 s: t -
            // from = 7 gives index 3, and 8 wraps round to 0.
            const int chord = bars > 0 ? static_cast<int>((t - from) / (4 * bars * beat)) % 4 : 0;
            double v = 0;
            for (double f : notes[chord])
                for (int h = 1; h <= overtones; ++h)
                    v += std::sin(2 * M_PI * f * h * t) / h;
            x[i] += static_cast<float>(amplitude * v / norm);
        }
    }

    // Hi-hats: differentiated noise bursts on the beat and, `swing` of a beat
    // later, a softer one.
    void hats(double from, double amplitude, double swing, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> noise(-1, 1);
        for (double t0 = from; at(t0) < x.size(); t0 += beat)
            for (int offbeat = 0; offbeat < 2; ++offbeat) {
                const size_t s = at(t0 + offbeat * swing * beat);
                const double a = offbeat ? 0.7 * amplitude : amplitude;
                float last = 0;
                // Subtracting the previous noise value removes the low end, which keeps the hats
                // out of the kick's range. `last` restarts at 0 for each burst, and a burst that
                // starts past the end of the track writes nothing.
                for (size_t i = 0; i < static_cast<size_t>(0.05 * rate) && s + i < x.size(); ++i) {
                    const float w = noise(random);
                    x[s + i] += static_cast<float>(a * std::exp(-static_cast<double>(i) / rate / 0.012) * (w - last));
                    last = w;
                }
            }
    }

    // A beatless pad: two tones, one slowly bent, and swelling noise.
    void pad(double until, double amplitude, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> noise(-1, 1);
        float smooth = 0;
        for (size_t i = 0; i < at(until) && i < x.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // A one-pole low-pass whose state runs on through the whole pad. It cuts the noise to
            // roughly an eighth of its RMS level, which the factor 3 in the mix below partly makes
            // up.
            smooth = 0.97f * smooth + 0.03f * noise(random);
            const double swell = 0.5 + 0.5 * std::sin(2 * M_PI * 0.13 * t);
            const double tone = std::sin(2 * M_PI * 146.83 * t)
                + 0.6 * std::sin(2 * M_PI * 220.0 * t + 0.3 * std::sin(2 * M_PI * 0.7 * t));
            x[i] += static_cast<float>(amplitude * (0.4 * tone + 3 * swell * smooth));
        }
    }

    std::vector<int16_t> pcm() const
    {
        // Clamping comes before scaling, so layers that add up beyond full scale flatten at ±32000
        // instead of leaving the 16-bit range.
        std::vector<int16_t> out(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            out[i] = static_cast<int16_t>(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32000));
        return out;
    }
};

} // namespace

const char* beatMaterialName(BeatMaterial material)
{
    switch (material) {
    case BeatMaterial::Clicks: return "clicks";
    case BeatMaterial::KickUnderChords: return "kick under chords";
    case BeatMaterial::KickChordChanges: return "kick, chord changes";
    case BeatMaterial::KickHatSwing: return "kick, swung hats";
    case BeatMaterial::BeatlessIntro: return "beatless intro";
    }
    return "";
}

std::vector<int16_t> beatTrack(BeatMaterial material, double bpm, double seconds, int rate)
{
    Track t(rate, bpm, seconds);
    switch (material) {
    case BeatMaterial::Clicks:
        t.bursts(0, 2000, 0.6, 1.0 / 150, 0.03);
        break;
    case BeatMaterial::KickUnderChords:
        t.bursts(0, 60, 0.3, 0.2, 1.0);
        t.chords(0, 0.5, 0, 1);
        break;
    case BeatMaterial::KickChordChanges:
        t.bursts(0, 60, 0.3, 0.2, 1.0);
        t.chords(0, 0.5, 1, 4);
        break;
    case BeatMaterial::KickHatSwing:
        t.bursts(0, 60, 0.55, 0.15, 1.0);
        t.hats(0, 0.25, 2.0 / 3, 7);
        t.chords(0, 0.12, 2, 4);
        break;
    // The beat starts at 32 s, where the pad ends. A track of 32 s or less holds nothing but the
    // pad, since the other generators stop at the end of the buffer.
    case BeatMaterial::BeatlessIntro:
        t.pad(32, 0.3, 11);
        t.bursts(32, 60, 0.55, 0.18, 1.0);
        t.hats(32, 0.2, 0.5, 5);
        t.chords(32, 0.15, 2, 4);
        break;
    }
    return t.pcm();
}

float detectTempo(const std::vector<int16_t>& track, int rate, int lowBpm, int highBpm)
{
    const auto frames = static_cast<int>(track.size());
    dbpmmulti analysis(rate, 18 * rate, 1, frames);
    analysis.lowestBpm = lowBpm;
    analysis.highestBpm = highBpm;
    // The skip depends on the track's length: 150 s at 44100 Hz skips 441000 frames, and a track
    // of 120 s or less keeps the value the analysis was constructed with.
    if (frames > 180 * rate)
        analysis.samplesToSkip = 30 * rate;
    else if (frames > 120 * rate)
        analysis.samplesToSkip = 10 * rate;
    for (int at = 0; at < frames;) {
        // The last block holds what remains: 100000 frames make twelve blocks of 8192 and one of
        // 1696.
        const int n = std::min(8192, frames - at);
        const float tempo = analysis.input(track.data() + at, nullptr, n, nullptr);
        if (tempo > 0)
            return tempo;
        at += n;
    }
    // Reached when no block produced a tempo, so the analysis has to decide from all it was fed.
    return analysis.inputFinished();
}
