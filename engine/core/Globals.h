// Time and small value-step helpers of the engine.
#pragma once

// Absolute time in seconds with fractions, for measuring elapsed time.
double floatsec();
// Seconds of the current time of day, truncated to 32 bits.
int getClock();

// Moves value toward target by at most step.
void smoothparam(float& value, float target, float step);
float Closer(float value, float target, float step);
// pow for a base above 0, else 0.
float ptow(float base, float exponent);
// -1 below 0, 0 at (either) zero, 1 otherwise (also for not-a-number).
float sign(float x);
short reverseShort(short v);
