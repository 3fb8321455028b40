#include "effects/reverb/lfoEnv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/deq.h"
#include "core/mallocsmallards.h"
#include "core/simd.h"
#include "core/widevectors.h"
#include "effects/reverb/lfoEnv_wide.h"
#include "platform/rbj.h"

using namespace simd;

namespace {

// The filter kinds of an envelope as parametric filter kinds.
int deqKind(int filterKind)
{
    static const int kinds[] = {0, 1, 2, 7, 8};
    return kinds[filterKind - 1];
}

// The parabola through va (t = 0), vm (t = tm) and vb (t = 1) written as
// va + t (p + t q): its linear term p and its square term q.
struct Parabola {
    explicit Parabola(double t) : tm(t), ka(1 / t), km(1 / (t * (t - 1))), kb(1 / (1 - t)) {}
    double linear(double va, double vm, double vb) const { return -va * (1 + tm) * ka - vm * km - vb * tm * kb; }
    double square(double va, double vm, double vb) const { return va * ka + vm * km + vb * kb; }
    double tm, ka, km, kb;
};

double closer(double value, double target, double step)
{
    if (target > value)
        return std::min(value + step, target);
    if (target < value)
        return std::max(value - step, target);
    return value;
}

// 1 / (seconds x rate); a step time that is not positive gives rate 0, so a
// preset cell left empty holds its step instead of turning the LFO into
// infinities and not-a-numbers.
double perSample(double seconds, int sampleRate)
{
    return seconds > 0 ? 1.0 / (seconds * sampleRate) : 0.0;
}

// |x| in each lane.
f4 magnitude(f4 x)
{
    return (f4)((i4)x & splat(0x7fffffff));
}

// Five filter coefficients in three pairs of lanes, for stepping them.
struct Coeffs5 {
    d2 x, y, z; // b0 b1, b2 a1, a2 and 0
    static Coeffs5 of(const rbj::Coefficients& c)
    {
        return {d2{c.b0, c.b1}, d2{c.b2, c.a1}, d2{c.a2, 0}};
    }
    void put(rbj::Coefficients& c) const { c = {x[0], x[1], y[0], y[1], z[0]}; }
    Coeffs5 operator+(const Coeffs5& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Coeffs5 operator-(const Coeffs5& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Coeffs5 operator*(double k) const { return {x * k, y * k, z * k}; }
};

} // namespace

lfoEnv::lfoEnv(int rate, int channelCount, int kind)
    : sampleRate(rate), channels(channelCount == 2 ? 2 : 1), builtChannels(channels),
      filterKind(kind)
{
    if (filterKind >= 1 && filterKind <= 5) {
        filter = deq_create(sampleRate, deqKind(filterKind), channels, false, 0);
        plan = new rbj::Coefficients[sweepChunks + 1];
        bandSteps = new rbj::Biquad::BandStep[bandStepRoom];
    } else {
        filterKind = 0;
    }
    chunk = filter != nullptr ? 4 : 16;
    double r = static_cast<float>(sampleRate / 44100.0);
    freqStep = 0.01 * r;
    gainStep = 0.02 * r;
    qStep = 0.01 * r;
    panStep = 6.66e-5 * r;
}

lfoEnv::~lfoEnv()
{
    for (float* r : ring)
        freethru(r);
    if (filter != nullptr)
        deq_freethru(filter);
    delete[] plan;
    delete[] bandSteps;
}

void lfoEnv::renew(int channelCount)
{
    static_cast<lfoEnvState&>(*this) = lfoEnvState{};
    if (filter == nullptr)
        channels = std::clamp(channelCount, 1, builtChannels);
}

void lfoEnv::clearRings()
{
    if (ringClean)
        return;
    for (int c = 0; c < builtChannels; ++c)
        if (ring[c] != nullptr)
            std::memset(ring[c], 0, sizeof(float) * (ringCapacity + 1));
    ringClean = true;
}

void lfoEnv::allocateRings()
{
    for (int c = 0; c < builtChannels; ++c)
        if (ring[c] == nullptr) {
            ring[c] = fmal(ringCapacity + 1);
            // Cleared here, so that a tap a later preset adds does not first
            // touch its ring's memory on the audio thread.
            std::memset(ring[c], 0, sizeof(float) * (ringCapacity + 1));
        }
}

void lfoEnv::initFilter(double freqHz, double qA, double qB)
{
    qHigh = qA;
    qLow = qB;
    freqTarget = freqSlewed = freqHz;
    qTarget = qSlewed = qA;
    updateFilter();
}

// The owner sets the Q again on every block; a filter that already has the
// values is not redesigned. A frequency sweep designs its filter for every
// chunk it runs, so there the values are only taken, and the design is made
// when something runs the filter as it stands.
void lfoEnv::updateFilter()
{
    if (filter == nullptr)
        return;
    const auto f = static_cast<float>(freqSlewed), q = static_cast<float>(qSlewed);
    if (type == 4) {
        if (f != filter->targetFreq || q != filter->targetQ) {
            filter->targetFreq = filter->currentFreq = f;
            filter->targetQ = filter->currentQ = q;
            filter->currentGain = filter->targetGain;
            designPending = true;
        }
        return;
    }
    designNow();
    if (f != filter->targetFreq)
        deq_setparam(filter, 0, f);
    if (q != filter->targetQ)
        deq_setparam(filter, 2, q);
}

void lfoEnv::designNow()
{
    if (designPending) {
        UpdateParametersSet(filter);
        designPending = false;
    }
}

void lfoEnv::setq(double x)
{
    double q = qHigh * x + qLow * (1 - x);
    qTarget = qSlewed = q;
    updateFilter();
}

void lfoEnv::setstart(double x)
{
    start = startHigh * x + startLow * (1 - x);
}

void lfoEnv::amount(double x)
{
    amountFloor = static_cast<float>(std::max(0.2, x));
    depth = x * range;
    if (filter != nullptr)
        depth *= 0.25;
    if (type == 3) {
        ringLength = std::clamp(static_cast<int>(resampleBase * depth), 2, ringCapacity);
        ringSpan = ringLength - 2;
    }
}

void lfoEnv::freq(double x)
{
    speed = x;
    double scale = 0.005 + 0.65 * x;
    for (int k = 0; k < 8; ++k) {
        incSample[k] = (2 * stepRate[k] * (1 - blend) + waitRate[k] * blend) * scale;
        incChunk[k] = incSample[k] * chunk;
        slowDepth[k] = static_cast<float>(0.4 * x * amountFloor);
        fastDepth[k] = static_cast<float>(2 * 0.4 * x * amountFloor);
    }
}

void lfoEnv::waits(double x)
{
    blend = x;
    freq(speed);
}

void lfoEnv::setLFOStep(int k, double stepTime, double waitTime, int stepShape)
{
    if (k < 0 || k >= 8)
        return;
    stepRate[k] = perSample(stepTime, sampleRate);
    waitRate[k] = perSample(waitTime, sampleRate);
    shape[k] = stepShape;
}

void lfoEnv::initialPos(double x)
{
    initialPosition = x;
    phase[0] = x;
}

void lfoEnv::initrsfreq(int k, double x)
{
    if (k < 0 || k >= 8)
        return;
    slowDepth[k] = static_cast<float>(0.4 * x);
    fastDepth[k] = static_cast<float>(0.8 * x);
}

void lfoEnv::initResample(int base)
{
    allocateRings();
    clearRings();
    ringActive = true;
    // The cleared ring agrees with no delay line.
    lineRun = ringStale = 0;
    resampleBase = base;
    ringLength = std::clamp(static_cast<int>(base * range), 1, ringCapacity);
    ringSpan = ringLength - 1;
}

void lfoEnv::reset()
{
    clearRings();
    for (int c = 0; c < builtChannels; ++c) {
        lastIn[c] = lastOut[c] = follower[c] = lowpass[c] = 0;
        std::fill(std::begin(history[c]), std::end(history[c]), 0.0f);
        channelReadPos[c] = 0;
    }
    level = 0;
    readSpeed = 0.1f;
    speedCounter = 9;
    std::fill(std::begin(direction), std::end(direction), uint8_t{1});
    std::fill(std::begin(phase), std::end(phase), 0.0);
    phase[0] = initialPosition;
    step = 0;
    gain = pan = 0;
    readPos = 0;
    written = 0;
    writeIndex = 0;
    if (filter != nullptr) {
        filter->reset();
        designPending = false;
    }
    sweepCarry = false;
    lineRun = ringStale = 0;
    freqSlewed = freqTarget;
    qSlewed = qTarget;
}

void lfoEnv::steer(float** in, int first, int n, bool stereo)
{
    float* left = in[0] + first;
    float* right = stereo ? in[1] + first : nullptr;
    switch (type) {
    case 1: {
        gainTarget = start + depth * value;
        gain = closer(gain, gainTarget, gainStep);
        auto g = static_cast<float>(gain);
        for (int i = 0; i < n; ++i)
            left[i] *= g;
        if (right != nullptr)
            for (int i = 0; i < n; ++i)
                right[i] *= g;
        break;
    }
    case 2:
        if (right == nullptr)
            break;
        panTarget = start / 2 + value * (1 - start / 2);
        if (pan == panTarget) {
            auto gl = static_cast<float>(2 * (1 - pan));
            auto gr = static_cast<float>(2 * pan);
            for (int i = 0; i < n; ++i) {
                left[i] *= gl;
                right[i] *= gr;
            }
        } else {
            const double from = pan, delta = panTarget > from ? panStep : -panStep;
            for (int i = 0; i < n; ++i) {
                pan = panAt(from, panTarget, delta, i + 1);
                left[i] *= static_cast<float>(2 * (1 - pan));
                right[i] *= static_cast<float>(2 * pan);
            }
        }
        break;
    case 4:
        freqTarget = depth * value;
        freqSlewed = closer(freqSlewed, freqTarget, freqStep);
        if (filter != nullptr)
            deq_setparam(filter, 0, static_cast<float>(freqTarget + start));
        break;
    case 5:
        qTarget = depth * value;
        qSlewed = closer(qSlewed, qTarget, qStep);
        if (filter != nullptr)
            deq_setparam(filter, 2, static_cast<float>(qTarget + start));
        break;
    default:
        break;
    }
    if (filter != nullptr) {
        designNow();
        float* chunkPtrs[2] = {in[0] + first, channels == 2 ? in[1] + first : nullptr};
        filter->process(chunkPtrs, nullptr, n);
    }
}

float lfoEnv::sweepChunk(SweepLfo& s)
{
    s.ph += incChunk[s.at];
    if (s.ph >= 1) {
        const double carry = s.ph - 1;
        phase[s.at] = 0;
        if (++s.at >= stepCount || s.at >= 8)
            s.at = 0;
        s.form = static_cast<int>(shape[s.at]);
        s.ph = carry;
    }
    s.v = static_cast<float>(lfoshape(s.form, s.ph));
    s.target = depth * s.v;
    s.slewed = closer(s.slewed, s.target, freqStep);
    return static_cast<float>(s.target + start);
}

void lfoEnv::keepSweepLfo(const SweepLfo& s)
{
    phase[s.at] = s.ph;
    step = s.at;
    value = s.v;
    freqTarget = s.target;
    freqSlewed = s.slewed;
}

// Two envelopes' LFOs side by side, lane by lane the arithmetic of sweepChunk;
// a chunk in which either moves on to its next step runs sweepChunk for both.
void lfoEnv::sweepPair(lfoEnv& a, lfoEnv& b, int count, float* freqsA, float* freqsB)
{
    SweepLfo s[2] = {a.sweepLfo(), b.sweepLfo()};
    lfoEnv* e[2] = {&a, &b};
    float* out[2] = {freqsA, freqsB};
    auto pack = [&](auto get) { return d2{get(0), get(1)}; };
    d2 ph = pack([&](int l) { return s[l].ph; }), target = pack([&](int l) { return s[l].target; });
    d2 slewed = pack([&](int l) { return s[l].slewed; });
    d2 inc = pack([&](int l) { return e[l]->incChunk[s[l].at]; });
    const d2 depth = pack([&](int l) { return e[l]->depth; }), start = pack([&](int l) { return e[l]->start; });
    const d2 step = pack([&](int l) { return e[l]->freqStep; });
    const d2 one = splat(1.0), two = splat(2.0), half = splat(0.5), zero = splat(0.0);
    l2 rises, falls, folds; // shapes 0, 1 and 2; another shape gives 0
    bool onlyFolds = false;
    auto forms = [&] {
        rises = l2{s[0].form == 0 ? -1 : 0, s[1].form == 0 ? -1 : 0};
        falls = l2{s[0].form == 1 ? -1 : 0, s[1].form == 1 ? -1 : 0};
        folds = l2{s[0].form == 2 ? -1 : 0, s[1].form == 2 ? -1 : 0};
        onlyFolds = s[0].form == 2 && s[1].form == 2;
    };
    forms();
    d2 v = pack([&](int l) { return static_cast<double>(s[l].v); });
    for (int c = 0; c < count; ++c) {
        const d2 next = ph + inc;
        if (any(next >= one)) {
            for (int l = 0; l < 2; ++l) {
                s[l].ph = ph[l];
                s[l].target = target[l];
                s[l].slewed = slewed[l];
                out[l][c] = e[l]->sweepChunk(s[l]);
            }
            ph = pack([&](int l) { return s[l].ph; });
            target = pack([&](int l) { return s[l].target; });
            slewed = pack([&](int l) { return s[l].slewed; });
            inc = pack([&](int l) { return e[l]->incChunk[s[l].at]; });
            v = pack([&](int l) { return static_cast<double>(s[l].v); });
            forms();
            continue;
        }
        ph = next;
        // lfoshape below 1: x, 1 - x, and the fold (1 - x) 2 from a half on,
        // else 2 x.
        const d2 fold = select(ph >= half, (one - ph) * two, two * ph);
        v = widen(narrow(onlyFolds ? fold : select(rises, ph, select(falls, one - ph, select(folds, fold, zero)))));
        target = depth * v;
        const l2 up = target > slewed, down = target < slewed;
        slewed = select(up, min(target, slewed + step), select(down, max(target, slewed - step), slewed));
        const f4 f = narrow(target + start);
        out[0][c] = f[0];
        out[1][c] = f[1];
    }
    for (int l = 0; l < 2; ++l) {
        s[l].ph = ph[l];
        s[l].target = target[l];
        s[l].slewed = slewed[l];
        s[l].v = static_cast<float>(v[l]);
        e[l]->keepSweepLfo(s[l]);
    }
}

// A frequency sweep: the LFO steps once per chunk and the filter follows it.
// A design costs a sine, a cosine and a hyperbolic sine, so the filter is
// designed exactly every kSpan chunks and on the block's last chunk; in
// between, where the LFO moves the frequency in a straight line, the chunks
// step the coefficients linearly from one design to the next (they differ
// from exact designs by the square of that short step). The filter is left
// with the exact design of the last chunk.
bool lfoEnv::sweepPlan(int n, rbj::Coefficients* plan, bool* skip, const float* stepped,
                       const rbj::Coefficients* knots, bool straight)
{
    constexpr int kSpan = 8;
    const int count = (n + chunk - 1) / chunk;
    alignas(16) float stepping[sweepChunks];
    const float* freqs = stepped;
    if (stepped == nullptr) {
        // The LFO steps chunk by chunk as advance() steps it, its state in
        // locals.
        SweepLfo lfo = sweepLfo();
        for (int c = 0; c < count; ++c)
            stepping[c] = sweepChunk(lfo);
        keepSweepLfo(lfo);
        freqs = stepping;
    }
    designPending = false;
    if (coarseSweep && filterKind >= 3) {
        sweepWhole(count, freqs, plan, knots, straight && stepped != nullptr);
        std::fill(skip, skip + count, false);
        return false;
    }
    rbj::Biquad* design = filter->design;
    int held = -1;
    auto exact = [&](int c) {
        deq_setparam(filter, 0, freqs[c]);
        held = c;
        return design->normalized();
    };
    rbj::Biquad::Normalized a = exact(0);
    for (int span0 = 0; span0 < count - 1;) {
        const int end = std::min(span0 + kSpan, count - 1);
        const rbj::Biquad::Normalized b = exact(end);
        bool straight = true;
        for (int c = span0 + 1; c < end && straight; ++c) {
            const float t = static_cast<float>(c - span0) / static_cast<float>(end - span0);
            const float line = freqs[span0] + (freqs[end] - freqs[span0]) * t;
            straight = std::fabs(freqs[c] - line) <= 1e-5f * std::fabs(line);
        }
        for (int c = span0; c < end; ++c) {
            if (c == span0) {
                plan[c] = a;
            } else if (straight) {
                const double t = static_cast<double>(c - span0) / (end - span0);
                plan[c] = {a.b0 + (b.b0 - a.b0) * t, a.b1 + (b.b1 - a.b1) * t, a.b2 + (b.b2 - a.b2) * t,
                           a.a1 + (b.a1 - a.a1) * t, a.a2 + (b.a2 - a.a2) * t};
            } else {
                plan[c] = exact(c);
            }
            // A chunk is passed unchanged while the last design made says so.
            skip[c] = filter->bypass;
        }
        a = b;
        span0 = end;
    }
    // The last chunk, with the filter holding the exact design of its
    // frequency, as a frame-by-frame sweep leaves it.
    plan[count - 1] = held == count - 1 ? a : exact(count - 1);
    skip[count - 1] = filter->bypass;
    return std::find(skip, skip + count, true) != skip + count;
}

// A sweep designed about twice a block: the filter is designed exactly for the
// block's last chunk, and the chunks before it lie on the stretch from the
// last design of the block before (or from an exact design of the block's
// first chunk). Where the frequencies of a stretch lie on a line, its
// coefficients follow the parabola through its two ends and an exact design of
// its middle (a short stretch: the line between its ends); a stretch where
// the LFO turns is split at its middle, designed there, and its halves taken
// the same way. For a filter that never passes a chunk unchanged.
bool lfoEnv::batchedSweep() const
{
    return coarseSweep && filterKind == 3 && !filter->glide;
}

int lfoEnv::sweepKnots(int count, const float* freqs, float* knots)
{
    filter->targetFreq = filter->currentFreq = freqs[count - 1];
    filter->currentGain = filter->targetGain;
    filter->currentQ = filter->targetQ;
    filter->bypass = false;
    const bool carried = sweepCarry && carryQ == filter->currentQ;
    const int from = carried ? -1 : 0;
    int k = 0;
    knots[k++] = freqs[count - 1];
    if (!carried && count > 1)
        knots[k++] = freqs[0];
    if (count - 1 - from > 1)
        knots[k++] = freqs[from + (count - 1 - from) / 2];
    return k;
}

void lfoEnv::sweepWhole(int count, const float* freqs, rbj::Coefficients* plan, const rbj::Coefficients* knots,
                        bool lined)
{
    constexpr int kLine = 8;
    rbj::Biquad* design = filter->design;
    // A band-pass takes its designs from rbj::BandPass1::designMany, the
    // block's first ones together (or given by the owner, from sweepKnots).
    const bool batched = batchedSweep();
    auto exact = [&](float f) {
        if (batched) {
            rbj::Coefficients c;
            const double q = filter->currentQ;
            rbj::BandPass1::designMany(filter->sampleRate, &q, &f, 1, &c);
            return c;
        }
        deq_setparam(filter, 0, f);
        return design->normalized();
    };
    rbj::Coefficients last{};
    rbj::Coefficients firstDesigns[3];
    if (batched && knots == nullptr) {
        float f[3];
        double q[3];
        const int k = sweepKnots(count, freqs, f);
        std::fill_n(q, k, static_cast<double>(filter->currentQ));
        rbj::BandPass1::designMany(filter->sampleRate, q, f, k, firstDesigns);
        knots = firstDesigns;
    }
    if (!batched)
        last = exact(freqs[count - 1]);
    const bool carried = sweepCarry && carryQ == filter->currentQ;
    const int from = carried ? -1 : 0;
    // The designs of the last chunk, the first (without a carry) and the
    // middle of the stretch between them, where the stretch has one.
    const bool middleDesigned = batched && count - 1 - from > 1;
    if (batched)
        last = knots[0];
    // What the last chunk's design left (a band-pass's designs leave the
    // filter as it is).
    const deq ending = batched ? deq{} : *filter;
    rbj::Coefficients& carry = plan[sweepChunks];
    float fromFreq = freqs[0];
    rbj::Coefficients fromDesign = last;
    if (carried) {
        fromFreq = carryFreq;
        fromDesign = carry;
    } else if (count > 1) {
        fromDesign = batched ? knots[1] : exact(freqs[0]);
        plan[0] = fromDesign;
    }
    plan[count - 1] = last;
    // A band-pass's chunks as changes for the filter to step through: each
    // stretch from s restarts the stepping there, and the exact designs
    // within stretches and at the end give their chunks alone.
    rbj::Biquad::BandStep* changes = bandSteps;
    auto change = [&](int at, bool restart, const Coeffs5& c, const Coeffs5& d, const Coeffs5& dd) {
        *changes++ = {at, restart, {c.x[0], c.y[1], c.z[0]}, {d.x[0], d.y[1], d.z[0]}, {dd.x[0], dd.y[1], dd.z[0]}};
    };
    const Coeffs5 none = Coeffs5{} * -0.0; // d + -0 is d for every d, -0 too
    if (batched && from == 0)
        change(-1, true, Coeffs5::of(fromDesign), none, none);
    auto fill = [&](auto&& self, int s, float fs, const rbj::Coefficients& a, int e, float fe,
                    const rbj::Coefficients& b) -> void {
        if (e - s <= 1) {
            if (batched)
                change(s, true, Coeffs5::of(a), none, none);
            return;
        }
        const float fstep = (fe - fs) / static_cast<float>(e - s);
        // The whole block's stretch may be known to be a line.
        bool straight = true;
        int c = lined && s == from && e == count - 1 ? e : s + 1;
        // Four chunks at a time, then one by one; `ramp` holds the chunks'
        // whole distances from s.
        const f4 fs4 = splat(fs), fstep4 = splat(fstep), four = splat(4.0f);
        f4 ramp = {1, 2, 3, 4};
        for (; c + 4 <= e && straight; c += 4, ramp += four) {
            const f4 line = fs4 + fstep4 * ramp;
            const f4 off = load<f4>(freqs + c) - line;
            straight = !any(magnitude(off) > splat(1e-5f) * magnitude(line));
        }
        for (; c < e && straight; ++c) {
            const float line = fs + fstep * static_cast<float>(c - s);
            straight = std::fabs(freqs[c] - line) <= 1e-5f * std::fabs(line);
        }
        const double step = 1.0 / (e - s);
        if (straight && e - s <= kLine) {
            // The line from a to b, a chunk's step added chunk after chunk.
            Coeffs5 f = Coeffs5::of(a);
            const Coeffs5 d = (Coeffs5::of(b) - f) * step;
            if (batched) {
                change(s, true, f, d, none);
                return;
            }
            for (int c = s + 1; c < e; ++c) {
                f = f + d;
                f.put(plan[c]);
            }
            return;
        }
        const int mid = s + (e - s) / 2;
        const bool known = middleDesigned && s == from && e == count - 1;
        const rbj::Coefficients m = plan[mid] = known ? knots[carried ? 1 : 2] : exact(freqs[mid]);
        if (!straight) {
            self(self, s, fs, a, mid, freqs[mid], m);
            self(self, mid, freqs[mid], m, e, fe, b);
            return;
        }
        // The parabola through a, m (at mid) and b as a + t (p + t q).
        const Parabola par((mid - s) * step);
        auto linear = [&](double va, double vm, double vb) { return par.linear(va, vm, vb); };
        auto square = [&](double va, double vm, double vb) { return par.square(va, vm, vb); };
        const rbj::Coefficients p = {linear(a.b0, m.b0, b.b0), linear(a.b1, m.b1, b.b1), linear(a.b2, m.b2, b.b2),
                                     linear(a.a1, m.a1, b.a1), linear(a.a2, m.a2, b.a2)};
        const rbj::Coefficients q = {square(a.b0, m.b0, b.b0), square(a.b1, m.b1, b.b1), square(a.b2, m.b2, b.b2),
                                     square(a.a1, m.a1, b.a1), square(a.a2, m.a2, b.a2)};
        // a + t (p + t q) at t = step, 2 step, ... by its first and second
        // differences.
        Coeffs5 f = Coeffs5::of(a);
        const Coeffs5 qq = Coeffs5::of(q) * (step * step);
        Coeffs5 d = Coeffs5::of(p) * step + qq;
        const Coeffs5 dd = qq + qq;
        if (batched) {
            change(s, true, f, d, dd);
            change(mid, false, Coeffs5::of(m), none, none);
            return;
        }
        if (simd::wide()) {
            const double f0[5] = {f.x[0], f.x[1], f.y[0], f.y[1], f.z[0]};
            const double d0[5] = {d.x[0], d.x[1], d.y[0], d.y[1], d.z[0]};
            const double dd0[5] = {dd.x[0], dd.x[1], dd.y[0], dd.y[1], dd.z[0]};
            lfoWide::stepParabola(f0, d0, dd0, plan + s + 1, e - s - 1, mid - s - 1);
            return;
        }
        for (int c = s + 1; c < e; ++c) {
            f = f + d;
            d = d + dd;
            if (c != mid)
                f.put(plan[c]);
        }
    };
    if (batched && lined && count - 1 - from > kLine) {
        // A band-pass sweep's block known to be a line, with its middle
        // designed: fill's parabola for the three coefficients the filter
        // steps (b1 is 0, b2 is -b0), in the same operations; the filter
        // takes its designs from the changes alone.
        const int e = count - 1, mid = from + (e - from) / 2;
        const rbj::Coefficients& m = knots[carried ? 1 : 2];
        const double step = 1.0 / (e - from);
        const Parabola par((mid - from) * step);
        const double va[3] = {fromDesign.b0, fromDesign.a1, fromDesign.a2}, vm[3] = {m.b0, m.a1, m.a2};
        const double vb[3] = {last.b0, last.a1, last.a2};
        rbj::Biquad::BandStep& bend = *changes++;
        bend.chunk = from;
        bend.restart = true;
        for (int i = 0; i < 3; ++i) {
            const double p = par.linear(va[i], vm[i], vb[i]), q = par.square(va[i], vm[i], vb[i]);
            const double qq = q * (step * step);
            bend.at[i] = va[i];
            bend.step[i] = p * step + qq;
            bend.bend[i] = qq + qq;
        }
        *changes++ = {mid, false, {m.b0, m.a1, m.a2}, {-0.0, -0.0, -0.0}, {-0.0, -0.0, -0.0}};
    } else {
        fill(fill, from, fromFreq, fromDesign, count - 1, freqs[count - 1], last);
    }
    if (batched) {
        change(count - 1, false, Coeffs5::of(last), none, none);
        changes->chunk = rbj::Biquad::kNoChunk;
    }
    // The filter ends as the design of the last chunk leaves it.
    if (!batched)
        *filter = ending;
    design->setNormalized(last);
    carry = last;
    carryFreq = freqs[count - 1];
    carryQ = filter->currentQ;
    sweepCarry = true;
}

// The sweep of one envelope, chunk by chunk through its filter.
void lfoEnv::sweepRun(float** in, int n, const rbj::Coefficients* plan, const bool* skip)
{
    rbj::Biquad* design = filter->design;
    const int count = (n + chunk - 1) / chunk;
    for (int c = 0; c < count; ++c) {
        if (skip[c])
            continue;
        design->setNormalized(plan[c]);
        const int first = c * chunk;
        float* chunkPtrs[2] = {in[0] + first, channels == 2 ? in[1] + first : nullptr};
        design->process(std::min(chunk, n - first), chunkPtrs);
    }
    design->setNormalized(plan[count - 1]);
    filter->fresh = false;
}

bool lfoEnv::sweeps() const
{
    return type == 4 && filter != nullptr && bypass == 0;
}

void lfoEnv::processMMany(lfoEnv* const* envs, float** const* bufs, int count, int n)
{
    bool skip[sweepChunks];
    rbj::Biquad::Swept lanes[2 * maxSweeps];
    rbj::Biquad::SweptBand bandLanes[2 * maxSweeps];
    for (int from = 0; from < n; from += sweepFrames) {
        const int frames = std::min(n - from, sweepFrames);
        // The LFOs of the sweeps with chunks of 4, up to sixteen side by side
        // where the processor has AVX2 (the last group filled up with its
        // last envelope), else two by two.
        alignas(16) float freqs[maxSweeps][sweepChunks];
        bool stepped[maxSweeps] = {};
        bool straight[maxSweeps] = {};
        int ready[maxSweeps];
        int readyCount = 0;
        for (int k = 0; k < count && k < maxSweeps; ++k)
            if (envs[k]->sweeps() && envs[k]->chunk == 4)
                ready[readyCount++] = k;
        const int lfoChunks = (frames + 3) / 4;
        int at = 0;
        if (simd::wide())
            for (; at < readyCount; at += 16) {
                const int here = std::min(readyCount - at, 16);
                const int quads = (here + 3) / 4;
                lfoEnv* group[16];
                float* to[16];
                bool lines[16];
                alignas(16) float spare[3][sweepChunks];
                for (int l = 0; l < 4 * quads; ++l) {
                    const int k = ready[at + std::min(l, here - 1)];
                    group[l] = envs[k];
                    to[l] = l < here ? freqs[k] : spare[l - here];
                    stepped[k] = true;
                }
                sweepQuads(group, quads, lfoChunks, to, lines);
                for (int l = 0; l < here; ++l)
                    straight[ready[at + l]] = lines[l];
            }
        for (; at + 2 <= readyCount; at += 2) {
            const int k0 = ready[at], k1 = ready[at + 1];
            sweepPair(*envs[k0], *envs[k1], lfoChunks, freqs[k0], freqs[k1]);
            stepped[k0] = stepped[k1] = true;
        }
        // The first designs of the band-pass sweeps whose LFOs stepped above,
        // all in one call.
        float knotFreqs[3 * maxSweeps];
        double knotWidths[3 * maxSweeps];
        rbj::Coefficients knotDesigns[3 * maxSweeps];
        int knotAt[maxSweeps];
        int knots = 0;
        const float rate = readyCount > 0 ? envs[ready[0]]->filter->sampleRate : 0;
        for (int k = 0; k < count && k < maxSweeps; ++k) {
            lfoEnv& e = *envs[k];
            knotAt[k] = -1;
            if (!stepped[k] || !e.batchedSweep() || e.filter->sampleRate != rate)
                continue;
            knotAt[k] = knots;
            const int got = e.sweepKnots(lfoChunks, freqs[k], knotFreqs + knots);
            std::fill_n(knotWidths + knots, got, static_cast<double>(e.filter->currentQ));
            knots += got;
        }
        if (knots > 0)
            rbj::BandPass1::designMany(rate, knotWidths, knotFreqs, knots, knotDesigns);
        int swept = 0, used = 0, bandsUsed = 0;
        for (int k = 0; k < count; ++k) {
            lfoEnv& e = *envs[k];
            float* at[2] = {bufs[k][0] + from, e.channels == 2 ? bufs[k][1] + from : nullptr};
            if (!e.sweeps()) {
                e.steerBlock(at, frames, false);
                continue;
            }
            rbj::Coefficients* plan = e.plan;
            const bool early = k < maxSweeps && stepped[k];
            const bool skips = e.sweepPlan(frames, plan, skip, early ? freqs[k] : nullptr,
                                           early && knotAt[k] >= 0 ? knotDesigns + knotAt[k] : nullptr,
                                           early && straight[k]);
            const bool band = e.batchedSweep();
            if (swept == maxSweeps || e.chunk != 4 || skips) {
                if (band)
                    rbj::Biquad::bandPlan(e.bandSteps, (frames + 3) / 4, plan);
                e.sweepRun(at, frames, plan, skip);
                continue;
            }
            for (int c = 0; c < e.filter->design->channels(); ++c)
                if (band)
                    bandLanes[bandsUsed++] = {e.filter->design, c, at[c], e.bandSteps};
                else
                    lanes[used++] = {e.filter->design, c, at[c], plan};
            e.filter->fresh = false;
            ++swept;
        }
        rbj::Biquad::processSwept(lanes, used, frames, 4);
        rbj::Biquad::processSweptBands(bandLanes, bandsUsed, frames);
    }
}

bool lfoEnv::pans() const
{
    return type == 2 && channels == 2 && filter == nullptr;
}

// The pan envelopes among them move their pans side by side: per chunk the
// LFO steps and every pan moves toward its target sample by sample, then each
// chunk of each envelope takes its gains.
void lfoEnv::processSMany(lfoEnv* const* envs, float** const* bufs, int count, int n)
{
    lfoEnv* panning[maxPans];
    float* const* panBufs[maxPans];
    int panCount = 0;
    for (int k = 0; k < count; ++k) {
        if (envs[k]->pans() && panCount < maxPans) {
            panning[panCount] = envs[k];
            panBufs[panCount++] = bufs[k];
        } else {
            envs[k]->processS(bufs[k], bufs[k], n);
        }
    }
    if (panCount == 0)
        return;
    // Two pans to a vector: each moves toward its target by at most its step
    // a sample, as `closer` moves it, and the pans of the chunk are kept; then
    // each envelope's frames take their gains from them.
    const int chunkFrames = std::min(panning[0]->chunk, 16);
    const int pairs = (panCount + 1) / 2;
    for (int first = 0; first < n; first += chunkFrames) {
        const int frames = std::min(chunkFrames, n - first);
        alignas(16) double pan_[maxPans + 1], target_[maxPans + 1], step_[maxPans + 1];
        for (int k = 0; k < panCount; ++k) {
            lfoEnv& e = *panning[k];
            e.advance(e.incChunk);
            e.panTarget = e.start / 2 + e.value * (1 - e.start / 2);
            pan_[k] = e.pan;
            target_[k] = e.panTarget;
            step_[k] = e.panStep;
        }
        if (simd::wide()) {
            float* lefts[maxPans];
            float* rights[maxPans];
            for (int k = 0; k < panCount; ++k) {
                lefts[k] = panBufs[k][0] + first;
                rights[k] = panBufs[k][1] + first;
            }
            lfoWide::movePans(pan_, target_, step_, lefts, rights, panCount, frames);
            for (int k = 0; k < panCount; ++k)
                panning[k]->pan = pan_[k];
            continue;
        }
        pan_[panCount] = target_[panCount] = step_[panCount] = 0;
        d2 pan[maxPans / 2], target[maxPans / 2], step[maxPans / 2];
        for (int v = 0; v < pairs; ++v) {
            pan[v] = load<d2>(pan_ + 2 * v);
            target[v] = load<d2>(target_ + 2 * v);
            step[v] = load<d2>(step_ + 2 * v);
        }
        // The pans of every frame, per envelope.
        alignas(16) double track[maxPans + 1][16];
        // Each pair's pans in registers through the chunk; the pairs'
        // chains overlap.
        for (int v = 0; v < pairs; ++v) {
            d2 p = pan[v];
            const d2 t = target[v], st = step[v];
            double* left = track[2 * v];
            double* right = track[2 * v + 1];
            // A pan moving toward its target moves by its step a frame, frame
            // i at from + i step until that passes the target; from there on
            // it stays at the target. A pan at its target keeps its value
            // (adding 0 would turn -0 into 0).
            const l2 rising = t > p, falling = t < p;
            const d2 delta = select(rising, st, select(falling, -st, splat(0.0)));
            d2 at = p;
            for (int i = 0; i < frames; ++i) {
                const d2 q = p + delta * splat(static_cast<double>(i + 1));
                const d2 up = select(t < q, t, q), down = select(q < t, t, q);
                at = select(rising, up, select(falling, down, p));
                left[i] = at[0];
                right[i] = at[1];
            }
            pan[v] = at;
        }
        for (int v = 0; v < pairs; ++v)
            store(pan_ + 2 * v, pan[v]);
        for (int k = 0; k < panCount; ++k) {
            panning[k]->pan = pan_[k];
            const double* t = track[k];
            float* left = panBufs[k][0] + first;
            float* right = panBufs[k][1] + first;
            int i = 0;
            for (; i + 2 <= frames; i += 2) {
                const d2 p = load<d2>(t + i);
                store(left + i, load<f2>(left + i) * __builtin_convertvector(2 * (1 - p), f2));
                store(right + i, load<f2>(right + i) * __builtin_convertvector(2 * p, f2));
            }
            for (; i < frames; ++i) {
                const double p = t[i];
                left[i] *= static_cast<float>(2 * (1 - p));
                right[i] *= static_cast<float>(2 * p);
            }
        }
    }
}

void lfoEnv::steerBlock(float** in, int n, bool stereo)
{
    if (bypass != 0 && filter != nullptr)
        return;
    if (sweeps()) {
        lfoEnv* self = this;
        float** bufs[1] = {in};
        processMMany(&self, bufs, 1, n);
        return;
    }
    for (int first = 0; first < n; first += chunk) {
        advance(incChunk);
        steer(in, first, std::min(chunk, n - first), stereo);
    }
}

void lfoEnv::processM(float** in, float** /*out*/, int n)
{
    steerBlock(in, n, false);
}

void lfoEnv::processS(float** in, float** /*out*/, int n)
{
    steerBlock(in, n, channels == 2);
}
