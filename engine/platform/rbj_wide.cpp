#include "platform/rbj_wide.h"

#include "core/denormal.h"
#include "platform/rbj.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RBJ_WIDE __attribute__((target("avx2")))
#endif

namespace rbjWide {

#if defined(RBJ_WIDE)

namespace {

struct Lanes {
    __m256d b0, b1, b2, a1, a2;
};

// The four lanes' coefficients of a chunk: b0 b1 b2 a1 of each lane loaded
// as one vector and transposed, a2 lane by lane.
RBJ_WIDE inline Lanes coefficientsOf(const SweptQuad& q, int chunk)
{
    static_assert(sizeof(rbj::Coefficients) == 5 * sizeof(double), "five coefficients in a row");
    const rbj::Coefficients &c0 = q.c[0][chunk], &c1 = q.c[1][chunk], &c2 = q.c[2][chunk], &c3 = q.c[3][chunk];
    const __m256d r0 = _mm256_loadu_pd(&c0.b0), r1 = _mm256_loadu_pd(&c1.b0);
    const __m256d r2 = _mm256_loadu_pd(&c2.b0), r3 = _mm256_loadu_pd(&c3.b0);
    const __m256d t0 = _mm256_unpacklo_pd(r0, r1), t1 = _mm256_unpackhi_pd(r0, r1);
    const __m256d t2 = _mm256_unpacklo_pd(r2, r3), t3 = _mm256_unpackhi_pd(r2, r3);
    return {_mm256_permute2f128_pd(t0, t2, 0x20), _mm256_permute2f128_pd(t1, t3, 0x20),
            _mm256_permute2f128_pd(t0, t2, 0x31), _mm256_permute2f128_pd(t1, t3, 0x31),
            _mm256_setr_pd(c0.a2, c1.a2, c2.a2, c3.a2)};
}

// One frame of the four lanes: the input and the offset add in single
// precision, the recursion in double.
RBJ_WIDE inline __m128 frame(__m128 x, const Lanes& k, __m256d& v1, __m256d& v2, __m128 offset, __m256d after)
{
    const __m256d in = _mm256_cvtps_pd(_mm_add_ps(x, offset));
    const __m256d w = _mm256_sub_pd(_mm256_sub_pd(in, _mm256_mul_pd(k.a1, v1)), _mm256_mul_pd(k.a2, v2));
    const __m256d y = _mm256_add_pd(
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(k.b0, w), _mm256_mul_pd(k.b1, v1)), _mm256_mul_pd(k.b2, v2)),
        after);
    v2 = v1;
    v1 = w;
    return _mm256_cvtpd_ps(y);
}

} // namespace

// Chunk by chunk, every quad in turn so that their recursions overlap: the
// four lanes' four frames are transposed into one vector a frame, filtered
// frame after frame and transposed back.
RBJ_WIDE void sweptQuads(SweptQuad* quads, int count, int frames)
{
    const __m128 offset = _mm_set1_ps(vsa1);
    const __m256d after = _mm256_set1_pd(static_cast<double>(vsa1));
    constexpr int kMost = 4;
    for (int first = 0; first < count; first += kMost) {
        const int here = count - first < kMost ? count - first : kMost;
        SweptQuad* qs = quads + first;
        __m256d v1[kMost], v2[kMost];
        for (int v = 0; v < here; ++v) {
            v1[v] = _mm256_loadu_pd(qs[v].v1);
            v2[v] = _mm256_loadu_pd(qs[v].v2);
        }
        int from = 0;
        for (int chunk = 0; from + 4 <= frames; ++chunk, from += 4)
            for (int v = 0; v < here; ++v) {
                float* const* x = qs[v].x;
                const Lanes k = coefficientsOf(qs[v], chunk);
                __m128 r0 = _mm_loadu_ps(x[0] + from), r1 = _mm_loadu_ps(x[1] + from);
                __m128 r2 = _mm_loadu_ps(x[2] + from), r3 = _mm_loadu_ps(x[3] + from);
                _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
                r0 = frame(r0, k, v1[v], v2[v], offset, after);
                r1 = frame(r1, k, v1[v], v2[v], offset, after);
                r2 = frame(r2, k, v1[v], v2[v], offset, after);
                r3 = frame(r3, k, v1[v], v2[v], offset, after);
                _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
                _mm_storeu_ps(x[0] + from, r0);
                _mm_storeu_ps(x[1] + from, r1);
                _mm_storeu_ps(x[2] + from, r2);
                _mm_storeu_ps(x[3] + from, r3);
            }
        if (from < frames)
            for (int v = 0; v < here; ++v) {
                float* const* x = qs[v].x;
                const Lanes k = coefficientsOf(qs[v], from / 4);
                for (int i = from; i < frames; ++i) {
                    alignas(16) float in[4] = {x[0][i], x[1][i], x[2][i], x[3][i]}, out[4];
                    _mm_store_ps(out, frame(_mm_load_ps(in), k, v1[v], v2[v], offset, after));
                    for (int j = 0; j < 4; ++j)
                        x[j][i] = out[j];
                }
            }
        for (int v = 0; v < here; ++v) {
            _mm256_storeu_pd(qs[v].v1, v1[v]);
            _mm256_storeu_pd(qs[v].v2, v2[v]);
        }
    }
}

namespace {

// A quad's band-pass coefficients b0, a1 and a2 as they step, and the first
// chunk at which one of its lanes has a change.
struct BandState {
    __m256d c[3], d[3], dd[3];
    int next;
};

inline int nextChange(const BandQuad& q)
{
    int next = q.steps[0]->chunk;
    for (int l = 1; l < 4; ++l)
        next = q.steps[l]->chunk < next ? q.steps[l]->chunk : next;
    return next;
}

RBJ_WIDE __attribute__((always_inline)) inline BandState startBands(BandQuad& q)
{
    BandState s;
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm256_setr_pd(q.steps[0]->at[i], q.steps[1]->at[i], q.steps[2]->at[i], q.steps[3]->at[i]);
        s.d[i] = _mm256_setr_pd(q.steps[0]->step[i], q.steps[1]->step[i], q.steps[2]->step[i], q.steps[3]->step[i]);
        s.dd[i] = _mm256_setr_pd(q.steps[0]->bend[i], q.steps[1]->bend[i], q.steps[2]->bend[i], q.steps[3]->bend[i]);
    }
    for (int l = 0; l < 4; ++l)
        ++q.steps[l];
    s.next = nextChange(q);
    return s;
}

// The coefficients of chunk k (b0, a1, a2): every lane steps, and the lanes
// with changes at k take them through memory.
RBJ_WIDE __attribute__((always_inline)) inline void bandChunk(BandQuad& q, BandState& s, int k, __m256d* out)
{
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm256_add_pd(s.c[i], s.d[i]);
        s.d[i] = _mm256_add_pd(s.d[i], s.dd[i]);
        out[i] = s.c[i];
    }
    if (k != s.next)
        return;
    alignas(32) double c[3][4], d[3][4], dd[3][4], o[3][4];
    for (int i = 0; i < 3; ++i) {
        _mm256_store_pd(c[i], s.c[i]);
        _mm256_store_pd(d[i], s.d[i]);
        _mm256_store_pd(dd[i], s.dd[i]);
        _mm256_store_pd(o[i], s.c[i]);
    }
    for (int l = 0; l < 4; ++l)
        for (; q.steps[l]->chunk == k; ++q.steps[l]) {
            const rbj::Biquad::BandStep& b = *q.steps[l];
            for (int i = 0; i < 3; ++i) {
                o[i][l] = b.at[i];
                if (b.restart) {
                    c[i][l] = b.at[i];
                    d[i][l] = b.step[i];
                    dd[i][l] = b.bend[i];
                }
            }
        }
    for (int i = 0; i < 3; ++i) {
        s.c[i] = _mm256_load_pd(c[i]);
        s.d[i] = _mm256_load_pd(d[i]);
        s.dd[i] = _mm256_load_pd(dd[i]);
        out[i] = _mm256_load_pd(o[i]);
    }
    s.next = nextChange(q);
}

// One frame of four band-pass lanes with the coefficients b0, a1, a2 in k:
// b0 w - b0 v2 for b0 w + b1 v1 + b2 v2 (b1 0, b2 -b0), the same sums.
RBJ_WIDE __attribute__((always_inline)) inline __m128 bandFrame(__m128 x, const __m256d* k, __m256d& v1, __m256d& v2, __m128 offset, __m256d after)
{
    const __m256d in = _mm256_cvtps_pd(_mm_add_ps(x, offset));
    const __m256d w = _mm256_sub_pd(_mm256_sub_pd(in, _mm256_mul_pd(k[1], v1)), _mm256_mul_pd(k[2], v2));
    const __m256d y = _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(k[0], w), _mm256_mul_pd(k[0], v2)), after);
    v2 = v1;
    v1 = w;
    return _mm256_cvtpd_ps(y);
}

// H quads chunk by chunk, each in turn so that their recursions overlap,
// their states in registers as far as they go.
template <int H> RBJ_WIDE void bandQuads(BandQuad* qs, int frames)
{
    const __m128 offset = _mm_set1_ps(vsa1);
    const __m256d after = _mm256_set1_pd(static_cast<double>(vsa1));
    __m256d v1[H], v2[H];
    BandState st[H];
#pragma GCC unroll 4
    for (int v = 0; v < H; ++v) {
        v1[v] = _mm256_loadu_pd(qs[v].v1);
        v2[v] = _mm256_loadu_pd(qs[v].v2);
        st[v] = startBands(qs[v]);
    }
    int from = 0;
    for (int chunk = 0; from + 4 <= frames; ++chunk, from += 4)
#pragma GCC unroll 4
        for (int v = 0; v < H; ++v) {
            float* const* x = qs[v].x;
            __m256d k[3];
            bandChunk(qs[v], st[v], chunk, k);
            __m128 r0 = _mm_loadu_ps(x[0] + from), r1 = _mm_loadu_ps(x[1] + from);
            __m128 r2 = _mm_loadu_ps(x[2] + from), r3 = _mm_loadu_ps(x[3] + from);
            _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
            r0 = bandFrame(r0, k, v1[v], v2[v], offset, after);
            r1 = bandFrame(r1, k, v1[v], v2[v], offset, after);
            r2 = bandFrame(r2, k, v1[v], v2[v], offset, after);
            r3 = bandFrame(r3, k, v1[v], v2[v], offset, after);
            _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
            _mm_storeu_ps(x[0] + from, r0);
            _mm_storeu_ps(x[1] + from, r1);
            _mm_storeu_ps(x[2] + from, r2);
            _mm_storeu_ps(x[3] + from, r3);
        }
    if (from < frames)
        for (int v = 0; v < H; ++v) {
            float* const* x = qs[v].x;
            __m256d k[3];
            bandChunk(qs[v], st[v], from / 4, k);
            for (int i = from; i < frames; ++i) {
                alignas(16) float in[4] = {x[0][i], x[1][i], x[2][i], x[3][i]}, out[4];
                _mm_store_ps(out, bandFrame(_mm_load_ps(in), k, v1[v], v2[v], offset, after));
                for (int j = 0; j < 4; ++j)
                    x[j][i] = out[j];
            }
        }
#pragma GCC unroll 4
    for (int v = 0; v < H; ++v) {
        _mm256_storeu_pd(qs[v].v1, v1[v]);
        _mm256_storeu_pd(qs[v].v2, v2[v]);
    }
}

} // namespace

// As sweptQuads, each quad stepping its coefficients as it goes.
RBJ_WIDE void sweptBandQuads(BandQuad* quads, int count, int frames)
{
    for (int first = 0; first < count; first += 4)
        switch (count - first) {
        case 1: bandQuads<1>(quads + first, frames); break;
        case 2: bandQuads<2>(quads + first, frames); break;
        case 3: bandQuads<3>(quads + first, frames); break;
        default: bandQuads<4>(quads + first, frames); break;
        }
}

#else

void sweptQuads(SweptQuad*, int, int) {}

void sweptBandQuads(BandQuad*, int, int) {}

#endif

} // namespace rbjWide
