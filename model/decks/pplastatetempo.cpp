// Tempo, rate and pitch of a deck state: the two representations (factors
// without a BPM, target BPMs with one), the output tempo, sync targets with
// octave cycling, and the resets.
#include "model/decks/pplastate.h"

#include "model/decks/ppla.h"
#include "model/decks/mainadjustmodule.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest factor a control yields; a factor of 0 would stop the deck.
constexpr double kMinFactor = 0.0002;

double atLeastMin(double factor) { return std::max(kMinFactor, factor); }

} // namespace

double pplastate::Conv_tb(double factor) const { return factor * bpm; }

double pplastate::Conv_tv(double base) const { return base == -1 ? 1 : base / bpm; }

double pplastate::tempobo() const { return tempob == -1 || tempob == 0 ? bpm : tempob; }

double pplastate::ratebo() const { return rateb == -1 || rateb == 0 ? bpm : rateb; }

double pplastate::tempoOut_o() const { return atLeastMin(bpm != 0 ? Conv_tv(tempobo()) : tempov); }

double pplastate::tempo_param_percentage() const { return tempoOut_o(); }

double pplastate::rate_param_percentage() const { return atLeastMin(bpm != 0 ? Conv_tv(ratebo()) : ratev); }

double pplastate::rateOut_o() const { return atLeastMin(bpm != 0 ? Conv_tv(rateb) : ratev); }

double pplastate::tempoOut() const
{
    double result = tempoOut_o() * rate_param_percentage();
    if (pitchasRate == 1 && pitchv != 0) {
        // The constant is the one the decks have always played with, a hair
        // below the twelfth root of two.
        double pitch = std::pow(1.059463, double(pitchv) / 10);
        pitch = atLeastMin(std::min(pitch, 4.0));
        result *= pitch;
    }
    if (mainadjustmodule::tempo_enabled == 1)
        result *= mainadjustmodule::tempov * mainadjustmodule::ratev;
    return result;
}

double pplastate::tempoRateB() const
{
    if (bpm == 0)
        return 0;
    if (viewmodev == 0 || viewmodev == 2)
        return tempob;
    if (viewmodev == 1)
        return rateb;
    return 0;
}

double pplastate::addOther(double x) const
{
    if (bpm == 0)
        return 0;
    return x * Conv_tv(viewmodev == 1 ? tempob : rateb);
}

double pplastate::removeOther(double x) const
{
    if (bpm == 0)
        return 0;
    return x / Conv_tv(viewmodev == 1 ? tempob : rateb);
}

double pplastate::removeOtherN(double x) const
{
    if (bpm != 0)
        return removeOther(x);
    const double other = viewmodev == 1 ? tempov : ratev;
    // A factor of 0 on the other control plays as the smallest factor.
    return x / (other == 0 ? kMinFactor : other);
}

void pplastate::bpmSet(double x)
{
    if (x != 0) {
        // The factors as they are with the old BPM stay; the bases scale.
        const double tempoFactor = bpm != 0 ? Conv_tv(tempob) : tempov;
        const double rateFactor = bpm != 0 ? Conv_tv(rateb) : ratev;
        bpm = x;
        ratev = 1;
        tempov = 1;
        tempob = Conv_tb(tempoFactor);
        rateb = Conv_tb(rateFactor);
        moveBase(tempob2, tempob);
        moveBase(rateb2, rateb);
    } else if (bpm != 0) {
        tempov = Conv_tv(tempob);
        tempob = -1;
        ratev = Conv_tv(rateb);
        rateb = -1;
        bpm = 0;
    }
}

void pplastate::ratevset(double x)
{
    if (bpm == 0)
        ratev = x;
    else
        rateb = bpm * x;
}

void pplastate::settempov(double x)
{
    if (viewmodev != 1)
        tempov = x;
    else
        ratev = x;
    tellDecks([](ppla& deck) { deck.RateDual(); });
}

void pplastate::temporange(std::int64_t n)
{
    if (viewmodev == 0)
        temporangev = n;
    else if (viewmodev == 1)
        raterangev = n;
    else if (viewmodev == 2)
        pitchrangev = n;
}

void pplastate::setViewedFactor(double x)
{
    double& factor = viewmodev == 1 ? ratev : tempov;
    double& base = viewmodev == 1 ? rateb : tempob;
    if (bpm == 0)
        factor = x;
    else
        base = bpm * x;
}

void pplastate::tempoRateV(double x)
{
    if (viewmodev == 0 || viewmodev == 1) {
        setViewedFactor(x);
    } else if (viewmodev == 2) {
        // Hundredths of the value as given, in tenths of a semitone (0.012 gives
        // 12).
        pitchv = std::int64_t(std::trunc((10 * x) * 100));
    }
}

void pplastate::tempoRateVO(double x)
{
    if (viewmodev != 2)
        x = removeOtherN(x);
    if (viewmodev == 0 || viewmodev == 1) {
        setViewedFactor(x);
    } else if (viewmodev == 2) {
        // Semitones here, tenths of a semitone in the record.
        pitchv = std::int64_t(std::trunc(10 * x));
    }
}

double pplastate::syncn(std::int64_t mode, double x)
{
    // Into the octave above 25 up to 50.
    double r = x;
    while (r > 0 && r < 100)
        r = 2 * r;
    while (r > 0 && r > 100)
        r = r / 2;
    r = r / 2;
    if (mode == 1)
        return r;
    // Each repeated request moves one octave up, four octaves round.
    const std::int64_t k = syncInd % 4;
    for (std::int64_t i = 0; i < k; ++i)
        r = 2 * r;
    ++syncInd;
    // The octave of the original request is passed over for the first round.
    if (std::fabs(r - syncorig) < 0.1 && syncInd < 4)
        return syncn(0, x);
    return r;
}

void pplastate::tempoRateB(std::int64_t mode, double x)
{
    x = removeOther(x);
    if (bpm == 0)
        return;
    double* field = nullptr;
    if (viewmodev == 0 || viewmodev == 2)
        field = &tempob;
    else if (viewmodev == 1)
        field = &rateb;
    else
        return;
    if (mode == 1 && std::fabs(syncn(1, *field) - syncn(1, x)) < 0.1) {
        *field = syncn(0, x);
    } else {
        syncorig = x;
        syncInd = 0;
        *field = x;
    }
}

void pplastate::resetTempoRate()
{
    if (viewmodev == 0) {
        tempob = -1;
        tempov = 1;
    } else if (viewmodev == 1) {
        rateb = -1;
        ratev = 1;
    } else {
        pitchv = 0;
    }
}

void pplastate::resetTempoAndRate()
{
    tempob = -1;
    tempov = 1;
    rateb = -1;
    ratev = 1;
    pitchv = 0;
}
