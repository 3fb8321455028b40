// Swept biquads eight channels to a 512-bit vector (AVX-512, see
// core/widevectors.h): rbjWide's operations lane by lane on two of its quads
// at once.
#include "platform/rbj_wide.h"

#include "core/denormal.h"
#include "platform/rbj.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RBJ_WIDEST __attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,avx2")))
#endif

namespace rbjWidest {

#if defined(RBJ_WIDEST)

namespace {

struct Lanes {
    __m512d b0, b1, b2, a1, a2;
};

// The eight lanes of a pair of quads: lanes 0-3 are the first quad's, 4-7
// the second's.
struct Oct {
    const rbj::Coefficients* c[8];
    float* x[8];
    __m512i a2At; // the address of each lane's a2 in its first chunk
};

// The eight lanes' coefficients of a chunk: b0 b1 b2 a1 of each lane loaded
// as one vector and transposed, a2 gathered.
RBJ_WIDEST inline Lanes coefficientsOf(const Oct& o, int chunk)
{
    static_assert(sizeof(rbj::Coefficients) == 5 * sizeof(double), "five coefficients in a row");
    __m512d z[4];
    for (int l = 0; l < 4; ++l)
        z[l] = _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(&o.c[l][chunk].b0)),
                                  _mm256_loadu_pd(&o.c[l + 4][chunk].b0), 1);
    // b0 and b2 of lanes 0, 1 | 4, 5 (t0) and 2, 3 | 6, 7 (t2); b1 and a1 in
    // t1 and t3.
    const __m512d t0 = _mm512_unpacklo_pd(z[0], z[1]), t1 = _mm512_unpackhi_pd(z[0], z[1]);
    const __m512d t2 = _mm512_unpacklo_pd(z[2], z[3]), t3 = _mm512_unpackhi_pd(z[2], z[3]);
    const __m512i even = _mm512_setr_epi64(0, 1, 8, 9, 4, 5, 12, 13);
    const __m512i odd = _mm512_setr_epi64(2, 3, 10, 11, 6, 7, 14, 15);
    const __m512i at = _mm512_add_epi64(o.a2At, _mm512_set1_epi64(static_cast<int64_t>(chunk) * 40));
    return {_mm512_permutex2var_pd(t0, even, t2), _mm512_permutex2var_pd(t1, even, t3),
            _mm512_permutex2var_pd(t0, odd, t2), _mm512_permutex2var_pd(t1, odd, t3),
            _mm512_i64gather_pd(at, nullptr, 1)};
}

// One frame of the eight lanes: the input and the offset add in single
// precision, the recursion in double.
RBJ_WIDEST inline __m256 frame(__m256 x, const Lanes& k, __m512d& v1, __m512d& v2, __m256 offset, __m512d after)
{
    const __m512d in = _mm512_cvtps_pd(_mm256_add_ps(x, offset));
    const __m512d w = _mm512_sub_pd(_mm512_sub_pd(in, _mm512_mul_pd(k.a1, v1)), _mm512_mul_pd(k.a2, v2));
    const __m512d y = _mm512_add_pd(
        _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(k.b0, w), _mm512_mul_pd(k.b1, v1)), _mm512_mul_pd(k.b2, v2)),
        after);
    v2 = v1;
    v1 = w;
    return _mm512_cvtpd_ps(y);
}

// Four frames of four lanes in each half of r0-r3 (a lane's frames in one
// register) as four frames of them (a frame in one register), and back.
RBJ_WIDEST inline void transpose(__m256& r0, __m256& r1, __m256& r2, __m256& r3)
{
    const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpacklo_ps(r2, r3);
    const __m256 t2 = _mm256_unpackhi_ps(r0, r1), t3 = _mm256_unpackhi_ps(r2, r3);
    r0 = _mm256_shuffle_ps(t0, t1, 0x44);
    r1 = _mm256_shuffle_ps(t0, t1, 0xee);
    r2 = _mm256_shuffle_ps(t2, t3, 0x44);
    r3 = _mm256_shuffle_ps(t2, t3, 0xee);
}

RBJ_WIDEST inline __m256 pairAt(float* const* x, int l, int from)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(x[l] + from)), _mm_loadu_ps(x[l + 4] + from), 1);
}

RBJ_WIDEST inline void storePair(float* const* x, int l, int from, __m256 v)
{
    _mm_storeu_ps(x[l] + from, _mm256_castps256_ps128(v));
    _mm_storeu_ps(x[l + 4] + from, _mm256_extractf128_ps(v, 1));
}

} // namespace

// Chunk by chunk, every oct in turn so that their recursions overlap.
RBJ_WIDEST void sweptOcts(rbjWide::SweptQuad* quads, int count, int frames)
{
    const __m256 offset = _mm256_set1_ps(vsa1);
    const __m512d after = _mm512_set1_pd(static_cast<double>(vsa1));
    constexpr int kMost = 2;
    const int octs = count / 2;
    for (int first = 0; first < octs; first += kMost) {
        const int here = octs - first < kMost ? octs - first : kMost;
        Oct o[kMost];
        __m512d v1[kMost], v2[kMost];
        for (int v = 0; v < here; ++v) {
            const rbjWide::SweptQuad& a = quads[2 * (first + v)];
            const rbjWide::SweptQuad& b = quads[2 * (first + v) + 1];
            alignas(64) int64_t at[8];
            for (int l = 0; l < 4; ++l) {
                o[v].c[l] = a.c[l];
                o[v].c[l + 4] = b.c[l];
                o[v].x[l] = a.x[l];
                o[v].x[l + 4] = b.x[l];
                at[l] = reinterpret_cast<int64_t>(&a.c[l][0].a2);
                at[l + 4] = reinterpret_cast<int64_t>(&b.c[l][0].a2);
            }
            o[v].a2At = _mm512_load_si512(at);
            v1[v] = _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(a.v1)), _mm256_loadu_pd(b.v1), 1);
            v2[v] = _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(a.v2)), _mm256_loadu_pd(b.v2), 1);
        }
        int from = 0;
        for (int chunk = 0; from + 4 <= frames; ++chunk, from += 4)
            for (int v = 0; v < here; ++v) {
                float* const* x = o[v].x;
                const Lanes k = coefficientsOf(o[v], chunk);
                __m256 r0 = pairAt(x, 0, from), r1 = pairAt(x, 1, from);
                __m256 r2 = pairAt(x, 2, from), r3 = pairAt(x, 3, from);
                transpose(r0, r1, r2, r3);
                r0 = frame(r0, k, v1[v], v2[v], offset, after);
                r1 = frame(r1, k, v1[v], v2[v], offset, after);
                r2 = frame(r2, k, v1[v], v2[v], offset, after);
                r3 = frame(r3, k, v1[v], v2[v], offset, after);
                transpose(r0, r1, r2, r3);
                storePair(x, 0, from, r0);
                storePair(x, 1, from, r1);
                storePair(x, 2, from, r2);
                storePair(x, 3, from, r3);
            }
        if (from < frames)
            for (int v = 0; v < here; ++v) {
                float* const* x = o[v].x;
                const Lanes k = coefficientsOf(o[v], from / 4);
                for (int i = from; i < frames; ++i) {
                    alignas(32) float in[8], out[8];
                    for (int l = 0; l < 8; ++l)
                        in[l] = x[l][i];
                    _mm256_store_ps(out, frame(_mm256_load_ps(in), k, v1[v], v2[v], offset, after));
                    for (int l = 0; l < 8; ++l)
                        x[l][i] = out[l];
                }
            }
        for (int v = 0; v < here; ++v) {
            rbjWide::SweptQuad& a = quads[2 * (first + v)];
            rbjWide::SweptQuad& b = quads[2 * (first + v) + 1];
            _mm256_storeu_pd(a.v1, _mm512_castpd512_pd256(v1[v]));
            _mm256_storeu_pd(b.v1, _mm512_extractf64x4_pd(v1[v], 1));
            _mm256_storeu_pd(a.v2, _mm512_castpd512_pd256(v2[v]));
            _mm256_storeu_pd(b.v2, _mm512_extractf64x4_pd(v2[v], 1));
        }
    }
}

namespace {

#define RBJ_INLINE __attribute__((always_inline)) inline

// The eight band-pass lanes of a pair of quads and the first chunk at which
// one of them has a change.
struct BandOct {
    const rbj::Biquad::BandStep* steps[8];
    float* x[8];
    int next;
};

// Their coefficients b0, a1 and a2 as they step.
struct BandCoefficients {
    __m512d c[3], d[3], dd[3];
};

RBJ_INLINE int nextChange(const BandOct& o)
{
    int next = o.steps[0]->chunk;
    for (int l = 1; l < 8; ++l)
        next = o.steps[l]->chunk < next ? o.steps[l]->chunk : next;
    return next;
}

RBJ_WIDEST RBJ_INLINE void startBands(BandOct& o, BandCoefficients& s)
{
    alignas(64) double c[3][8], d[3][8], dd[3][8];
    for (int l = 0; l < 8; ++l) {
        for (int i = 0; i < 3; ++i) {
            c[i][l] = o.steps[l]->at[i];
            d[i][l] = o.steps[l]->step[i];
            dd[i][l] = o.steps[l]->bend[i];
        }
        ++o.steps[l];
    }
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm512_load_pd(c[i]);
        s.d[i] = _mm512_load_pd(d[i]);
        s.dd[i] = _mm512_load_pd(dd[i]);
    }
    o.next = nextChange(o);
}

// The lanes with changes at chunk k take them, through memory; out holds the
// chunk's coefficients.
RBJ_WIDEST RBJ_INLINE void takeChanges(BandOct& o, BandCoefficients& s, int k, __m512d* out)
{
    alignas(64) double c[3][8], d[3][8], dd[3][8], r[3][8];
    for (int i = 0; i < 3; ++i) {
        _mm512_store_pd(c[i], s.c[i]);
        _mm512_store_pd(d[i], s.d[i]);
        _mm512_store_pd(dd[i], s.dd[i]);
        _mm512_store_pd(r[i], s.c[i]);
    }
    for (int l = 0; l < 8; ++l)
        for (; o.steps[l]->chunk == k; ++o.steps[l]) {
            const rbj::Biquad::BandStep& b = *o.steps[l];
            for (int i = 0; i < 3; ++i) {
                r[i][l] = b.at[i];
                if (b.restart) {
                    c[i][l] = b.at[i];
                    d[i][l] = b.step[i];
                    dd[i][l] = b.bend[i];
                }
            }
        }
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm512_load_pd(c[i]);
        s.d[i] = _mm512_load_pd(d[i]);
        s.dd[i] = _mm512_load_pd(dd[i]);
        out[i] = _mm512_load_pd(r[i]);
    }
    o.next = nextChange(o);
}

// The coefficients of chunk k (b0, a1, a2): every lane steps, and the lanes
// with changes at k take them.
RBJ_WIDEST RBJ_INLINE void bandChunk(BandOct& o, BandCoefficients& s, int k, __m512d* out)
{
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm512_add_pd(s.c[i], s.d[i]);
        s.d[i] = _mm512_add_pd(s.d[i], s.dd[i]);
        out[i] = s.c[i];
    }
    if (k == o.next)
        takeChanges(o, s, k, out);
}

// One frame of eight band-pass lanes with the coefficients b0, a1, a2 in k:
// b0 w - b0 v2 for b0 w + b1 v1 + b2 v2 (b1 0, b2 -b0), the same sums.
RBJ_WIDEST RBJ_INLINE __m256 bandFrame(__m256 x, const __m512d* k, __m512d& v1, __m512d& v2, __m256 offset,
                                       __m512d after)
{
    const __m512d in = _mm512_cvtps_pd(_mm256_add_ps(x, offset));
    const __m512d w = _mm512_sub_pd(_mm512_sub_pd(in, _mm512_mul_pd(k[1], v1)), _mm512_mul_pd(k[2], v2));
    const __m512d y = _mm512_add_pd(_mm512_sub_pd(_mm512_mul_pd(k[0], w), _mm512_mul_pd(k[0], v2)), after);
    v2 = v1;
    v1 = w;
    return _mm512_cvtpd_ps(y);
}

// H octs chunk by chunk, each in turn so that their recursions overlap, their
// states and coefficients in registers.
template <int H> RBJ_WIDEST void bandOcts(rbjWide::BandQuad* quads, int frames)
{
    const __m256 offset = _mm256_set1_ps(vsa1);
    const __m512d after = _mm512_set1_pd(static_cast<double>(vsa1));
    BandOct o[H];
    BandCoefficients s[H];
    __m512d v1[H], v2[H];
#pragma GCC unroll 2
    for (int v = 0; v < H; ++v) {
        const rbjWide::BandQuad& a = quads[2 * v];
        const rbjWide::BandQuad& b = quads[2 * v + 1];
        for (int l = 0; l < 4; ++l) {
            o[v].steps[l] = a.steps[l];
            o[v].steps[l + 4] = b.steps[l];
            o[v].x[l] = a.x[l];
            o[v].x[l + 4] = b.x[l];
        }
        startBands(o[v], s[v]);
        v1[v] = _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(a.v1)), _mm256_loadu_pd(b.v1), 1);
        v2[v] = _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(a.v2)), _mm256_loadu_pd(b.v2), 1);
    }
    int from = 0;
    for (int chunk = 0; from + 4 <= frames; ++chunk, from += 4)
#pragma GCC unroll 2
        for (int v = 0; v < H; ++v) {
            float* const* x = o[v].x;
            __m512d k[3];
            bandChunk(o[v], s[v], chunk, k);
            __m256 r0 = pairAt(x, 0, from), r1 = pairAt(x, 1, from);
            __m256 r2 = pairAt(x, 2, from), r3 = pairAt(x, 3, from);
            transpose(r0, r1, r2, r3);
            r0 = bandFrame(r0, k, v1[v], v2[v], offset, after);
            r1 = bandFrame(r1, k, v1[v], v2[v], offset, after);
            r2 = bandFrame(r2, k, v1[v], v2[v], offset, after);
            r3 = bandFrame(r3, k, v1[v], v2[v], offset, after);
            transpose(r0, r1, r2, r3);
            storePair(x, 0, from, r0);
            storePair(x, 1, from, r1);
            storePair(x, 2, from, r2);
            storePair(x, 3, from, r3);
        }
    if (from < frames)
        for (int v = 0; v < H; ++v) {
            float* const* x = o[v].x;
            __m512d k[3];
            bandChunk(o[v], s[v], from / 4, k);
            for (int i = from; i < frames; ++i) {
                alignas(32) float in[8], out[8];
                for (int l = 0; l < 8; ++l)
                    in[l] = x[l][i];
                _mm256_store_ps(out, bandFrame(_mm256_load_ps(in), k, v1[v], v2[v], offset, after));
                for (int l = 0; l < 8; ++l)
                    x[l][i] = out[l];
            }
        }
#pragma GCC unroll 2
    for (int v = 0; v < H; ++v) {
        rbjWide::BandQuad& a = quads[2 * v];
        rbjWide::BandQuad& b = quads[2 * v + 1];
        _mm256_storeu_pd(a.v1, _mm512_castpd512_pd256(v1[v]));
        _mm256_storeu_pd(b.v1, _mm512_extractf64x4_pd(v1[v], 1));
        _mm256_storeu_pd(a.v2, _mm512_castpd512_pd256(v2[v]));
        _mm256_storeu_pd(b.v2, _mm512_extractf64x4_pd(v2[v], 1));
    }
}

} // namespace

// As sweptOcts, each oct stepping its coefficients as it goes.
RBJ_WIDEST void sweptBandOcts(rbjWide::BandQuad* quads, int count, int frames)
{
    const int octs = count / 2;
    int first = 0;
    for (; first + 2 <= octs; first += 2)
        bandOcts<2>(quads + 2 * first, frames);
    if (first < octs)
        bandOcts<1>(quads + 2 * first, frames);
}

#else

void sweptOcts(rbjWide::SweptQuad*, int, int) {}

void sweptBandOcts(rbjWide::BandQuad*, int, int) {}

#endif

} // namespace rbjWidest
