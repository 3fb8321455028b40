// The master equaliser: its mode and knob count, the parametric band
// designs sent to the engine, the master gains and the three crossover
// frequencies of the band split.
#include "model/bridge/amo.h"

#include "base/globals/appstate.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/bridge/eqmodule.h"
#include "platform/softlib.h"
#include "model/bridge/mainwindowrequests.h"
#include "vorta.h"

#include <algorithm>

namespace amo {

namespace {

const QString modeKey = QStringLiteral("equalizer mode");
const QString countKey = QStringLiteral("equalizer count");

// The two filters of a band as the engine takes them: frequency, Q and mix
// (the stored Q and mix are percentages).
struct BandDesign {
    float f0, q0, m0, f1, q1, m1;
};

// The band indexes three arrays without a check here; the callers in this file pass 0 to 3.
BandDesign design(int band)
{
    const auto& f = EQModule::FilterFreqF[std::size_t(band)];
    const auto& q = EQModule::FilterQF[std::size_t(band)];
    const auto& m = EQModule::FilterMixF[std::size_t(band)];
    return {float(f[0]), float(q[0] / 100), float(m[0] / 100), float(f[1]), float(q[1] / 100), float(m[1] / 100)};
}

double crossover(double hz) { return std::max(100.0, std::min(10000.0, hz)); }

} // namespace

std::int64_t equalizermode() { return Globals::Prefs->Int(modeKey, 0); }

void equalizermode(std::int64_t mode)
{
    // Stored before the update, because UpdateBandEQPreferences reads the mode back from the
    // preferences rather than taking it as an argument.
    Globals::Prefs->SetInt(modeKey, mode);
    UpdateSystemEQPreferences();
}

std::int64_t equalizercount() { return Globals::Prefs->Int(countKey, 4); }

void equalizercount(std::int64_t count)
{
    Globals::Prefs->SetInt(countKey, count);
    UpdateSystemEQPreferences();
}

// Sends all four band designs without needing a sound system. A neutral value of exactly 1
// replaces each design with one fixed pair of identical filters; the stored designs stay
// untouched.
void cp_setEQPrefs(std::int64_t neutral)
{
    for (int band = 0; band < 4; ++band) {
        BandDesign d = design(band);
        if (neutral == 1)
            d = {200, 0.1f, 1.0f, 200, 0.1f, 1.0f};
        VORTA(SetEQPrefs)(band, int(seteqprefs_counter), d.f0, d.q0, d.m0, d.f1, d.q1, d.m1);
    }
    // Raised only after the loop, so the four bands of one pass carry the same number and the next
    // pass carries a new one.
    ++seteqprefs_counter;
}

void UpdateSystemEQPreferences()
{
    // Without a main system nothing is sent, not even the band split. The preferences are kept,
    // and Startup applies them when it starts the systems.
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    cp_setEQPrefs(0);
    for (int band = 0; band < 4; ++band) {
        const BandDesign d = design(band);
        VORTA(SoundSystem_SettripleqPreferences)(main, band, d.f0, d.q0, d.m0, d.f1, d.q1, d.m1);
    }
    UpdateBandEQPreferences();
    // The gains follow the band settings because the knob count decides which mid-high gain is
    // sent.
    UpdateSystemEq(false);
}

void UpdateBandEQPreferences()
{
    const pprefs& prefs = *Globals::Prefs;
    VORTA(tripleq_bandsplit_mode)(0, prefs.Int(modeKey, 0) == 0 ? 1 : 0);
    // Only a stored count of 3 selects three bands; any other value counts as four.
    VORTA(tripleq_bandsplit_mode)(1, prefs.Int(countKey, 4) == 3 ? 3 : 4);
    const double low = crossover(double(prefs.Int(QStringLiteral("triple wave low freq"), 200)));
    VORTA(SetTripleDisplayFrequency)(0, float(low));
    // Each frequency is raised to at least 50 Hz above the one below it, then held within 100 to
    // 10000. A low of 990 with a stored mid of 1000 gives 1040; at the top the 10000 limit wins
    // over the spacing.
    const double mid = crossover(std::max(double(prefs.Int(QStringLiteral("triple wave mid freq"), 1000)), low + 50));
    VORTA(SetTripleDisplayFrequency)(1, float(mid));
    const double high =
        crossover(std::max(double(prefs.Int(QStringLiteral("triple wave high freq"), 5000)), mid + 50));
    VORTA(SetTripleDisplayFrequency)(2, float(high));
    const bool triple = prefmo::triplewavesetting() || prefmo::triplewavesubsetting() || prefmo::triplewaveentiresetting();
    VORTA(SetTripleDisplayValue)(0, triple ? 1 : 0);
    // Once the main window is shown, its mixer panels show the knobs of the
    // new band count.
    if (!Globals::launcheddone)
        return;
    mainwindow::requests().EqualizerViewsRefresh();
}

void UpdateSystemEq(bool immediate)
{
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    // With three knobs the mid-high band is sent as 0.5. The stored systemmidhivalue is left
    // alone, so it applies again once the count returns to four.
    const double midHigh = Globals::Prefs->Int(countKey, 4) == 3 ? 0.5 : systemmidhivalue;
    VORTA(SoundSystem_SettripleqGain)(main, 0, false, immediate, float(systemlowvalue));
    VORTA(SoundSystem_SettripleqGain)(main, 1, false, immediate, float(systemmidvalue));
    VORTA(SoundSystem_SettripleqGain)(main, 2, false, immediate, float(midHigh));
    VORTA(SoundSystem_SettripleqGain)(main, 3, false, immediate, float(systemhighvalue));
}

namespace {

// A value of -1 leaves the stored gain as it is and only sends the gains again. Either way all
// four gains go out, not just the changed one.
void updateGain(double& stored, double value)
{
    if (value != -1)
        stored = value;
    UpdateSystemEq(false);
}

} // namespace

void UpdateSystemLow(double value, bool) { updateGain(systemlowvalue, value); }
void UpdateSystemMiddle(double value, bool) { updateGain(systemmidvalue, value); }
void UpdateSystemHigh(double value, bool) { updateGain(systemhighvalue, value); }

void cp_bandsplit_init_global() { VORTA(bandsplit_init_global)(); }

} // namespace amo
