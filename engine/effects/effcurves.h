// Small value curves that turn one 0-to-1 control into a length or a blend
// amount, and the conversion of smoothing coefficients between sample rates.
// All arithmetic is in double precision.
#pragma once

// A one-pole smoothing coefficient c tuned for rateB, converted to rateA.
double paramsmoothingspeed_fordifferentsamplerate(double c, double rateA, double rateB);

// A length given for 44100 Hz, scaled to the sample rate and truncated.
int k441(int sampleRate, double n);
// A triangle: 0 to 1 over 0 .. 0.5, back to 0 at 1.
double twozero(double x);
// Rises 0 to 1 over 0 .. 0.25, stays 1 up to 0.5, falls to 0 at 0.75, then 0.
// reverse = 1 reads 1 - x.
double knobComb2(double x, int reverse);
// Three segments of a third each: up to 1, down to floor, up to 1.
// shaped = 0 gives x unchanged.
double knobComb31(double x, int shaped, double floor);
// Five segments of a fifth each: up to 1, down to floor, up, down, up.
// shaped = 0 gives x unchanged.
double knobComb41(double x, int shaped, double floor);
