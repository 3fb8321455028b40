// The sampler actions: one family for the visible sampler, then one per
// sampler of the settings, each with its banks, switches and pads.
#include "input/vocabulary/vocabularyblocks.h"
#include "input/vocabulary/vocabularyrows.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "input/vocabulary/sampslots.h"

namespace vocabulary {

namespace {

constexpr std::int64_t samplerCategory = 17;

const Row switchRows[] = {
    {.op = Op::kregcomcom, .names = {"Stop All"}},
    {.names = {"Select Bank A", "Select Bank B", "Select Bank C", "Select Bank D", "Select Bank E", "Select Bank F",
               "Select Bank G", "Select Bank H", "Headphones", "Editor", "Controls", "Limiter", "Reverse", "Multi"}},
};

// Sampler s (-1 the visible one) under the prefix.
void registerSampler(pprefs& prefs, const QString& prefix, std::int64_t sampler)
{
    registerRows(prefs, switchRows, Block{.prefix = prefix, .kreggroup = samplerCategory});
    prefs.kreggroup = samplerCategory;
    for (std::int64_t k = 1; k <= 5; ++k) {
        const QString pad = QString::number(k);
        prefs.kregind(prefix + "Selected Bank: Select Sample " + pad, sampler, k - 1, -1, -1);
        prefs.kregind(prefix + "Selected Bank: Play/Pause " + pad, sampler, k - 1, -1, -1);
        prefs.kregind(prefix + "Selected Bank: Play " + pad, sampler, k - 1, -1, 1);
    }
    for (std::int64_t slot = 0; slot < 40; ++slot)
        prefs.kregind(prefix + "Play " + sampmo::sampBankAlpha(slot), sampler, slot, -1, 1);
    prefs.kreggroup = -1;
}

} // namespace

void registerSamplers(pprefs& prefs)
{
    registerSampler(prefs, QStringLiteral("Samples Visible: "), -1);
    for (std::int64_t s = 0; s < prefmo::numSamplers; ++s)
        registerSampler(prefs, "Samples " + QString::number(s + 1) + ": ", s);
}

} // namespace vocabulary
