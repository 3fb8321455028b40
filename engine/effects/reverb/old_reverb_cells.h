// The delay-line cells of the older reverb model: a Schroeder all-pass and a
// feedback comb with a one-pole damping low-pass in its feedback path. A line
// is cleared in constant time (it reads as silence until written through
// once), and its active length moves inside one allocation, so a room-size
// control can change the delays without reallocating.
#pragma once

// What both cells share: the line, its active length and the clear flag.
class old_delaycell {
public:
    // The longest block the block paths take at once.
    static constexpr int maxBlock = 128;
    // Samples allocated before the line and after the longest line.
    static constexpr int spareSamples = 8;

    old_delaycell() = default;
    ~old_delaycell();
    old_delaycell(const old_delaycell&) = delete;
    old_delaycell& operator=(const old_delaycell&) = delete;

    // Reserves room for lines of up to n samples, so that later setbuffer
    // calls within it allocate nothing.
    void reserve(int n);
    // A line of n samples (n + spread on a right-hand cell), silent.
    void setbuffer(int n, int spread);
    // length = max(1, allocated x f); a longer line is cleared first.
    void setbuffersize(float f);
    // The line reads as silence until it has been written through again.
    void mute()
    {
        filled = false;
        pos = 0;
        lastOutput = 0;
    }
    void setfeedback(float g) { feedback = g; }
    float getfeedback() const { return feedback; }

    float* buffer = nullptr;
    float* allocation = nullptr; // buffer - spareSamples
    int reserved = 0;
    int allocated = 0;
    int length = 0;
    int pos = 0;
    bool filled = false;
    float feedback = 0;
    float lastOutput = 0;
    int spreadSide = 0;

protected:
    // Reads the sample at pos (0 until the line was written through once).
    float tap() const { return filled ? buffer[pos] : 0.0f; }
    void advance()
    {
        if (++pos >= length) {
            filled = true;
            pos = 0;
        }
    }
};

class old_allpass : public old_delaycell {
public:

    float process(float x)
    {
        lastOutput = tap();
        buffer[pos] = x + lastOutput * feedback;
        advance();
        return lastOutput - x;
    }
    void processbf(const float* in, float* out, int n);
    // Left and right samples of each frame pass one line in turn, so the line
    // holds interleaved samples and delays by half its length in frames.
    void processbfva(float* const* in, float* const* out, int n);
    // process on each of n samples in place, in order; the samples are taken
    // in runs that the line does not wrap within and that are no longer than
    // the line, so each run's taps are read before the run is written.
    void processRun(float* x, int n);
    // Two channels of n frames into one sequence of frames and back.
    static void interleave(const float* a, const float* b, float* both, int n);
    static void deinterleave(const float* both, float* a, float* b, int n);
    // As processbfva with the mono input entering twice; the second result is
    // written.
    void processbfvaM(const float* in, float* out, int n);
};

class old_comb : public old_delaycell {
public:
    void setdamp(float d)
    {
        damp1 = d;
        damp2 = 1 - d;
    }
    float getdamp() const { return damp1; }

    float process(float x)
    {
        lastOutput = tap();
        step(x);
        return lastOutput;
    }
    // acc[i] += comb output.
    void processbf(const float* in, float* acc, int n);
    // out[i] = comb output (the first comb of a bank starts the sum).
    void processbf1(const float* in, float* out, int n);
    // Block-held taps: the line is read once per block, written every sample.
    void processbfr(const float* in, float* acc, int n);
    void processbf1b(const float* in, float* out, int n);
    // processbf1 of `count` combs on one input, comb k into outs[k], with
    // the results of one after the other, the damping recursions of the
    // combs side by side. On the wide kernels, once the lines were written
    // through, each comb reads and writes its line in place eight frames at
    // a time (runInLine); otherwise the block is taken in runs no longer than
    // the shortest line, so that each comb reads a run before it writes it,
    // through `scratch` (count x maxBlock samples). n is at most maxBlock.
    static void processMany(old_comb* const* combs, int count, const float* in, float* const* outs, int n,
                            float* scratch);
    static constexpr int maxTogether = 24;

    float filterStore = 0;
    float damp1 = 0;
    float damp2 = 1;

private:
    // processMany on the wide kernels with each comb's run read and written
    // in its line; false (and nothing run) unless every line of eight
    // samples or more was written through once and holds pos in its length.
    static bool runInLine(old_comb* const* combs, int count, const float* in, float* const* outs, int n);
    static void runTogether(old_comb* const* combs, int count, const float* in, float* const* outs,
                            float* const* scratch, int n);
    void step(float x)
    {
        filterStore = lastOutput * damp2 + filterStore * damp1;
        buffer[pos] = x + filterStore * feedback;
        advance();
    }
};
