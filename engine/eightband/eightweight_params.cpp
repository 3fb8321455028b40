// The eight-band engine's float and integer parameters, its quality levels,
// presets and the set-up that makes it an effect.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "eightband/eightweight.h"
#include "effects/effcurves.h"
#include "eightband/ewlfo.h"
#include "eightband/ewsplit.h"
#include "core/paramsense.h"
#include "eightband/shifts.h"
#include "effects/zmcompress.h"

namespace {

// Calls fn for the listed bands and skips those not built, so parameters laid out for eight bands
// can be set on a smaller engine.
template <class Fn> void forBands(eightWeight& e, std::initializer_list<int> which, Fn fn)
{
    for (int b : which)
        if (b >= 0 && b < e.builtBands)
            fn(*e.bands[b]);
}

} // namespace

void eightWeight::setParam(int i, double x)
{
    if (i < 0 || i >= paramCount)
        return;
    // The raw value is kept because setQuality replays the whole array through this function. Each
    // case must therefore bear being called again with the same value.
    stored[i] = x;
    const auto fx = static_cast<float>(x);
    // The knob scales lengthSpan, is cut to a whole number and never falls below minLength. With a
    // span of 1000 and a minimum of 100, 0.5 gives 500 and 0.05 gives 100.
    auto length = [&] { return static_cast<double>(std::max(minLength, static_cast<int>(x * lengthSpan))); };
    auto pan = [&](std::initializer_list<int> which) {
        // Maps 0 to 1 onto -1 to 1, with 0.5 as the centre.
        const float p = 2 * fx - 1;
        forBands(*this, which, [&](shifts& b) { b.panTarget = p; });
    };
    switch (i) {
    case 0:
        wet = x;
        dry = 1 - x;
        break;
    case 1: case 2: case 3:
        knobs[i - 1] = x;
        break;
    case 4: lengths[0] = length(); break;
    case 5: lengths[1] = length(); break;
    case 83: lengths[2] = length(); break;
    case 84: lengths[3] = length(); break;
    case 6:
        crossfadeKnob = x;
        break;
    case 7:
        if (!tempoUse) {
            for (int b = 0; b < builtBands; ++b) {
                bands[b]->searchAmount = fx;
                bands[b]->searchStart = 1 - fx;
            }
        } else {
            // In time-stretch use one knob drives two curves, one for bands 0 and 1 and one for
            // bands 2 and 3. A curve value of 0 still leaves 0.16, and searchStart stays the
            // complement of searchAmount.
            const auto s0 = static_cast<float>(0.16 + 0.84 * knobComb2(x, 0));
            const auto s1 = static_cast<float>(0.16 + 0.84 * knobComb2(x, 1));
            forBands(*this, {0, 1}, [&](shifts& b) { b.searchAmount = s0; b.searchStart = 1 - s0; });
            forBands(*this, {2, 3}, [&](shifts& b) { b.searchAmount = s1; b.searchStart = 1 - s1; });
        }
        break;
    case 8:
        diffuserKnob = x;
        updateCoeffs();
        break;
    case 9:
        visitFadeValue = static_cast<float>(knobComb2(x, 0));
        visitIncValue = static_cast<float>(knobComb2(x, 1));
        rawDiffusion = fx;
        break;
    case 10:
        outAllpassKnob = x;
        break;
    case 11:
        fbAmountKnob = fx;
        updateCoeffs();
        break;
    case 12:
        fbDelayKnob = fx;
        updateCoeffs();
        break;
    case 13:
        // The curve lowers the middle of the range: 0.5 gives about 0.42, while 0 and 1 stay as
        // they are.
        volumeValue = std::pow(fx, 1.25f);
        updateCoeffs();
        break;
    case 14:
        // The limiter is reset only when its amount changes to zero, so the comparison has to come
        // before limiterAmount is overwritten. A replay from setQuality with the amount already at
        // zero does not reset it again.
        if (limiter != nullptr && x == 0 && fx != limiterAmount)
            limiter->reset(0);
        limiterAmount = fx;
        if (limiter != nullptr)
            limiter->setParamF(3, fx);
        break;
    case 15:
        // Rises faster than the knob: 0.5 gives about 0.62.
        soloAmount = static_cast<float>(1 - std::pow(1 - x, 1.4));
        break;
    case 16: pan({0, 2}); break;
    case 17: pan({1, 3}); break;
    case 18: pan({4, 6}); break;
    case 19: pan({5, 7}); break;
    case 20:
        distKnob = fx;
        updateCoeffs();
        break;
    case 21:
        // The range is 1 to 20, so a knob at 0 leaves a factor of 1.
        boostValue = 1 + 19 * fx;
        updateCoeffs();
        break;
    case 22:
        for (int b = 0; b < builtBands; ++b) {
            // Depth and offset add up to 1, so full depth leaves no constant part.
            bands[b]->modDepth = fx;
            bands[b]->modOffset = 1 - fx;
        }
        break;
    case 23: case 24: case 25: case 26:
        envRange[i - 23] = fx;
        updateCoeffs();
        break;
    case 27:
        lookRange[0] = fx;
        compressLookaheadSync();
        break;
    case 28:
        lookRange[1] = fx;
        updateCoeffs();
        compressLookaheadSync();
        break;
    default:
        // From here on the parameters come in runs of eight, one per band, and the index less the
        // start of the run is the band: 31 is the amount of band 2.
        if (i >= 29 && i <= 36) {
            forBands(*this, {i - 29}, [&](shifts& b) { b.setAmountN(x); });
        } else if (i >= 37 && i <= 44) {
            // The middle of the knob is a gain of 1 and the top is 2.
            forBands(*this, {i - 37}, [&](shifts& b) { b.setGain(2 * x); });
        } else if (i >= 45 && i <= 52) {
            compAmounts[i - 45] = fx;
            compressLookaheadSync();
        } else if (i == 53 || i == 54) {
            // Parameter 53 sets bands 0 and 1 together and 54 sets bands 2 and 3. From 55 to 58
            // there is one per band, 55 - 51 being band 4.
            const int b = (i - 53) * 2;
            compSpeeds[b] = compSpeeds[b + 1] = fx;
        } else if (i >= 55 && i <= 58) {
            compSpeeds[i - 51] = fx;
        } else if (i >= 59 && i <= 66) {
            if (ewLFO* l = lfos[i - 59]) {
                // Both amounts share one curve, the first scaled by 0.4: a knob at 0.5 gives about
                // 0.31 and 0.12.
                const float v = std::pow(fx, 1.7f);
                l->amount = 0.4f * v;
                l->amount2 = v;
            }
        } else if (i >= 67 && i <= 74) {
            lfoRates[i - 67] = std::pow(x, 1.4);
        } else if (i >= 75 && i <= 82) {
            forBands(*this, {i - 75}, [&](shifts& b) { b.setEffParam(0, fx); });
        }
        break;  // 85 to 99 are only stored
    }
    // Each accepted index asks for an update, including those that are only stored.
    updateresetset(1);
}

void eightWeight::setiParam(int row, int i, int a)
{
    // The two LFO runs come before the row test because they use both rows: row & 1 picks one of
    // the LFO's two settings. Everything below belongs to row 0 alone.
    if (i >= 16 && i <= 23) {
        if (ewLFO* l = i - 16 < builtBands ? lfos[i - 16] : nullptr)
            l->shape[row & 1] = a;
        return;
    }
    if (i >= 24 && i <= 31) {
        if (ewLFO* l = i - 24 < builtBands ? lfos[i - 24] : nullptr)
            l->multiplier[row & 1] = a;
        return;
    }
    if (row != 0)
        return;
    if (i == 1) {
        mode = a;
        for (int b = 0; b < builtBands; ++b) {
            bands[b]->amountMode = a;
            // The amount is handed in again unchanged, so that it is set under the new mode.
            bands[b]->setAmountN(bands[b]->amountN);
        }
        updateresetset(1);
    } else if (i == 2) {
        setParamTI(0, 1, a, 1);
    } else if (i == 3) {
        // The effect counts quality from 0 and the engine from 1, hence a + 1. The flag of 1
        // applies it at once instead of parking it for the fader.
        setParamTI(0, 0, a + 1, 1);
    } else if (i == 5) {
        modulationMode = a;
        for (int b = 0; b < builtBands; ++b)
            bands[b]->modMode = a;
    } else if (i >= 7 && i <= 14) {
        // Sources are numbered from 1 in the parameter and from 0 in the engine, so 0 is stored as
        // -1. The solo bands below follow the same numbering.
        forBands(*this, {i - 7}, [&](shifts& b) { b.modSource = a - 1; });
    } else if (i >= 33 && i <= 40) {
        if (i - 33 < builtBands) {
            lfoTargets[i - 33] = a;
            bands[i - 33]->lfoTarget = a;
            updateCoeffs();
        }
    } else if (i == 41 || i == 42) {
        soloBands[i - 41] = a - 1;
    } else if (i == 43) {
        feedbackType = a != 0;
        for (int b = 0; b < builtBands; ++b)
            bands[b]->fbAtCrossover = feedbackType == 0;
    } else if (i == 44) {
        drySync = a != 0;
    }
}

void eightWeight::setQuality(int q)
{
    // Every band and filter first goes back to full rate and plain interpolation. The levels below
    // then set only what differs, and nothing is left over from the level before.
    quality = q;
    for (int b = 0; b < builtBands; ++b) {
        bands[b]->hqInterp = 0;
        bands[b]->setsrQual(1);
    }
    std::fill(std::begin(rateDivisors), std::end(rateDivisors), 1);
    // The first list holds rate divisors for the bands, the second for the crossover filters. With
    // two bands, {4, 4, 2} reaches band 0 only, since band 1 is then the top band. The filter list
    // is stored whole and may hold at most seven entries.
    auto rates = [this](std::initializer_list<int> band, std::initializer_list<int> filter) {
        int k = 0;
        for (int d : band) {
            // The top band always runs at the full rate.
            if (k < bandCount - 1)
                bands[k]->setsrQual(d);
            ++k;
        }
        k = 0;
        for (int d : filter)
            rateDivisors[k++] = d;
    };
    if (bandCount != 8) {
        // Single-band mode keeps the full rates set above, whatever level is asked for. setParamTI
        // must therefore set singleBandMode before it calls this.
        if (singleBandMode) {
            resampleFirstRule = 0;
        } else if (q == 4) {
            rates({4, 4, 2}, {4, 4, 2});
            resampleFirstRule = 1;
            fastResampling = 1;
        } else if (q == 3) {
            rates({4, 2}, {4, 2});
            resampleFirstRule = 0;
            fastResampling = 1;
        } else if (q == 2) {
            rates({2, 2}, {2, 2});
            resampleFirstRule = 0;
            fastResampling = 0;
        } else if (q == 1) {
            for (int b = 0; b < builtBands; ++b)
                bands[b]->hqInterp = 1;
            resampleFirstRule = 0;
            fastResampling = 0;
        }
    } else {
        // Each eight-band level pairs a number of active bands with one filter fewer, such as 6
        // with 5. A level outside 1 to 5 keeps the present counts.
        int active = activeBands, filters = crossover->filterCount;
        if (q == 5) {
            active = 6;
            filters = 5;
            rates({4, 4, 4, 2, 2, 1}, {4, 4, 4, 2, 2, 1});
            resampleFirstRule = 1;
            fastResampling = 1;
        } else if (q == 4) {
            active = 7;
            filters = 6;
            rates({4, 2, 2, 2, 2}, {4, 4, 2, 2, 2});
            resampleFirstRule = 0;
            fastResampling = 1;
        } else if (q == 3) {
            active = 8;
            filters = 7;
            rates({2, 2, 2, 2}, {2, 2, 2, 2});
            resampleFirstRule = 0;
            fastResampling = 0;
        } else if (q == 2 || q == 1) {
            active = 8;
            filters = 7;
            resampleFirstRule = 0;
            fastResampling = 0;
            if (q == 1)
                for (int b = 0; b < builtBands; ++b)
                    bands[b]->hqInterp = 1;
        }
        activeBands = active;
        crossover->setNFilters(filters);
        for (int b = 0; b < builtBands; ++b)
            bands[b]->enableCompressionInit();
        if (!tempoUse)
            for (int b = 0; b < 2 && b < builtBands; ++b)
                bands[b]->compTune = 1;
        bandSpan = activeBands - 1;
        // The band count and rates have changed, so every stored parameter is applied again and
        // the values derived from it are set on the bands anew. This runs after activeBands and
        // bandSpan are final.
        for (int i = 0; i < paramCount; ++i)
            setParam(i, stored[i]);
    }
    updateresetset(2);
}

void eightWeight::setPreset(int p)
{
    // Choosing the current preset again does nothing; in particular the bands do not get another
    // lenReset.
    if (p == preset)
        return;
    preset = p;
    stretchKind = p == 3 ? 1 : 0;
    const float visitWet = p == 1 ? 0.43f : 0.21f;
    for (int b = 0; b < builtBands; ++b) {
        bands[b]->lenReset();
        bands[b]->visitWetGain = visitWet;
        bands[b]->setPreset(p);
    }
}

void eightWeight::setEffectMode()
{
    for (int b = 0; b < builtBands; ++b) {
        bands[b]->extraLookahead = 1;
        bands[b]->enableModulate(0);
        // Every compressor the band can switch to is built now, so that
        // quality and channel changes allocate nothing while audio runs.
        bands[b]->prepareCompressors(b < 2);
        bands[b]->enableCompressionInit();
        if (b < 2)
            bands[b]->compTune = 1;
    }
    // Builds a map from a list of x and y pairs, given in rising x. The map is allocated here and
    // passes to the caller, which keeps it in envCurves.
    auto curve = [](std::initializer_list<std::pair<float, float>> points) {
        auto* map = new paramsense;
        map->setNumPoints(static_cast<int>(points.size()));
        int k = 0;
        for (auto [x, y] : points)
            map->setPoint(k++, x, y);
        return map;
    };
    envCurves[0] = curve({{0, 32}, {0.15f, 512}, {0.25f, 2040}, {1, 22050}});
    envCurves[1] = curve({{0, 32}, {0.15f, 1024}, {0.25f, 3040}, {1, 30050}});
    // Comes last, when both envelope curves exist.
    updateCoeffs();
}

void eightWeight::compressLookaheadSync()
{
    // Gives each band's compressor its look-ahead, then evens out the delays this causes. Only the
    // effect needs it; in time-stretch use it leaves the bands untouched.
    if (tempoUse)
        return;
    int longest = 0;
    // Keeps the division below valid for a single band.
    const int span = std::max(1, bandCount - 1);
    for (int b = 0; b < bandCount; ++b) {
        const float t = static_cast<float>(b) / span;
        // The look-ahead runs in a straight line from lookRange[0] at the lowest band to
        // lookRange[1] at the highest. With eight bands and a range of 0 to 1, band 0 gets 0 and
        // band 7 gets 0.015.
        const float la = (t * lookRange[1] + (1 - t) * lookRange[0]) * 0.015f;
        zmcompress* c = bands[b]->compressor;
        if (c == nullptr)
            continue;
        c->setParamI(1, la > 0);
        c->setParamF(4, la);
        // A compressor whose amount is zero does not count towards the longest delay. Its
        // totalDelay is read only after the look-ahead has been set.
        if (bands[b]->compAmount > 0)
            longest = std::max(longest, c->totalDelay);
    }
    // A second pass is needed because the longest delay is known only once every compressor is
    // set. Each band is given what it lacks: with delays of 200 and 500, the first gets 300 more,
    // the second none, and a band without compression the full 500.
    for (int b = 0; b < bandCount; ++b) {
        shifts& band = *bands[b];
        const int own = band.compAmount > 0 && band.compressor != nullptr ? band.compressor->totalDelay : 0;
        band.lookaheadComp = longest > 0 ? longest - own : 0;
    }
}
