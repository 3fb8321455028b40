/*
 * Runs real transforms through two FFTW plans, forward and inverse, bound to two work buffers that
 * the object owns. A transform copies the caller's data into one buffer, executes its plan and
 * copies the result out of the other, reordering the spectrum on the way. One process-wide mutex
 * covers making and destroying plans.
 */
#include "platform/realfft.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace {

// FFTW's planner is not thread-safe; executing a plan is.
std::mutex& plannerLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

RealFFT::RealFFT(int length) : length_(length)
{
    // A power of two has a single set bit: 8 & 7 is 0, but 12 & 11 is 8. The bit test alone would
    // accept 0, so the minimum is needed too.
    if (length < 4 || (length & (length - 1)) != 0)
        throw std::invalid_argument("RealFFT: the length must be a power of two of at least 4");
    std::lock_guard<std::mutex> hold(plannerLock());
    time_ = fftwf_alloc_real(static_cast<size_t>(length));
    halfComplex_ = fftwf_alloc_real(static_cast<size_t>(length));
    forward_ = fftwf_plan_r2r_1d(length, time_, halfComplex_, FFTW_R2HC, FFTW_ESTIMATE);
    inverse_ = fftwf_plan_r2r_1d(length, halfComplex_, time_, FFTW_HC2R, FFTW_ESTIMATE);
}

RealFFT::~RealFFT()
{
    std::lock_guard<std::mutex> hold(plannerLock());
    fftwf_destroy_plan(static_cast<fftwf_plan>(forward_));
    fftwf_destroy_plan(static_cast<fftwf_plan>(inverse_));
    fftwf_free(time_);
    fftwf_free(halfComplex_);
}

// FFTW's half-complex order keeps the imaginary part of bin k at N - k; ours
// keeps it at N/2 + k.
void RealFFT::do_fft(float* f, const float* x)
{
    const int n = length_, half = n / 2;
    std::memcpy(time_, x, sizeof(float) * static_cast<size_t>(n));
    fftwf_execute(static_cast<fftwf_plan>(forward_));
    std::memcpy(f, halfComplex_, sizeof(float) * static_cast<size_t>(half + 1));
    // With N = 8, bins 1, 2, 3 move from 7, 6, 5 to 5, 6, 7.
    for (int k = 1; k < half; ++k)
        f[half + k] = halfComplex_[n - k];
}

void RealFFT::do_ifft(const float* f, float* x)
{
    const int n = length_, half = n / 2;
    std::memcpy(halfComplex_, f, sizeof(float) * static_cast<size_t>(half + 1));
    for (int k = 1; k < half; ++k)
        halfComplex_[n - k] = f[half + k];
    // FFTW's half-complex inverse may overwrite its input; that is the work copy, so f stays
    // intact.
    fftwf_execute(static_cast<fftwf_plan>(inverse_));
    std::memcpy(x, time_, sizeof(float) * static_cast<size_t>(n));
}

void RealFFT::rescale(float* x) const
{
    const float scale = 1.0f / static_cast<float>(length_);
    for (int i = 0; i < length_; ++i)
        x[i] *= scale;
}
