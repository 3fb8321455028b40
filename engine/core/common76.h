// Block mixing and gain functions used by every mixing stage of the engine.
//
// Blocks are planar: an array of channel pointers to 32-bit float samples,
// with the channel count (1 or 2) and the frame count passed beside them.
//
// Ramp members take a ramp state owned by the caller (the current gain, or the
// current base of a power-law gain). When the state equals the target at the
// start of the call the whole block is multiplied by the constant; otherwise
// every frame i gets the current value, which then moves toward the target by
// at most `step`, so a ramp reaches its target exactly and never overshoots.
// The final value is left in the state.
//
// Constant-gain members treat channel 0, and channel 1 only when the channel
// count is exactly 2; ramp members treat every channel up to the count, except
// applyGain, which follows the constant members' rule. Nothing allocates.
#pragma once

// ---- Gains in place ----------------------------------------------------------

void applyGain(float** buffers, int channels, int frames, double& gain, double target, double step);
void applyGainS(float** buffers, int channels, int frames, float gain);
// As applyGain / applyGainS on frames start .. start + frames - 1.
void applyGain_st(float** buffers, int channels, int start, int frames, double& gain, double target, double step);
void applyGainS_st(int start, float** buffers, int channels, int frames, float gain);
void applyGainDyn(float** buffers, int channels, int frames, double& gain, double target, double step, int start);
void applyGainDynS(float** buffers, int channels, int frames, float gain, int start);
// One ramp state applied to two block sets.
void applyGainB(float** a, float** b, int channels, int frames, double& gain, double target, double step);
void applyGainSB(float** a, float** b, int channels, int frames, float gain);

// Power-law gains: the factor is base^power (power 1 is the linear ramp).
void applyGainPow(float** buffers, int channels, int frames, double& base, double target, double step, double power);
void applyGainPowS(float** buffers, int channels, int frames, float base, float power);
void applyGainPowB(float** a, float** b, int channels, int frames, double& base, double target, double step, double power);
void applyGainPowSB(float** a, float** b, int channels, int frames, float base, float power);
// On a ring buffer: frame i is at index (start + i) mod ring.
void applyGainPow_SM(float** buffers, int channels, int frames, double& base, double target, double step, double power,
                     int start, int ring);
void applyGainPowS_SM(float** buffers, int channels, int frames, float base, float power, int start, int ring);

void applyGainMono(float* buffer, int frames, float gain);
void applyGainSSi(float* buffer, int frames, float gain);

// ---- Adds ----------------------------------------------------------------------

// dest += src x gain.
void addBufG(float** dest, float** src, int channels, int frames, double& gain, double target, double step);
void addBufGS(float** dest, float** src, int channels, int frames, float gain);
// dest[destStart + i] += src[srcStart + i] x gain.
void addBufG_startstart(float** dest, float** src, int channels, int destStart, int srcStart, int frames,
                        double& gain, double target, double step);
void addBufGS_startstart(float** dest, float** src, int channels, int destStart, int srcStart, int frames, float gain);
// dest += src x base^power.
void addBufGPow(float** dest, float** src, int channels, int frames, double& base, double target, double step,
                double power);
void addBufGPowS(float** dest, float** src, int channels, int frames, float base, float power);

void addBuf(float** dest, float** src, int channels, int frames);
void addBufSi(float* dest, float* src, int frames);
// dest[start + i] += src[start + i].
void addBufS(float** dest, float** src, int channels, int frames, int start);
// dest[destStart + i] += src[i].
void addBufDestStart(float** dest, float** src, int channels, int frames, int destStart);
// A mono source (src channel 0) added into one or both channels from start on.
void addBufS2X(float** dest, float** src, int channels, int frames, int start);
// Interleaved destination: dest[c + i x channels] += src[c][i].
void addBufT1(float* dest, float** src, int channels, int frames);
// Interleaved stereo destination: dest[2i] and dest[2i + 1] += src[0][i].
void addBufT1SM(float* dest, float** src, int unused, int frames);
// Copies src into dest, every channel up to the count.
void addBuf1(float** dest, float** src, int channels, int frames);

void clearBuf(float** buffers, int channels, int frames);
void clearBuf(float** buffers, int channels, int start, int frames);

void addScalar(float** buffers, int channels, int frames, float value);
void addScalarSi(float* buffer, int frames, float value);

// ---- Guards and small helpers --------------------------------------------------

// True when some sample is not a number (does not equal itself).
bool testnan(float* buffer, int frames);
// As testnan; when one is found the whole buffer is zeroed.
bool testnanset(float* buffer, int frames);

// The smaller / larger value. On a tie or an unordered comparison fminb
// returns its first argument and fmaxb its second.
float fminb(float a, float b);
double fminb(double a, double b);
float fmaxb(float a, float b);
double fmaxb(double a, double b);
