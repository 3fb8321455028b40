// Real FFT of a fixed power-of-two length (the engine uses 256 and 2048).
//
// Layout of a spectrum f of length N:
//   f[k]         real part of bin k,      k = 0 .. N/2
//   f[N/2 + k]   imaginary part of bin k, k = 1 .. N/2 - 1
// (bins 0 and N/2 of a real signal have no imaginary part).
// The forward transform is X[k] = sum_n x[n] exp(-2 pi i k n / N), the inverse
// x[n] = sum_k X[k] exp(+2 pi i k n / N); neither is normalised, so forward,
// inverse and then rescale (multiply by 1/N) return the input.
//
// The plans are made in the constructor, which therefore belongs outside the
// audio threads; the transforms allocate nothing. One object is used by one
// thread at a time (it owns its work buffers); distinct objects are
// independent.
#pragma once

class RealFFT {
public:
    // length: a power of two of at least 4.
    explicit RealFFT(int length);
    ~RealFFT();
    RealFFT(const RealFFT&) = delete;
    RealFFT& operator=(const RealFFT&) = delete;

    int length() const { return length_; }
    // Spectrum f of the signal x (both of length N; they may not overlap).
    void do_fft(float* f, const float* x);
    // Signal x, N times the original, of the spectrum f.
    void do_ifft(const float* f, float* x);
    // x *= 1/N.
    void rescale(float* x) const;

private:
    int length_;
    float* time_;      // FFTW's aligned work buffers
    float* halfComplex_;
    void* forward_;    // fftwf_plan
    void* inverse_;
};
