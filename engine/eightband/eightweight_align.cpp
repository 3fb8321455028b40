// The eight-band engine's band time alignment with its shared cache, the
// global settings of the time-stretch use, and the exports.
#include <algorithm>
#include <cmath>

#include "eightband/eightweight.h"
#include "eightband/eweqcache.h"
#include "eightband/ewsplit.h"
#include "eightband/shifts.h"
#include "vorta.h"

// Written through setGlobalEWBPreference. A new time-stretch engine reads it in setupT; a running
// one follows a change only when checkGlobalPreferences is called.
int TwoBandsInsteadOfFour = 0;
int MonoProcessing = 0;
std::atomic<int> debug_ew_created{0};
// Stays null until EWB_init. correlateForTimeDelay accepts null and then measures without sharing.
eweqcorsetupcont* eweqcorsetupcontp = nullptr;

int ew_debug_set(int flag)
{
    if (flag == 0)
        debug_ew_created = 0;
    return 0;
}

int ew_debug_get(int)
{
    return debug_ew_created;
}

// ---- Cache ----------------------------------------------------------------------

bool eweqcorsetup::sameKey(const eweqcorsetup& o) const
{
    // Bands are split by one corner fewer than their count, so a four-band key compares three
    // corners and leaves the rest of the array out. The max keeps the range valid for a count of
    // zero.
    if (bandCount != o.bandCount || quality != o.quality)
        return false;
    return std::equal(corners, corners + std::max(0, bandCount - 1), o.corners);
}

eweqcorsetupcont::eweqcorsetupcont() : lock(newmut()) {}

eweqcorsetupcont::~eweqcorsetupcont()
{
    destroymut(lock);
}

bool eweqcorsetupcont::findIfAlready(const eweqcorsetup& probe, eweqcorsetup& found)
{
    MutLock hold(lock);
    // An id of 0 marks a slot that is not to be matched. The record is copied out while the lock
    // is held, so a later addNew cannot change what the caller got.
    for (int s = 0; s < slots; ++s)
        if (ids[s] != 0 && records[s].sameKey(probe)) {
            found = records[s];
            return true;
        }
    return false;
}

int eweqcorsetupcont::addNew(int previous, const eweqcorsetup& record)
{
    MutLock hold(lock);
    // Slots are filled in a ring, overwriting the oldest position. If the caller's previous record
    // is still there, its slot is reused instead, so an engine that keeps changing its corners
    // does not push out the others' records.
    position = position + 1 == slots ? 0 : position + 1;
    if (previous != 0)
        for (int s = 0; s < slots; ++s)
            if (ids[s] == previous)
                position = s;
    records[position] = record;
    ids[position] = nextId++;
    return ids[position];
}

// ---- Alignment ------------------------------------------------------------------

void eightWeight::measureAlignment(int delays[maxBands])
{
    const int B = bandCount;
    // The comparison covers a tenth of a second, 4410 frames at 44100 Hz. Lags reach 19, so both
    // buffers must hold L frames and the response at least L + 19.
    const int L = static_cast<int>(0.1 * sampleRate);
    const int N = alignLength;
    constexpr int lags = 20;
    int lag[maxBands] = {};
    for (int k = 0; k < B; ++k) {
        for (int b = 0; b < B; ++b)
            bands[b]->reset();
        crossover->reset();
        shifts& band = *bands[k];
        band.storeSomeSettings();
        band.chansOut = 1;
        band.startThreshold = 0;

        float f;
        // The test pitch lies inside the band being measured: corners of 200 and 1000 Hz around
        // band 1 give 0.7 * 1000 + 0.3 * 200 = 760 Hz. The top band has no upper corner and uses
        // its lower one.
        if (k == B - 1)
            f = static_cast<float>(cornerFreqs[k - 1 >= 0 ? k - 1 : 0]);
        else if (k == 0)
            f = 0.7f * cornerFreqs[0];
        else
            f = 0.7f * cornerFreqs[k] + 0.3f * cornerFreqs[k - 1];
        // A falling sawtooth of period P: its phase wraps at 1, so that each
        // period is one tooth (wrapping at P would give one long ramp, from
        // which no lag between the bands can be told).
        const float P = f > 0 ? static_cast<float>(sampleRate) / f : 1;
        double phase = 0;
        for (int m = 0; m < N; ++m) {
            phase += 1.0 / P;
            if (phase >= 1)
                phase -= 1;
            alignTest[m] = static_cast<float>(1 - phase);
        }
        float* both[2] = {alignTest, alignTest};
        crossover->sample2Shifts3(both, N);
        float* response[1] = {alignResponse};
        band.outputEQOnly(response, 0, N);

        double best = 0;
        for (int d = 0; d < lags; ++d) {
            double sum = 0;
            for (int p = 0; p < L; ++p)
                sum += std::fabs(static_cast<double>(alignResponse[p + d]) * alignTest[p]);
            const double mean = sum / L;
            // A later lag must beat the best so far by 20 percent, which favours the earliest
            // strong match: means of 1.0, 1.1 and 1.25 choose lag 2. The products are taken as
            // absolute values, so a band with inverted polarity still matches.
            if (best == 0 || mean >= 1.2 * best) {
                best = mean;
                lag[k] = d;
            }
        }
        band.storeSomeSettings_Restore();
    }
    // The test signal is still in the crossover and the bands, and must be cleared before audio
    // runs again.
    for (int b = 0; b < B; ++b)
        bands[b]->reset();
    crossover->reset();
    // Only differences between bands matter, so the smallest lag is taken off: 3, 5 and 9 become
    // 0, 2 and 6.
    const int least = *std::min_element(lag, lag + B);
    for (int k = 0; k < B; ++k)
        delays[k] = lag[k] - least;
}

int eightWeight::correlateForTimeDelay()
{
    eweqcorsetup candidate;
    candidate.bandCount = bandCount;
    candidate.quality = quality;
    for (int k = 0; k < bandCount - 1; ++k)
        candidate.corners[k] = cornerFreqs[k];

    eweqcorsetupcont* cache = eweqcorsetupcontp;
    eweqcorsetup cached;
    if (cache != nullptr && cache->findIfAlready(candidate, cached)) {
        for (int k = 0; k < bandCount; ++k) {
            outputDelays[k] = cached.delays[k];
            bands[k]->setOutputDelay(cached.delays[k]);
        }
        return 0;
    }
    measureAlignment(candidate.delays);
    for (int k = 0; k < bandCount; ++k) {
        outputDelays[k] = candidate.delays[k];
        bands[k]->setOutputDelay(candidate.delays[k]);
    }
    // Without the shared cache (EWB_init not called) every engine measures
    // for itself.
    if (cache != nullptr)
        alignmentRecord = cache->addNew(alignmentRecord, candidate);
    return 0;
}

// ---- Exports ----------------------------------------------------------------------

VORTA_API int EWB_init(void)
{
    if (eweqcorsetupcontp == nullptr)
        eweqcorsetupcontp = new eweqcorsetupcont;
    return 0;
}

VORTA_API void setGlobalEWBPreference(int which, int, int, int value, double)
{
    if (which == 0)
        TwoBandsInsteadOfFour = value;
    else if (which == 1)
        MonoProcessing = value;
}

VORTA_API float ew_dispValue(void* engine, int band)
{
    if (engine == nullptr)
        return 0;
    return static_cast<float>(static_cast<eightWeight*>(engine)->getDispValue(band));
}
