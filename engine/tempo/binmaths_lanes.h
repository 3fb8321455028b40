// The phase vocoder's bin maths for one vector width. tempo/binmaths.cpp
// includes this file once per width, with
//   BINMATHS_SPACE  the namespace of that width's functions,
//   BINMATHS_FLOATS the floats to a vector (4 or 8),
//   BINMATHS_ATTR   the attributes of every function (its target), and
//   BINMATHS_LOW, BINMATHS_HIGH, BINMATHS_ALL the lane indices of a vector's
//                   halves and of the whole.
// Doubles go in two vectors of half as many lanes, so no function takes or
// returns a vector wider than its target.
// (No include guard: it is meant to be included more than once.)

namespace BINMATHS_SPACE {

constexpr int kFloats = BINMATHS_FLOATS;
typedef float F __attribute__((vector_size(4 * kFloats)));
typedef int I __attribute__((vector_size(4 * kFloats)));
typedef float H __attribute__((vector_size(2 * kFloats)));
typedef double D __attribute__((vector_size(4 * kFloats)));
typedef long long L __attribute__((vector_size(4 * kFloats)));

template <class T, class E>
BINMATHS_ATTR T load(const E* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T, class E>
BINMATHS_ATTR void store(E* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

BINMATHS_ATTR D lowHalf(F x) { return __builtin_convertvector(__builtin_shufflevector(x, x, BINMATHS_LOW), D); }
BINMATHS_ATTR D highHalf(F x) { return __builtin_convertvector(__builtin_shufflevector(x, x, BINMATHS_HIGH), D); }
BINMATHS_ATTR F joined(D lo, D hi)
{
    const H a = __builtin_convertvector(lo, H), b = __builtin_convertvector(hi, H);
    return __builtin_shufflevector(a, b, BINMATHS_ALL);
}

// Square roots, 128 bits at a time.
BINMATHS_ATTR F root(F x)
{
    float lanes[kFloats];
    store(lanes, x);
    for (int i = 0; i < kFloats; i += 4) {
#if defined(__SSE2__)
        _mm_storeu_ps(lanes + i, _mm_sqrt_ps(_mm_loadu_ps(lanes + i)));
#else
        for (int k = i; k < i + 4; ++k)
            lanes[k] = std::sqrt(lanes[k]);
#endif
    }
    return load<F>(lanes);
}

BINMATHS_ATTR I signOf(F a) { return reinterpret_cast<I>(a) & static_cast<int>(0x80000000u); }
BINMATHS_ATTR F flipped(F a, I signs) { return reinterpret_cast<F>(reinterpret_cast<I>(a) ^ signs); }

// atan2(y, x) for finite x and y: the smaller magnitude over the larger, or
// their difference over their sum above tan(pi / 8), goes through the
// polynomial; the octant's offset and the signs are put back.
BINMATHS_ATTR F angle(F y, F x)
{
    const I sy = signOf(y), sx = signOf(x);
    const F ay = flipped(y, sy), ax = flipped(x, sx);
    const I steep = ay > ax;
    const F lo = steep ? ax : ay, hi = steep ? ay : ax;
    const I far = lo > hi * kTanEighthPi;
    const F num = far ? lo - hi : lo;
    F den = far ? lo + hi : hi;
    // Both zero: the angle is that of +0 over +1, 0.
    den = den == 0.0f ? F{} + 1.0f : den;
    const F t = num / den, z = t * t;
    F r = ((((kAtan3 * z + kAtan2) * z + kAtan1) * z + kAtan0) * z) * t + t;
    r = far ? r + kQuarterPi : r;
    r = steep ? kHalfPi - r : r;
    r = sx != 0 ? kPi - r : r;
    return flipped(r, sy);
}

// The phase less its nearest whole turns, in double.
BINMATHS_ATTR D wrapped(D phi)
{
    const D n = (phi * kInvTurn + kRoundDouble) - kRoundDouble;
    return phi - n * kTurn;
}

// A wrapped phase less its nearest quarter turn (within pi / 4), and that
// quarter (-2 .. 2), both as floats.
BINMATHS_ATTR void quartered(D w, D& rest, D& quarter)
{
    quarter = (w * kInvQuarterTurn + kRoundDouble) - kRoundDouble;
    rest = w - quarter * kQuarterTurn;
}

// Sine and cosine of quarter x pi / 2 + r: the polynomials in float, picked
// and signed by the quarter.
BINMATHS_ATTR void sineCosine(F r, F quarter, F& sine, F& cosine)
{
    const F z = r * r;
    const F s = ((kSin2 * z + kSin1) * z + kSin0) * z * r + r;
    const F c = (1.0f - 0.5f * z) + ((kCos2 * z + kCos1) * z + kCos0) * z * z;
    // Quarters -2 .. 2: sin is c in quarter 1, -c in -1, -s in +-2; cos is
    // -s in quarter 1, s in -1, -c in +-2.
    const I odd = (quarter == 1.0f) | (quarter == -1.0f);
    const I sinNeg = (quarter >= 2.0f) | (quarter <= -1.0f);
    const I cosNeg = (quarter >= 1.0f) | (quarter <= -2.0f);
    const I sign = I{} + static_cast<int>(0x80000000u);
    sine = flipped(odd ? c : s, sinNeg & sign);
    cosine = flipped(odd ? s : c, cosNeg & sign);
}

// Wrapped phases of two double halves and the sine and cosine of the whole.
BINMATHS_ATTR void turned(D lo, D hi, D& wrapLo, D& wrapHi, F& sine, F& cosine)
{
    wrapLo = wrapped(lo);
    wrapHi = wrapped(hi);
    D restLo, restHi, quarterLo, quarterHi;
    quartered(wrapLo, restLo, quarterLo);
    quartered(wrapHi, restHi, quarterHi);
    sineCosine(joined(restLo, restHi), joined(quarterLo, quarterHi), sine, cosine);
}

BINMATHS_ATTR void analyse(const Analysis& rows, int count)
{
    // A copy the stores cannot alias: its pointers stay in registers.
    const Analysis a = rows;
    for (int j = 0; j < count; j += kFloats) {
        const F re = load<F>(a.re + j), im = load<F>(a.im + j);
        store(a.mag + j, 2.0f * root(re * re + im * im));
        const F ph = angle(im, re);
        F d = ph - load<F>(a.last + j);
        store(a.last + j, ph);
        d -= load<F>(a.expectedAdv + j);
        // Whole turns only: an odd number of half turns moves one further
        // from zero.
        I k = __builtin_convertvector(d / kPi, I);
        k += ((k >> 31) | 1) & -(k & 1);
        d -= kPi * __builtin_convertvector(k, F);
        store(a.freq + j, load<F>(a.binFreq + j) + a.ratio * d * kInvTwoPi * a.binHz);
    }
}

BINMATHS_ATTR void synthesise(const Synthesis& rows, int count)
{
    const Synthesis s = rows;
    constexpr int kHalf = kFloats / 2;
    L index;
    for (int i = 0; i < kHalf; ++i)
        index[i] = i;
    const bool undamped = s.damp == 1.0f;
    const double damp = s.damp;
    for (int j = 0; j < count; j += kFloats) {
        const F adv = (load<F>(s.freq + j) - load<F>(s.binFreq + j)) / s.binHz * kTwoPi * s.invRatio
            + load<F>(s.expectedAdv + j);
        const D oldLo = load<D>(s.phase + j), oldHi = load<D>(s.phase + j + kHalf);
        const D lo = oldLo + lowHalf(adv), hi = oldHi + highHalf(adv);
        D wrapLo, wrapHi;
        F sine, cosine;
        turned(lo, hi, wrapLo, wrapHi, sine, cosine);
        // Phases of bins from count on stay as they are.
        const L lowIndex = index + j, highIndex = index + (j + kHalf);
        store(s.phase + j, lowIndex < count ? (undamped ? wrapLo : lo * damp) : oldLo);
        store(s.phase + j + kHalf, highIndex < count ? (undamped ? wrapHi : hi * damp) : oldHi);
        const F m = load<F>(s.mag + j);
        store(s.re + j, m * cosine);
        store(s.im + j, m * sine);
    }
}

BINMATHS_ATTR void blend(const float* a, const float* b, float f, float* out, int count)
{
    const float g = 1.0f - f;
    for (int j = 0; j < count; j += kFloats)
        store(out + j, load<F>(a + j) * g + load<F>(b + j) * f);
}

BINMATHS_ATTR void angles(const float* y, const float* x, float* out, int count)
{
    for (int j = 0; j < count; j += kFloats)
        store(out + j, angle(load<F>(y + j), load<F>(x + j)));
}

BINMATHS_ATTR void turns(const double* phase, double* wrappedOut, float* sine, float* cosine, int count)
{
    constexpr int kHalf = kFloats / 2;
    for (int j = 0; j < count; j += kFloats) {
        D wrapLo, wrapHi;
        F s, c;
        turned(load<D>(phase + j), load<D>(phase + j + kHalf), wrapLo, wrapHi, s, c);
        store(wrappedOut + j, wrapLo);
        store(wrappedOut + j + kHalf, wrapHi);
        store(sine + j, s);
        store(cosine + j, c);
    }
}

} // namespace BINMATHS_SPACE
