/*
 * Turns the automation of a chain's enabled type 12 effects into rate and tempo factors. Values
 * are read and combined under the chain's lock; after its release pitch is folded into the other
 * two, and mode and direct choose which members receive the result. Throughout, -1 means unset, so
 * it must never enter a multiplication.
 */
#include "player.h"

#include <cmath>

#include "eff.h"
#include "effchain.h"

namespace {

// Twelfth root of two, rounded: twelve steps give about 1.999998, not exactly 2.
constexpr double kSemitone = 1.059463;

// An unset factor (-1) takes the value; a set one is multiplied by it.
void combine(float& factor, double value)
{
    factor = factor == -1 ? static_cast<float>(value) : static_cast<float>(factor * value);
}

} // namespace

BC::BC()
{
    for (float& p : effParams)
        p = -1;
}

void BC::setEffParams(effChain* chain, int mode, bool direct)
{
    for (float& p : effParams)
        p = -1;
    if (mode == 0)
        effRate = effTempo = baseEffRate = baseEffTempo = -1;

    float R = -1, T = -1, P = -1;
    {
        MutLock hold(chain->mtx);
        for (int i = 0; i < chain->effectCount && chain->settings[0] != 1; ++i) {
            const effect* e = chain->effects[i];
            if (e == nullptr || !e->enabled || e->type != 12)
                continue;
            // Several matching effects overwrite these lanes, so the last one wins, whereas their
            // factors below multiply together.
            for (int k = 0; k < 30; ++k)
                effParams[k] = e->fAuto[10 + k];
            for (int k = 1; k <= 9; ++k) {
                float v = e->fAuto[k];
                if (v == -1)
                    continue;
                // Maps 0..1 to -12..+12 semitones: 0.5 is no shift, 0.75 is +6.
                double semis = (v * 2.0 - 1) * 12;
                switch (k) {
                case 1: combine(R, v); break;
                case 2: combine(R, v * 2.0); break;
                case 3: combine(R, std::pow(kSemitone, semis)); break;
                case 4: combine(R, std::pow(kSemitone, std::round(semis))); break;
                case 5: combine(P, std::pow(kSemitone, semis)); break;
                case 6: combine(P, std::pow(kSemitone, std::round(semis))); break;
                case 7: combine(P, std::pow(kSemitone, (v * 2.0 - 1) * 24)); break;
                case 8: combine(T, v); break;
                case 9: combine(T, v * 2.0); break;
                }
            }
        }
    }
    // A pitch change is a speed change with the opposite tempo change.
    if (P != -1) {
        // Unset factors become neutral first. With P = 2 alone, T ends at 0.5 and R at 2.
        if (T == -1)
            T = 1;
        if (R == -1)
            R = 1;
        T /= P;
        R *= P;
    }
    // A base tempo of 1.2 and a T of 0.5 give 0.6; the base itself stays unchanged, so repeated
    // calls do not accumulate.
    if (mode == 1) {
        if (T != -1)
            effTempo = (baseEffTempo == -1 ? 1 : baseEffTempo) * T;
        else if (baseEffTempo != -1)
            effTempo = baseEffTempo;
        if (R != -1)
            effRate = (baseEffRate == -1 ? 1 : baseEffRate) * R;
        else if (baseEffRate != -1)
            effRate = baseEffRate;
    } else if (direct) {
        effRate = R;
        effTempo = T;
    } else {
        baseEffRate = R;
        baseEffTempo = T;
    }
}
