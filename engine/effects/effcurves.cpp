#include "effects/effcurves.h"

#include <algorithm>

double paramsmoothingspeed_fordifferentsamplerate(double c, double rateA, double rateB)
{
    if (rateA == rateB)
        return c;
    return 1 / ((1 / c - 1) / (rateA / rateB) + 1);
}

int k441(int sampleRate, double n)
{
    if (sampleRate == 44100)
        return static_cast<int>(n);
    return static_cast<int>(n * (sampleRate / 44100.0));
}

double twozero(double x)
{
    if (x <= 0.5)
        return 2 * x;
    return 1 - 2 * std::max(0.0, x - 0.5);
}

double knobComb2(double x, int reverse)
{
    if (reverse == 1)
        x = 1 - x;
    double b = std::max(0.0, std::min(0.25, x - 0.5) / 0.25);
    return (1 - b) * (4 * std::min(0.25, x));
}

// The segments are strict: a value on a boundary belongs to the lower one.
// Rising segments (odd index from the top) map to (y - k) * c + floor, falling
// ones to (1 - (y - k)) * c + floor; the first segment is y itself.
static double segmented(double x, int segments, double floor)
{
    double y = segments * x;
    double c = 1 - floor;
    for (int k = segments - 1; k >= 1; --k) {
        if (y > k) {
            bool rising = (segments - 1 - k) % 2 == 0;
            return (rising ? y - k : 1 - (y - k)) * c + floor;
        }
    }
    return y;
}

double knobComb31(double x, int shaped, double floor)
{
    return shaped == 0 ? x : segmented(x, 3, floor);
}

double knobComb41(double x, int shaped, double floor)
{
    return shaped == 0 ? x : segmented(x, 5, floor);
}
