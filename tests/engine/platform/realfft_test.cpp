// The real FFT's layout and scaling.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/realfft.h"
#include "test_signals.h"

// Compares do_fft with a DFT summed directly in double. The n outputs are the real parts of bins 0
// to n/2, then the imaginary parts of bins 1 to n/2 - 1.
TEST(RealFFT, MatchesANaiveDftAndRoundTrips)
{
    for (int n : {256, 2048}) {
        const std::vector<float> x = uniformNoise(n, static_cast<unsigned>(n), 1.0f);
        RealFFT fft(n);
        ASSERT_EQ(fft.length(), n);
        std::vector<float> f(n);
        fft.do_fft(f.data(), x.data());

        const int half = n / 2;
        double worst = 0.0;
        for (int k = 0; k <= half; ++k) {
            double re = 0.0, im = 0.0;
            for (int j = 0; j < n; ++j) {
                const double phase = -2.0 * M_PI * k * j / n;
                re += x[j] * std::cos(phase);
                im += x[j] * std::sin(phase);
            }
            worst = std::max(worst, std::abs(re - f[k]));
            // Bins 0 and half have no imaginary slot: f[half] holds the real part of bin half, and
            // f[half + half] would lie past the end.
            if (k > 0 && k < half)
                worst = std::max(worst, std::abs(im - f[half + k]));
        }
        // Bins are sums of n terms of magnitude up to 1.
        EXPECT_LT(worst, 1e-6 * n) << n;

        std::vector<float> back(n);
        fft.do_ifft(f.data(), back.data());
        // The comparison with x is for do_ifft followed by rescale, not for do_ifft alone.
        fft.rescale(back.data());
        for (int j = 0; j < n; ++j)
            ASSERT_NEAR(back[j], x[j], 1e-5) << n << " at " << j;
    }
}

TEST(RealFFT, PureToneLandsInItsBin)
{
    // Ten whole periods fit in 256 samples, so nothing leaks into other bins; the tone shows as
    // -128 in f[138].
    const int n = 256, bin = 10;
    std::vector<float> x(n), f(n);
    for (int j = 0; j < n; ++j)
        x[j] = static_cast<float>(std::sin(2.0 * M_PI * bin * j / n));
    RealFFT fft(n);
    fft.do_fft(f.data(), x.data());
    // sin gives -n/2 in the imaginary part of its bin, nothing elsewhere.
    EXPECT_NEAR(f[n / 2 + bin], -n / 2.0, 1e-3);
    for (int k = 0; k < n; ++k) {
        if (k == n / 2 + bin)
            continue;
        EXPECT_NEAR(f[k], 0.0, 1e-3) << k;
    }
}
