/*
 * Keeps the band tables as globals that hold zeros until something fills them; restore()
 * overwrites all 24 elements in place and then writes three integers to the shared preferences.
 */
#include "model/bridge/eqmodule.h"

#include "base/settings/preffile.h"
#include "base/settings/prefs.h"

namespace EQModule {

std::array<std::array<std::int64_t, 2>, 4> FilterFreqF{};
std::array<std::array<double, 2>, 4> FilterQF{};
std::array<std::array<double, 2>, 4> FilterMixF{};

void restore()
{
    // A new, empty store: only the built-in defaults answer.
    const auto defaults = platform::New<pprefFile>();
    for (int band = 0; band < 4; ++band) {
        for (int filter = 0; filter < 2; ++filter) {
            // Band 2, filter 1 gives the suffix "2_1", so its frequency is the default of
            // "seq_freqf2_1".
            const QString suffix = QStringLiteral("%1_%2").arg(band).arg(filter);
            FilterFreqF[band][filter] = defaults->GetDefault(QStringLiteral("seq_freqf") + suffix).IntegerValue();
            FilterQF[band][filter] = defaults->GetDefault(QStringLiteral("seq_qf") + suffix).DoubleValue();
            FilterMixF[band][filter] = defaults->GetDefault(QStringLiteral("seq_mixf") + suffix).DoubleValue();
        }
    }
    // These go to the live preferences, not the empty store, and replace the current values.
    Globals::Prefs->SetInt(QStringLiteral("triple wave low freq"), 200);
    Globals::Prefs->SetInt(QStringLiteral("triple wave mid freq"), 1000);
    Globals::Prefs->SetInt(QStringLiteral("triple wave high freq"), 5000);
}

} // namespace EQModule
