// The beat-block stretcher's blocks: starting a block, its granular texture
// and the run of a voice over the output ring.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tempo/dstretch_t4.h"

namespace {

// Input frames a forward block may read beyond what the pass wants at once;
// the rings keep this much room beside the longest block.
constexpr int kSlack = 8192;

// Frames from the block start up to the last one the texture's grains read,
// plus one.
int64_t textureReach(int segLen, int grainLen, double fade, int64_t inStart, double readRate)
{
    int64_t reach = 0;
    int p = 0;
    while (p < segLen) {
        const auto src = static_cast<int64_t>(static_cast<double>(inStart) + p * readRate) - inStart;
        reach = std::max(reach, src + std::min(grainLen, segLen - p));
        p = static_cast<int>(p + grainLen - fade);
    }
    return reach;
}

} // namespace

bool dst4::process0()
{
    if (voiceA.progress == 0 && !blockOpen_)
        return startBlock(false);
    return process0c(0, 0);
}

bool dst4::process1()
{
    if (voiceA.progress == 0 && !blockOpen_)
        return startBlock(true);
    return process1c(0, 0);
}

int dst4::fittedBlockLength() const
{
    double length = blockLength;
    const double r = std::max({effRate, voiceA.rate, 0.0});
    const double ov = std::max(0.0, overlap);
    if (reverse == 1) {
        // A reversed block waits for its whole segment, tail included, while
        // the previous block's tail still reads down to that block's start.
        const bool tail = length * ov >= 1;
        length = std::min(length, (ringFrames_ - 2) / (1 + ov + (tail ? r : 0)));
        if (voiceB.progress < voiceB.total) {
            const double spent = std::trunc(inReadPos) - static_cast<double>(voiceB.inStart);
            length = std::min(length, (ringFrames_ - 2 - spent) / (1 + ov));
        }
    } else {
        // The echo reads the previous block one block length back in the
        // output ring; the input read runs ahead of the tail by the block
        // length times the rate.
        length = std::min(length, (ringFrames_ - kSlack) / std::max(1.0, r));
    }
    if (!(length >= 1))
        length = 1;
    return static_cast<int>(length);
}

bool dst4::startBlock(bool textured)
{
    updParams(false);
    ccc& a = voiceA;
    a.blockLen = fittedBlockLength();
    a.xfade = a.blockLen * overlap;
    a.inStart = static_cast<int64_t>(inReadPos);
    a.outPos = outWrite;
    a.inIdx = a.inStart;
    a.total = static_cast<int>(a.blockLen + a.xfade);
    const double inLen = a.blockLen * a.rate;
    a.mix = 0;
    if (effRate > 1) {
        a.fadeStart = a.blockLen;
        a.fadeLen = std::max(1, static_cast<int>(0.5 * a.xfade));
    } else {
        a.fadeStart = static_cast<int>(inLen);
        a.fadeLen = std::max(1, static_cast<int>(0.5 * (a.total - inLen)));
    }
    if (textured && !makeTexture())
        return false;
    a.prevOut = a.lastOut;
    a.lastOut = outWrite;
    a.rate = effRate;
    if (textured)
        a.progress = 0;
    blockOpen_ = true;
    return runVoice(0, 0, textured);
}

bool dst4::makeTexture()
{
    ccc& a = voiceA;
    const double q = std::clamp((power - 0.1) / 1.9, 0.0, 1.0);
    const double s = q < 0.5 ? 2 * q : 2 * (1 - q);
    double b = 2 * s;
    if (b > 1)
        b = 2 - b;
    segFactor = 0.05 + 0.85 * s;
    grainSize = b;
    readFactor = q < 0.5 ? b * b : (1 - b) * (1 - b);
    a.textureW = 1;

    int segLen = std::max(1, static_cast<int>(a.blockLen * segFactor));
    const double readRate = std::max(0.0001, std::min(0.5, readFactor * a.rate));
    const int grainLen = static_cast<int>(4 + grainSize * 4096);
    segLen = std::min(segLen, ringFrames_ - grainLen);
    const double fade = std::max(2.0, std::min(grainLen * grainFadeFrac, grainLen - 2.0));
    a.textureFade = textureFadeFrac * segLen;

    // The grains read at the original speed, so the last ones reach further
    // than the read rate alone says; wait for everything they read.
    const auto written = static_cast<double>(inWritten - a.inStart);
    const auto byRate = static_cast<int64_t>((segLen + grainLen) * readRate - written);
    const int64_t byReach = textureReach(segLen, grainLen, fade, a.inStart, readRate) - (inWritten - a.inStart);
    a.neededTexture = static_cast<int>(std::max<int64_t>({0, byRate, byReach}));
    if (a.neededTexture > 0)
        return false;

    for (int c = 0; c < channels; ++c)
        std::memset(textureBuf[c], 0, sizeof(float) * static_cast<size_t>(segLen));
    int p = 0;
    while (p < segLen) {
        const auto src = static_cast<int64_t>(static_cast<double>(a.inStart) + p * readRate);
        const int length = std::min(grainLen, segLen - p);
        for (int c = 0; c < channels; ++c) {
            float* t = textureBuf[c] + p;
            const float* wet = wetRing[c];
            int r = ringIndex(src);
            for (int j = 0; j < length; ++j) {
                const double w = p == 0 ? 1.0 : std::min(1.0, j / fade);
                t[j] = static_cast<float>(t[j] * (1 - w) + wet[r] * w);
                if (++r == ringFrames_)
                    r = 0;
            }
        }
        p = static_cast<int>(p + grainLen - fade);
    }
    a.textureHold = static_cast<int>(segLen - a.textureFade);
    return true;
}

bool dst4::runVoice(int v, int n, bool textured)
{
    ccc& c = v == 0 ? voiceA : voiceB;
    if (v == 0 && outWrite - outRead >= wanted)
        return false;
    int64_t need;
    // A reversed block reads its last frame first: it waits for all of it.
    if (reverse == 1)
        need = c.inStart + c.total;
    else if (v == 0)
        need = c.inIdx + std::min(wanted, c.blockLen - c.progress);
    else
        need = c.inIdx + n;
    if (inWritten < need) {
        c.needed = static_cast<int>(std::min<int64_t>(need - inWritten, 1 << 30));
        return false;
    }
    c.needed = 0;

    int end;
    if (v == 0) {
        end = std::min(c.blockLen, c.progress + wanted);
        if (!voiceB.ready && !runVoice(1, end - c.progress, textured))
            return false;
    } else {
        end = std::min(c.progress + n, c.total);
    }

    // The tail voice writes each output position first, so what the ring
    // holds there is output of two seconds ago; the block voice blends with
    // what the tail wrote, and only as far as the tail reached.
    const int64_t freshFrom = v == 0 ? voiceB.outPos + (voiceB.total - voiceB.progress) : c.outPos;
    const double exponent = textured ? 0.73 : power;
    const int start = c.progress;
    int o = ringIndex(c.outPos);
    int in = ringIndex(c.inIdx);
    int echo = ringIndex(c.prevOut + start);
    int back = ringIndex(c.inStart + c.total - 1 - start);
    for (int i = start; i < end; ++i) {
        if (textured ? i % 4 == 0 : (i - start) % 4 == 0) {
            if (c.xfade > i) {
                const double w = std::min(1.0, i / c.xfade);
                c.win = std::pow(w, exponent);
                c.wout = std::pow(1 - w, exponent);
            } else {
                c.win = 1;
                c.wout = 0;
            }
            const double m = std::min(1.0, std::max(0.0, static_cast<double>(i - c.fadeStart) / c.fadeLen));
            c.mix = textured ? m : m * (1 - floor) + floor;
        }
        const int j = reverse == 1 ? back : in;
        const bool fresh = c.outPos + (i - start) >= freshFrom;
        for (int ch = 0; ch < channels; ++ch) {
            float* out = outRing[ch];
            const double held = fresh ? 0.0 : static_cast<double>(out[o]) * c.wout;
            double s = wetRing[ch][j] * c.mix + dryRing[ch][j] * (1 - c.mix) + out[echo] * feedback;
            double add = s * c.win;
            if (textured) {
                const double g = 1 - std::max(0.0, std::min(1.0, (i - c.textureHold) / c.textureFade));
                c.textureW = g;
                const double tp = c.textureHold + c.textureFade > i ? textureBuf[ch][i] * g : 0.0;
                const double dp = 1 - g > 0 ? dryRing[ch][in] * (1 - g) : 0.0;
                const double u = s * (1 - floor) + (tp + dp) * floor;
                add = 2 * u * c.win;
            }
            out[o] = static_cast<float>(std::clamp(held + add, -20.0, 20.0));
        }
        if (v == 0) {
            ++outWrite;
            consumedPos += c.rate;
        }
        if (++o == ringFrames_)
            o = 0;
        if (++in == ringFrames_)
            in = 0;
        if (++echo == ringFrames_)
            echo = 0;
        if (--back < 0)
            back = ringFrames_ - 1;
    }
    c.outPos += end - start;
    c.inIdx += end - start;
    c.progress = end;

    if (v == 0) {
        if (c.progress >= c.blockLen) {
            voiceB.copy(c);
            inReadPos += c.blockLen * c.rate;
            consumedPos = inReadPos;
            c.progress = 0;
            blockOpen_ = false;
        }
    } else if (c.progress >= c.total) {
        c.ready = true;
    }
    return true;
}
